#pragma once
// The daily bonus popup; node "DAILY_BONUS_LAYER", on the home background.

#include "engine/scene/Node.h"

class DailyBonusLayer : public eng::Node {
public:
    void rewardComplite();
};
