/*
 * Collects name, gender and birth date on a panel taken from the sign-up sheet and sends them in
 * one request. The widgets are looked up by name, and the methods check their handles because a
 * lookup may find nothing. Male is chosen from the start, so Continue waits only for a date, which
 * is asked of the host and enters through getMyBirthDate. Continue then settles the name, stops at
 * a popup if it has special characters, and otherwise sends everything; success is passed to the
 * parent sequence.
 */
#include "core/account/Self_NamePanel.h"

#include "core/account/CustomChooseOptionsPopup.h"
#include "core/account/SignUpSheet.h"
#include "core/account/UserSignUpPanels.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace {

constexpr int kMaxNameCharacters = 100;
constexpr int kPopupZ = 1000;
// Opacity is the record of which gender button is lit, not mere decoration:
// showSlotsUnderClearChoices reads it back to decide what to show.
constexpr std::uint8_t kShown = 255, kHidden = 0;
constexpr const char* kContinueOn = "Sign_Up_panels/got_It_btn.png";
constexpr const char* kContinueOff = "Sign_Up_panels/got_It_Disable.png";

// Accepts a null button, so the results of name lookups can be passed straight in.
void onEnded(eng::Button* button, std::function<void(eng::Node*)> fn) {
    if (button) button->onTap([fn = std::move(fn)](eng::Widget* sender) { fn(sender); });
}

}  // namespace

Self_NamePanel* Self_NamePanel::create() {
    auto* panel = make<Self_NamePanel>();
    panel->setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    panel->setName(kNodeName);
    CppToAndroid::setFireBaseScreen("SignUpNameScreen", "SignUpNameScreen");
    panel->createComponents();
    return panel;
}

void Self_NamePanel::createComponents() {
    moreChoice.clear();
    eng::Node* panel = showSignUpSheetPanel(this, "namePanel");
    // Without the sheet's panel no handle is set and nothing is wired.
    if (!panel) return;
    namePanel = panel;

    moreLabel = panel->child<eng::Label>("lblMore");
    man = panel->child<eng::Button>("btnMan");
    woman = panel->child<eng::Button>("btnWoman");
    more = panel->child<eng::Button>("btnMore");
    for (eng::Button* button : {man.get(), woman.get(), more.get()})
        if (button) button->setVisible(true);
    resetGender();
    // Lights Male to match the stored "Male" below; the two must agree, or the request would carry
    // a gender other than the one shown. The slots are refreshed afterwards because they depend on
    // the opacities.
    if (man) man->setOpacity(kShown);
    showSlotsUnderClearChoices();
    storedGender = "Male";
    onEnded(man.get(), [this](eng::Node*) { chooseGender(man.get(), "Male"); });
    onEnded(woman.get(), [this](eng::Node*) { chooseGender(woman.get(), "Female"); });
    onEnded(more.get(), [this](eng::Node*) { openMoreGenders(); });

    nameBox = panel->child<eng::EditBox>("editName");
    storedName = ApiFunctions::getUserDetails("name", ApiFunctions::kTextMember);
    if (nameBox) {
        nameBox->setDelegate(this);
        nameBox->setMaxLength(kMaxNameCharacters);
        // The saved name is offered as a placeholder, not as text. An untouched box therefore
        // reads as empty, and onClickContinueBtn falls back to the placeholder.
        nameBox->setPlaceholder(Common::descaped(storedName));
    }
    date = panel->child<eng::Button>("btnDob");
    if (date) date->setTag(1);
    onEnded(date.get(), [this](eng::Node* sender) { onDateOptionCall(sender); });
    month = panel->child<eng::Label>("lblMonth");
    day = panel->child<eng::Label>("lblDay");
    year = panel->child<eng::Label>("lblYear");
    continueButton = panel->child<eng::Button>("btnContinue");
    onEnded(continueButton.get(), [this](eng::Node* sender) { onClickContinueBtn(sender); });
    // Stays disabled until getMyBirthDate delivers a month name.
    if (continueButton) continueButton->setEnabled(false);
}

void Self_NamePanel::resetGender() {
    for (eng::Button* button : {man.get(), woman.get(), more.get()})
        if (button) button->setOpacity(kHidden);
}

// The order matters: all buttons are cleared, the chosen one is lit, and only then are the slots
// worked out from the opacities.
void Self_NamePanel::chooseGender(eng::Button* button, const std::string& gender) {
    resetGender();
    if (button) button->setOpacity(kShown);
    showSlotsUnderClearChoices();
    storedGender = gender;
}

// A clear choice shows its plain slot and caption; the chosen one's lit picture and title stand in for them.
void Self_NamePanel::showSlotsUnderClearChoices() {
    if (!namePanel) return;
    // A missing button counts as clear, so its plain slot is still shown.
    auto clear = [](const eng::Button* button) { return !button || button->opacity() == kHidden; };
    const std::pair<const eng::Button*, const char*> slots[] = {
        {man.get(), "slotMan"}, {woman.get(), "slotWoman"}, {more.get(), "slotMore"}};
    for (const auto& [button, name] : slots)
        if (eng::Node* slot = namePanel->childByName(name)) slot->setVisible(clear(button));
    if (moreLabel) moreLabel->setVisible(clear(more.get()));
}

