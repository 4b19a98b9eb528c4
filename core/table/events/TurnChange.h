#pragma once
// A Texas Hold'em "turn-change": the previous turn completes, the next one starts.

#include "core/app/bridge/HostRecords.h"

class TurnChange {
public:
    void turnChange(HostEventRecord record);
};
