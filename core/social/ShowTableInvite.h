#pragma once
// A table invitation pushed by another player.

#include "core/app/bridge/HostRecords.h"

class ShowTableInvite {
public:
    void showTableInvite(HostEventRecord record);
};
