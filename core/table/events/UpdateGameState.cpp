#include "core/table/events/UpdateGameState.h"

void UpdateGameState::updateGameState(HostEventRecords, HostEventRecords) {
    // TODO: set the reconnect flag, wait 3 s, rebuild the table, clear the flag (also when the table ends)
}

void UpdateGameState::rebuild(GamePlay&, const HostEventRecords&, const HostEventRecords&) {
    // TODO: the rebuild
}
