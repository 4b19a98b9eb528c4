/*
 * Builds a panel of sample hands, one row per poker rank, and lights the row of the player's own
 * hand. A static table supplies the cards of each row and which of them make the rank; init turns
 * it into sprites on one background, tagged by row and position so that later calls can find them
 * again. Hand types count from 1 and rows from 0, so a type is lowered by one before it selects a
 * row. A touch slides the panel out to the left, after which it removes itself.
 */
#include "core/table/LeftCardLayer.h"

#include <array>

#include "core/common/Common.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "engine/render/NineSlice.h"
#include "engine/text/Label.h"

namespace {

// The two arrays run in parallel: counts[i] speaks of cards[i]. A card back never counts towards
// the rank in the rows below.
struct RankingRow {
    const char* label;
    std::array<const char*, LeftCardLayer::kCardsPerRow> cards;  // "blank" is a card back
    std::array<bool, LeftCardLayer::kCardsPerRow> counts;        // the cards that make the rank
};

// Short names for the masks below: {X, X, o, o, o} means the first two cards make the rank.
constexpr bool X = true;
constexpr bool o = false;

// The order is part of the logic, since the row index is the hand type minus one: type 2 lights
// row 1, the Pair. Moving a row would light the wrong rank.
const std::array<RankingRow, LeftCardLayer::kRowCount> kRows{{
    {"High Card", {"d_14", "blank", "blank", "blank", "blank"}, {X, o, o, o, o}},
    {"Pair", {"c_10", "h_10", "blank", "blank", "blank"}, {X, X, o, o, o}},
    {"Two Pair", {"s_8", "d_8", "s_14", "d_14", "blank"}, {X, X, X, X, o}},
    {"Three of a kind", {"d_5", "h_5", "s_5", "blank", "blank"}, {X, X, X, o, o}},
    {"Straight", {"s_6", "h_7", "d_8", "s_9", "c_10"}, {X, X, X, X, X}},
    {"Flush", {"s_2", "s_5", "s_7", "s_9", "s_14"}, {X, X, X, X, X}},
    {"Full House", {"d_7", "s_7", "h_7", "d_13", "c_13"}, {X, X, X, X, X}},
    {"Four of a kind", {"h_10", "d_10", "s_10", "c_10", "blank"}, {X, X, X, X, o}},
    {"Straight Flush", {"s_6", "s_7", "s_8", "s_9", "s_10"}, {X, X, X, X, X}},
    {"Royal Flush", {"d_10", "d_11", "d_12", "d_13", "d_14"}, {X, X, X, X, X}},
}};

constexpr int kLastMaskedRowOfRestore = 8;  // the Royal Flush row keeps its look when re-highlighted
constexpr float kCardHeight = 104;
constexpr float kRestoredCardHeight = 69.3264f;
constexpr float kFirstRowY = 0.007f;  // of the width
constexpr float kRowStep = 0.097f;    // of the height
constexpr float kFirstCardX = 0.15f;  // of the width
// A step of 1.04 leaves a gap of 4 percent of a card's width between neighbours.
constexpr float kCardStep = 1.04f;    // card widths
constexpr float kLabelGap = 0.2f;     // of the width
constexpr float kLabelLift = 10;
constexpr float kLabelFontSize = 40;
constexpr eng::Color4 kLabelColour{141, 112, 126, 255};
constexpr float kPulseScale = 0.8f;
constexpr float kPulseHalf = 0.3f;
constexpr int kPulses = 3;
constexpr float kCloseSeconds = 0.2f;
constexpr int kUndarkenedHandTypes = 1;  // none and High Card show every sample plainly

// Gives each sample its own number: with five cards in a row, row 2 and position 3 make 13. addRow
// and sampleCard must use the same formula.
int tagOf(int row, int position) {
    return row * LeftCardLayer::kCardsPerRow + position;
}

CustomCardSprite* makeSample(const char* code) {
    std::string text = code;
    return text == "blank" ? CustomCardSprite::create("", true) : CustomCardSprite::create(text, false);
}

}  // namespace

// Returns null when init fails, which happens when the background image cannot be created. Callers
// have to check for it.
LeftCardLayer* LeftCardLayer::create(int handType) {
    auto* layer = eng::Node::make<LeftCardLayer>();
    return layer->init(handType) ? layer : nullptr;
}

bool LeftCardLayer::init(int handType) {
    setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    setOpacity(0);
    setName(kLayerName);
    // clickOnCardLayer tests this flag; while it is false, touches do not close the panel.
    isRemoveOnClick = true;

    eng::TouchListener listener;
    listener.swallow = true;
    listener.everywhere = true;  // a touch anywhere closes the panel
    listener.dismisses = true;
    listener.began = [this](const eng::Touch&) {
        clickOnCardLayer();
        return true;
    };
    listener.ended = [this](const eng::Touch&) { clickOnCardLayer(); };
    addTouchListener(std::move(listener));

    auto* background = eng::Sprite::create("HendStrength/hanBg.png");
    if (!background) return false;
    eng::Size size = background->contentSize();
    background->setPosition(0.5f * size.width, 0.5f * size.height);
    addChild(background);
    // Has to be stored before the rows are added and the hand is lit, because addRow and
    // sampleCard both reach the cards through it.
    storedRankingsBackground = background;

    bool darken = handType > kUndarkenedHandTypes;
    // The first offset is a share of the width, the steps are shares of the height. On a
    // background of 1000 by 800 the rows start at 7, 84.6, 162.2 and so on.
    float rowY = kFirstRowY * size.width;
    for (int row = 0; row < kRowCount; ++row) {
        addRow(row, rowY, darken);
        rowY += kRowStep * size.height;
    }
    // Types 0 and 1 become -1 and 0, which are both refused without force, so these hands open a
    // panel with nothing lit.
    playAnimationOfHand(handType - 1, false);
    return true;
}

