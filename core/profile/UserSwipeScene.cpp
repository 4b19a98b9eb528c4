#include "core/profile/UserSwipeScene.h"

eng::Scene* UserSwipeScene::createScene() {
    auto* scene = eng::Node::make<UserSwipeScene>();
    scene->setName("USER_SWIPE_SCENE");
    return scene;
}
