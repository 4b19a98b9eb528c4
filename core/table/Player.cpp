#include "core/table/Player.h"

void Player::removePlayer(const std::string&) {
    // TODO: send the command, then free the own seat through the local event record
}
