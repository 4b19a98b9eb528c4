/*
 * Looks for the open requests list inside the chat of the home scene or, when home is not running,
 * of the running table, and hands the invitation to it; otherwise nothing happens.
 */
#include "core/social/ShowTableInvite.h"

#include "core/chat/ChatLayer.h"
#include "core/common/RunningScene.h"
#include "core/home/HomeScene.h"
#include "core/social/FriendsRequestLayer.h"
#include "core/table/GamePlay.h"

void ShowTableInvite::showTableInvite(HostEventRecord record) {
    eng::Scene* scene = HomeScene::running();
    if (!scene) scene = GamePlay::runningTable();
    eng::Node* chat = childNamed(scene, ChatLayer::kNodeName);
    if (!chat) return;
    if (auto* list = childNamed<FriendsRequestLayer>(chat, FriendsRequestLayer::kNodeName))
        list->showFriendInvite(std::move(record));
}
