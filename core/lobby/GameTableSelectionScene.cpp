#include "core/lobby/GameTableSelectionScene.h"

eng::Scene* GameTableSelectionScene::createScene() {
    // TODO: the lobby's stakes, tables and filters
    auto* scene = make<GameTableSelectionScene>();
    scene->setName(kSceneName);
    return scene;
}

void GameTableSelectionScene::callBackLobbyDetailsData(HostEventRecords) {
    // TODO: the stakes strip
}

void GameTableSelectionScene::callBackLobbyTablesData(LobbyTableList) {
    // TODO: the table grid
}
