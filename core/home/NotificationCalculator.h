#pragma once
// Counts what waits for the user (friend requests and stored table invitations) for the badges.

#include <string>

#include "core/common/Common.h"

namespace eng {
class Json;
}  // namespace eng

class NotificationCalculator {
public:
    /// The pending count: another name of Common::totalNotifications, so that every badge reads one count,
    /// which the last reply set and the screens that answer a request or invitation since lowered.
    static inline int& totalPandingCount = Common::totalNotifications;

    /// Starts the recount; the reply sets the count and redraws the badge of the running table,
    /// Hold'em lobby or home scene.
    void getTotalNotification();
    static void onGetUserFriendRequestListCompleted(const eng::Json& result);
    /// The count from a reply's "list": its pending requests plus the invitations of the invite log.
    static void showFriendsRequestList(const eng::Json& list);
    /// The stored table invitations ("po_table_invites", objects joined by commas); 0 when unreadable.
    static int storedInvitationCount();
};

/// Redraws the message badge of whichever of the table, the Hold'em lobby and home is running.
void redrawRunningMessageBadge();
