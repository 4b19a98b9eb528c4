#pragma once
// A Teen Patti player looked at the cards.

#include "core/host/HostRecords.h"

class PlayerSeeCards {
public:
    void T_playerSeeCards(HostEventRecord record);
};
