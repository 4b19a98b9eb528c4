#include "core/table/GamePlay.h"

#include "core/common/Common.h"

eng::Scene* GamePlay::createScene() {
    // TODO: lay out the table and send "joinRoom"
    auto* scene = eng::Node::make<GamePlay>();
    scene->setName(kSceneName);
    return scene;
}

void GamePlay::callGetGameCurrentState(float) {
    // TODO: the connecting loader, then "setPref" and "getConnectionStatus"
}

void GamePlay::callBackDistributeCards(HostEventRecord) {
    // TODO: deal the cards of "your-cards"
}

void GamePlay::callBackShowChatMessage(HostEventRecord) {
    // TODO: the chat bubble at the sender's seat
}

void GamePlay::openTakeIntoGamePopUp(HostEventRecord) {
    // TODO: the buy-in popup, or "Not Enough Chips"
}

void GamePlay::removePlayerFromGame() {
    // TODO: stand the own player up
}

void GamePlay::openHomeScene() {
    // TODO: "leaveRoom", then the home scene
}

void GamePlay::onExit() {
    Common::isReconnectCall = false;
    T_GamePlay::onExit();
}
