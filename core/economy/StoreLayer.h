#pragma once
// The older store with its rewarded-video ladder; node "STORE_LAYER".

#include "engine/scene/Node.h"

class StoreLayer : public eng::Node {
public:
    /// Mode 1 selects its title layout; the value is kept for the callers' sake. Null while it cannot be built.
    static StoreLayer* create(int mode, int value);
    void callBackForRewardCompleted();
    void removeLayer(eng::Node* sender);
};
