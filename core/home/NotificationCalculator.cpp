/*
 * Recounts what waits for the user: the reply to the friend request call is added to the stored
 * invitations, the sum goes into the shared count, and the running scene's badge is redrawn.
 */
#include "core/home/NotificationCalculator.h"

#include "core/common/Common.h"
#include "core/common/MessageBadge.h"
#include "core/common/RunningScene.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"

void redrawRunningMessageBadge() {
    redrawMessageBadgeOf(eng::Director::get().runningScene());
}

// Quiet on a refusal, as the unread count is: the two run together in the background of every screen.
void NotificationCalculator::getTotalNotification() {
    ApiFunctions().getFriendRequestList(
        onResult(nullptr, [](const eng::Json& result) { onGetUserFriendRequestListCompleted(result); }).quietly(),
        false);
}

void NotificationCalculator::onGetUserFriendRequestListCompleted(const eng::Json& result) {
    showFriendsRequestList(result["list"]);
}

int NotificationCalculator::storedInvitationCount() {
    std::string log = Common::getUserDefaultStringValue("po_table_invites", "");
    if (log.empty()) return 0;
    // The log is a bare run of objects, so the brackets make it an array: two joined objects parse
    // as one array of size 2.
    auto invitations = eng::Json::parse("[" + log + "]");
    return invitations && invitations->isArray() ? int(invitations->size()) : 0;
}

void NotificationCalculator::showFriendsRequestList(const eng::Json& list) {
    int count = storedInvitationCount() + int(list["pendingRequests"].size());
    // Set before the redraw, so that the badge shows the new number.
    totalPandingCount = count;
    redrawRunningMessageBadge();
}
