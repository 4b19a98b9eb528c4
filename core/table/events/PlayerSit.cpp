#include "core/table/events/PlayerSit.h"

void PlayerSit::playerSit(HostEventRecord) {
    // TODO: seat "chairId" on the table scene; "isRemoteUser" "false" is the own player
}
