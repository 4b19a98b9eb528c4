#pragma once
// Counts the unread chat messages for the badges.

#include "core/common/Common.h"

namespace eng {
class Json;
}

class UnreadChatMessageCalculator {
public:
    /// The unread messages: another name of Common::totalUnreadChatCounter, so that every badge reads one
    /// count, which the last chat list set and the messages and reading since changed.
    static inline int& totalunreadChatCount = Common::totalUnreadChatCounter;

    /// Starts the recount; the reply sets the count and redraws the running scene's message badge.
    void getTotalChatCount();
    static void onGetTotalUnreadChatCompleted(const eng::Json& result);
};
