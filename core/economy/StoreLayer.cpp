#include "core/economy/StoreLayer.h"

void StoreLayer::callBackForRewardCompleted() {
    // TODO: one step of the ladder
}

StoreLayer* StoreLayer::create(int /*mode*/, int /*value*/) {
    // TODO: the older store screen
    return nullptr;
}

void StoreLayer::removeLayer(eng::Node*) {
    // TODO: the older store's closing
    removeFromParent();
}
