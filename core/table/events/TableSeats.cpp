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
constexpr float kChipFlight = 0.15f;
constexpr float kChipFade = 0.19f;
constexpr float kPotChipX = 0.2f;  // of the pot display's width, from its left edge
}  // namespace

eng::Vec2 seatPoint(const eng::Node& seat, eng::Vec2 fractions) {
    eng::Size size = seat.contentSize();
    return {seat.position().x - 0.5f * size.width + fractions.x * size.width,
            seat.position().y - 0.5f * size.height + fractions.y * size.height};
}

eng::Vec2 potChipPoint(const GamePlay& table) {
    const eng::Node* pot = table.potFrame();
    if (!pot) return {};
    float width = pot->contentSize().width;
    return {pot->position().x - 0.5f * width + kPotChipX * width, pot->position().y};
}

void streamChips(GamePlay& table, eng::Vec2 start, eng::Vec2 target, float delay, int count, int z) {
    eng::Node* felt = table.tablePicture();
    if (!felt) return;
    for (int k = 0; k < count; ++k) {
        auto* chip = eng::Sprite::create(kStreamChips[std::size_t(k) % kStreamChips.size()]);
        if (!chip) continue;
        chip->setOpacity(0);
        chip->setPosition(start);
        felt->addChild(chip, z);
        chip->run(eng::sequence(eng::delay(delay + kChipSpacing * float(k)), eng::fadeTo(0, 255),
                                eng::spawn(eng::moveTo(kChipFlight, target), eng::fadeOut(kChipFade)),
                                eng::removeSelf()));
    }
}

}  // namespace hand
