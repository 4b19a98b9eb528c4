#include "core/account/SignUpScene.h"

eng::Scene* SignUpScene::createScene() {
    return nullptr;  // TODO: the login screen
}
