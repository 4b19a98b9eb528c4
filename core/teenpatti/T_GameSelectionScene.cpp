#include "core/teenpatti/T_GameSelectionScene.h"

eng::Scene* T_GameSelectionScene::createScene() {
    return nullptr;  // TODO: the Teen Patti selection scene
}
