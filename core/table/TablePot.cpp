/*
 * Keeps the pot's amount apart from the number on its label, so chips can be counted in at once
 * while the label runs after them. layOut builds the frame on the felt and keeps handles to it and
 * its label; playAnimationOfTableAmount sets the target and schedules countStep, which moves the
 * shown number until both agree. Before layOut the amounts still work, as the drawing steps test
 * their handles.
 */
#include "core/table/TablePot.h"

#include <algorithm>

#include "core/common/AmountCounter.h"
#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/table/GamePlay.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr int kLastRaiseImage = 7;  // the raise count cycles 0 to 8
constexpr const char* kPotCounterKey = "potCounter";
constexpr float kPotChipShare = 0.8f;
constexpr float kPotChipX = 0.2f;  // of the pot frame's width, from its left edge
constexpr eng::Color3 kWhite{255, 255, 255};

}  // namespace

void TablePot::layOut(eng::Sprite* felt) {
    auto* display = eng::Sprite::create("black-trans-textbg.png");
    if (!display) return;
    display->setPosition(0.5f * felt->contentSize().width, 0.8f * felt->contentSize().height);
    display->setOpacity(0);
    display->setCascadeOpacity(true);
    felt->addChild(display, 2);
    potDisplay = display;
    eng::Size box = display->contentSize();
    if (auto* chip = eng::Sprite::create("chips-blue.png")) {
        chip->setPosition(0.2f * box.width, 0.5f * box.height);
        // The chip picture is drawn for bet piles; in the pot's frame it keeps within the frame's height.
        float fit = kPotChipShare * box.height / std::max(1.0f, chip->contentSize().height);
        // The chip is only ever shrunk: in a frame 50 high a chip 80 high gets 40 / 80 = 0.5,
        // while a smaller one keeps its size.
        if (fit < 1) chip->setScale(fit);
        display->addChild(chip);
        potChipIcon = chip;
    }
    auto* label = Common::makeLabel(Common::addCurrency("0").c_str(), "Roboto-Regular.ttf", 34, {}, kWhite, 0, false,
                                    false, {}, {});
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    label->setDimensions({0.6f * box.width, box.height});
    // A pot of many digits shrinks on the frame's one line.
    label->setMaxLines(1);
    label->setOverflow(eng::Overflow::Shrink);
    label->setPosition(0.32f * box.width + 0.5f * label->contentSize().width, 0.5f * box.height);
    display->addChild(label);
    potLabel = label;
}

void TablePot::reset() {
    potAmount = 0;
    raiseCount = 0;
}

void TablePot::countRaise() {
    // 7 still goes on to 8, and 8 goes back to 0.
    raiseCount = raiseCount > kLastRaiseImage ? 0 : raiseCount + 1;
}

void TablePot::add(std::int64_t chips) {
    potAmount = chips::add(potAmount, chips);
}

void TablePot::playAnimationOfTableAmount(std::int64_t total) {
    potAmount = total;
    if (potDisplay) potDisplay->setOpacity(total >= 1 ? 255 : 0);
    // Dropping the running counter first leaves one schedule under the key, whatever number of
    // calls come in a row.
    scene.unschedule(kPotCounterKey);
    scene.schedule(kPotCounterKey, [this](float) { countStep(); });
}

void TablePot::countStep() {
    if (potAmount < 0) scene.unschedule(kPotCounterKey);
    if (potAmount == shownPotAmount) {
        scene.unschedule(kPotCounterKey);
        return;
    }
    // The label moves on from what it showed last, so it can count down as well as up.
    shownPotAmount = AmountCounter::next(shownPotAmount, potAmount);
    if (potLabel) potLabel->setText(Common::convertNumberIntoNumberString(shownPotAmount, true, 0));
}

void TablePot::playTableAmountGameWinAnimation(float seconds) {
    if (!potDisplay) return;
    potDisplay->run(eng::sequence(eng::delay(seconds), eng::fadeOut(0)));
}

void TablePot::hideFrame() {
    if (potDisplay) potDisplay->setOpacity(0);
}

std::optional<eng::Vec2> TablePot::chipPoint() const {
    if (!scene.felt().laid() || !potDisplay) return std::nullopt;
    const float width = potDisplay->contentSize().width;
    // A frame 300 wide centred at x 500 gives 500 - 150 + 60 = 410.
    return eng::Vec2{potDisplay->position().x - 0.5f * width + kPotChipX * width, potDisplay->position().y};
}
