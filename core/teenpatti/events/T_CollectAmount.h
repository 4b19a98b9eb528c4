#pragma once
// A Teen Patti stake goes from a seat's bet pile to the pot: five chips fly, the pot counts up, the pile goes.

#include "core/host/HostRecords.h"

class Player;

class T_CollectAmount {
public:
    /// The collect sound has played in the collection under way; further seats stay silent.
    static inline bool TisCollectSoundPlay = false;

    /// One seat's pile, after delay seconds (0 means 0.25 s); nothing for a null seat or a hidden pile.
    /// The flag has no effect.
    void T_collectPlayerAmountOnTable(Player* seat, bool flag, float delay);
    /// Every seat's visible pile, 1 s from now, with one sound. The record is not read.
    void T_collectAmount(HostEventRecord record);
};
