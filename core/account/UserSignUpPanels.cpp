/*
 * Leads a new player through a chain of panels, with one slot per panel that showPanel fills and
 * removePanel empties. Each panel reports back through its callback, which picks the next panel
 * from a code or from the stored birth date and gender. Refreshes of the profile record run beside
 * the chain, except after the location step, where the move waits for the reply. The chain ends by
 * replacing the scene with the home scene.
 */
#include "core/account/UserSignUpPanels.h"

#include "core/account/Poker_Instruction_Panel.h"
#include "core/account/Self_GenderChoosePanel.h"
#include "core/account/Self_NamePanel.h"
#include "core/account/Self_UserLocationPanel.h"
#include "core/account/Self_UserProfilePanel.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"

namespace {

constexpr eng::Vec2 kDesignCentre{1200, 540};
constexpr int kBackdropZ = -1;

std::string ownToken() {
    return ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember);
}

void saveRefreshedRecord(const eng::Json& result) {
    ApiFunctions::saveUserDetails(ApiFunctions::convertJsonObjectToString(result));
}

// The empty check comes first, so getDateFromString is not asked to read an empty text.
bool hasUsableYear(const std::string& dob) {
    return !dob.empty() && Common::getDateFromString(dob).year > 0;
}

}  // namespace

bool UserSignUpPanels::isUsableBirthDateAndGender(const std::string& dob, const std::string& gender) {
    return hasUsableYear(dob) && !gender.empty();
}

UserSignUpPanels* UserSignUpPanels::running() {
    return runningSceneAs<UserSignUpPanels>(kSceneName);
}

eng::Scene* UserSignUpPanels::createScene() {
    auto* scene = make<UserSignUpPanels>();
    scene->setName(kSceneName);
    // Must run before the rest of the set-up: it clears the stored birth date and gender and nulls
    // the panel slots, so called later it would wipe what the lines below fill in.
    scene->initilizeValriables();
    // The panels built on the 1280 by 720 canvas leave the sides of a wide window to the scene.
    auto* backdrop = eng::Sprite::create("signup_bg.png");
    backdrop->setPosition(kDesignCentre);
    backdrop->setCoverVisibleArea(true);
    scene->addChild(backdrop, kBackdropZ);
    // Read once, here. Later refreshes save a new record but leave these two copies alone, so the
    // branches below go by what was known when the scene was made.
    scene->storedDob = ApiFunctions::getUserDetails("dob", ApiFunctions::kTextMember);
    scene->storedGender = ApiFunctions::getUserDetails("gender", ApiFunctions::kTextMember);
    scene->showHouseRules();
    return scene;
}

void UserSignUpPanels::initilizeValriables() {
    houseRules = nullptr;
    storedNamePanel = nullptr;
    storedGenderPanel = nullptr;
    storedProfilePanel = nullptr;
    storedLocationPanel = nullptr;
    storedDob.clear();
    storedGender.clear();
    pendingLocationCode = 0;
}

// Fills the slot only after the panel has joined the scene; when create gives null the slot keeps
// its old value and the caller gets null. It does not take down a panel already in the slot, so
// the callbacks remove theirs first.
template <class Panel>
Panel* UserSignUpPanels::showPanel(eng::Handle<Panel>& slot) {
    Panel* panel = Panel::create();
    if (!panel) return nullptr;
    panel->setAnchor({0, 0});
    Common::setScreenPosition(panel);
    addChild(panel);
    slot = panel;
    return panel;
}

// An empty slot is skipped, so this may be called when the panel was never shown.
template <class Panel>
void UserSignUpPanels::removePanel(eng::Handle<Panel>& slot) {
    if (slot) slot->removeFromParent();
    slot = nullptr;
}

void UserSignUpPanels::showHouseRules() {
    showPanel(houseRules);
}

void UserSignUpPanels::showNamePanel() {
    showPanel(storedNamePanel);
}

void UserSignUpPanels::showGenderPanel() {
    showPanel(storedGenderPanel);
}

void UserSignUpPanels::showPhotoPanel() {
    showPanel(storedProfilePanel);
}

