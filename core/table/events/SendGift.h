#pragma once
// A gift thrown from one seat to another.

#include "core/host/HostRecords.h"

class SendGift {
public:
    void sendGift(HostEventRecord record);
};
