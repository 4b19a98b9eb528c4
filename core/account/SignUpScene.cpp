/*
 * Builds the login scene around one centred layer, and finds the running one by the name set here.
 */
#include "core/account/SignUpScene.h"

#include "core/account/LoginLayer.h"
#include "core/common/RunningScene.h"
#include "engine/scene/Director.h"

SignUpScene* SignUpScene::running() {
    return runningSceneAs<SignUpScene>(kSceneName);
}

eng::Scene* SignUpScene::createScene() {
    auto* scene = make<SignUpScene>();
    scene->setName(kSceneName);
    auto* layer = LoginLayer::create(LoginLayer::kFirstMode);
    layer->setAnchor({0, 0});
    auto& director = eng::Director::get();
    eng::Vec2 origin = director.visibleOrigin();
    eng::Size visible = director.visibleSize();
    eng::Size box = layer->contentSize();
    // With anchor 0, 0 this is the layer's lower left corner: origin 20, visible width 1000 and
    // layer width 800 give x = 120.
    layer->setPosition(origin.x + (visible.width - box.width) / 2, origin.y + (visible.height - box.height) / 2);
    scene->addChild(layer);
    return scene;
}
