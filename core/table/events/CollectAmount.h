#pragma once
// Bets in front of the seats fly into the pot: every seat when a betting round or the hand ends, or one seat
// whose player leaves. A Teen Patti table hands over to its own collector.

#include "core/host/HostRecords.h"

class Player;

class CollectAmount {
public:
    /// Collects every seat's visible bet pile into the pot, with one chip sound.
    void collectAmount(HostEventRecord record);
    /// Collects one seat; allSeats is only read by the Teen Patti collector.
    void collectPlayerAmountOnTable(Player* seat, bool allSeats);

private:
    bool isChipSoundPlayed = false;
};
