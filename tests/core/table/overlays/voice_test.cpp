/*
 * Opens the voice chat overlay on a shown table and follows it through its countdown, a second
 * recording, and its end by send or cancel. The tests let time pass with stage.wait, then compare
 * the overlay's timer and status texts with the commands the RecordingHost collected. Opening the
 * overlay already starts a recording, so one startVoice is expected before any tap.
 */
#include <gtest/gtest.h>

#include "core/table/overlays/GamePlayVoiceLayer.h"
#include "tests/core/table/overlays/OverlayFixture.h"

using namespace overlaytest;

namespace {

// A record that carries a chatMsg is not counted even when its funcName matches. The count check
// before at() matters, because at() throws on a missing key.
int voiceRequests(const RecordingHost& host, const char* name) {
    int count = 0;
    for (const auto& each : host.sent)
        if (each.count("funcName") && each.at("funcName") == name && !each.count("chatMsg")) ++count;
    return count;
}

GamePlayVoiceLayer* openVoice(GamePlay* table) {
    auto* voice = GamePlayVoiceLayer::create();
    table->addChild(voice, 40000);
    return voice;
}

}  // namespace

TEST(VoiceChat, CountsFiveSecondsDownThenAsksTheHostToStop) {
    Stage stage;
    RecordingHost host;
    auto* voice = openVoice(showTable());
    struct Step {
        float at;
        const char* timer;
        const char* status;
        int stops;
    } steps[] = {{0.5f, "00:05", "Talking...", 0},
                 {1.5f, "00:04", "Talking...", 0},
                 {5.5f, "00:00", "Talking...", 0},
                 {6.5f, "00:00", "Processing...", 1}};
    // The steps name moments since opening, while wait takes a span, so the step at 1.5 after the
    // one at 0.5 waits one second. The stop is not sent when 00:00 appears but within the second
    // after it.
    float now = 0;
    for (const auto& step : steps) {
        stage.wait(step.at - now);
        now = step.at;
        EXPECT_EQ(voice->timerText(), step.timer) << step.at;
        EXPECT_EQ(voice->statusText(), step.status) << step.at;
        EXPECT_EQ(voiceRequests(host, "stopVoice"), step.stops) << step.at;
    }
    EXPECT_EQ(voiceRequests(host, "startVoice"), 1);
}

TEST(VoiceChat, RecordingAgainRestartsTheCountAndNoInputLeavesTheRecordButton) {
    Stage stage;
    RecordingHost host;
    auto* voice = openVoice(showTable());
    stage.wait(3.2f);
    stage.tap(voice->recordButton());
    EXPECT_EQ(voice->timerText(), "00:05");
    EXPECT_EQ(voiceRequests(host, "startVoice"), 2);
    // The first count would have run out about 2.8 seconds after the tap, so four seconds without
    // a stop prove it was dropped.
    stage.wait(4);
    EXPECT_EQ(voiceRequests(host, "stopVoice"), 0);
    voice->showVoiceText("NO_INPUT");
    EXPECT_EQ(voice->statusText(), "");
    EXPECT_TRUE(voice->recordButton()->isVisible());
    // This makes 4 + 2.5 = 6.5 seconds since the tap, the moment of the stop in the first test:
    // NO_INPUT leaves the count running.
    stage.wait(2.5f);
    EXPECT_EQ(voiceRequests(host, "stopVoice"), 1);
    EXPECT_EQ(voice->statusText(), "Processing...");
}

TEST(VoiceChat, ARecognisedTextIsSentUnchangedAndCancelSendsNothing) {
    for (bool send : {true, false}) {
        Stage stage;
        RecordingHost host;
        auto* table = showTable();
        auto* voice = openVoice(table);
        stage.wait(2);
        voice->showVoiceText(" well played ");
        EXPECT_TRUE(voice->sendButton()->isVisible());
        EXPECT_FALSE(voice->recordButton()->isVisible());
        stage.tap(send ? voice->sendButton() : voice->cancelButton());
        stage.frames();
        EXPECT_FALSE(table->childByName(GamePlayVoiceLayer::kNodeName));
        if (send) {
            ASSERT_TRUE(host.last("sendTableChat"));
            EXPECT_EQ(host.last("sendTableChat")->at("chatMsg"), " well played ");
        } else {
            EXPECT_EQ(host.last("sendTableChat"), nullptr);
        }
        // Seven seconds after opening is past the time of the automatic stop, so a count that
        // outlived the overlay would show here.
        stage.wait(5);
        EXPECT_EQ(voiceRequests(host, "stopVoice"), 0);
    }
}
