/*
 * Runs the countdown ring of the seat whose turn it is, shifts its colour from green to red and,
 * at the own seat, can vibrate once after half of the turn time. startTurnAnimation stops the
 * rings of all seats, then fills this one from the share already used. A full ring simply stops at
 * another seat, but at the own seat it leads to playerTurnTimerCompleted, which acts for the user.
 * updateTimer takes the same path with a rebuilt record. The colour and vibration callbacks are
 * scheduled separately: stopTurnAnimation ends the first, cancelVibration the second.
 */
#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/host/HostValues.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "engine/io/System.h"
#include "engine/render/Sprite.h"

namespace {

constexpr const char* kRingPicture = "UserProfile-Border2.png";
constexpr eng::Color3 kStartColour{0, 255, 132};
constexpr float kFullPercent = 100;
constexpr float kColourInterval = 0.5f;  // seconds between colour updates
constexpr float kVibrateAt = 0.5f;       // of the turn time
constexpr float kVibrateSeconds = 0.5f;
constexpr float kRedHeadStart = 30;  // percent: red rises ahead of the fill
// A callback can be unscheduled only under the key it was scheduled with, so both sides share
// these constants.
const eng::ScheduleKey kProgressKey = "Player::updateProgress";
const eng::ScheduleKey kVibrateKey = "Player::playVibrate";

bool isMissing(const std::string& value) {
    return value.empty() || Common::checkStringMatch(value, kNotFound);
}

// Clamped before the cast, because a value outside a byte would wrap around: 300 becomes 255 and
// -5 becomes 0. Fractions are cut off.
std::uint8_t channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(value), 0, 255));
}

}  // namespace

void Player::createTurnTimerRing() {
    auto* ring = eng::ProgressTimer::create(eng::Sprite::create(kRingPicture));
    if (!ring) return;
    ring->setKind(eng::ProgressTimer::Kind::Radial);
    ring->setReverseDirection(false);
    ring->setPosition(0.5f * contentSize().width, 0.5f * contentSize().height);
    ring->setVisible(false);
    addChild(ring);
    turnTimerRing = ring;
}

void Player::startTurnAnimation(const HostEventRecord& record) {
    bool isRemote = Common::getBoolFromString(hostValue::text(record, "isRemoteUser"));
    if (darkOverlay) darkOverlay->setVisible(false);
    // Must come before the ring is shown and run, since it stops this seat's ring as well.
    hidePlayersTimer();
    if (!turnTimerRing) return;
    turnTimerRing->setColor(kStartColour);

    float startShare = 0;
    float duration = Common::TURN_TIME;
    // A turn joined midway starts partly filled. With a TURN_TIME of 20 and 5 seconds used, the
    // ring starts at 25 percent and runs for 15 seconds.
    if (auto used = turnSecondsUsed(record)) {
        startShare = *used * kFullPercent / Common::TURN_TIME;
        updateTimerColor(startShare);
        duration = Common::TURN_TIME - *used;
    }
    turnTimerRing->setVisible(true);

    // The action may outlive the seat, so it holds a handle. The record is captured as a copy
    // because the caller's one may be gone by the time the ring is full.
    auto seat = eng::Handle<Player>(this);
    eng::Action whenFull = isRemote ? eng::call([seat] {
        if (seat) seat->stopTurnAnimation();
    })
                                    : eng::call([seat, record] {
                                          if (seat) seat->playerTurnTimerCompleted(record);
                                      });
    turnTimerRing->run(eng::sequence(eng::progressFromTo(duration, startShare, kFullPercent), whenFull));

    isVibrationPending = !isRemote;
    // A reminder left from an earlier turn is dropped, also when this turn is a remote one.
    unscheduleVibrate();
    if (!isRemote)
        schedule(
            kVibrateKey, [this](float dt) { playVibrate(dt); }, Common::TURN_TIME * kVibrateAt);
    schedule(
        kProgressKey, [this](float dt) { updateProgress(dt); }, kColourInterval);
}

