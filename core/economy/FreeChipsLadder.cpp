/*
 * Runs a ladder of rewarded videos and the wait that follows its last one. A watched video enters
 * at callBackForRewardCompleted, which claims the reward, moves the step code on, stores step and
 * time, and lets spinTimer choose between an open ladder and a countdown. While the wait lasts, a
 * timer on the owner node calls updateSpinTimer, until resetLadder brings the first step back.
 * Markers, button and countdown label are checked for null before use, so a screen that lacks them
 * still pays and counts.
 */
#include "core/economy/FreeChipsLadder.h"

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/economy/OwnBalance.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "engine/render/Sprite.h"

namespace {

constexpr const char* kCurrent = "news/green.png";
constexpr const char* kToCome = "news/blue.png";
constexpr const char* kDone = "news/grey.png";
constexpr float kTick = 1.0f;
constexpr int kCredited = 200;

// The parts are not padded, so 9:05:03 is kept as 9:5:3; secondsSince reads this form back through
// hostValue::clock.
std::string timeText(Time_HMS4 t) {
    return fmt::format("{}:{}:{}", t.hours, t.minutes, t.seconds);
}

}  // namespace

FreeChipsLadder::FreeChipsLadder(eng::Node* newOwner, eng::Node* newMarkerParent, eng::Node* newGetChips,
                                 eng::Label* newCountdown)
    : owner(newOwner), markerParent(newMarkerParent), getChips(newGetChips), countdown(newCountdown) {}

namespace {

/// Seconds from the stamp kept under key to now; a stamp without its three parts counts as empty.
std::int64_t secondsSince(const char* key) {
    constexpr int kHour = 3600, kMinute = 60;
    const int seconds = hostValue::clock(eng::Settings::get().text(key)).value_or(0);
    // Splits the parsed seconds into clock parts: 5025 gives 1 hour, 83 % 60 = 23 minutes and 45
    // seconds.
    const Time_HMS4 stored{seconds / kHour, seconds / kMinute % kMinute, seconds % kMinute};
    return Common::getTimeDiffInSeconds(Common::getCurrentTime(), stored);
}

}  // namespace

std::int64_t FreeChipsLadder::UpdateTimediff() {
    timerSeconds = secondsSince("TIME_FOR_TIMER_START");
    return timerSeconds;
}

std::int64_t FreeChipsLadder::spinUpdateTimediff() const {
    return secondsSince(kStartKey);
}

// For 14399 seconds the parts are 3 hours, 239 % 60 = 59 minutes and 59 seconds, shown as
// 03:59:59.
std::string FreeChipsLadder::countdownText(std::int64_t remaining) {
    return fmt::format("Next reward start in {:02}:{:02}:{:02}", remaining / 3600 % 60, remaining / 60 % 60,
                       remaining % 60);
}

// A tag without a sprite is passed over, so the stepping code needs no special case for a screen
// without markers.
void FreeChipsLadder::setMarker(int tag, const char* picture) {
    if (!markerParent) return;
    if (auto* marker = dynamic_cast<eng::Sprite*>(markerParent->childByTag(tag))) marker->setTexture(picture);
}

// The button and the countdown trade places: showing one hides the other.
void FreeChipsLadder::showCountdown(bool on) {
    if (getChips) getChips->setVisible(!on);
    if (countdown) countdown->setVisible(on);
}

// The flag is true when spinTimer finds the wait over and false when the running tick does.
void FreeChipsLadder::resetLadder(bool fromEvaluation) {
    auto& settings = eng::Settings::get();
    settings.setText(kStartKey, "");
    stepCode = kFirstStep;
    settings.setInteger(kStepKey, stepCode);
    showCountdown(false);
    setMarker(kMarkerTag, kCurrent);
    // Tag 100, the first step, has just become the current one, so only tags 101 to 104 turn to
    // the picture for steps to come.
    for (int tag = kMarkerTag + 1; tag < kMarkerTag + kSteps; ++tag) setMarker(tag, kToCome);
    if (owner) owner->unschedule("updateSpinTimer");
    if (fromEvaluation) settings.setBoolean("timerStart", false);
}

