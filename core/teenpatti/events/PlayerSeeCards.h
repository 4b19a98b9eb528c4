#pragma once
// A Teen Patti player looked at the cards.

#include "core/app/bridge/HostRecords.h"

class PlayerSeeCards {
public:
    void T_playerSeeCards(HostEventRecord record);
};