// Gives nothing for a missing or unreadable value, and the caller then runs a full turn.
std::optional<float> Player::turnSecondsUsed(const HostEventRecord& record) {
    std::string text = hostValue::text(record, "timerVal");
    if (isMissing(text)) return std::nullopt;
    auto used = hostValue::count(text, std::numeric_limits<int>::max());
    if (!used) return std::nullopt;
    // The cap keeps the remaining time from going below zero: with a TURN_TIME of 20, a value of
    // 35 counts as 20 and the ring is full at once.
    return std::min(static_cast<float>(*used), Common::TURN_TIME);
}

HostEventRecord Player::restoredTurnRecord(float secondsUsed, bool isRemote, const HostEventRecord& snapshotTurn) {
    char used[64];
    // Written as text because records hold strings; 7.5 becomes "7.500000". The buffer has room
    // for any float in this format.
    std::snprintf(used, sizeof used, "%f", static_cast<double>(secondsUsed));
    HostEventRecord record{{"isRemoteUser", isRemote ? "true" : "false"}, {"timerVal", used}};
    // Only keys present in the snapshot are copied. isShowCheckBtn must survive, as it decides
    // between check and fold when the time runs out.
    for (const char* key : {"callAmount", "isShowCheckBtn"})
        if (auto it = snapshotTurn.find(key); it != snapshotTurn.end()) record[key] = it->second;
    return record;
}

void Player::updateTimer(float secondsUsed, bool isRemote, const HostEventRecord& snapshotTurn) {
    // Restores the ring alone: myTurnStart isn't called, so no bell sounds and no buttons are
    // offered here.
    startTurnAnimation(restoredTurnRecord(secondsUsed, isRemote, snapshotTurn));
}

void Player::stopTurnAnimation() {
    unschedule(kProgressKey);
    if (!turnTimerRing) return;
    turnTimerRing->setVisible(false);
    // Stopping the actions also drops the step waiting for a full ring, so a turn finished in time
    // can't time out afterwards.
    turnTimerRing->stopActions();
}

void Player::hidePlayersTimer() {
    auto* table = GamePlay::runningTable();
    if (!table) {
        stopTurnAnimation();
        return;
    }
    // A copy: a seat may leave the list while the rings stop.
    std::vector<eng::Ref<Player>> seats = table->seats().seatedPlayers();
    for (const auto& seat : seats) seat->stopTurnAnimation();
    // This seat may be missing from the seated list, so it is stopped on its own as well; stopping
    // twice changes nothing.
    stopTurnAnimation();
}

void Player::updateProgress(float) {
    if (turnTimerRing) updateTimerColor(static_cast<float>(static_cast<int>(turnTimerRing->percent())));
}

void Player::updateTimerColor(float percent) {
    if (!turnTimerRing) return;
    // Red starts 30 percent ahead and is full from 70 percent on, while green falls evenly to
    // zero. At 0 percent the colour is (76, 255, 0), at 50 it is (204, 127, 0) and at 100 it is
    // (255, 0, 0).
    float red = std::min(255.0f, (percent + kRedHeadStart) * 255.0f / 100.0f);
    float green = std::min(255.0f, (100.0f - percent) * 255.0f / 100.0f);
    turnTimerRing->setColor({channel(red), channel(green), 0});
}

void Player::playVibrate(float) {
    if (Common::getUserDefaultIntegerValue("po_vibration", 0) == 1 && isVibrationPending) {
        eng::System::vibrate(kVibrateSeconds);
        isVibrationPending = false;
    }
    // The schedule would otherwise repeat. It ends after its first run, whether or not the setting
    // allowed the vibration.
    unscheduleVibrate();
}

void Player::unscheduleVibrate() {
    unschedule(kVibrateKey);
}

void Player::cancelVibration() {
    unscheduleVibrate();
    isVibrationPending = false;
}
