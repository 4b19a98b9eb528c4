#pragma once
// Shows that the player of a "sat-out" event sat out.

#include "core/host/HostRecords.h"

class PlayerSatOut {
public:
    void playerSatOut(HostEventRecord record);
};
