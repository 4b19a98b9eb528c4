#include "core/economy/ChipsShopLayer.h"

ChipsShopLayer* ChipsShopLayer::create(long long) {
    // TODO: the chips shop's packs, prices and purchases
    return nullptr;
}
