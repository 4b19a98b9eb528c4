#include "core/economy/StoreLayer.h"

void StoreLayer::callBackForRewardCompleted() {
    // TODO: one step of the ladder
}
