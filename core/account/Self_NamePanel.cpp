#include "core/account/Self_NamePanel.h"

#include "core/account/SignUpSheet.h"
#include "core/account/UserSignUpPanels.h"
#include "core/app/bridge/CppToAndroid.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/CustomChooseOptionsPopup.h"
#include "engine/io/Http.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace {

constexpr int kMaxNameCharacters = 100;
constexpr int kPopupZ = 1000;
constexpr std::uint8_t kShown = 255, kHidden = 0;
constexpr const char* kContinueOn = "Sign_Up_panels/got_It_btn.png";
constexpr const char* kContinueOff = "Sign_Up_panels/got_It_Disable.png";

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
    moreChoice_.clear();
    eng::Node* panel = showSignUpSheetPanel(this, "namePanel");
    if (!panel) return;
    namePanel_ = panel;

    moreLabel_ = panel->child<eng::Label>("lblMore");
    man_ = panel->child<eng::Button>("btnMan");
    woman_ = panel->child<eng::Button>("btnWoman");
    more_ = panel->child<eng::Button>("btnMore");
    for (eng::Button* button : {man_.get(), woman_.get(), more_.get()})
        if (button) button->setVisible(true);
    resetGender();
    if (man_) man_->setOpacity(kShown);
    storedGender = "Male";
    onEnded(man_.get(), [this](eng::Node*) { chooseGender(man_.get(), "Male"); });
    onEnded(woman_.get(), [this](eng::Node*) { chooseGender(woman_.get(), "Female"); });
    onEnded(more_.get(), [this](eng::Node*) { openMoreGenders(); });

    nameBox_ = panel->child<eng::EditBox>("editName");
    storedName_ = ApiFunctions::getUserDetails("name", ApiFunctions::kTextMember);
    if (nameBox_) {
        nameBox_->setDelegate(this);
        nameBox_->setMaxLength(kMaxNameCharacters);
        nameBox_->setPlaceholder(Common::descaped(storedName_));
    }
    date_ = panel->child<eng::Button>("btnDob");
    if (date_) date_->setTag(1);
    onEnded(date_.get(), [this](eng::Node* sender) { onDateOptionCall(sender); });
    month_ = panel->child<eng::Label>("lblMonth");
    day_ = panel->child<eng::Label>("lblDay");
    year_ = panel->child<eng::Label>("lblYear");
    continue_ = panel->child<eng::Button>("btnContinue");
    onEnded(continue_.get(), [this](eng::Node* sender) { onClickContinueBtn(sender); });
    if (continue_) continue_->setEnabled(false);
}

void Self_NamePanel::resetGender() {
    for (eng::Button* button : {man_.get(), woman_.get(), more_.get()})
        if (button) button->setOpacity(kHidden);
}

void Self_NamePanel::chooseGender(eng::Button* button, const std::string& gender) {
    resetGender();
    if (button) button->setOpacity(kShown);
    storedGender = gender;
}

void Self_NamePanel::openMoreGenders() {
    moreOption_ = std::make_shared<UserOption>();
    moreOption_->name = "Gender";
    moreOption_->title = "I am a...";
    moreOption_->options = {{"1", "Transgender"}, {"2", "Agender"}, {"3", "Pangender"}, {"4", "Non-binary"}};
    auto* popup = CustomChooseOptionsPopup::create(*moreOption_, CustomChooseOptionsPopup::kNamedMode,
                                                   [panel = eng::Handle<Self_NamePanel>(this)](int id) {
                                                       if (panel) panel->takeMoreGender(id);
                                                   });
    addChild(popup, kPopupZ);
}

void Self_NamePanel::takeMoreGender(int id) {
    if (!moreOption_) return;
    auto it = moreOption_->options.find(std::to_string(id));
    if (it == moreOption_->options.end()) return;
    const std::string label = it->second;
    storedGender = label;
    if (moreLabel_) moreLabel_->setText(label);
    moreChoice_ = label;
    if (more_) {
        if (eng::Node* arrow = more_->childByName("arrow")) arrow->setVisible(false);
        more_->setTitleText(label);
    }
    resetGender();
    if (more_) more_->setOpacity(kShown);
    if (namePanel_)
        if (eng::Node* arrow = namePanel_->childByName("moreArrow")) arrow->setVisible(false);
}

void Self_NamePanel::onDateOptionCall(eng::Node*) {
    CppToAndroid::getUserBirthdayDate();
}

void Self_NamePanel::getMyBirthDate(const std::string& newYear, const std::string& newMonthName,
                                    const std::string& newDay, const std::string& newMonthNumber) {
    yearText_ = newYear;
    monthName_ = newMonthName;
    dayText_ = newDay;
    monthNumber_ = newMonthNumber;
    if (year_) year_->setText(newYear);
    if (month_) month_->setText(newMonthName);
    if (day_) day_->setText(newDay);
    if (!continue_) return;
    bool usable = !newMonthName.empty();
    continue_->loadPictures(usable ? kContinueOn : kContinueOff, usable ? kContinueOn : kContinueOff);
    continue_->setEnabled(usable);
}

void Self_NamePanel::onClickContinueBtn(eng::Node*) {
    std::string placeholder = nameBox_ ? nameBox_->placeholder() : "";
    std::string name = nameBox_ ? nameBox_->text() : "";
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
        errorPopup_ = popup;
        Common::showLayerOnScene(popup);
        return;
    }
    std::string dob = yearText_ + "-" + monthNumber_ + "-" + dayText_;
    ApiFunctions().sendBasicInfoUpdateRequest(
        onReply(this, [this](const eng::HttpResponse& reply) { onBasicInfoUpdateComplete(reply); }), name, dob, "No",
        storedGender);
}

void Self_NamePanel::onClickErrorSpecialBtn(eng::Node*) {
    if (nameBox_) nameBox_->setText(storedName_);
    if (errorPopup_) errorPopup_->removeFromParent();
    errorPopup_ = nullptr;
}

// A refusal keeps the panel, so the user can change what the server did not take; its popup says why.
void Self_NamePanel::onBasicInfoUpdateComplete(const eng::HttpResponse& reply) {
    std::string body = ApiFunctions::getResponseDataIntoChar(reply);
    ApiFunctions::logReply("User Details", body);
    if (!ApiFunctions::checkResponseDataValid(body)) return;
    if (auto* sequence = dynamic_cast<UserSignUpPanels*>(parent())) sequence->onUserNamePanelCallBack();
}
