#pragma once
// The Texas Hold'em table rebuilt from a snapshot: seats paired with their records by chair, board, pot, the
// running turn and the action bar; the loader always goes, and the reconnect flag is cleared even when the
// table ends before the rebuild.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/host/HostRecords.h"

class GamePlay;
class Player;

class UpdateGameState : public std::enable_shared_from_this<UpdateGameState> {
public:
    static constexpr float kRebuildDelay = 3.0f;
    void updateGameState(HostEventRecords users, HostEventRecords extras);
    /// The rebuild itself, on a running table.
    void rebuild(GamePlay& table, const HostEventRecords& users, const HostEventRecords& extras);
    /// A seat's arrival or leave that comes while a snapshot waits is kept and applied after the snapshot's seats,
    /// which are older: the leaver is not brought back, the newcomer not lost. False when no snapshot waits.
    static bool holdSeatEvent(std::function<void(HostEventRecord)> apply, HostEventRecord record);

private:
    void applyTableRecord(GamePlay& table, const HostEventRecords& users, const HostEventRecord& extra,
                          bool ownPlaying);
    void restoreSeat(Player& seat, const HostEventRecord& user);
    void applyHeldSeatEvents();

    std::vector<std::pair<std::function<void(HostEventRecord)>, HostEventRecord>> heldSeatEvents;
};
