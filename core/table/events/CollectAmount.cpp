/*
 * Moves the visible bets of a round into the pot: chips stream from each pile to the pot's chip
 * point, the seat's round bet is added to the pot, and the pile hides once its chips have left.
 * collectAmount runs the one-seat step for every seat and shares one sound flag among them. On a
 * Teen Patti table both entries hand over before anything here is touched.
 */
#include "core/table/events/CollectAmount.h"

#include "core/common/Common.h"
#include "core/common/SoundFunctions.h"
#include "core/table/ChipAmountLayer.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "core/table/events/TableSeats.h"
#include "core/teenpatti/events/T_CollectAmount.h"
#include "engine/action/Action.h"

namespace {
constexpr int kTeenPatti = 2;
constexpr int kChipsPerPile = 5;
constexpr float kFirstChipDelay = 0.002f;
// The first chip's 0.002 s plus five chips 0.05 s apart.
constexpr float kPileHidesAfter = 0.252f;
constexpr const char* kChipSound = "pocker_chips_winner.mp3";
}  // namespace

void CollectAmount::collectAmount(HostEventRecord record) {
    isChipSoundPlayed = false;
    if (Common::isThisGameType(kTeenPatti)) {
        T_CollectAmount().T_collectAmount(std::move(record));
        return;
    }
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    // A copy: collecting never changes the list, but a seat may go while its chips fly.
    std::vector<eng::Ref<Player>> seats = table->seats().seatedPlayers();
    for (const auto& seat : seats) collectPlayerAmountOnTable(seat.get(), true);
    isChipSoundPlayed = false;
}

void CollectAmount::collectPlayerAmountOnTable(Player* seat, bool allSeats) {
    if (Common::isThisGameType(kTeenPatti)) {
        T_CollectAmount::TisCollectSoundPlay = false;
        T_CollectAmount().T_collectPlayerAmountOnTable(seat, allSeats, 0.0f);
        T_CollectAmount::TisCollectSoundPlay = false;
        return;
    }
    GamePlay* table = GamePlay::runningTable();
    if (!seat || !table) return;
    ChipAmountLayer* pile = seat->betPile();
    // Only a pile on show holds a bet; a hidden one has nothing to collect.
    if (!pile || !pile->isVisible()) return;
    // The flag belongs to this object, so a fresh collector used for a single seat plays the sound
    // again.
    if (!isChipSoundPlayed) {
        SoundFunctions::playEffectSound(kChipSound);
        isChipSoundPlayed = true;
    }
    eng::Vec2 chip = pile->getChipSpritePositionWithPlayer();
    eng::Vec2 start = hand::seatPoint(*seat, {0, 0}) + chip;
    hand::streamChips(*table, start, table->pot().chipPoint().value_or(eng::Vec2{}), kFirstChipDelay, kChipsPerPile, 0);
    // The bet is added before it is cleared, and the clearing makes a second collection of the
    // same seat add 0. The pot counter starts last, since it takes the new amount as its target.
    table->pot().add(seat->roundBet());
    seat->setRoundBet(0);
    table->pot().playAnimationOfTableAmount(table->pot().amount());
    pile->run(eng::sequence(eng::delay(kPileHidesAfter), eng::callOn([](eng::Node& node) {
                                static_cast<ChipAmountLayer&>(node).setChipLayerVisible(false);
                            })));
}