void Self_NamePanel::openMoreGenders() {
    // Kept in a member because takeMoreGender looks the answer up after this method has returned.
    // Opening the popup changes no choice; the earlier gender stands until an option is taken.
    moreOption = std::make_shared<UserOption>();
    moreOption->name = "Gender";
    moreOption->title = "I am a...";
    moreOption->options = {{"1", "Transgender"}, {"2", "Agender"}, {"3", "Pangender"}, {"4", "Non-binary"}};
    auto* popup = CustomChooseOptionsPopup::create(*moreOption, CustomChooseOptionsPopup::kNamedMode,
                                                   [panel = eng::Handle<Self_NamePanel>(this)](int id) {
                                                       if (panel) panel->takeMoreGender(id);
                                                   });
    addChild(popup, kPopupZ);
}

// Turns the popup's number back into the text key used in openMoreGenders: 2 becomes "2" and gives
// "Agender", which is both shown and sent. An unknown id leaves everything unchanged.
void Self_NamePanel::takeMoreGender(int id) {
    if (!moreOption) return;
    auto it = moreOption->options.find(std::to_string(id));
    if (it == moreOption->options.end()) return;
    const std::string label = it->second;
    storedGender = label;
    if (moreLabel) moreLabel->setText(label);
    moreChoice = label;
    if (more) {
        if (eng::Node* arrow = more->childByName("arrow")) arrow->setVisible(false);
        more->setTitleText(label);
    }
    resetGender();
    if (more) more->setOpacity(kShown);
    showSlotsUnderClearChoices();
    if (namePanel)
        if (eng::Node* arrow = namePanel->childByName("moreArrow")) arrow->setVisible(false);
}

void Self_NamePanel::onDateOptionCall(eng::Node*) {
    CppToAndroid::getUserBirthdayDate();
}

// The month arrives twice: its name is shown and decides whether Continue is enabled, while its
// number goes into the request. An empty month name disables Continue again, even after an earlier
// usable date.
void Self_NamePanel::getMyBirthDate(const std::string& newYear, const std::string& newMonthName,
                                    const std::string& newDay, const std::string& newMonthNumber) {
    yearText = newYear;
    monthName = newMonthName;
    dayText = newDay;
    monthNumber = newMonthNumber;
    if (year) year->setText(newYear);
    if (month) month->setText(newMonthName);
    if (day) day->setText(newDay);
    if (!continueButton) return;
    bool usable = !newMonthName.empty();
    continueButton->loadPictures(usable ? kContinueOn : kContinueOff, usable ? kContinueOn : kContinueOff);
    continueButton->setEnabled(usable);
}

void Self_NamePanel::onClickContinueBtn(eng::Node*) {
    std::string placeholder = nameBox ? nameBox->placeholder() : "";
    std::string name = nameBox ? nameBox->text() : "";
    // A box holding only spaces counts as empty, so the saved name is used. The check for special
    // characters comes after this and so covers the saved name too.
    if (name.empty() || Common::checkAllStringWhiteSpace(name)) name = placeholder;
    if (Common::checkTextSpecialCharactor(name)) {
        auto* popup = CustomPopUpLayer::create(
            "Error", "Special characters are not allowed.", "OK", "", "SOrange-btn.png", "", 1,
            [panel = eng::Handle<Self_NamePanel>(this)](eng::Node* sender) {
                if (panel) {
                    panel->onClickErrorSpecialBtn(sender);
                } else {
                    CustomPopUpLayer::removePopUp(sender);
                }
            },
            nullptr, nullptr);
        popup->hideCloseBtn();
        popup->setBackEnableStatus(false);
        errorPopup = popup;
        Common::showLayerOnScene(popup);
        return;
    }
    // The parts are joined as received, without padding: "1990", "5" and "7" give "1990-5-7".
    std::string dob = yearText + "-" + monthNumber + "-" + dayText;
    ApiFunctions().sendBasicInfoUpdateRequest(
        onResult(this, [this](const eng::Json&) { onBasicInfoUpdateComplete(); }).logged("User Details"), name, dob,
        "No", storedGender);
}

// What the user typed is replaced by the name read when the panel was built.
void Self_NamePanel::onClickErrorSpecialBtn(eng::Node*) {
    if (nameBox) nameBox->setText(storedName);
    if (errorPopup) errorPopup->removeFromParent();
    errorPopup = nullptr;
}

// A refusal keeps the panel, so the user can change what the server did not take; its popup says why.
void Self_NamePanel::onBasicInfoUpdateComplete() {
    // Does nothing unless the panel's direct parent is the sign-up sequence.
    if (auto* sequence = dynamic_cast<UserSignUpPanels*>(parent())) sequence->onUserNamePanelCallBack();
}
