/*
 * Shows a two-state box with a tappable label, and a stateless drop-down field, both as buttons
 * that report taps through a callback. In the check box, taps on the picture and on the label meet
 * in onMenuItemClicked, which flips the state through setSelected and then puts the callback off
 * to the next step. Both classes load their pictures first, because the label and arrow are placed
 * from the size those pictures give the button.
 */
#include "core/common/widgets/CustomCheckBox.h"

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"

namespace {
constexpr eng::Color3 kLabelColour{251, 228, 230};
constexpr std::uint8_t kDropDownTextAlpha = 127;
constexpr float kLabelGap = 1.25f;  // of the box's width: the label starts a quarter width beyond the box
constexpr float kDropDownTextX = 0.03f;
constexpr float kArrowX = 0.9f;
constexpr float kDropDownFontSize = 24;

// The common start of both labels: position, colour and dimensions are placeholders that the
// callers set afterwards where they need others.
eng::Label* plainLabel(const std::string& text, const std::string& font, float size) {
    return Common::makeLabel(text.c_str(), font.c_str(), size, {0, 0}, {255, 255, 255}, 1, false, false, {0, 0, 0, 255},
                             {0, 0, 0, 255});
}
}  // namespace

CustomCheckBox* CustomCheckBox::create(const std::string& checkedImage, const std::string& uncheckedImage,
                                       const std::string& labelText, eng::Size labelSize, Callback callback,
                                       bool checked, const std::string& font, float fontSize) {
    auto* box = make<CustomCheckBox>();
    if (!box->initObject(checkedImage, uncheckedImage, labelText, labelSize, std::move(callback), checked, font,
                         fontSize))
        return nullptr;
    return box;
}

bool CustomCheckBox::initObject(const std::string& newCheckedImage, const std::string& newUncheckedImage,
                                const std::string& labelText, eng::Size labelSize, Callback newCallback,
                                bool newChecked, const std::string& font, float fontSize) {
    checked = newChecked;
    // Chosen from the parameters, since the members of the same meaning are filled only further
    // down. One picture serves all three button states, so a press does not look like a change of
    // state.
    const std::string& shown = newChecked ? newCheckedImage : newUncheckedImage;
    loadPictures(shown, shown, shown);
    callback = std::move(newCallback);
    onTap([this](eng::Widget* sender) { onMenuItemClicked(sender); });
    checkedImage = newCheckedImage;
    uncheckedImage = newUncheckedImage;

    storedLabel = plainLabel(labelText, font, fontSize);
    storedLabel->setDimensions(labelSize);
    storedLabel->setTextColor({kLabelColour, 255});
    storedLabel->setAlignment(eng::HAlign::Left, eng::VAlign::Center);
    // The label gets a menu item of its own because it lies outside the button's picture; its tap
    // does the same as one on the box.
    auto* item = eng::MenuItemLabel::create(storedLabel, [this](eng::MenuItem* sender) { onMenuItemClicked(sender); });
    auto* menu = eng::Menu::create();
    // With the menu at the origin, the item's position below counts in the box's own coordinates.
    menu->setPosition(0, 0);
    menu->addItem(item);
    // The item is placed by its centre, hence the half label width. For a box 40 wide and a label
    // 200 wide, x is 1.25 * 40 + 100 = 150, so the label starts at 50, 10 beyond the box.
    item->setPosition(kLabelGap * contentSize().width + 0.5f * labelSize.width, 0.5f * contentSize().height);
    addChild(menu);
    return true;
}

// Swaps the normal and pressed pictures together, so that holding the box down does not show the
// old state.
void CustomCheckBox::setSelected(bool selected) {
    checked = selected;
    const std::string& shown = selected ? checkedImage : uncheckedImage;
    loadNormal(shown);
    loadPressed(shown);
}

std::string CustomCheckBox::getCheckBoxValue() const {
    return checked && storedLabel ? storedLabel->text() : std::string();
}

void CustomCheckBox::onMenuItemClicked(eng::Node*) {
    // Flipping first means getStatus() and getCheckBoxValue() already give the new state when the
    // callback runs. Without a callback the box still flips.
    setSelected(!checked);
    if (callback) callNextStep(this, [this] { callback(this); });
}

CustomDropDown* CustomDropDown::create(const std::string& backgroundImage, const std::string& arrowImage,
                                       const std::string& text, Callback callback) {
    auto* dropDown = make<CustomDropDown>();
    if (!dropDown->initObject(backgroundImage, arrowImage, text, std::move(callback))) return nullptr;
    return dropDown;
}

bool CustomDropDown::initObject(const std::string& backgroundImage, const std::string& arrowImage,
                                const std::string& text, Callback newCallback) {
    loadPictures(backgroundImage, backgroundImage, backgroundImage);
    // Read after loadPictures, which gives the button its size; the label and arrow positions are
    // fractions of it.
    eng::Size size = contentSize();
    storedLabel = plainLabel(text, "Roboto-Regular.ttf", kDropDownFontSize);
    storedLabel->setTextColor({kLabelColour, kDropDownTextAlpha});
    storedLabel->setDimensions(size);
    // Half the label's width is added to its centre to set the left edge 3% in: a field 200 wide
    // gives 6 + 100 = 106. The dimensions must be set before this, as they decide that width.
    storedLabel->setPosition(kDropDownTextX * size.width + 0.5f * storedLabel->contentSize().width, 0.5f * size.height);
    storedLabel->setAlignment(eng::HAlign::Left, eng::VAlign::Center);
    addChild(storedLabel);
    // If the arrow picture cannot be made, the field goes without it and still works.
    if (auto* arrow = eng::Sprite::create(arrowImage)) {
        arrow->setPosition(kArrowX * size.width, 0.5f * size.height);
        addChild(arrow);
    }
    callback = std::move(newCallback);
    onTap([this](eng::Widget* sender) { onMenuItemClicked(sender); });
    return true;
}

// Unlike the check box, the field holds no state to change here, so without a callback a tap does
// nothing.
void CustomDropDown::onMenuItemClicked(eng::Node*) {
    if (callback) callNextStep(this, [this] { callback(this); });
}
