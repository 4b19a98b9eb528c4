/*
 * Builds an edit box whose visible background is a separate picture, drawn by visit() and not held
 * as a child. The field is its own delegate, so its editing handlers run the callback and resize
 * the picture. resetBgSize() gives the picture its full width without the icon, while fitToText()
 * shrinks or widens it to the text and, through updateBgImageSize(), shows the icon at its right
 * end. The text area keeps its size through both.
 */
#include "core/common/widgets/CustomTextBox.h"

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "engine/render/NineSlice.h"
#include "engine/text/Label.h"

CustomTextBox* CustomTextBox::create(const char* bgImage, const char* placeholder, eng::Color4 placeholderColour,
                                     eng::Color4 fontColour, const char* font, int fontSize,
                                     std::function<void()> callback) {
    auto* box = make<CustomTextBox>();
    if (!box->initObject(bgImage, placeholder, placeholderColour, fontColour, font, fontSize, std::move(callback)))
        return nullptr;
    return box;
}

bool CustomTextBox::initObject(const char* bgImage, const char* placeholder, eng::Color4 placeholderColour,
                               eng::Color4 fontColour, const char* font, int fontSize,
                               std::function<void()> newCallback) {
    background = eng::NineSlice::create(bgImage ? bgImage : "");
    if (background) {
        naturalSize = background->contentSize();
        // For a picture 500 wide the text area is 480 and the picture's centre sits at 240, so the
        // picture reaches 10 beyond the area on either side.
        background->setPosition(naturalSize.width * kBackgroundCentreX, naturalSize.height * 0.5f);
    }
    baseBgSize = currentBgSize = naturalSize;

    loadBackground("Transparent-box.png");
    setContentSize({naturalSize.width * kTextAreaShare, naturalSize.height});
    setAnchor({kBackgroundCentreX, 0.5f});

    setPlaceholder(placeholder ? placeholder : "");
    setFontColor(fontColour);
    setDelegate(this);
    setPlaceholderColor(placeholderColour);
    setPlaceholderFont(font ? font : "Roboto-Regular.ttf", float(fontSize));
    setFont(font ? font : "Roboto-Regular.ttf", float(fontSize));
    setReturnType(ReturnType::Done);
    setInputMode(InputMode::Any);
    setVisible(true);

    lastEndAction = 0;
    callback = std::move(newCallback);
    return true;
}

void CustomTextBox::setPasswordEnable() {
    setInputFlag(InputFlag::Password);
    setInputMode(InputMode::SingleLine);
}

void CustomTextBox::setEmailType() {
    setInputMode(InputMode::EmailAddress);
}

void CustomTextBox::setKeyboardReturnType(ReturnType type) {
    setReturnType(type);
}

void CustomTextBox::setTextFieldContentSize(eng::Size size) {
    setContentSize(size);
    // Without a picture just the text area is resized. With one, both get the same size here, so
    // the picture no longer reaches past the text area.
    if (!background) return;
    background->setPreferredSize(size);
    background->setPosition(size.width * 0.5f, size.height * 0.5f);
}

void CustomTextBox::addSideIcon(const char* image, const char*) {
    if (!background) return;
    auto* icon = eng::Sprite::create(image ? image : "");
    if (!icon) return;
    if (sideIcon) sideIcon->removeFromParent();
    // Reserves room for the icon in the full-width size: an icon 40 wide adds 60. The picture
    // itself keeps its present width until resetBgSize() applies the new one.
    baseBgSize.width += kIconWidening * icon->contentSize().width;
    icon->setAnchor({0, 0.5f});
    eng::Size bg = background->contentSize();
    icon->setPosition(bg.width, bg.height * 0.5f);
    // As a child of the background the icon is drawn and moved with it, and the background owns
    // it; sideIcon is a plain pointer.
    background->addChild(icon);
    sideIcon = icon;
}

void CustomTextBox::hideSideIconCall(bool hide) {
    // Passing false changes nothing; updateBgImageSize() is what makes the icon visible again.
    if (sideIcon && hide) sideIcon->setVisible(false);
}

void CustomTextBox::updateBgImageSize(eng::Size size) {
    currentBgSize = size;
    if (!background) return;
    background->setContentSize(size);
    background->setPosition(size.width * kBackgroundCentreX, size.height * 0.5f);
    if (sideIcon) {
        // The icon's place is relative to the background, so it must follow each change of width
        // to stay at the right edge.
        sideIcon->setPosition(size.width, size.height * 0.5f);
        sideIcon->setVisible(true);
    }
}

void CustomTextBox::resetBgSize() {
    if (!background) return;
    background->setContentSize(baseBgSize);
    background->setPosition(baseBgSize.width * kBackgroundCentreX, baseBgSize.height * 0.5f);
    if (sideIcon) sideIcon->setVisible(false);
}

void CustomTextBox::visit(eng::Renderer& r, const eng::Affine& parentWorld, bool parentDirty) {
    // The background is not a child, so a hidden field has to be stopped here or its picture would
    // still be drawn.
    if (!isVisible()) return;
    // Drawn before the edit box so that the text lies on top. Its transform is put together here
    // from the field's own and the parent's, since no child traversal does it.
    if (background) background->visit(r, localTransform().then(parentWorld), true);
    EditBox::visit(r, parentWorld, parentDirty);
}

float CustomTextBox::iconWidth() const {
    return sideIcon ? sideIcon->contentSize().width : 0;
}

void CustomTextBox::runCallback() {
    if (callback) callNextStep(this, callback);
}

void CustomTextBox::fitToText(const char* font, float fontSize, float iconWidths) {
    // An empty field is measured by its placeholder, so the background does not shrink to nothing.
    const std::string& shown = text().empty() ? placeholder() : text();
    auto* measure = Common::makeLabel(shown.c_str(), font, fontSize, {0, 0}, {255, 255, 255}, 1, false, false,
                                      {0, 0, 0, 255}, {0, 0, 0, 255});
    // A text 180 wide with an icon 40 wide gives 260 for two icon widths and 220 for one; without
    // an icon the extra is 0.
    updateBgImageSize({measure->contentSize().width + iconWidths * iconWidth(), contentSize().height});
}
