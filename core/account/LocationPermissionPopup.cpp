/*
 * Puts a permission request on a panel above a dimmed blocker and sends both of its buttons
 * through one handler. The close action given to create also decides whether a close button
 * exists, so it is stored before the components are built. OKAY makes the host ask for the
 * permission, and either button ends in close. The close action runs only for the close button,
 * after the popup has gone.
 */
#include "core/account/LocationPermissionPopup.h"

#include "core/account/AccessRequest.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/host/CppToAndroid.h"
#include "engine/render/Sprite.h"

LocationPermissionPopup* LocationPermissionPopup::create(std::function<void()> onClose) {
    auto* popup = make<LocationPermissionPopup>();
    popup->onClose = std::move(onClose);
    popup->open = true;
    // The popup itself stays fully transparent; the dimming is done by the blocker inside it.
    popup->setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    popup->setName(kNodeName);
    popup->createComponents();
    return popup;
}

void LocationPermissionPopup::createComponents() {
    auto* newBlocker = DisableLayer::create(contentSize(), false, nullptr);
    dimAsModal(newBlocker);
    addChild(newBlocker);
    blocker = newBlocker;
    auto* newPanel = eng::Sprite::create("Sign_Up_panels/popup_BG.png");
    newPanel->setPosition(contentSize().width / 2, contentSize().height / 2);
    addChild(newPanel);
    panel = newPanel;
    eng::Size s = newPanel->contentSize();
    auto act = [this](eng::Node* sender) { onClickContinueBtn(sender); };
    CustomButton* okay = writeAccessRequest(
        newPanel, {"Location Access", "To set your city or country , Tavlin needs location permission.", 60, 48, 48},
        act);
    okay->setTag(kOkayTag);
    // The height of the button less 25 keeps it near the panel's lower edge: a button 120 high is
    // placed at 95.
    okay->setPosition(0.5f * s.width, okay->contentSize().height - 25);
    if (onClose) {
        auto* close = CustomButton::create("close_notifi.png", "close_notifi.png", "", "", act, "", false);
        close->setTag(kCloseTag);
        close->setPosition(0.97f * s.width, 0.93f * s.height);
        newPanel->addChild(close);
    }
}

void LocationPermissionPopup::onEnter() {
    // Over what the window shows with the panel in the middle, whether its screen stands at the design's origin
    // (sign-up) or at the visible one (the profile editor).
    coverVisibleAreaAround(this, panel.get());
    ColorLayer::onEnter();
}

// A null sender counts as tag 0: the popup closes, with neither a host request nor the close
// action.
void LocationPermissionPopup::onClickContinueBtn(eng::Node* sender) {
    int tag = sender ? sender->tag() : 0;
    if (tag == kOkayTag) {
        CppToAndroid::requestLocationPermision();
    }
    // Closing first: the close action may end the screen's wait, which forgets this popup.
    std::function<void()> newOnClose = tag == kCloseTag ? onClose : nullptr;
    close();
    if (newOnClose) newOnClose();
}

void LocationPermissionPopup::close() {
    if (blocker) blocker->removeFromParent();
    // Cleared before the removal, which may release this object. LocationWait reads the flag to
    // tell an answered popup from an open one.
    open = false;
    removeFromParent();
}
