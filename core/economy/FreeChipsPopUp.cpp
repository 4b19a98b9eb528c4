#include "core/economy/FreeChipsPopUp.h"

void FreeChipsPopUp::callBackRewardCompleted() {
    // TODO: the coin animation and the reward request
}
