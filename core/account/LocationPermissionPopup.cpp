#include "core/account/LocationPermissionPopup.h"

#include "core/app/bridge/CppToAndroid.h"
#include "core/common/Common.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/DisableLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr eng::Color4 kDarkQuiet{0, 0, 0, 200};

eng::Label* darkLabel(const char* text, const char* font, float size, eng::Vec2 at) {
    eng::Label* label = Common::makeLabel(text, font, size, at, {0, 0, 0}, 1, false, false, {}, {});
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    return label;
}

}  // namespace

LocationPermissionPopup* LocationPermissionPopup::create(std::function<void()> onClose) {
    auto* popup = make<LocationPermissionPopup>();
    popup->onClose_ = std::move(onClose);
    popup->open_ = true;
    popup->setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    popup->setName(kNodeName);
    popup->createComponents();
    return popup;
}

void LocationPermissionPopup::createComponents() {
    auto* blocker = DisableLayer::create(contentSize(), false, nullptr);
    blocker->setOpacity(0);
    addChild(blocker);
    blocker_ = blocker;
    auto* panel = eng::Sprite::create("Sign_Up_panels/popup_BG.png");
    panel->setPosition(contentSize().width / 2, contentSize().height / 2);
    addChild(panel);
    eng::Size s = panel->contentSize();
    panel->addChild(darkLabel("Location Access", "Roboto-Bold.ttf", 60, {0.5f * s.width, 0.88f * s.height}));
    eng::Label* body = darkLabel("To set your city or country , Tavlin needs location permission.",
                                 "Roboto-Regular.ttf", 48, {0.5f * s.width, 0.6f * s.height});
    body->setDimensions({0.9f * s.width, s.height});
    body->setBreakInsideWords(false);
    body->setTextColor(kDarkQuiet);
    panel->addChild(body);
    eng::Label* hint = darkLabel("Please tap \"Allow\" in the next step.", "Roboto-Regular.ttf", 48,
                                 {0.5f * s.width, 0.4f * s.height});
    hint->setTextColor(kDarkQuiet);
    panel->addChild(hint);

    auto act = [this](eng::Node* sender) { onClickContinueBtn(sender); };
    auto* okay =
        CustomButton::create("Sign_Up_panels/okay_icon.png", "Sign_Up_panels/okay_icon.png", "", "", act, "", false);
    okay->setTag(kOkayTag);
    eng::Size o = okay->contentSize();
    okay->setPosition(0.5f * s.width, o.height - 25);
    okay->addLabel("OKAY", "Roboto-Regular.ttf", 48, {o.width / 2, o.height / 2}, {255, 255, 255}, 1, false, false, {},
                   {});
    panel->addChild(okay);
    if (onClose_) {
        auto* close = CustomButton::create("close_notifi.png", "close_notifi.png", "", "", act, "", false);
        close->setTag(kCloseTag);
        close->setPosition(0.97f * s.width, 0.93f * s.height);
        panel->addChild(close);
    }
}

void LocationPermissionPopup::onClickContinueBtn(eng::Node* sender) {
    int tag = sender ? sender->tag() : 0;
    if (tag == kOkayTag) {
        CppToAndroid::requestLocationPermision();
    }
    // Closing first: the close action may end the screen's wait, which forgets this popup.
    std::function<void()> onClose = tag == kCloseTag ? onClose_ : nullptr;
    close();
    if (onClose) onClose();
}

void LocationPermissionPopup::close() {
    if (blocker_) blocker_->removeFromParent();
    open_ = false;
    removeFromParent();
}
