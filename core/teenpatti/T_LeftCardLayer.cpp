/*
 * Draws a panel of sample hands from a fixed table and picks out the row of the given hand type.
 * init lays the rows from the bottom up on one background sprite and tags each card by row and
 * position; the highlight and the reset find the cards again through those tags. Hand types count
 * from 1 and rows from 0, so the two differ by one.
 */
#include "core/teenpatti/T_LeftCardLayer.h"

#include <array>

#include "core/common/Common.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "engine/action/Action.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

struct Row {
    const char* name;
    std::array<const char*, T_LeftCardLayer::kCardsPerRow> cards;
    // Only these leading cards get the border and the pulse: one for "High card", two for "Pair".
    // A row's deciding cards must therefore come first in its list.
    int counted;  // the first this many cards make the hand
};

constexpr std::array<Row, T_LeftCardLayer::kRowCount> kRows{{
    {"High card", {"h_13", "d_9", "c_8"}, 1},
    {"Pair", {"h_9", "d_9", "c_6"}, 2},
    {"Color", {"s_11", "s_10", "s_8"}, 3},
    {"Sequence", {"d_5", "c_4", "s_3"}, 3},
    {"Pure Sequence", {"c_9", "c_8", "c_7"}, 3},
    {"Trail", {"h_8", "d_8", "c_8"}, 3},
}};

constexpr float kCardHeight = 150;
constexpr float kRestoredCardHeight = 90;
constexpr float kRowsInHeight = 6.5f;
constexpr float kFirstRowY = 0.05f;  // of the width
constexpr float kRowStep = 0.15f;    // of the height
constexpr float kFirstCardX = 0.15f;
constexpr float kCardStep = 1.07f;
constexpr float kLabelGap = 0.2f;
constexpr float kLabelLift = 15;
constexpr eng::Color4 kLabelColour{141, 112, 126, 255};
constexpr float kPulseScale = 0.8f;
constexpr float kPulseHalf = 0.3f;
constexpr int kPulses = 3;
constexpr float kCloseSeconds = 0.2f;

// Gives each sample card its own tag: row 2, position 1 is 2 * 3 + 1 = 7. A position outside 0 to
// 2 would land on a card of another row.
int tagOf(int row, int position) {
    return row * T_LeftCardLayer::kCardsPerRow + position;
}

}  // namespace

T_LeftCardLayer* T_LeftCardLayer::create(int handType) {
    auto* layer = eng::Node::make<T_LeftCardLayer>();
    return layer->init(handType) ? layer : nullptr;
}

