#include "core/home/events/PlayerUpdateBalance.h"

void PlayerUpdateBalance::playerUpdateBalance(HostEventRecord) {
    // TODO: store "totalUsersOnline", "userSessionId" and the own chips; refresh the shown balance
}
