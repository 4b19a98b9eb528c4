/*
 * Moves stakes from the seats' bet piles into the pot. The amounts change hands at once, while the
 * chip flights, the pot's new total and the hiding of the pile follow on timers. The whole-table
 * collection runs the single-seat one for each seated player, and a shared flag keeps it to one
 * sound.
 */
#include "core/teenpatti/events/T_CollectAmount.h"

#include <array>

#include "core/common/SoundFunctions.h"
#include "core/table/ChipAmountLayer.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float kDefaultDelay = 0.25f;
constexpr float kChipGap = 0.05f;
constexpr float kWholeTableDelay = 1.0f;
constexpr std::array kChipImages{"chips-blue.png", "chips-green.png", "chips-red.png", "chips-blue.png",
                                 "chips-green.png"};

}  // namespace

void T_CollectAmount::T_collectPlayerAmountOnTable(Player* seat, bool, float delay) {
    GamePlay* table = GamePlay::runningTable();
    if (!seat || !table || !table->felt().laid()) return;
    ChipAmountLayer* pile = seat->betPile();
    if (!pile || !pile->isVisible()) return;
    if (!TisCollectSoundPlay) {
        SoundFunctions::playEffectSound("pocker_chips_winner.mp3");
        TisCollectSoundPlay = true;
    }
    // With delay 0 the five chips start at 0.25, 0.30, 0.35, 0.40 and 0.45 s; t then stands at
    // 0.50 s, when the pot's total shows and the pile hides.
    float t = delay == 0 ? kDefaultDelay : delay;
    const eng::Size seatSize = seat->contentSize();
    const eng::Vec2 chipPoint = pile->getChipSpritePositionWithPlayer();
    // Half the seat's size is taken off its position to reach the lower left corner, from which
    // the pile's chip point is measured.
    const eng::Vec2 from{seat->position().x - 0.5f * seatSize.width + chipPoint.x,
                         seat->position().y - 0.5f * seatSize.height + chipPoint.y};
    const eng::Vec2 to = table->pot().chipPoint().value_or(eng::Vec2{});
    for (const char* image : kChipImages) {
        table->felt().flyChip(image, from, to, t);
        t += kChipGap;
    }
    table->pot().add(seat->roundBet());
    // Cleared as soon as the pot has it, so a second collection can't add the same stake again.
    seat->setRoundBet(0);
    // The pot shows its total when the chips arrive: by then later stakes may have added to it.
    eng::Handle<GamePlay> shown(table);
    table->run(eng::sequence(eng::delay(t), eng::call([shown] {
                                 if (shown) shown->pot().playAnimationOfTableAmount(shown->pot().amount());
                             })));
    pile->run(eng::sequence(eng::delay(t), eng::callOn([](eng::Node& node) {
                                if (auto* layer = dynamic_cast<ChipAmountLayer*>(&node))
                                    layer->setChipLayerVisible(false);
                            })));
}

void T_CollectAmount::T_collectAmount(HostEventRecord) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    TisCollectSoundPlay = false;
    for (const auto& seat : std::vector<eng::Ref<Player>>(table->seats().seatedPlayers()))
        T_collectPlayerAmountOnTable(seat.get(), true, kWholeTableDelay);
    // Cleared again so that the next collection, even of a single seat, is heard.
    TisCollectSoundPlay = false;
}