// Lays out one row from left to right, with x carrying the position from each card to the next and
// finally to the label.
void LeftCardLayer::addRow(int row, float rowY, bool darken) {
    eng::Sprite* background = storedRankingsBackground.get();
    eng::Size size = background->contentSize();

    if (auto* stripe = eng::NineSlice::create("HendStrength/blackPatti.png")) {
        stripe->setContentSize({stripe->contentSize().width, size.height / kRowCount});
        stripe->setPosition(0.5f * size.width, rowY + 0.5f * stripe->contentSize().height);
        // Only odd rows show their stripe, which sets neighbouring rows apart.
        stripe->setVisible(row % 2 == 1);
        background->addChild(stripe);
    }

    float x = kFirstCardX * size.width;
    for (int position = 0; position < kCardsPerRow; ++position) {
        auto* card = makeSample(kRows[row].cards[position]);
        // A card that could not be created leaves no gap, as x does not advance. Its tag stays
        // unused and sampleCard returns null for it.
        if (!card) continue;
        card->setScale(kCardHeight / card->contentSize().height);
        // Measured after scaling. A card of 150 by 208 is scaled by 0.5 to 75 wide, so the next
        // one starts 78 further right.
        eng::Size shown = card->boundingBox().size;
        card->setPosition(x + 0.5f * shown.width, rowY + 0.5f * shown.height);
        card->setTag(tagOf(row, position));
        background->addChild(card);
        if (darken) card->showHideBlackLayer(true);
        x += kCardStep * shown.width;
    }

    auto* label = Common::makeLabel(kRows[row].label, "Roboto-Regular.ttf", kLabelFontSize, {0, 0}, {255, 255, 255}, 1,
                                    false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    label->setTextColor(kLabelColour);
    label->setBold(true);
    label->setPosition(x + kLabelGap * size.width, rowY + label->contentSize().height + kLabelLift);
    background->addChild(label);
}

// Returns null for a missing card or a node of another type, so callers test the result.
CustomCardSprite* LeftCardLayer::sampleCard(int row, int position) const {
    if (!storedRankingsBackground) return nullptr;
    return dynamic_cast<CustomCardSprite*>(storedRankingsBackground->childByTag(tagOf(row, position)));
}

// Three rounds of 0.6 seconds that end at the starting scale. That scale is read from the card
// now, so a pulse started during another would take a shrunken size for the full one.
void LeftCardLayer::pulse(CustomCardSprite* card) {
    float scale = card->scaleX();
    card->run(eng::repeat(eng::sequence(eng::scaleTo(kPulseHalf, kPulseScale * scale), eng::scaleTo(kPulseHalf, scale)),
                          kPulses));
}

// Lights only the cards that make the rank; the others in the row keep their look. Force is needed
// for row 0, High Card, which is otherwise left plain.
void LeftCardLayer::playAnimationOfHand(int rowIndex, bool force) {
    if (!force && rowIndex <= 0) return;
    // Applies with force too, since the index goes straight into kRows.
    if (rowIndex < 0 || rowIndex >= kRowCount) return;
    for (int position = 0; position < kCardsPerRow; ++position) {
        if (!kRows[rowIndex].counts[position]) continue;
        CustomCardSprite* card = sampleCard(rowIndex, position);
        if (!card) continue;
        card->setBorder(true);
        card->showHideBlackLayer(false);
        pulse(card);
    }
}

// Takes a row index, not a hand type. Row 1 darkens the masked rows and then lights the two tens
// of the Pair; a negative index removes borders and darkening and lights nothing.
void LeftCardLayer::showHandStrength(int rowIndex) {
    for (int row = 0; row <= kLastMaskedRowOfRestore; ++row) {
        for (int position = 0; position < kCardsPerRow; ++position) {
            CustomCardSprite* card = sampleCard(row, position);
            if (!card) continue;
            // Stopped before the scale is set, or a running pulse would overwrite it and the next
            // pulse would start from a wrong size.
            card->stopActions();
            card->setScale(kRestoredCardHeight / card->contentSize().height);
            card->setBorder(false);
            card->showHideBlackLayer(rowIndex >= 0);
        }
    }
    if (rowIndex >= 0) playAnimationOfHand(rowIndex, true);
}

void LeftCardLayer::clickOnCardLayer() {
    if (!isRemoveOnClick) return;
    // The distance is the panel's current width, including any widening by showLeftCardLayer: a
    // panel 2020 wide moves to x = -2020 before it is removed.
    run(eng::sequence(eng::moveTo(kCloseSeconds, {-contentSize().width, 0}), eng::removeSelf()));
}
