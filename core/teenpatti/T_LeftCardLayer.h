#pragma once
// The Teen Patti hand-rankings help: six rows from "High card" at the bottom to "Trail" at the top, three sample
// cards each, the own hand's row bordered and pulsing and the rest darkened. A touch anywhere closes it.

#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"

class CustomCardSprite;

class T_LeftCardLayer : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "LEFT_CARD_LAYER";
    static constexpr int kRowCount = 6;
    static constexpr int kCardsPerRow = 3;

    /// handType: 0 none, 1 High Card to 6 Trail; the row of the hand is highlighted.
    static T_LeftCardLayer* create(int handType);

    /// Borders and pulses the cards of a row that make its hand; a negative row without force does nothing.
    void playAnimationOfHand(int row, bool force);
    /// Resets every sample card and highlights the row again; nothing in the game calls it.
    void showHandStrength(int row);
    void setIsRemoveOnClickFlag(bool remove) { removeOnClick = remove; }
    void pauseEventListner() { pauseListeners(true); }
    void resumeEventListner() { pauseListeners(false); }
    /// Slides out to the left and goes, while removeOnClick is set.
    void clickOnCardLayer(eng::Node* sender);

    [[nodiscard]] CustomCardSprite* sampleCard(int row, int position) const;
    [[nodiscard]] eng::Sprite* background() const { return panelBg.get(); }

private:
    bool init(int handType);

    bool removeOnClick = true;
    eng::Handle<eng::Sprite> panelBg;
};
