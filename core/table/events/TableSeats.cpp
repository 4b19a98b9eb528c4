/*
 * Turns seat fractions into points and launches streams of chips across the felt.
 */
#include "core/table/events/TableSeats.h"

#include <algorithm>
#include <array>

#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"

namespace hand {

namespace {
constexpr std::array<const char*, 5> kStreamChips{"chips-blue.png", "chips-green.png", "chips-red.png",
                                                  "chips-blue.png", "chips-green.png"};
constexpr float kChipSpacing = 0.05f;
}  // namespace

eng::Vec2 seatPoint(const eng::Node& seat, eng::Vec2 fractions) {
    eng::Size size = seat.contentSize();
    // The position is taken as the seat's centre: at x 400 and width 100, fraction 0 gives 350 and
    // 1 gives 450.
    return {seat.position().x - 0.5f * size.width + fractions.x * size.width,
            seat.position().y - 0.5f * size.height + fractions.y * size.height};
}

void streamChips(GamePlay& table, eng::Vec2 start, eng::Vec2 target, float delay, int count, int z) {
    if (!table.felt().laid()) return;
    // Colours repeat after five chips. Twenty chips start between delay and delay + 0.95 s; a
    // count of 0 launches none.
    for (int k = 0; k < count; ++k)
        table.felt().flyChip(kStreamChips[std::size_t(k) % kStreamChips.size()], start, target,
                             delay + kChipSpacing * float(k), z);
}

}  // namespace hand
