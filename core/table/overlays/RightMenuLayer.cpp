/*
 * Loads the table menu from its scene file, gives its buttons one shared tap handler and carries
 * out the choice by the button's tag. A tap first starts the slide out, which raises a flag that
 * turns away later taps, and then acts through the running table, the layer's parent or a change
 * of scene. The seated flag and the own player, both taken at creation, decide whether standing up
 * or freeing the seat does anything.
 */
#include "core/table/overlays/RightMenuLayer.h"

#include <array>

#include "core/common/Modal.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/home/HomeScene.h"
#include "core/home/SettingLayer.h"
#include "core/host/CppToAndroid.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/table/GamePlay.h"
#include "core/table/events/PlayerDisconnected.h"
#include "core/table/overlays/HandHistoryLayer.h"
#include "engine/action/Action.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"

namespace {

constexpr int kAboveTableZ = 10000;
constexpr eng::Color4 kDimColour{31, 30, 30, 80};
// Shares of an item's width: on an item 200 wide the dim starts at 14 and covers the remaining
// 186.
constexpr float kDimFrom = 0.07f, kDimShare = 0.93f;

struct MenuItem {
    const char* name;
    int tag;
};
constexpr std::array<MenuItem, 5> kItems{{{"btnOption", RightMenuLayer::kOptionTag},
                                          {"btnExitLobby", RightMenuLayer::kExitTag},
                                          {"btnStandUp", RightMenuLayer::kStandUpTag},
                                          {"btnHandHistory", RightMenuLayer::kHandHistoryTag},
                                          {"btnSettings", RightMenuLayer::kSettingsTag}}};

// For host calls without arguments: the record carries just the method's own name.
void sendOnly(const char* funcName) {
    CppToAndroid::callAndroidMethod(funcName, {{"funcName", funcName}});
}

}  // namespace

RightMenuLayer* RightMenuLayer::create(bool seated, Player* ownPlayer) {
    auto* menu = make<RightMenuLayer>();
    if (!menu->init(seated, ownPlayer)) return nullptr;
    return menu;
}

bool RightMenuLayer::init(bool newSeated, Player* newOwnPlayer) {
    setColor({0, 0, 0});
    setOpacity(0);
    // As wide as the window shows, so that the table, which slides it in by its width, lays it over all of it.
    setContentSize(eng::Director::get().visibleSize());
    setName(kNodeName);
    consumeBackKey(this, [this] { closeRightMenuLayer(1); });
    claimAllTouches(this, [this] { closeRightMenuLayer(1); });
    seated = newSeated;
    ownPlayer = newOwnPlayer;
    // leaveTable reports this copy, not the chair the player holds by then. It stays 0 without a
    // player.
    if (newOwnPlayer) ownChairId = newOwnPlayer->serverChair();
    createComponents();
    // A scene file without its GameMenu node makes create return null.
    return menu != nullptr;
}

void RightMenuLayer::createComponents() {
    eng::Node* canvas = adoptCanvas(this, "creator/GameMenu.ccreator");
    menu = canvas ? canvas->findPath("GameMenu") : nullptr;
    if (!menu) return;
    // The menu stands at the layer's right edge: the table slides the layer in until that edge meets the
    // window's, whatever its shape.
    menu->setPosition(contentSize().width - menu->contentSize().width, menu->position().y);
    for (const auto& each : kItems) {
        auto* button = menu->child<eng::Button>(each.name);
        if (!button) continue;
        button->setTag(each.tag);
        button->onTap([this](eng::Widget* sender) { clickOnRightMenuItems(sender); });
    }
    // This only disables stand-up; updateButtonEnableState also lays the dim over it.
    if (!seated) {
        if (auto* standUp = dynamic_cast<eng::Button*>(item(kStandUpTag))) standUp->setEnabled(false);
    }
}

eng::Node* RightMenuLayer::item(int tag) const {
    return menu ? menu->childByTag(tag) : nullptr;
}

void RightMenuLayer::closeRightMenuLayer(int remove) {
    // The flag is not lowered again, so a menu that has begun to slide out takes no more taps,
    // even when it was closed without being removed.
    if (closing) return;
    closing = true;
    // The layer is as wide as the visible area, so moving it by that width puts it just past the
    // right edge: at 1280 wide it ends at x 1280.
    const eng::Vec2 out{eng::Director::get().visibleSize().width, 0};
    if (remove)
        run(eng::sequence(eng::moveTo(kSlideSeconds, out), eng::removeSelf()));
    else
        run(eng::moveTo(kSlideSeconds, out));
}

void RightMenuLayer::clickOnRightMenuItems(eng::Node* sender) {
    if (!sender || closing) return;
    // The action below runs while the menu is still sliding out. The layer removes itself only at
    // the end of the slide, so parent() can still serve addAboveTable. The option button has no
    // case of its own and therefore just closes the menu.
    closeRightMenuLayer(1);
    switch (sender->tag()) {
        case kExitTag:
            showGameLeavePopup();
            break;
        case kStandUpTag:
            standUp();
            break;
        case kHandHistoryTag:
            addAboveTable(HandHistoryLayer::create());
            break;
        case kSettingsTag:
            openSettings();
            break;
        default:
            break;
    }
}

void RightMenuLayer::openSettings() {
    auto* settings = SettingLayer::create(1, 1);
    if (!settings) return;
    settings->setAnchor({0, 0});
    addAboveTable(settings);
}

// The node goes to the menu's parent, not to the menu, so it stays on screen when the menu removes
// itself.
void RightMenuLayer::addAboveTable(eng::Node* node) {
    if (node && parent()) parent()->addChild(node, kAboveTableZ);
}

// The table's seats are told before the player is removed; without a running table only the
// removal happens.
void RightMenuLayer::standUp() {
    if (!seated || !ownPlayer) return;
    if (auto* table = GamePlay::runningTable()) table->seats().standUpFromMenu();
    ownPlayer->removePlayer("standUp");
}

// The server always hears of the leave, even when the seat went while the menu was open; then the own
// seat is freed at once and the lobby replaces the table.
void RightMenuLayer::leaveTable() {
    sendOnly("leaveRoom");
    if (seated && ownPlayer) {
        PlayerDisconnected().playerDisconnected({{"chairId", std::to_string(ownChairId)}, {"isRemoteUser", "false"}});
    }
}

void RightMenuLayer::showGameLeavePopup() {
    leaveTable();
    replaceRunningScene(GameTableSelectionScene::createScene());
}

// Leaves by the same steps as showGameLeavePopup but ends in the home scene. The popup's leave
// button has to carry the value of kExitTag.
void RightMenuLayer::clickHandlerOfLeavePopup(eng::Node* sender) {
    if (sender && sender->tag() == kExitTag) {
        leaveTable();
        replaceRunningScene(HomeScene::createScene());
        return;
    }
    CustomPopUpLayer::removePopUp(sender);
}

void RightMenuLayer::disableMenuItem(eng::Node* menuItem) {
    if (!menuItem) return;
    const eng::Size size = menuItem->contentSize();
    auto* dim = eng::ColorLayer::create(kDimColour, {size.width * kDimShare, size.height});
    dim->setPosition(size.width * kDimFrom, 0);
    menuItem->addChild(dim);
    // An item that is not a button gets the dim alone.
    if (auto* button = dynamic_cast<eng::Button*>(menuItem)) button->setEnabled(false);
}

void RightMenuLayer::updateButtonEnableState() {
    if (!seated) disableMenuItem(item(kStandUpTag));
}
