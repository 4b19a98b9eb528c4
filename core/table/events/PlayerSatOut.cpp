#include "core/table/events/PlayerSatOut.h"

void PlayerSatOut::playerSatOut(HostEventRecord) {
    // TODO: the seat of "chairId" shows the sat-out state
}
