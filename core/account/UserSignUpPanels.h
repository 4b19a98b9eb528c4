#pragma once
// The first-run sign-up panels; node "SIGNUP_PANEL_SCENE".

#include <string>

#include "core/account/Self_UserLocationPanel.h"
#include "core/account/Self_UserProfilePanel.h"
#include "engine/scene/Scene.h"

class UserSignUpPanels : public eng::Scene {
public:
    static eng::Scene* createScene();
    /// monthIndex counts from 0.
    void getBirthDate(const std::string& year, const std::string& month, const std::string& day,
                      const std::string& monthIndex);
    /// Null until that panel is made.
    [[nodiscard]] Self_UserProfilePanel* profilePanel() const { return profilePanel_.get(); }
    [[nodiscard]] Self_UserLocationPanel* locationPanel() const { return locationPanel_.get(); }

protected:
    eng::Handle<Self_UserProfilePanel> profilePanel_;
    eng::Handle<Self_UserLocationPanel> locationPanel_;
};
