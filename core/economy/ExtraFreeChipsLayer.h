#pragma once
// The casino's bonus for a player who ran out of chips at the table: "%d/5 BONUS FROM THE CASINO", a take button
// that buys in with the bonus and a close that leaves the table. The table keeps the amount and the count.

#include "engine/render/ColorLayer.h"

class ExtraFreeChipsLayer : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "EXTRA_FREE_CHIPS_LAYER";
    /// Reads the running table's bonuses left; unparented, the table adds it.
    static ExtraFreeChipsLayer* create();
    void removeLayer(eng::Node* sender);

private:
    void intializeVariables() {}
    void createComponents();
    void clickOnButtons(eng::Node* sender);
};
