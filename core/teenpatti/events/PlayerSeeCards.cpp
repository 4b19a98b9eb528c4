#include "core/teenpatti/events/PlayerSeeCards.h"

void PlayerSeeCards::T_playerSeeCards(HostEventRecord) {
    // TODO: show the seen state of "chairId"; the own seat turns its cards up
}
