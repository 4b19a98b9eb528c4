/*
 * Builds a modal popup that asks for a country and city or for a gender, and sends the answer to
 * the server. The mode passed to create decides which inputs appear, and the layout runs from top
 * to bottom: the y coordinate where one block ends is handed on as the start of the next. Submit
 * reads the widgets at the moment of the tap, stops with an error message if something is missing,
 * and otherwise sends a request. Both kinds of reply end in onSaved, which closes the popup,
 * stores the returned value and shows the server's message.
 */
#include "core/profile/UpdateUserDetails.h"

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

// The Share constants are fractions of the background picture's size, so the layout follows the
// picture. On a background 1000 wide the text boxes are 811.3 wide.
constexpr float kBoxShare = 0.8113f;
constexpr float kTitleHeightShare = 0.1995f;
constexpr float kPromptHeightShare = 0.2067f;
constexpr float kFieldLeftShare = 0.12f;
constexpr float kFieldGapShare = 0.0436f;
constexpr int kCloseZ = 10;
constexpr eng::Color4 kPlaceholderColour{255, 255, 255, 120};
constexpr eng::Color4 kWhite{255, 255, 255, 255};

// Gives the text a fixed box and centres it in both directions. Callers place the label by the
// middle of that box, so the length of the text does not shift it.
eng::Label* boxLabel(const char* text, const char* font, float size, eng::Size box) {
    auto* label =
        Common::makeLabel(text, font, size, {0, 0}, {255, 255, 255}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    label->setDimensions(box);
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    return label;
}

}  // namespace

UpdateUserDetails* UpdateUserDetails::create(int mode) {
    auto* popup = make<UpdateUserDetails>();
    dimAsModal(popup);
    popup->setContentSize(eng::Director::get().visibleSize());
    popup->setPosition(eng::Director::get().visibleOrigin());
    // The back key closes the popup by the same method as the cross. Null will do as the sender
    // because removeLayer ignores it.
    consumeBackKey(popup, [popup] { popup->removeLayer(nullptr); });
    claimAllTouches(popup);
    // The mode has to be set before createComponents, which chooses the prompt and the inputs by
    // it. The content size set earlier is needed there too, to centre the background.
    popup->storedMode = mode;
    popup->setName(kNodeName);
    popup->intializeVariables();
    popup->createComponents();
    return popup;
}

// Has to run before createComponents. Run afterwards, it would drop the fields just stored, and
// Submit would then report an empty country.
void UpdateUserDetails::intializeVariables() {
    storedCountryField = nullptr;
    storedCityField = nullptr;
}

void UpdateUserDetails::createComponents() {
    auto* newBackground = eng::Sprite::create("close-app-pupupbg.png");
    const eng::Size size = newBackground->contentSize();
    // The picture sits slightly beneath the middle, by 0.58% of its own height: 2.9 units for a
    // picture 500 high.
    newBackground->setPosition({contentSize().width / 2, contentSize().height / 2 - size.height * 0.0058f});
    addChild(newBackground);
    background = newBackground;
    const float below = addTexts(newBackground);
    if (storedMode == kLocationMode) {
        addLocationFields(newBackground, below);
    } else {
        addGenderButtons(newBackground, below);
    }
    // Without a cross, if the button can't be made, the popup still opens and the back key still
    // closes it.
    auto* close = CustomButton::create(
        "popupClose.png", "popupClose.png", "popupClose.png", "", [this](eng::Node* sender) { removeLayer(sender); },
        "", false);
    if (close) {
        // The cross is centred three quarters of its own size in from the top right corner. A
        // button 40 wide has its centre 30 from the right edge, which leaves a margin of 10.
        close->setPosition(
            {size.width - close->contentSize().width * 0.75f, size.height - close->contentSize().height * 0.75f});
        newBackground->addChild(close, kCloseZ);
    }
}

// Returns the y coordinate of the prompt's lower edge, where the inputs begin. On a background
// 1000 high the title spans 989.6 down to 790.1 and the prompt 790.1 down to 583.4, so the result
// is 583.4.
float UpdateUserDetails::addTexts(eng::Sprite* newBackground) {
    const eng::Size size = newBackground->contentSize();
    const eng::Size titleBox{kBoxShare * size.width, kTitleHeightShare * size.height};
    auto* title = boxLabel("Update Info", "Roboto-Medium.ttf", 34, titleBox);
    // A left margin of 0.0943 and a box of 0.8113 leave 0.0944 on the right, so text centred in
    // the box is also centred on the background.
    const float left = 0.0943f * size.width;
    const float titleTop = size.height - 0.0104f * size.height;
    title->setPosition({left + titleBox.width / 2, titleTop - titleBox.height / 2});
    newBackground->addChild(title);
    const eng::Size promptBox{kBoxShare * size.width, kPromptHeightShare * size.height};
    auto* prompt =
        boxLabel(storedMode == kLocationMode ? "Before search with location filter, First submit your location :"
                                             : "Before search with gender filter, First submit your gender :",
                 "Roboto-Regular.ttf", 26, promptBox);
    const float promptTop = titleTop - titleBox.height;
    prompt->setPosition({left + promptBox.width / 2, promptTop - promptBox.height / 2});
    newBackground->addChild(prompt);
    return promptTop - promptBox.height;
}

