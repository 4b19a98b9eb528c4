#include "core/app/ConnectionScene.h"

eng::Scene* ConnectionScene::createScene() {
    return nullptr;  // TODO: the connecting scene and its start-up sequence
}
