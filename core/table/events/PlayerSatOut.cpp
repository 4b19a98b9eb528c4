/*
 * Marks the player on the record's chair as sat out; without a running table or a player there,
 * nothing happens.
 */
#include "core/table/events/PlayerSatOut.h"

#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "core/table/events/TableSeats.h"

void PlayerSatOut::playerSatOut(HostEventRecord record) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    int chair = hostValue::chair(record, "chairId").value_or(0);
    if (Player* seat = table->seats().playerOnChair(chair)) seat->callBackPlayerSitOut(true);
}