bool T_LeftCardLayer::init(int handType) {
    setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    setOpacity(0);
    setContentSize(eng::Director::get().visibleSize());
    setName(kLayerName);
    removeOnClick = true;
    eng::TouchListener listener;
    listener.swallow = true;
    listener.everywhere = true;  // a touch anywhere closes the panel
    listener.dismisses = true;
    listener.began = [this](const eng::Touch&) {
        clickOnCardLayer(nullptr);
        return true;
    };
    listener.ended = [this](const eng::Touch&) { clickOnCardLayer(nullptr); };
    addTouchListener(std::move(listener));

    auto* bg = eng::Sprite::create("HendStrength/hanBg.png");
    if (!bg) return false;
    const eng::Size size = bg->contentSize();
    bg->setPosition(0.5f * size.width, 0.5f * size.height);
    addChild(bg);
    panelBg = bg;
    const float rowHeight = bg->boundingBox().size.height / kRowsInHeight;
    // Types 0 and 1 leave the cards bright. From 2 up all start dark and playAnimationOfHand
    // lightens the ones that count: type 2 brightens the two nines, while the six beside them
    // stays dark.
    const bool darken = handType != 0 && handType != 1;
    float baseY = kFirstRowY * size.width;
    for (int r = 0; r < kRowCount; ++r) {
        if (auto* bar = eng::NineSlice::create("HendStrength/blackPatti.png")) {
            bar->setContentSize({bar->contentSize().width, rowHeight});
            bar->setPosition(0.5f * size.width, baseY + 0.5f * bar->boundingBox().size.height);
            bar->setVisible(r % 2 == 1);
            bg->addChild(bar);
        }
        float x = kFirstCardX * size.width;
        for (int i = 0; i < kCardsPerRow; ++i) {
            auto* card =
                CustomCardSprite::create(kRows[static_cast<std::size_t>(r)].cards[static_cast<std::size_t>(i)], false);
            if (!card) continue;
            // Scaled before it is measured, because the position and the step to the next card use
            // the shown width, not the picture's.
            card->setScale(kCardHeight / card->contentSize().height);
            const eng::Size shown = card->boundingBox().size;
            card->setPosition(x + 0.5f * shown.width, baseY + 0.5f * shown.height);
            card->setTag(tagOf(r, i));
            bg->addChild(card);
            card->showHideBlackLayer(darken);
            // After the loop x stands behind the last card, and the row's label starts from there.
            // A card that could not be made takes no space.
            x += kCardStep * shown.width;
        }
        auto* label = Common::makeLabel(kRows[static_cast<std::size_t>(r)].name, "Roboto-Regular.ttf", 53, {},
                                        {255, 255, 255}, 1, false, false, {}, {});
        label->setPosition(x + kLabelGap * bg->boundingBox().size.width,
                           baseY + label->contentSize().height + kLabelLift);
        label->setTextColor(kLabelColour);
        label->setBold(true);
        bg->addChild(label);
        baseY += kRowStep * size.height;
    }
    // Type 0 becomes row -1, which is ignored without force; type 6 becomes row 5, the top one.
    playAnimationOfHand(handType - 1, false);
    return true;
}

// Null when the background is gone or no card carries the tag, so callers test the result.
CustomCardSprite* T_LeftCardLayer::sampleCard(int row, int position) const {
    return panelBg ? dynamic_cast<CustomCardSprite*>(panelBg->childByTag(tagOf(row, position))) : nullptr;
}

void T_LeftCardLayer::playAnimationOfHand(int row, bool force) {
    if (row < 0 && !force) return;
    // A hand above the last row (none in Teen Patti) has no row to pick out.
    if (row < 0 || row >= kRowCount) return;
    for (int i = 0; i < kRows[static_cast<std::size_t>(row)].counted; ++i) {
        CustomCardSprite* card = sampleCard(row, i);
        if (!card) continue;
        // The pulse is relative to the scale the card has now and returns to it: three rounds of
        // 0.3 seconds down and 0.3 up, 1.8 seconds in all. A call in the middle of a pulse would
        // take the shrunken size as the base.
        const float s = card->scaleX();
        card->setBorder(true);
        card->showHideBlackLayer(false);
        card->run(eng::repeat(eng::sequence(eng::scaleTo(kPulseHalf, kPulseScale * s), eng::scaleTo(kPulseHalf, s)),
                              kPulses));
    }
}

void T_LeftCardLayer::showHandStrength(int row) {
    for (int r = 0; r < kRowCount; ++r) {
        for (int i = 0; i < kCardsPerRow; ++i) {
            CustomCardSprite* card = sampleCard(r, i);
            if (!card) continue;
            // Running pulses stop before the scale is set again; otherwise they would go on
            // changing it, and playAnimationOfHand below would read a wrong base. A negative row
            // only clears borders and darkening.
            card->stopActions();
            card->setScale(kRestoredCardHeight / card->contentSize().height);
            card->setBorder(false);
            card->showHideBlackLayer(row >= 0);
        }
    }
    if (row >= 0) playAnimationOfHand(row, true);
}

void T_LeftCardLayer::clickOnCardLayer(eng::Node*) {
    if (!removeOnClick) return;
    // The layer removes itself only after the slide of one visible width to the left has ended.
    run(eng::sequence(eng::moveTo(kCloseSeconds, {-eng::Director::get().visibleSize().width, 0}), eng::removeSelf()));
}