void UpdateUserDetails::addLocationFields(eng::Sprite* newBackground, float top) {
    const eng::Size size = newBackground->contentSize();
    const auto field = [](const char* placeholder, std::function<void()> onReturn) {
        auto* box = CustomTextBox::create("popup_txtbox.png", placeholder, kPlaceholderColour, kWhite,
                                          "Roboto-Regular.ttf", 26, std::move(onReturn));
        if (box) box->setEmailType();
        return box;
    };
    // The handle is tested before use, so a return that arrives after the popup has gone does
    // nothing.
    auto* country = field("Enter Country Name", [popup = eng::Handle<UpdateUserDetails>(this)] {
        if (popup) popup->editBoxCountryCallBack();
    });
    auto* city = field("Enter City Name", [] {});
    // The two fields go in together or not at all. If one is missing, Submit is left out as well,
    // and the popup shows its texts and the cross.
    if (!country || !city) return;
    country->setName("update_user_country");
    country->setKeyboardReturnType(eng::EditBox::ReturnType::Next);
    const float countryWidth = country->getTextFieldContentSize().width;
    const float y = top - country->contentSize().height / 2;
    // The fields share one row, placed by the width of their text areas. With a background 1000
    // wide and text areas 400 wide, the country spans 120 to 520 and the city starts 43.6 further
    // on, at 563.6.
    country->setPosition({kFieldLeftShare * size.width + countryWidth / 2, y});
    city->setPosition({kFieldLeftShare * size.width + countryWidth + kFieldGapShare * size.width +
                           city->getTextFieldContentSize().width / 2,
                       y});
    newBackground->addChild(country);
    newBackground->addChild(city);
    storedCountryField = country;
    storedCityField = city;
    addSubmit(newBackground, y - country->contentSize().height / 2 - 0.1577f * size.height,
              &UpdateUserDetails::submitUserLocationDetails);
}

void UpdateUserDetails::addGenderButtons(eng::Sprite* newBackground, float top) {
    const eng::Size size = newBackground->contentSize();
    auto* group = eng::RadioGroup::create();
    // The popup opens with neither gender chosen, and submitUserGenderDetails catches an untouched
    // group.
    group->setAllowedNoSelection(true);
    newBackground->addChild(group);
    radioGroup = group;
    float bottom = top;
    // The helper captures locals by reference, which is valid because it is called only inside
    // this method. The change handler lives on with the button, so it captures nothing but this.
    const auto radio = [&](const char* text, int tag, float share) {
        auto* button = eng::RadioButton::create("unselct_radiobtn.png", "selct_radiobtn.png");
        const eng::Size own = button->contentSize();
        // The centre lies one full button height beneath top, which leaves half a height free
        // above. With top at 583 and a button 40 high, the centre is 543 and the lower edge, kept
        // in bottom, is 523.
        button->setPosition({share * size.width, top - own.height});
        button->setTag(tag);
        button->onChange([this](eng::CheckBox* sender, bool selected) {
            onChangedRadioButtonSelect(dynamic_cast<eng::RadioButton*>(sender), selected);
        });
        newBackground->addChild(button);
        auto* label = Common::makeLabel(text, "Roboto-Medium.ttf", 24, {0, 0}, {255, 255, 255}, 1, false, false,
                                        {0, 0, 0, 255}, {0, 0, 0, 255});
        // Anchored at its left middle, the text starts at the same distance from the button
        // whatever its length. For a button 40 wide that is 28 from the centre, or 8 past the
        // edge.
        label->setAnchor({0, 0.5f});
        label->setPosition({button->position().x + own.width * 0.7f, button->position().y});
        newBackground->addChild(label);
        group->addRadioButton(button);
        button->setSelected(false);
        bottom = button->position().y - own.height / 2;
        return button;
    };
    storedMaleButton = radio("Male", kMaleTag, 0.35f);
    storedFemaleButton = radio("Female", kFemaleTag, 0.6f);
    addSubmit(newBackground, bottom - 0.1777f * size.height, &UpdateUserDetails::submitUserGenderDetails);
}

