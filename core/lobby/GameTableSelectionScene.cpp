#include "core/lobby/GameTableSelectionScene.h"

eng::Scene* GameTableSelectionScene::createScene() {
    return nullptr;  // TODO: the lobby
}
