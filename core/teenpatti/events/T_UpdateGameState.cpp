#include "core/teenpatti/events/T_UpdateGameState.h"

void T_UpdateGameState::T_updateGameState(HostEventRecords, HostEventRecords) {
    // TODO: rebuild the Teen Patti table from the snapshot
}
