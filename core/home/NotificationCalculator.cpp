#include "core/home/NotificationCalculator.h"

#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/home/HomeScene.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "core/table/GamePlay.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"

void redrawRunningMessageBadge() {
    eng::Scene* scene = eng::Director::get().runningScene();
    if (!scene) return;
    if (auto* table = dynamic_cast<GamePlay*>(scene))
        table->updateUnreadChatCounter();
    else if (auto* lobby = dynamic_cast<GameTableSelectionScene*>(scene))
        lobby->updateUnreadChatCounter();
    else if (auto* home = dynamic_cast<HomeScene*>(scene))
        home->updateUnreadChatCounter();
}

void NotificationCalculator::getTotalNotification() {
    ApiFunctions().getFriendRequestList(
        onResult(nullptr, [](const eng::Json& result) { onGetUserFriendRequestListCompleted(result); }), false);
}

void NotificationCalculator::onGetUserFriendRequestListCompleted(const eng::Json& result) {
    showFriendsRequestList(result["list"]);
}

int NotificationCalculator::storedInvitationCount() {
    std::string log = Common::getUserDefaultStringValue("po_table_invites", "");
    if (log.empty()) return 0;
    auto invitations = eng::Json::parse("[" + log + "]");
    return invitations && invitations->isArray() ? int(invitations->size()) : 0;
}

void NotificationCalculator::showFriendsRequestList(const eng::Json& list) {
    int count = storedInvitationCount() + int(list["pendingRequests"].size());
    totalPandingCount = count;
    redrawRunningMessageBadge();
}
