#pragma once
// Counts the unread chat messages for the badges.

class UnreadChatMessageCalculator {
public:
    /// Starts the recount; the reply later sets Common::totalUnreadChatCounter and the badge on show.
    void getTotalChatCount();
};
