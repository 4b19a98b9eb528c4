#pragma once
// A Teen Patti "turn-change": boot, the previous turn, the side-show outcome, the next turn.

#include "core/app/bridge/HostRecords.h"

class T_TurnChange {
public:
    void T_turnChange(HostEventRecord record);
};
