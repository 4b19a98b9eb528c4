#pragma once
// Counts the unread chat messages for the badges.

namespace eng {
struct HttpResponse;
}

class UnreadChatMessageCalculator {
public:
    /// The unread messages of the last chat list, 0 at start; Common::totalUnreadChatCounter follows it.
    static inline int totalunreadChatCount = 0;

    /// Starts the recount; the reply sets the count and redraws the running scene's message badge.
    void getTotalChatCount();
    static void onGetTotalUnreadChatCompleted(const eng::HttpResponse& reply);
};
