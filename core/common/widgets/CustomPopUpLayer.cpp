#include "core/common/widgets/CustomPopUpLayer.h"

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace {

constexpr int kLevelsFromButtonToPopup = 4;  // button, "ExitPopup", "MessagePopups", "Canvas", popup

void onCompletedTap(eng::Button* button, CustomPopUpLayer::Callback callback) {
    button->onTap([callback = std::move(callback)](eng::Widget* sender) {
        if (callback) callback(sender);
    });
}

}  // namespace

CustomPopUpLayer* CustomPopUpLayer::create(const char* title, const char* message, const char* yesText,
                                           const char* noText, const char*, const char*, int buttonCount,
                                           Callback yesCallback, Callback noCallback, Callback) {
    auto* popup = make<CustomPopUpLayer>();
    dimAsModal(popup);
    consumeBackKey(popup, [popup] {
        if (popup->backCloses) popup->removeFromParent();
    });
    claimAllTouches(popup);
    popup->intializeVariables();
    popup->createComponents(title, message, yesText, noText, buttonCount, std::move(yesCallback),
                            std::move(noCallback));
    return popup;
}

void CustomPopUpLayer::onEnter() {
    // Over what the window shows wherever its opener stands (the scene, a screen at the visible origin), with the
    // message box in the middle: a popup at its opener's origin stood 240 points right at 16:9 on the editor.
    coverVisibleAreaAround(this, childByName("Canvas"));
    ColorLayer::onEnter();
}

void CustomPopUpLayer::createComponents(const char* title, const char* message, const char* yesText, const char* noText,
                                        int buttonCount, Callback yesCallback, Callback noCallback) {
    eng::Node* canvas = adoptCanvas(this, "creator/MessagePopups.ccreator");
    eng::Node* box = canvas ? canvas->findPath("MessagePopups/ExitPopup") : nullptr;
    if (!box) return;
    box->setVisible(true);

    auto* yes = box->child<eng::Button>("yesBtn");
    auto* no = box->child<eng::Button>("noBtn");
    onCompletedTap(yes, std::move(yesCallback));
    onCompletedTap(no, std::move(noCallback));
    no->setTitleText(noText ? noText : "");
    yes->setTitleText(yesText ? yesText : "");
    no->setTitleFontSize(kTitleFontSize);
    yes->setTitleFontSize(kTitleFontSize);

    titleLabel = box->child<eng::Label>("exitLbl");
    messageLabel = box->child<eng::Label>("descLbl");
    fillTexts(box, title ? title : "", message ? message : "");

    if (buttonCount == 1) {
        yes->setPositionX(box->contentSize().width / 2);
        no->setVisible(false);
    }
}

namespace {

// More than a popup shows readably at any size: a longer text of the server's is cut to this many characters first.
constexpr int kMostShown = 2000;

/// The text, shrunk into its box; one that even the smallest size cannot hold is cut short with dots, at its own
/// size, rather than stand over the popup and its buttons.
void shrinkInto(eng::Label* label, const std::string& text, eng::Size box) {
    label->setText(Common::getTextWithLength(text, kMostShown, true));
    label->setDimensions(box);
    label->setOverflow(eng::Overflow::Shrink);
    const eng::Size shown = label->textBox().size;
    if (shown.width <= box.width + 1 && shown.height <= box.height + 1) return;
    label->setOverflow(eng::Overflow::Clamp);
    Common::endInDots(label);
}

}  // namespace

void CustomPopUpLayer::centreMessageWithoutTitle(eng::Node* box) {
    auto* yes = box->child<eng::Button>("yesBtn");
    auto* message = box->child<eng::Label>("descLbl");
    if (!yes || !message) return;
    const float buttonsTop = yes->position().y + yes->contentSize().height * (1 - yes->anchor().y);
    message->setPositionY((buttonsTop + box->contentSize().height) / 2);
}

void CustomPopUpLayer::fillTexts(eng::Node* box, const std::string& title, const std::string& message) {
    if (auto* label = box->child<eng::Label>("exitLbl")) shrinkInto(label, title, kTitleBox);
    if (auto* label = box->child<eng::Label>("descLbl")) {
        label->setFont("arial.ttf");
        shrinkInto(label, message, kMessageBox);
    }
    if (title.empty()) centreMessageWithoutTitle(box);
}

void CustomPopUpLayer::removePopUp(eng::Node* sender) {
    eng::Node* popup = sender;
    for (int level = 0; popup && level < kLevelsFromButtonToPopup; ++level) popup = popup->parent();
    if (popup) popup->removeFromParent();
}

std::string CustomPopUpLayer::messageText() const {
    return messageLabel ? messageLabel->text() : std::string();
}
