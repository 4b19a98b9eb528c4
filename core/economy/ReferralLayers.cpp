#include "core/economy/ReferralLayers.h"

Layer_ReferralCode* Layer_ReferralCode::create() {
    // TODO: the Refer and Redeem tabs
    return nullptr;
}
