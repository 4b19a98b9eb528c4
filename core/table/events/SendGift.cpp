/*
 * Shows a gift at the seats it was sent to. The record is first checked for the store request,
 * then for the own balance refresh, the display setting and the catalogue, and each failed check
 * ends the work there. For a matching seat the gift is stored at once, but its icon is refreshed
 * through an action on the seat, timed to the picture's flight from the sender's gift button.
 */
#include "core/table/events/SendGift.h"

#include "core/common/Common.h"
#include "core/common/GiftCatalogue.h"
#include "core/host/CppToAndroid.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "core/table/events/TableSeats.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"

namespace {

constexpr int kEveryone = -1;
constexpr float kGiftScale = 0.3f;
constexpr float kFlightSeconds = 0.5f;
constexpr int kFlyingZ = 100;

/// A peer's picture name is used only when it names a picture of the gift catalogue.
bool isCataloguePicture(const std::string& name) {
    for (const GiftCategory& category : GiftCatalogue::categories())
        for (const GiftItem& item : category.items)
            if (GiftCatalogue::picture(category, item) == name) return true;
    return false;
}

/// "receiveChairId": a chair of the room, or kEveryone; any other value reaches no seat.
int receiverOf(const HostEventRecord& record) {
    if (hostValue::integer(record, "receiveChairId") == kEveryone) return kEveryone;
    return hostValue::chair(record, "receiveChairId").value_or(0);
}

// The button's position is added to the seat's lower left corner, which gives a point in the
// coordinates of the seat's parent. A 100 by 120 seat at (400, 300) has its corner at (350, 240),
// so a button at (80, 20) gives (430, 260).
eng::Vec2 giftIconPoint(const Player& seat) {
    eng::Vec2 icon = seat.giftButton() ? seat.giftButton()->position() : eng::Vec2{};
    return hand::seatPoint(seat, {0, 0}) + icon;
}

}  // namespace

void SendGift::sendGift(HostEventRecord record) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    if (Common::checkStringMatch(hostValue::text(record, "receiveChairId"), "NOT_SET")) {
        table->openStoreLayer();
        return;
    }
    int sender = hostValue::chair(record, "senderChairId").value_or(0);
    // The server has charged the own wallet: the own record follows its balance, whether gifts show or not.
    if (const Player* own = table->seats().ownPlayer(); own && own->serverChair() == sender)
        CppToAndroid::callUserGetBalance(true);
    if (Common::getUserDefaultIntegerValue("po_displaygifts", 0) == 0) return;
    int receiver = receiverOf(record);
    std::string picture = hostValue::text(record, "giftIconName");
    if (!isCataloguePicture(picture)) return;
    std::string categoryId = hostValue::text(record, "giftCategoryId");
    std::string itemId = hostValue::text(record, "giftItemId");
    int flipped = hostValue::integer(record, "giftIsFlipped") == 1 ? 1 : 0;

    Player* from = table->seats().playerOnChair(sender);
    // Without a seated sender and its button there is no starting point, so no seat receives the
    // gift.
    if (!from || !from->giftButton() || !table->felt().laid()) return;

    for (const auto& seat : table->seats().seatedPlayers()) {
        if (receiver != kEveryone && seat->serverChair() != receiver) continue;
        seat->setGiftImageName(picture, categoryId, itemId, flipped);
        eng::Handle<Player> held(seat.get());
        // The sender has nothing to fly to itself, so its icon changes without the half-second
        // wait.
        if (seat->serverChair() == sender) {
            seat->run(eng::call([held] {
                if (held) held->updateGiftImage();
            }));
            continue;
        }
        auto* flying = eng::Sprite::create(picture);
        if (flying) {
            flying->setScale(kGiftScale);
            bool mirrorSide = seat->screenPlace() == 0 || seat->screenPlace() >= 5;
            // Mirroring negates the scale just set, 0.3 to -0.3, so it has to come after setScale.
            if (mirrorSide && flipped == 1) flying->setScaleX(-flying->scaleX());
            flying->setPosition(giftIconPoint(*from));
            table->felt().lay(flying, kFlyingZ);
            flying->run(eng::sequence(eng::moveTo(kFlightSeconds, giftIconPoint(*seat)), eng::removeSelf()));
        }
        // The wait equals the flight time, so the icon changes as the picture lands. It runs even
        // when no sprite could be created.
        seat->run(eng::sequence(eng::delay(kFlightSeconds), eng::call([held] {
                                    if (held) held->updateGiftImage();
                                })));
    }
}
