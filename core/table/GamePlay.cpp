#include "core/table/GamePlay.h"

void GamePlay::callGetGameCurrentState(float) {
    // TODO: the table's "Connecting..." loader, "setPref" and "getConnectionStatus"
}
