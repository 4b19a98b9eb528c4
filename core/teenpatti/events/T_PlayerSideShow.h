#pragma once
// A Teen Patti side-show request between two seats.

#include "core/host/HostRecords.h"

class T_PlayerSideShow {
public:
    void T_playerSideShow(HostEventRecord record, bool live);
};
