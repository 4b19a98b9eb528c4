#pragma once
// A seat's table chips change, with a floating difference.

#include "core/app/bridge/HostRecords.h"

class PlayerUpdateAmount {
public:
    void playerUpdateAmount(HostEventRecord record);
};
