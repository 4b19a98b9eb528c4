#pragma once
// Frees the seat of "stand-up", "leave-room" and the own leave.

#include "core/app/bridge/HostRecords.h"

class PlayerDisconnected {
public:
    void playerDisconnected(HostEventRecord record);
};
