#pragma once
// The first-run sign-up sequence: one panel at a time, the house rules, then the
// name, gender and birth date (or the gender details when both are already known), the photo and the
// location, and then the home scene. After each completed step it refreshes the own profile record.

#include <string>

#include "core/account/Poker_Instruction_Panel.h"
#include "core/account/Self_GenderChoosePanel.h"
#include "core/account/Self_NamePanel.h"
#include "core/account/Self_UserLocationPanel.h"
#include "core/account/Self_UserProfilePanel.h"
#include "engine/scene/Scene.h"

namespace eng {
class Json;
}

class UserSignUpPanels : public eng::Scene {
public:
    static constexpr const char* kSceneName = "SIGNUP_PANEL_SCENE";
    /// The codes with which a panel reports that it is finished.
    static constexpr int kBack = 1, kForward = 2, kDone = 3;

    static eng::Scene* createScene();
    /// The running scene when it is the sign-up sequence, else null.
    static UserSignUpPanels* running();

    void onPokernInstructionCallBack();
    void onUserNamePanelCallBack();
    void onSelf_GenderChoosePanelCallBack(int code);
    void onSelf_UserProfilePanelCallBack(int code);
    void onSelf_UserLocationPanelCallBack(int code);
    /// The host date picker's answer; monthIndex counts from 0.
    void getBirthDate(const std::string& year, const std::string& month, const std::string& day,
                      const std::string& monthIndex);
    void onGetLocationDetailsComplete(const eng::Json& result);
    /// Saves the refreshed record even after this scene has gone.
    static void onGetNameDetailsComplete(const eng::Json& result);

    /// Null until that panel is made, and again once it is removed.
    [[nodiscard]] Self_UserProfilePanel* profilePanel() const { return storedProfilePanel.get(); }
    [[nodiscard]] Self_UserLocationPanel* locationPanel() const { return storedLocationPanel.get(); }
    [[nodiscard]] Self_NamePanel* namePanel() const { return storedNamePanel.get(); }
    [[nodiscard]] Self_GenderChoosePanel* genderPanel() const { return storedGenderPanel.get(); }
    [[nodiscard]] Poker_Instruction_Panel* houseRulesPanel() const { return houseRules.get(); }

    /// Both non-empty, and the year of the birth date above 0 ("0000-00-00" is the server's unset date).
    static bool isUsableBirthDateAndGender(const std::string& dob, const std::string& gender);

private:
    void leaveLocationStep();
    void initilizeValriables();
    template <class Panel>
    Panel* showPanel(eng::Handle<Panel>& slot);
    template <class Panel>
    void removePanel(eng::Handle<Panel>& slot);
    void showHouseRules();
    void showNamePanel();
    void showGenderPanel();
    void showPhotoPanel();
    void showLocationPanel();
    void refreshProfile(bool afterLocation);

    eng::Handle<Poker_Instruction_Panel> houseRules;
    eng::Handle<Self_NamePanel> storedNamePanel;
    eng::Handle<Self_GenderChoosePanel> storedGenderPanel;
    eng::Handle<Self_UserProfilePanel> storedProfilePanel;
    eng::Handle<Self_UserLocationPanel> storedLocationPanel;
    std::string storedDob, storedGender;
    int pendingLocationCode = 0;
};
