#pragma once
// A popup that asks the player to rate the app: five stars, a short request and three answers.
// Nothing in the app opens it yet; its close button and the back key close it.

#include "engine/render/ColorLayer.h"

namespace eng {
class Sprite;
}

class RateUsPopUpLayer : public eng::ColorLayer {
public:
    static constexpr int kNeverTag = 1, kLaterTag = 2, kRateTag = 3, kCloseTag = 4;

    static RateUsPopUpLayer* create();
    RateUsPopUpLayer();
    /// The close button closes; the three answers have no action yet.
    void clickOnRatusBtn(eng::Node* sender);
    void closePopup();

private:
    bool init();
    void createComponents();

    eng::Handle<eng::Sprite> background;
};
