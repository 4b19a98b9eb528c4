#pragma once
// The hand-rankings help: the ten Hold'em hands from High Card up to Royal Flush, five sample cards each,
// with the cards of the own hand's rank bordered and pulsing and the rest darkened. A touch closes it.

#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"

class CustomCardSprite;

class LeftCardLayer : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "LEFT_CARD_LAYER";
    static constexpr int kRowCount = 10;
    static constexpr int kCardsPerRow = 5;

    /// handType: 0 none, 1 High Card and upwards; the row of the hand is highlighted.
    static LeftCardLayer* create(int handType);

    void showHandStrength(int rowIndex);
    /// Borders and pulses the cards of a row that make its rank; without force rows 0 and below do nothing.
    void playAnimationOfHand(int rowIndex, bool force);
    void clickOnCardLayer();
    void setIsRemoveOnClickFlag(bool remove) { isRemoveOnClick = remove; }
    void pauseEventListner() { pauseListeners(true); }
    void resumeEventListner() { pauseListeners(false); }

    /// The sample card at a row (0 at the bottom) and position, or null.
    [[nodiscard]] CustomCardSprite* sampleCard(int row, int position) const;
    [[nodiscard]] eng::Sprite* rankingsBackground() const { return storedRankingsBackground.get(); }

private:
    bool init(int handType);
    void addRow(int row, float rowY, bool darken);
    void pulse(CustomCardSprite* card);

    eng::Handle<eng::Sprite> storedRankingsBackground;
    bool isRemoveOnClick = true;
};
