#include "core/table/events/PlayerSit.h"

#include <algorithm>
#include <optional>

#include "core/common/Common.h"
#include "core/table/Chair.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "core/table/events/TableSeats.h"
#include "core/table/events/UpdateGameState.h"
#include "engine/action/Action.h"

namespace {

constexpr int kSeatZ = 1;
constexpr float kGlideSeconds = 0.2f;
constexpr int kGlideTag = 0x5ea7;

eng::Vec2 chairPlace(const GamePlay& table, int position) {
    eng::Size size = table.tablePicture() ? table.tablePicture()->contentSize() : eng::Size{};
    return {size.width * Common::getChairLeftPositionFactor(position - 1),
            size.height * Common::getChairTopPositionFactor(position - 1)};
}

/// Every seat turns round the own chair: it goes (or glides) to its new place and lays out its parts. A glide
/// still under way is dropped first: moves add up, so it would carry the seat past its new place.
void turnSeatsRound(GamePlay& table) {
    for (const auto& seat : table.seatedPlayers()) {
        int position = table.seatPositionOf(seat->serverChair());
        eng::Vec2 target = table.seatPlace(position);
        seat->setHome(target);
        seat->stopActionsByTag(kGlideTag);
        if (table.isStoodUpFromMenu()) {
            eng::Handle<Player> held(seat.get());
            seat->run(eng::sequence(eng::moveTo(kGlideSeconds, target), eng::call([held] {
                                        if (held) held->completedMOVE();
                                    }))
                          .tagged(kGlideTag));
        } else {
            seat->setPosition(target);
        }
        seat->drawPositionRelatedItems(position - 1);
    }
}

}  // namespace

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

    std::vector<eng::Ref<Player>> seats = table->seatedPlayers();
    for (const auto& seat : seats)
        if (seat->serverChair() == chair || Common::checkStringMatch(seat->publicId(), token))
            table->freeSeat(seat.get());
    // No empty chair carries a number outside the room, and the chairs are not turned round one.
    if (!roomChair) return;

    eng::Ref<Chair> taken;
    std::vector<eng::Ref<Chair>> chairs = table->emptyChairs();
    for (const auto& empty : chairs) {
        if (empty->chairId() == chair && !taken) {
            Player* seat = Player::create(chair, record);
            if (!seat || !table->tablePicture()) continue;
            seat->setPosition(table->seatPlace(empty->screenPosition()));
            seat->setHome(seat->position());
            table->tablePicture()->addChild(seat, kSeatZ);
            table->seatPlayer(seat);
            empty->setVisible(false);
            taken = empty;
            if (!isRemote) {
                seat->markOwnSeat();
                table->setOwnPlayer(seat);
                seat->showGiftIcon();
            } else {
                seat->drawPositionRelatedItems(table->seatPositionOf(chair) - 1);
            }
        } else if (!isRemote) {
            int position = GamePlay::seatPositionForChair(empty->chairId(), chair, Common::roomChairCount);
            empty->setScreenPosition(position);
            empty->setPosition(chairPlace(*table, position));
            empty->updateChairImage(position);
            empty->updateSitIcon();
        }
    }
    if (!taken) return;
    table->removeEmptyChair(taken.get());

    if (!isRemote && table->ownChairId() != chair) {
        table->setOwnChairId(chair);
        turnSeatsRound(*table);
    }
}
