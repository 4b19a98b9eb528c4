#pragma once
// The casino's extra free chips offered at the table: "%d/5 BONUS FROM THE CASINO", a take button and a close.

#include "engine/render/ColorLayer.h"

class ExtraFreeChipsLayer : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "EXTRA_FREE_CHIPS_LAYER";
    /// Reads the running table's offers left; null until the offer is built.
    static ExtraFreeChipsLayer* create();
};
