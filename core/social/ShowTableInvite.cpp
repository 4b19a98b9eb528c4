#include "core/social/ShowTableInvite.h"

#include "core/chat/ChatLayer.h"
#include "core/common/RunningScene.h"
#include "core/social/FriendsRequestLayer.h"

void ShowTableInvite::showTableInvite(HostEventRecord record) {
    eng::Scene* scene = runningSceneNamed("HOME_SCENE");
    if (!scene) scene = runningSceneNamed("GAME_PLAY_SCENE");
    eng::Node* chat = scene ? childNamed(scene, ChatLayer::kNodeName) : nullptr;
    if (!chat) return;
    if (auto* list = childNamed<FriendsRequestLayer>(chat, FriendsRequestLayer::kNodeName))
        list->showFriendInvite(std::move(record));
}
