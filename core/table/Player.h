#pragma once
// One seated player at the table: avatar, balance, turn timer and the turn action.

#include <cstdint>
#include <string>

#include "core/app/bridge/HostRecords.h"
#include "core/teenpatti/T_Player.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/ProgressTimer.h"

class Player : public T_Player {
public:
    /// The chips this seat has on the table.
    [[nodiscard]] std::int64_t tableChips() const { return tableChips_; }
    void updatePlayerTableBalance(std::int64_t chips) { tableChips_ = chips; }
    /// The own player leaves ("leaveRoom") or stands up ("standUp"), freeing the own seat at once.
    void removePlayer(const std::string& funcName);

    // ---- the turn timer ring: how much of the turn has passed, green through yellow to red ----
    /// Builds the hidden ring round the avatar, centred in the seat.
    void createTurnTimerRing();
    /// Starts the ring for a turn record ("isRemoteUser", optional "timerVal": seconds already used);
    /// stops every other ring at the table.
    void startTurnAnimation(const HostEventRecord& record);
    /// Restarts the ring part-way, as after a table snapshot; snapshotTurn gives the restored turn's
    /// "callAmount" and "isShowCheckBtn", so that its time-out checks where a check is free.
    void updateTimer(float secondsUsed, bool isRemote, const HostEventRecord& snapshotTurn = {});
    /// The turn record a part-way restart runs with.
    static HostEventRecord restoredTurnRecord(float secondsUsed, bool isRemote, const HostEventRecord& snapshotTurn);
    /// Stops and hides the ring; a stopped own ring never times out.
    void stopTurnAnimation();
    /// Stops the ring of every seat at the table.
    void hidePlayersTimer();
    void updateProgress(float dt);
    void updateTimerColor(float percent);
    void playVibrate(float dt);
    void unscheduleVibrate();
    /// The own ring ran full: acts for the user.
    void playerTurnTimerCompleted(HostEventRecord record);

    /// Chair number at the server, 1 to 9.
    int chairId = 0;
    eng::Handle<eng::ProgressTimer> turnTimerRing;
    eng::Handle<eng::ColorLayer> darkOverlay;
    bool isVibrationPending = false;

private:
    std::int64_t tableChips_ = 0;
};
