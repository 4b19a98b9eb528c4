#pragma once
// An emoji played at a seat.

#include "core/host/HostRecords.h"

class SendEmoji {
public:
    void sendEmoji(HostEventRecord record);
};
