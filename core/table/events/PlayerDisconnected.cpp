#include "core/table/events/PlayerDisconnected.h"

void PlayerDisconnected::playerDisconnected(HostEventRecord) {
    // TODO: free the seat of "chairId"; "isRemoteUser" "false" also clears the own seat
}
