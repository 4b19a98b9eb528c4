#pragma once
// The older store with its rewarded-video ladder; node "STORE_LAYER".

#include "engine/scene/Node.h"

class StoreLayer : public eng::Node {
public:
    void callBackForRewardCompleted();
};
