#pragma once
// The live balance from the host: online count, session and own chips.

#include "core/host/HostRecords.h"

class PlayerUpdateBalance {
public:
    void playerUpdateBalance(const HostEventRecord& record);
};
