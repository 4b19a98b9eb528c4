#pragma once
// The chips shop screen, opened over the table and the lobby.

#include "engine/render/ColorLayer.h"

class ChipsShopLayer : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "CHIPS_SHOP_LAYER";
    /// value is not read; the caller adds the layer to its scene. Null while the shop is not built.
    static ChipsShopLayer* create(long long value);
};
