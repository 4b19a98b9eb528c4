#include "core/teenpatti/events/T_PlayerSideShow.h"

void T_PlayerSideShow::T_playerSideShow(HostEventRecord, bool) {
    // TODO: show the request between "requesterChairID" and "requestedChairID"
}
