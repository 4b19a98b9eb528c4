#pragma once
// The free-chips ladder: five rewarded videos in a row, each paying its own reward, then four hours to wait
// before the ladder starts again. Its state lives in the settings store, so it outlasts the screen and the
// process; the screen that carries it lends its widgets.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

struct ApiEnvelope;

class FreeChipsLadder {
public:
    static constexpr int kSteps = 5;
    static constexpr int kFirstStep = 101;  // the step code of the first video; 106 means the cooldown runs
    static constexpr int kMarkerTag = 100;  // the markers of steps 1 to 5 carry tags 100 to 104
    static constexpr const char* kStepKey = "getChipsClickCount";
    static constexpr const char* kStartKey = "TIME_FOR_SPIN_START";

    /// owner holds the ladder's timer and replies; markers are children of markerParent (they may not exist).
    FreeChipsLadder(eng::Node* owner, eng::Node* markerParent, eng::Node* getChips, eng::Label* countdown);

    int stepCode = kFirstStep;

    /// Seconds since the last completed video; an empty stored time counts as long ago.
    [[nodiscard]] std::int64_t spinUpdateTimediff() const;
    /// Ends a cooldown that has run out, or shows the one that runs.
    void spinTimer();
    void updateSpinTimer(float dt);
    /// One video watched to its end: its reward is claimed and the ladder steps on.
    void callBackForRewardCompleted();
    void addRewardChips(int rewardId);
    /// Puts the reward names on the markers.
    void getRewardDetails();
    /// Seconds since the time kept under "TIME_FOR_TIMER_START", which nothing writes.
    std::int64_t UpdateTimediff();
    /// The countdown text for the seconds left: "Next reward start in HH:MM:SS".
    static std::string countdownText(std::int64_t remaining);

private:
    void resetLadder(bool fromEvaluation);
    void setMarker(int tag, const char* picture);
    void showCountdown(bool on);
    void onRewardDetailsRequestComplete(const ApiEnvelope& reply);
    void onaddRewardChipsRequestComplete(const ApiEnvelope& reply);

    eng::Handle<eng::Node> owner, markerParent, getChips;
    eng::Handle<eng::Label> countdown;
    std::int64_t remainingSeconds = 0;
    std::int64_t timerSeconds = 0;
};
