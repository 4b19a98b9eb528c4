#pragma once
// A Texas Hold'em "turn-change": the previous turn completes, the next one starts. The first move of a hand
// clears the last one and posts blinds and antes; seats missing from "userList" are freed.

#include <string>

#include "core/host/HostRecords.h"

class CustomCardSprite;
class GamePlay;

class TurnChange {
public:
    void turnChange(HostEventRecord record);
    /// The new-hand reset: board folded away, every seat reset, pot total and own hand type 0.
    void resetGamePlay(const HostEventRecord& record);
    /// Clears the dark overlays and marks seats without chips "Sat Out".
    void setPlayerTableAmountAndCheckZero();
    void setBlindAndAnteAmount(const HostEventRecord& record);
    /// Folds the community cards away, card i after delay + 0.2 i seconds.
    void playCardFoldAnimation(float delay);
    /// Drops one community card from the table and its list; a card no longer listed is left alone.
    void removeGameCardVector(CustomCardSprite* card);

private:
    /// Frees every seat whose public token the comma list lacks.
    void freeSeatsNotIn(GamePlay& table, const std::string& userList);
};
