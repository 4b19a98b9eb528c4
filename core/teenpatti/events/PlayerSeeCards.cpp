/*
 * Hands a looked-at-cards record to the seat on its "chairId"; without a running table or that
 * seat nothing happens.
 */
#include "core/teenpatti/events/PlayerSeeCards.h"

#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "core/teenpatti/TeenPattiRecords.h"

void PlayerSeeCards::T_playerSeeCards(HostEventRecord record) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    if (Player* seat = TeenPattiRecord::seatOf(*table, record, "chairId")) seat->T_callBackShowCards(record, seat);
}