void FreeChipsLadder::spinTimer() {
    auto& settings = eng::Settings::get();
    const std::int64_t elapsed = spinUpdateTimediff();
    if (settings.boolean("btnClicked")) settings.setBoolean("btnClicked", false);
    // Tested before the step code, so a ladder left half-way for the whole waiting time also goes
    // back to its first step.
    if (elapsed >= Common::TIME_TO_START_SPIN) return resetLadder(true);
    const std::int64_t left = Common::TIME_TO_START_SPIN - elapsed;
    // Codes 101 to 105 mean a video is still open and no countdown is due; the code after the
    // fifth video, 106, passes on.
    if (settings.integer(kStepKey, kFirstStep) <= kFirstStep + kSteps - 1 || left <= 0) return;
    remainingSeconds = left;
    showCountdown(true);
    if (countdown) countdown->setText(countdownText(left));
    settings.setBoolean("timerStart", true);
    // The callback holds a bare pointer to the ladder, so the ladder must live as long as its
    // owner keeps this timer.
    if (owner)
        owner->schedule(
            "updateSpinTimer", [this](float dt) { updateSpinTimer(dt); }, kTick);
}

void FreeChipsLadder::updateSpinTimer(float) {
    auto& settings = eng::Settings::get();
    // Worked out anew from the stored stamp on each tick instead of subtracting dt, so late or
    // skipped ticks cannot make the countdown drift.
    remainingSeconds = Common::TIME_TO_START_SPIN - spinUpdateTimediff();
    settings.setDouble("TIME_KEY", static_cast<double>(remainingSeconds));
    if (remainingSeconds <= 0) return resetLadder(false);
    settings.setBoolean("timerStart", true);
    if (countdown) countdown->setText(countdownText(remainingSeconds));
}

// With step code 103 this claims reward 3, turns tag 103 (step 4) current and tag 102 (step 3)
// done, and stores 104. Code 105 has no next marker, so that branch swaps the button for the
// countdown instead. The step moves on without waiting for the server's reply.
void FreeChipsLadder::callBackForRewardCompleted() {
    auto& settings = eng::Settings::get();
    const int code = stepCode;
    addRewardChips(code - (kFirstStep - 1));
    if (code < kFirstStep + kSteps - 1) {
        setMarker(code, kCurrent);
        setMarker(code - 1, kDone);
        stepCode = code + 1;
        settings.setInteger(kStepKey, stepCode);
        showCountdown(false);
    } else {
        stepCode = code + 1;
        setMarker(code - 1, kDone);
        showCountdown(true);
        settings.setInteger(kStepKey, stepCode);
        settings.setBoolean("btnClicked", true);
    }
    // spinTimer reads both the step and the stamp from the settings, so both must be written
    // before it runs; an older stamp past the wait would send the ladder back to its start.
    settings.setText(kStartKey, timeText(Common::getCurrentTime()));
    spinTimer();
}

void FreeChipsLadder::addRewardChips(int rewardId) {
    ApiFunctions().sendAddRewardChipsCall(
        onResult(owner.get(), [this](const ApiEnvelope& reply) { onaddRewardChipsRequestComplete(reply); }), rewardId);
}

void FreeChipsLadder::onaddRewardChipsRequestComplete(const ApiEnvelope& reply) {
    // The server's message is shown for success and failure alike; the balance is reloaded only
    // after a credit.
    Common::showLayerOnScene(CustomPopUpLayer::create(reply.title.c_str(), reply.message.c_str(), "OK", "",
                                                      "SGreen-btn.png", "", 1, CustomPopUpLayer::removePopUp, nullptr,
                                                      nullptr));
    if (reply.statusCode == kCredited) reloadOwnProfileAndShowBalance();
}

void FreeChipsLadder::getRewardDetails() {
    ApiFunctions().sendGetRewardDetailsListCall(
        onResult(owner.get(), [this](const ApiEnvelope& reply) { onRewardDetailsRequestComplete(reply); }));
}

void FreeChipsLadder::onRewardDetailsRequestComplete(const ApiEnvelope& reply) {
    if (reply.statusCode != kCredited || !markerParent) return;
    for (const eng::Json& item : reply.result["reward_list"].elements()) {
        const auto id = hostValue::integer(item["id"]).value_or(0);
        // Ids 1 to 5 map to tags 100 to 104, so id 3 names the marker with tag 102; an id that is
        // absent or out of range is skipped.
        if (id < 1 || id > kSteps) continue;
        eng::Node* marker = markerParent->childByTag(static_cast<int>(kMarkerTag - 1 + id));
        if (!marker) continue;
        auto* name = Common::makeLabel(item["reward_name"].text().c_str(), "Roboto-Regular.ttf", 28, {},
                                       {255, 255, 255}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
        name->setPosition(marker->contentSize().width / 2, marker->contentSize().height / 2);
        marker->addChild(name, 1);
    }
}
