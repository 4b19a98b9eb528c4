/*
 * Handles a departure by the running scene: table selection returns home unless the player is
 * remote, while a running table hands the chair to its seats object.
 */
#include "core/table/events/PlayerDisconnected.h"

#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/home/HomeScene.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/table/GamePlay.h"
#include "core/table/events/TableSeats.h"

void PlayerDisconnected::playerDisconnected(HostEventRecord record) {
    bool isRemote = Common::getBoolFromString(hostValue::text(record, "isRemoteUser"));
    // This branch always returns, so table seats stay untouched.
    if (GameTableSelectionScene::running()) {
        if (!isRemote) replaceRunningScene(HomeScene::createScene());
        return;
    }
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    table->seats().seePlayerOff(hostValue::chair(record, "chairId").value_or(0), isRemote);
}
