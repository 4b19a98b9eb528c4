/*
 * Shows a single popup over a backdrop and ends the app when it is answered. createScene only
 * builds the backdrop and starts a timer; checkAppUpdate then makes the popup from the texts in
 * Common, which must be set by that time. The button goes through clickOnBtn, which looks at
 * Common::appInfoType before the app ends.
 */
#include "core/app/AppUpdateScene.h"

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/RunningScene.h"
#include "core/common/StorePage.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"

namespace {
constexpr eng::Color4 kBackdropInner{0x34, 0x28, 0x6b, 255};
constexpr eng::Color4 kBackdropOuter{0x0c, 0x0a, 0x1d, 255};
}  // namespace

AppUpdateScene* AppUpdateScene::createScene() {
    auto* scene = make<AppUpdateScene>();
    scene->setName(kSceneName);
    auto* backdrop =
        eng::ColorLayer::radial(kBackdropInner, kBackdropOuter, {0.5f, 0.5f}, 0, eng::Director::get().designSize());
    scene->addChild(backdrop);
    coverVisibleArea(backdrop);
    scene->scheduleOnce(
        "checkAppUpdate", [scene] { scene->checkAppUpdate(0); }, kPopupDelay);
    return scene;
}

AppUpdateScene* AppUpdateScene::running() {
    return runningSceneAs<AppUpdateScene>(kSceneName);
}

void AppUpdateScene::checkAppUpdate(float) {
    auto* shown = CustomPopUpLayer::create(
        Common::appInfoTitle.c_str(), Common::appInfoMessage.c_str(), Common::appInfoBtnName.c_str(), "",
        "SOrange-btn.png", "", 1, [this](eng::Node* sender) { clickOnBtn(sender); }, nullptr,
        [](eng::Node*) { eng::Director::get().end(); });
    popup = shown;
    // Keeps the back key from dismissing the popup, since nothing lies behind it to return to.
    shown->setBackEnableStatus(false);
    shown->setAnchor({0, 0});
    addChild(shown, Common::kAboveEverything);
}

void AppUpdateScene::clickOnBtn(eng::Node*) {
    // Only "force_update" opens the store page; for the other types the button just ends the app.
    if (Common::checkStringMatch(Common::appInfoType, "force_update")) openStorePage();
    eng::Director::get().end();
}
