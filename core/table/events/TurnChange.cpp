#include "core/table/events/TurnChange.h"

void TurnChange::turnChange(HostEventRecord) {
    // TODO: complete the previous turn and start the next on the table scene
}

// TODO: the steps of a turn change
void TurnChange::resetGamePlay(const HostEventRecord&) {}
void TurnChange::setPlayerTableAmountAndCheckZero() {}
void TurnChange::setBlindAndAnteAmount(const HostEventRecord&) {}
void TurnChange::playCardFoldAnimation(float) {}
void TurnChange::removeGameCardVector(CustomCardSprite*) {}
void TurnChange::freeSeatsNotIn(GamePlay&, const std::string&) {}
