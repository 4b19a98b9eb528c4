#include "core/table/events/PlayerUpdateAmount.h"

void PlayerUpdateAmount::playerUpdateAmount(HostEventRecord) {
    // TODO: after "delayMultiplier" times 2 s show "newTableAmount" at "chairId"
}

void PlayerUpdateAmount::playAnimationAndSetValues(const HostEventRecord&) {
    // TODO: apply the change and show the badge
}
