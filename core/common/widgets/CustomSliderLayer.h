#pragma once
// A full-screen stack of five reward cards in a black box: the top card can be dragged sideways, and
// one let go far enough to either side goes to the bottom of the stack.

#include <string>
#include <vector>

#include "engine/render/ColorLayer.h"

namespace eng {
class Sprite;
}

class CustomSliderLayer : public eng::ColorLayer {
public:
    struct Card {
        int number = 0;  // 0 to 4, also the sprite's tag
        eng::Vec2 position;
        int order = 0;  // stacking order among the cards
        std::string text;
        eng::Sprite* sprite = nullptr;  // a grandchild, alive as long as the layer
    };

    static CustomSliderLayer* create();
    virtual bool init();
    void addSpriteTouchEvents(eng::Sprite* card);

    /// Bottom first: the last card is on top.
    [[nodiscard]] const std::vector<Card>& cards() const { return storedCards; }
    [[nodiscard]] eng::Node* box() const { return storedBox; }

    static constexpr int kCardCount = 5;
    static constexpr eng::Size kBoxSize{497, 580};
    static constexpr int kBaseOrder = 100;
    static constexpr float kDragTolerance = 10;

private:
    bool beginDrag(eng::Sprite* card, const eng::Touch& touch);
    void moveDrag(eng::Sprite* card, const eng::Touch& touch);
    void endDrag(eng::Sprite* card);
    void sendToBottom();
    Card* selected();

    eng::Node* storedBox = nullptr;
    std::vector<Card> storedCards;
    bool touchActive = false;
    bool untouched = false;
    int selectedNumber = -1;
};
