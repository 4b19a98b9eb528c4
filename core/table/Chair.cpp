/*
 * Shows one seat as a clear layer holding the seat picture, with a single button whose picture,
 * callback and place are swapped as a set. In its sit role, a tap checks whether the user
 * qualifies for the room, then either asks the Android side to seat them or offers the chips shop.
 * In its invite role it opens the friend list. Shop and list are both added to the node that
 * tableScene finds, not to the chair.
 */
#include "core/table/Chair.h"

#include <string>

#include "core/common/Common.h"
#include "core/economy/ChipsShopLayer.h"
#include "core/host/CppToAndroid.h"
#include "core/social/InviteFriendLayer.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kFirstPosition = 1;
constexpr int kLastPosition = 9;
constexpr int kButtonZ = 10;
constexpr int kShopZ = 100;
constexpr int kInviteZ = 10000;
constexpr long long kShopValue = 20000000;
constexpr const char* kSitPicture = "seat_icon.png";
constexpr const char* kInvitePicture = "Add_Icon.png";

// Guards the two nine-entry arrow arrays: setButton indexes them with position - 1, so positions 1
// to 9 read entries 0 to 8.
bool isPosition(int n) {
    return n >= kFirstPosition && n <= kLastPosition;
}

}  // namespace

Chair* Chair::create(int chairId, int screenPosition) {
    auto* chair = eng::Node::make<Chair>();
    return chair->init(chairId, screenPosition) ? chair : nullptr;
}

bool Chair::init(int chairId, int screenPosition) {
    setColors({0, 255, 0, 0}, {0, 255, 0, 0});
    setOpacity(0);
    setPlacedByCorner(false);
    storedChairId = chairId;
    // A bad position falls back to 1 here, whereas setScreenPosition keeps the old value; either
    // way the stored position stays a valid index.
    storedScreenPosition = isPosition(screenPosition) ? screenPosition : kFirstPosition;

    auto* seat = Common::getSavedImageSprite(storedScreenPosition);
    if (!seat) seat = eng::Sprite::createEmpty();
    // The layer's size comes from the picture of the chair number, not of the place shown, when
    // that number is 1 to 9. The seat picture is then centred in that size, and the button's place
    // is a fraction of it.
    if (auto* sizing = Common::getSavedImageSprite(isPosition(chairId) ? chairId : storedScreenPosition))
        setContentSize(sizing->contentSize());
    else
        setContentSize(seat->contentSize());
    seat->setPosition(0.5f * contentSize().width, 0.5f * contentSize().height);
    addChild(seat);
    storedSeatImage = seat;

    auto* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    seat->addChild(menu, kButtonZ);
    auto* button = eng::MenuItemImage::create(kSitPicture, kSitPicture);
    menu->addItem(button);
    storedSeatButton = button;
    // Must come last: setButton needs the button handle, the content size and the screen position.
    setButton(kSitPicture, &Chair::clickOnAddPlayer);
    return true;
}

// Only stores the number. The button moves at the next setButton call, and the picture changes
// through updateChairImage.
void Chair::setScreenPosition(int position) {
    if (isPosition(position)) storedScreenPosition = position;
}

void Chair::setButton(const char* picture, void (Chair::*onTap)()) {
    if (!storedSeatButton) return;
    storedSeatButton->setNormalImage(picture);
    storedSeatButton->setSelectedImage(picture);
    storedSeatButton->setCallback([this, onTap](eng::MenuItem*) { (this->*onTap)(); });
    int index = storedScreenPosition - 1;
    storedSeatButton->setPosition(contentSize().width * chairArrowXArray[index],
                                  contentSize().height * chairArrowYArray[index]);
}

// Swaps the texture only, so the layer keeps the size it got in init. With no saved file for n,
// the old picture stays.
void Chair::updateChairImage(int n) {
    if (!isPosition(n) || !storedSeatImage) return;
    std::string path = Common::getSavedImagePath(n);
    if (eng::Files::get().exists(path)) storedSeatImage->setTexture(path);
}

void Chair::updateSitIcon() {
    setButton(kInvitePicture, &Chair::clickOnInvitePlayer);
}

void Chair::updateAddIcon() {
    Common::printCall("Chair::updateAddIcon chair %d", storedChairId);
    setButton(kSitPicture, &Chair::clickOnAddPlayer);
}

// Lasting for this chair: setButton changes pictures, callback and place but neither enables nor
// shows the button again.
void Chair::hideChairSitIcon() {
    if (!storedSeatButton) return;
    storedSeatButton->setEnabled(false);
    storedSeatButton->setVisible(false);
}

void Chair::clickOnAddPlayer() {
    Common::printCall("Chair::clickOnAddPlayer chair %d", storedChairId);
    if (Common::isUserQualifyForRoom()) {
        setVisible(false);
        CppToAndroid::callAndroidMethod("playerSitOnTable", {{"funcName", "playerSitOnTable"},
                                                             {"zoneName", Common::zoneName},
                                                             {"roomName", Common::roomName},
                                                             {"chairId", std::to_string(storedChairId)}});
        return;
    }
    auto* popup = CustomPopUpLayer::create(
        "MESSAGE", "You don't have enough chips to play on this table.", "BUY NOW", "Cancel", "SGreen-btn.png",
        "SOrange-btn.png", 2,
        [chair = eng::Handle<Chair>(this)](eng::Node*) {
            if (chair) chair->clickOnBuyChips();
        },
        CustomPopUpLayer::removePopUp, CustomPopUpLayer::removePopUp);
    storedNoChipsPopup = popup;
    Common::showLayerOnScene(popup);
}

// Climbs from the parent two more levels, to the chair's great-grandparent. If the chain ends
// sooner, the running scene is used.
eng::Node* Chair::tableScene() const {
    eng::Node* scene = parent();
    for (int step = 0; scene && step < 2; ++step) scene = scene->parent();
    return scene ? scene : eng::Director::get().runningScene();
}

void Chair::clickOnBuyChips() {
    if (storedNoChipsPopup) storedNoChipsPopup->removeFromParent();
    eng::Node* table = tableScene();
    auto* shop = ChipsShopLayer::create(kShopValue);
    if (table && shop) table->addChild(shop, kShopZ);
}

void Chair::clickOnInvitePlayer() {
    eng::Node* table = tableScene();
    auto* invite = InviteFriendLayer::create();
    if (!table || !invite) return;
    Common::setScreenDimension(invite);
    invite->setAnchor({0, 0});
    Common::setScreenPosition(invite);
    table->addChild(invite, kInviteZ);
}
