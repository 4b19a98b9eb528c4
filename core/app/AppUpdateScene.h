#pragma once
// The dead end of the app gate: a forced update, a forced close, maintenance or a moved web address.
// One popup with one button, which opens the store page for an update and then ends the app.

#include "engine/base/Object.h"
#include "engine/scene/Scene.h"

class CustomPopUpLayer;

class AppUpdateScene final : public eng::Scene {
public:
    /// Reads the gate's texts from Common::appInfoType, appInfoTitle, appInfoMessage and appInfoBtnName.
    static AppUpdateScene* createScene();
    static constexpr const char* kSceneName = "FORCE_UPDATE_SCENE";
    static constexpr float kPopupDelay = 0.5f;
    /// The running scene when it is the update gate, else null.
    static AppUpdateScene* running();

    void checkAppUpdate(float);
    void clickOnBtn(eng::Node* sender);

private:
    eng::Handle<CustomPopUpLayer> popup;
};