void UserSignUpPanels::showLocationPanel() {
    // The location request starts at once, without a tap, and only when the panel was really made.
    if (auto* panel = showPanel(storedLocationPanel)) panel->onAllowLocation();
}

void UserSignUpPanels::onPokernInstructionCallBack() {
    removePanel(houseRules);
    // With both details known the name step is skipped and the gender panel comes straight after
    // the house rules.
    if (isUsableBirthDateAndGender(storedDob, storedGender)) {
        showGenderPanel();
    } else {
        showNamePanel();
    }
}

void UserSignUpPanels::onUserNamePanelCallBack() {
    removePanel(storedNamePanel);
    // The request is sent and not waited for: the photo panel opens while the reply is still on
    // its way.
    refreshProfile(false);
    showPhotoPanel();
}

void UserSignUpPanels::onSelf_GenderChoosePanelCallBack(int code) {
    removePanel(storedGenderPanel);
    refreshProfile(false);
    if (code == kBack) {
        // Back follows the way the player came: a usable stored year leads to the house rules,
        // otherwise to the name panel.
        if (hasUsableYear(storedDob)) {
            showHouseRules();
        } else {
            showNamePanel();
        }
    } else if (code == kForward) {
        showPhotoPanel();
    }
}

void UserSignUpPanels::onSelf_UserProfilePanelCallBack(int code) {
    removePanel(storedProfilePanel);
    if (code == kBack) {
        showNamePanel();
    } else if (code == kForward || code == kDone) {
        showLocationPanel();
    }
}

void UserSignUpPanels::onSelf_UserLocationPanelCallBack(int code) {
    // Kept for leaveLocationStep, because the move happens only when the refresh has been
    // answered. Until then the location panel stays on screen.
    pendingLocationCode = code;
    refreshProfile(true);
}

void UserSignUpPanels::refreshProfile(bool afterLocation) {
    // The name step's refresh only saves, so it is bound to no screen; the location step's moves on, after a
    // refusal too, while the sign-up scene runs.
    ApiCallback callback =
        afterLocation ? onResult(this, [this](const eng::Json& result) { onGetLocationDetailsComplete(result); })
                            .logged("User Details")
                            .whenRefused([this] { leaveLocationStep(); })
                            .whileAwaited([this] { return running() == this; })
                      : onResult(nullptr, [](const eng::Json& result) {
                            onGetNameDetailsComplete(result);
                        }).logged("User Details");
    ApiFunctions().sendGetUserDetailsCall(std::move(callback), ownToken(), true, false, false);
}

void UserSignUpPanels::onGetNameDetailsComplete(const eng::Json& result) {
    saveRefreshedRecord(result);
}

void UserSignUpPanels::onGetLocationDetailsComplete(const eng::Json& result) {
    saveRefreshedRecord(result);
    leaveLocationStep();
}

// Reached from an accepted reply and from a refusal alike, so a refused refresh does not hold the
// player here. The code parked by the panel's callback decides: 1 returns to the photo, 2 or 3
// opens the home scene.
void UserSignUpPanels::leaveLocationStep() {
    removePanel(storedLocationPanel);
    if (pendingLocationCode == kBack) {
        showPhotoPanel();
    } else if (pendingLocationCode == kForward || pendingLocationCode == kDone) {
        replaceRunningScene(HomeScene::createScene());
    }
}

void UserSignUpPanels::getBirthDate(const std::string& year, const std::string& month, const std::string& day,
                                    const std::string& monthIndex) {
    // Reads the leading digits only and passes the month on counted from 1: "0" becomes "1", "11"
    // becomes "12", and an empty text gives "1". Stopping once the value passes 1000 keeps a long
    // run of digits from overflowing the int.
    int index = 0;
    for (char c : monthIndex) {
        if (c < '0' || c > '9') break;
        index = index * 10 + (c - '0');
        if (index > 1000) break;
    }
    if (storedNamePanel) storedNamePanel->getMyBirthDate(year, month, day, std::to_string(index + 1));
}
