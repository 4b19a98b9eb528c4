#pragma once
// The Texas Hold'em table rebuilt from a snapshot: seats paired with their records by chair, board, pot, the
// running turn and the action bar; the loader always goes, and the reconnect flag is cleared even when the
// table ends before the rebuild.

#include <memory>

#include "core/app/bridge/HostRecords.h"

class GamePlay;
class Player;

class UpdateGameState : public std::enable_shared_from_this<UpdateGameState> {
public:
    static constexpr float kRebuildDelay = 3.0f;
    void updateGameState(HostEventRecords users, HostEventRecords extras);
    /// The rebuild itself, on a running table.
    void rebuild(GamePlay& table, const HostEventRecords& users, const HostEventRecords& extras);

private:
    void applyTableRecord(GamePlay& table, const HostEventRecords& users, const HostEventRecord& extra,
                          bool ownPlaying);
    void restoreSeat(Player& seat, const HostEventRecord& user);
};
