#pragma once
// The referral screens: the own code to share and another's to redeem, and the rewards friends brought.

#include "engine/render/ColorLayer.h"

class Layer_ReferralCode : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "ADD_REFERRAL_LAYER";
    /// Unparented; null while it cannot be built.
    static Layer_ReferralCode* create();
};
