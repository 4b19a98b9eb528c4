#include "core/economy/ExtraFreeChipsLayer.h"

ExtraFreeChipsLayer* ExtraFreeChipsLayer::create() {
    return nullptr;  // TODO: the extra-free-chips offer
}
