#pragma once
// An emoji played at a seat.

#include "core/app/bridge/HostRecords.h"

class SendEmoji {
public:
    void sendEmoji(HostEventRecord record);
};
