#pragma once
// Seats the player of a "user-sit" event on the table.

#include "core/host/HostRecords.h"

class PlayerSit {
public:
    void playerSit(HostEventRecord record);
};