// Here top is the button's upper edge. The member pointer says which submit method a tap runs, so
// both modes share this code.
void UpdateUserDetails::addSubmit(eng::Sprite* newBackground, float top, void (UpdateUserDetails::*tap)(eng::Node*)) {
    auto* submit = CustomButton::create(
        "rateUs-GreenBtn.png", "rateUs-GreenBtn.png", "rateUs-GreenBtn.png", "",
        [this, tap](eng::Node* sender) { (this->*tap)(sender); }, "", false);
    if (!submit) return;
    submit->setTitleText("Submit");
    submit->setTitleFont("Roboto-Medium.ttf");
    submit->setTitleFontSize(24);
    submit->setPosition({newBackground->contentSize().width / 2, top - submit->contentSize().height / 2});
    newBackground->addChild(submit);
}

// ---- sending ----

void UpdateUserDetails::submitUserLocationDetails(eng::Node*) {
    // A field that no longer exists reads as empty text and is refused like a blank one. The
    // country is checked first, so with both blank one message appears, about the country.
    const std::string country = storedCountryField ? storedCountryField->text() : "";
    if (country.empty()) {
        Common::showErrorMessage("Please enter your country name", "Error");
        return;
    }
    const std::string city = storedCityField ? storedCityField->text() : "";
    if (city.empty()) {
        Common::showErrorMessage("Please enter your city name", "Error");
        return;
    }
    ApiFunctions().sendLocationUpdateRequest(
        onResult(this, [this](const ApiEnvelope& reply) { onLocationUpdateRequestCompleted(reply); }), country, city);
}

void UpdateUserDetails::submitUserGenderDetails(eng::Node*) {
    std::string gender;
    if (storedFemaleButton && storedFemaleButton->isSelected()) {
        gender = "female";
    } else if (storedMaleButton && storedMaleButton->isSelected()) {
        gender = "male";
    }
    if (gender.empty()) {
        Common::showErrorMessage("Please select gender value", "Error");
        return;
    }
    ApiFunctions().sendGenderUpdateRequest(
        onResult(this, [this](const ApiEnvelope& reply) { onGenderUpdateRequestCompleted(reply); }), gender);
}

// The country and city go out as two values, but the reply is read for a single member,
// "location". The key names both that member and the entry in the stored user details.
void UpdateUserDetails::onLocationUpdateRequestCompleted(const ApiEnvelope& reply) {
    onSaved(reply, "location");
}

void UpdateUserDetails::onGenderUpdateRequestCompleted(const ApiEnvelope& reply) {
    onSaved(reply, "gender");
}

// A refusal has shown the server's message and never comes here: the popup stays for another try.
void UpdateUserDetails::onSaved(const ApiEnvelope& reply, const char* key) {
    // Removal from the tree may end the popup's life, so the steps after it use the arguments and
    // static calls and touch no member.
    removeFromParent();
    const eng::Json value = reply.result[key];
    // A reply without the member says nothing about it: the stored value stays.
    if (value.isString()) ApiFunctions::updateUserDetails(value.text(), key, ApiFunctions::kTextMember);
    Common::showLayerOnScene(CustomPopUpLayer::create(reply.title.c_str(), reply.message.c_str(), "OK", "",
                                                      "SGreen-btn.png", "", 1, CustomPopUpLayer::removePopUp, nullptr,
                                                      nullptr));
}

// ---- the fields and buttons ----

void UpdateUserDetails::editBoxCountryCallBack() {
    // With an end action other than 1 the city keyboard stays closed.
    if (storedCountryField && storedCityField && storedCountryField->lastEndActionCode() == 1)
        storedCityField->openKeyboard();
}

// Does nothing in gender mode, where the country field is not created.
void UpdateUserDetails::openKeyBoardToSetLocation() {
    if (storedCountryField) storedCountryField->openKeyboard();
}

// The cast in the caller yields null for a sender that is not a radio button. Such a sender is
// logged with tag 0, which neither gender uses.
void UpdateUserDetails::onChangedRadioButtonSelect(eng::RadioButton* button, bool selected) {
    // Only the buttons' states matter, and Submit reads them; the change is noted in the debug log.
    const std::string text =
        fmt::format("RadioButton {} : {}", button ? button->tag() : 0, selected ? "Selected" : "Unselected");
    Common::printCall("DEBUGG::RADIO TEXT::%s", text.c_str());
}

void UpdateUserDetails::removeLayer(eng::Node*) {
    removeFromParent();
}
