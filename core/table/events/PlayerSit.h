#pragma once
// Seats the player of a "user-sit" event on the table.

#include "core/host/HostRecords.h"

class PlayerSit {
public:
    /// A "user-sit" event as it arrives, live or replayed from a snapshot: dropped without a running table; the
    /// first after a direct sit brings the whole table instead; held while a snapshot is being rebuilt.
    static void arrive(HostEventRecord record);

    void playerSit(HostEventRecord record);
};
