#include "core/teenpatti/T_Player.h"

#include "core/table/Player.h"

void T_Player::T_myTurnComplete(HostEventRecord, Player*) {
    // TODO: the Teen Patti turn completion (Pack, Chaal, Side Show, Show)
}

void T_Player::T_showDisablePlayer(bool, Player*) {
    // TODO: the Teen Patti out-of-hand look
}

void T_Player::T_showDistributeCards(HostEventRecord, Player*) {
    // TODO: the three Teen Patti cards at the seat
}

void T_Player::T_resetPlayerToStartNewGame(HostEventRecord, Player*) {
    // TODO: the Teen Patti new-hand reset
}
