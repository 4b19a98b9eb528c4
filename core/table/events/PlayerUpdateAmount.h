#pragma once
// A seat's table chips change ("play-update-balance-animation"), with a floating difference, after an
// optional delay.

#include "core/host/HostRecords.h"

class PlayerUpdateAmount {
public:
    void playerUpdateAmount(HostEventRecord record);
    /// Applies the change and shows the badge.
    void playAnimationAndSetValues(const HostEventRecord& record);
};
