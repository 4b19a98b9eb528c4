#pragma once
// A Teen Patti "turn-change": at the first move the broke seats and the boot, at any other the finished turn,
// the side-show outcome and its loser; then the next turn. Also the table's new-hand reset.

#include "core/host/HostRecords.h"

class T_TurnChange {
public:
    void T_turnChange(HostEventRecord record);
    /// Seats without table chips show "Sat Out".
    void T_setPlayerTableAmountAndCheckZero();
    /// "bootAmount" from each seat of "bootPlayerChairIds", with one chip sound.
    void T_setBlindAndAnteAmount(HostEventRecord record);
    /// Every seat reset for a new hand (the record's "prevTurnType" is handed on), the hand badge, text and pot
    /// cleared, and a side-show banner gone.
    void T_resetGamePlay(HostEventRecord record);
};
