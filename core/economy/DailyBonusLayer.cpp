#include "core/economy/DailyBonusLayer.h"

void DailyBonusLayer::rewardComplite() {
    // TODO: re-claim the kept day
}
