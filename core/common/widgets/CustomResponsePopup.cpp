/*
 * Turns a server record into a modal box and carries out the action of the tapped button. create()
 * reads the record first, because the number of buttons kept decides which box of the layout
 * createComponents() shows. A tap runs btnClickCall() with that button's action string. Both a tap
 * and the Back key can end in close(), which takes the popup off the tree and then runs the step
 * given to onClosed().
 */
#include "core/common/widgets/CustomResponsePopup.h"

#include <utility>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/StorePage.h"
#include "core/common/UpperHooks.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/host/HostValues.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace {

constexpr float kTitleFontSize = 50;
constexpr const char* kBoxPaths[] = {"CommonPopup/box/btn1", "CommonPopup/box/btn2", "CommonPopup/box/btn3"};

}  // namespace

CustomResponsePopup* CustomResponsePopup::create(const eng::Json& record) {
    auto* popup = make<CustomResponsePopup>();
    // Clear: the server's box stands over the screen it stops, which stays in full view around it.
    popup->setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    popup->setName(kNodeName);
    popup->readRecord(record);
    // strict is looked at when Back is pressed, not when the popup is built; with a value other
    // than "0" the press leaves the popup standing.
    consumeBackKey(popup, [popup] {
        if (popup->strict == "0") popup->close();
    });
    popup->createComponents();
    return popup;
}

void CustomResponsePopup::readRecord(const eng::Json& record) {
    intializeVariables();
    title = hostValue::recordText(record, "title");
    message = hostValue::recordText(record, "message");
    strict = hostValue::recordText(record, "strict", "0");
    // Entries keep the record's order, and their index later picks the button they are bound to. A
    // record with five buttons keeps the first three.
    for (const eng::Json& button : record["buttons"].elements()) {
        if (buttons.size() == kMostButtons) break;  // a box holds three at most
        buttons.push_back({hostValue::recordText(button, "text"), hostValue::recordText(button, "action")});
    }
}

void CustomResponsePopup::createComponents() {
    // Added before the canvas, so that the blocker lies under the box and the buttons stay within
    // reach.
    auto* blocker = DisableLayer::create(contentSize(), false, nullptr);
    dimAsModal(blocker);
    addChild(blocker);

    eng::Node* canvas = adoptCanvas(this, "creator/MessagePopups.ccreator");
    if (!canvas) return;
    // With no buttons the title and message still show, so that the player sees why touches stop.
    if (buttons.size() == kMostButtons)
        showThreeButtonBox(canvas);
    else
        showTwoButtonBox(canvas);
}

void CustomResponsePopup::showTwoButtonBox(eng::Node* canvas) {
    eng::Node* box = canvas->findPath("MessagePopups/ExitPopup");
    if (!box) return;
    box->setVisible(true);
    auto* yes = box->child<eng::Button>("yesBtn");
    auto* no = box->child<eng::Button>("noBtn");
    // With no entries both buttons are hidden. A single entry takes "yesBtn", which then moves to
    // the middle: x = 550 in a box 1100 wide. bindButton() indexes the entries unchecked, so it is
    // called just for those that exist.
    yes->setVisible(!buttons.empty());
    no->setVisible(buttons.size() == 2);
    if (!buttons.empty()) bindButton(yes, 0);
    if (buttons.size() == 2) bindButton(no, 1);
    yes->setTitleFontSize(kTitleFontSize);
    no->setTitleFontSize(kTitleFontSize);
    if (buttons.size() == 1) yes->setPositionX(box->contentSize().width / 2);
    fillTexts(box);
}

void CustomResponsePopup::showThreeButtonBox(eng::Node* canvas) {
    eng::Node* box = canvas->findPath("MessagePopups/CommonPopup");
    if (!box) return;
    box->setVisible(true);
    // Reached with exactly three entries, so each index is valid for them and for kBoxPaths; a
    // change to kMostButtons needs a matching change to the paths.
    for (std::size_t i = 0; i < kMostButtons; ++i) bindButton(box->findPath(kBoxPaths[i]), i);
    fillTexts(box);
}

void CustomResponsePopup::bindButton(eng::Node* node, std::size_t index) {
    // A null node or one of another type gives null here and is passed over, so the remaining
    // buttons are still bound.
    auto* button = dynamic_cast<eng::Button*>(node);
    if (!button) return;
    button->setTitleText(buttons[index].text);
    button->onTap([this, action = buttons[index].action] { btnClickCall(action); });
}

void CustomResponsePopup::fillTexts(eng::Node* box) {
    CustomPopUpLayer::fillTexts(box, title, message);
}

void CustomResponsePopup::btnClickCall(const std::string& action) {
    if (Common::checkStringMatch(action, "no_action")) {
        close();
    } else if (Common::checkStringMatch(action, "app_close")) {
        eng::Director::get().end();
    } else if (Common::checkStringMatch(action, "app_restart")) {
        // The popup is not closed on this branch, and an unset hook makes the tap do nothing.
        if (const auto& startOver = upperHooks().startOver) startOver();
    } else if (Common::checkStringMatch(action, "link")) {
        close();
        openStorePage();
    }
}

void CustomResponsePopup::close() {
    removeFromParent();  // the node lasts to the end of the frame
    // The step is taken out of closed before it runs, so a second close() cannot run it again.
    if (auto step = std::exchange(closed, nullptr)) step();
}
