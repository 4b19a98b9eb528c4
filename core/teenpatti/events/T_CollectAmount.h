#pragma once
// The Teen Patti collector: bets in front of the seats into the pot at a Teen Patti table.

#include "core/app/bridge/HostRecords.h"

class Player;

class T_CollectAmount {
public:
    /// Set once the collection sound played in this collection.
    static inline bool TisCollectSoundPlay = false;
    void T_collectAmount(HostEventRecord record);
    void T_collectPlayerAmountOnTable(Player* seat, bool allSeats, float delay);
};
