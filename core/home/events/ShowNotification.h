#pragma once
// A pushed notification shown as a sliding banner.

#include "core/app/bridge/HostRecords.h"

class ShowNotification {
public:
    void showNotification(HostEventRecord record);
};
