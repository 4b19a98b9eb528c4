#include "core/table/events/PlayerSit.h"

#include <optional>

#include "core/common/Common.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "core/table/events/TableSeats.h"
#include "core/table/events/UpdateGameState.h"

void PlayerSit::arrive(HostEventRecord record) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    if (Common::isSitDirectChair) {
        // The first seat after a direct sit brings the whole table instead.
        Common::isSitDirectChair = false;
        table->callGetGameCurrentState(0);
        return;
    }
    if (UpdateGameState::holdSeatEvent([](HostEventRecord held) { PlayerSit().playerSit(std::move(held)); }, record))
        return;
    PlayerSit().playerSit(std::move(record));
}

void PlayerSit::playerSit(HostEventRecord record) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    std::optional<int> roomChair = hostValue::chair(record, "chairId");
    int chair = roomChair.value_or(0);
    bool isRemote = Common::getBoolFromString(hostValue::text(record, "isRemoteUser"));
    std::string token = hostValue::text(record, "userPublicToken");

    std::vector<eng::Ref<Player>> seats = table->seats().seatedPlayers();
    for (const auto& seat : seats)
        if (seat->serverChair() == chair || Common::checkStringMatch(seat->publicId(), token))
            table->seats().unseatPlayer(seat.get());
    // No empty chair carries a number outside the room, and the chairs are not turned round one.
    if (!roomChair) return;

    table->seats().seatPlayer(chair, record, !isRemote);
}
