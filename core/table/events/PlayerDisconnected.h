#pragma once
// Frees the seat of "stand-up", "leave-room" and the own leave; an empty chair returns only when a seat went.

#include "core/host/HostRecords.h"

class PlayerDisconnected {
public:
    void playerDisconnected(HostEventRecord record);
};
