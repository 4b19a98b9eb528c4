#include "core/app/AppUpdateScene.h"

#include "core/common/Common.h"
#include "core/common/StorePage.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "engine/scene/Director.h"

AppUpdateScene* AppUpdateScene::createScene() {
    auto* scene = make<AppUpdateScene>();
    scene->setName("FORCE_UPDATE_SCENE");
    scene->scheduleOnce(
        "checkAppUpdate", [scene] { scene->checkAppUpdate(0); }, kPopupDelay);
    return scene;
}

void AppUpdateScene::checkAppUpdate(float) {
    auto* shown = CustomPopUpLayer::create(
        Common::appInfoTitle.c_str(), Common::appInfoMessage.c_str(), Common::appInfoBtnName.c_str(), "",
        "SOrange-btn.png", "", 1, [this](eng::Node* sender) { clickOnBtn(sender); }, nullptr,
        [](eng::Node*) { eng::Director::get().end(); });
    popup = shown;
    shown->setBackEnableStatus(false);
    shown->setAnchor({0, 0});
    addChild(shown, Common::kAboveEverything);
}

void AppUpdateScene::clickOnBtn(eng::Node*) {
    if (Common::checkStringMatch(Common::appInfoType, "force_update")) openStorePage();
    eng::Director::get().end();
}
