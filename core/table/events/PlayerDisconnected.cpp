#include "core/table/events/PlayerDisconnected.h"

#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/home/HomeScene.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "core/table/events/TableSeats.h"

void PlayerDisconnected::playerDisconnected(HostEventRecord record) {
    bool isRemote = Common::getBoolFromString(hostValue::text(record, "isRemoteUser"));
    if (GameTableSelectionScene::running()) {
        if (!isRemote) replaceRunningScene(HomeScene::createScene());
        return;
    }
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    int chair = hostValue::chair(record, "chairId").value_or(0);
    bool removed = false;
    std::vector<eng::Ref<Player>> seats = table->seatedPlayers();
    for (const auto& seat : seats) {
        if (seat->serverChair() != chair) continue;
        seat->playSatOutFoldAnimation(true, isRemote);
        seat->collectAmountOnTable();
        table->unseatPlayer(seat.get());
        removed = true;
    }
    // A leave for a chair without a seat must not add a second empty chair.
    if (removed) table->putBackChair(chair, !isRemote);
}
