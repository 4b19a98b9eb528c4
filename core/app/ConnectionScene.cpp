#include "core/app/ConnectionScene.h"

ConnectionScene::ConnectionScene() = default;

ConnectionScene* ConnectionScene::createScene() {
    return nullptr;  // TODO: the connecting scene and its start-up sequence
}
