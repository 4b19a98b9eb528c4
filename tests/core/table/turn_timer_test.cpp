/*
 * Checks the ring that counts down a seat's turn: its colour, its starting point, its end, and the
 * vibration due at half time. A turn starts from a host record whose timerVal gives the seconds
 * already used, and these together with the shared Common::TURN_TIME fix how far round the ring
 * begins. Scheduled callbacks then move it as the stage's clock runs, so the tests wait in stage
 * time and read the ring back from the seat. Tests that depend on the length of a turn set
 * TURN_TIME before they start the ring. Starting a ring also reaches the other seats through the
 * table, and stopping one leaves its vibration to a separate call.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "tests/core/table/SeatScreen.h"
#include "tests/support/Stage.h"

namespace {

constexpr eng::Size kSeatSize{220, 220};

// The stage is a member declared ahead of the table pointer, so it stands before the constructor
// body creates the scene. One frame is run so that the scene is in place before a test seats
// anyone.
struct Table {
    Stage stage;
    GamePlay* table = nullptr;

    Table() {
        table = static_cast<GamePlay*>(GamePlay::createScene());
        eng::Director::get().replaceScene(table);
        stage.frames(1);
    }

    Player* seat(int chairId) { return table->seats().seatPlayer(chairId, {}, false); }
};

/// The machine the table runs on, keeping each vibration it is asked for.
struct VibrationLog final : eng::NullPlatform {
    // The log puts itself in as the Director's platform and takes itself out when destroyed. The
    // tests declare it after the Table, so it goes first and the Director isn't left pointing at a
    // dead object.
    VibrationLog() { eng::Director::get().setPlatform(this); }
    ~VibrationLog() override { eng::Director::get().setPlatform(nullptr); }
    void vibrate(float seconds) override { vibrations.push_back(seconds); }
    std::vector<float> vibrations;
};

const HostEventRecord kRemoteTurn{{"isRemoteUser", "true"}};
const HostEventRecord kOwnTurn{{"isRemoteUser", "false"}};

TEST(TurnTimer, TheColourSweepsFromGreenThroughYellowToRed) {
    Table t;
    Player* seat = t.seat(1);
    seat->startTurnAnimation(kRemoteTurn);
    eng::ProgressTimer* ring = seatscreen::ring(seat);
    ASSERT_NE(ring, nullptr);
    struct Case {
        float percent;
        eng::Color3 colour;
    };
    // The expected values fit red = 76 + 2.55 × percent, held at 255, and green = 255 - 2.55 ×
    // percent. At 50 that is 203.5 and 127.5, given as 204 and 127. Red reaches its limit at 70,
    // where 76 + 178.5 = 254.5 becomes 255, and from there only green falls.
    for (Case c : {Case{0, {76, 255, 0}}, Case{10, {102, 229, 0}}, Case{20, {127, 204, 0}}, Case{50, {204, 127, 0}},
                   Case{69, {252, 79, 0}}, Case{70, {255, 76, 0}}, Case{90, {255, 25, 0}}, Case{100, {255, 0, 0}}}) {
        seat->updateTimerColor(c.percent);
        EXPECT_EQ(ring->color(), c.colour) << c.percent;
    }
}

TEST(TurnTimer, ARingStartsPartWayFromTheSecondsAlreadyUsed) {
    Table t;
    Common::TURN_TIME = 30;
    Player* seat = t.seat(2);
    seat->startTurnAnimation({{"isRemoteUser", "true"}, {"timerVal", "10.750000"}});
    t.stage.frames(1);
    eng::ProgressTimer* ring = seatscreen::ring(seat);
    ASSERT_NE(ring, nullptr);
    // The used time is cut to whole seconds: 10.75 counts as 10, and 10 of 30 is 33.3 percent,
    // where 10.75 would give 35.8. The tolerance leaves room for the one frame that has run.
    EXPECT_NEAR(ring->percent(), 100.0f / 3, 0.2f);
    // A third of the way round adds 85 to red and takes 85 from green: 76 + 85 = 161 and 255 - 85
    // = 170.
    EXPECT_EQ(ring->color(), (eng::Color3{161, 170, 0}));

    // From 10 seconds used, 19.5 more make 29.5 of 30, about 98 percent, and the ring still shows.
    // The next 0.6 carries it past 30.
    t.stage.wait(19.5f);
    ASSERT_EQ(seatscreen::ring(seat), ring);
    EXPECT_GT(ring->percent(), 95);
    t.stage.wait(0.6f);
    EXPECT_EQ(seatscreen::ring(seat), nullptr) << "a full remote ring hides itself";
}

TEST(TurnTimer, AFreshRingStartsInTheStartColourUntilItsFirstUpdate) {
    Table t;
    Common::TURN_TIME = 30;
    Player* seat = t.seat(3);
    ASSERT_TRUE(seatscreen::dimmed(seat)) << "a new seat is dimmed";
    seat->startTurnAnimation(kRemoteTurn);
    EXPECT_FALSE(seatscreen::dimmed(seat)) << "the seat whose turn it is lights up";
    eng::ProgressTimer* ring = seatscreen::ring(seat);
    ASSERT_NE(ring, nullptr);
    // The start colour has blue in it and isn't on the sweep, whose blue is 0, so it tells a ring
    // not yet updated from one at 0 percent.
    EXPECT_EQ(ring->color(), (eng::Color3{0, 255, 132}));
    t.stage.wait(0.51f);
    EXPECT_EQ(ring->color(), (eng::Color3{79, 252, 0}));
}

TEST(TurnTimer, StartingARingStopsEveryOtherRingAtTheTable) {
    Table t;
    Player* first = t.seat(1);
    Player* second = t.seat(5);
    first->startTurnAnimation(kOwnTurn);
    t.stage.wait(2);
    eng::ProgressTimer* firstRing = seatscreen::ring(first);
    ASSERT_NE(firstRing, nullptr);
    second->startTurnAnimation(kRemoteTurn);
    // The progress is read right after the second ring starts and compared two seconds later.
    // Equal values show that nothing has moved the first ring since, which a hidden ring alone
    // wouldn't prove.
    float stoppedAt = firstRing->percent();
    t.stage.wait(2);
    EXPECT_EQ(seatscreen::ring(first), nullptr);
    EXPECT_FLOAT_EQ(firstRing->percent(), stoppedAt) << "its progress, and so its time-out, is gone";
    EXPECT_NE(seatscreen::ring(second), nullptr);
    EXPECT_FALSE(first->isScheduled("Player::updateProgress"));
}

TEST(TurnTimer, AnOwnRingVibratesOnceAtHalfTimeOnlyWithVibrationOn) {
    for (int vibration : {0, 1}) {
        Table t;
        VibrationLog phone;
        Common::TURN_TIME = 20;
        Common::setUserDefaultIntegerValue("po_vibration", vibration);
        Player* seat = t.seat(1);
        seat->startTurnAnimation(kOwnTurn);
        // Half of a 20-second turn is 10 seconds. The waits read the log at 9.9, 10.1 and 19.1,
        // which is before, just after, and late in the same turn.
        t.stage.wait(9.9f);
        EXPECT_TRUE(phone.vibrations.empty()) << vibration;
        t.stage.wait(0.2f);
        EXPECT_EQ(phone.vibrations.size(), vibration == 1 ? 1u : 0u) << vibration;
        EXPECT_FALSE(seat->isScheduled("Player::playVibrate")) << "it runs at most once a start";
        t.stage.wait(9);
        EXPECT_EQ(phone.vibrations.size(), vibration == 1 ? 1u : 0u) << vibration;
    }
}

TEST(TurnTimer, ARemoteRingOwesNoVibrationAndAnActionCancelsAnOwnOne) {
    Table t;
    VibrationLog phone;
    Common::TURN_TIME = 20;
    Common::setUserDefaultIntegerValue("po_vibration", 1);
    Player* seat = t.seat(1);
    seat->startTurnAnimation(kRemoteTurn);
    EXPECT_FALSE(seat->isScheduled("Player::playVibrate"));
    t.stage.wait(10.2f);
    EXPECT_TRUE(phone.vibrations.empty()) << "nobody's phone shakes for another's turn";

    seat->startTurnAnimation(kOwnTurn);
    seat->stopTurnAnimation();
    EXPECT_TRUE(seat->isScheduled("Player::playVibrate")) << "a stop alone leaves the vibration due";
    // An action by the player has to make this call as well as the stop, or the phone would still
    // shake at half time for a turn already answered.
    seat->unscheduleVibrate();
    EXPECT_FALSE(seat->isScheduled("Player::playVibrate"));
}

TEST(TurnTimer, ASnapshotRestartAtOrPastTheTurnTimeEndsAtOnce) {
    Table t;
    Common::TURN_TIME = 30;
    Player* seat = t.seat(4);
    seat->updateTimer(31.5f, true);
    t.stage.frames(3);
    EXPECT_EQ(seatscreen::ring(seat), nullptr);
}

TEST(TurnTimer, TheSecondsUsedAreWholeSecondsWithinTheTurn) {
    Common::TURN_TIME = 30;
    struct Case {
        const char* timerVal;
        std::optional<float> used;
    };
    // The value is cut to whole seconds and held at TURN_TIME, so 45 gives 30. Text that is no
    // number, a negative one, or twenty digits, more than a 64-bit integer holds, gives no value
    // instead of zero.
    for (Case c : {Case{"10.750000", 10.0f}, Case{"0", 0.0f}, Case{"30", 30.0f}, Case{"45", 30.0f},
                   Case{"99999999999999999999", std::nullopt}, Case{"-3", std::nullopt},
                   Case{"NOT_FOUND", std::nullopt}, Case{"", std::nullopt}})
        EXPECT_EQ(Player::turnSecondsUsed({{"timerVal", c.timerVal}}), c.used) << c.timerVal;
    EXPECT_EQ(Player::turnSecondsUsed({}), std::nullopt);
}

TEST(TurnTimer, ARestoredOwnTurnKeepsTheSnapshotsCallAndCheck) {
    // Only the call amount and the check flag are carried over from the snapshot; userList is
    // dropped. A key the snapshot lacks is left out of the record, as the second case shows with
    // its two entries.
    EXPECT_EQ(
        Player::restoredTurnRecord(12.5f, false,
                                   {{"callAmount", "400"}, {"isShowCheckBtn", "true"}, {"userList", "[]"}}),
        (HostEventRecord{
            {"isRemoteUser", "false"}, {"timerVal", "12.500000"}, {"callAmount", "400"}, {"isShowCheckBtn", "true"}}));
    EXPECT_EQ(Player::restoredTurnRecord(3, true, {}),
              (HostEventRecord{{"isRemoteUser", "true"}, {"timerVal", "3.000000"}}));
}

TEST(TurnTimer, ARingWithoutATableStopsOnlyItself) {
    Stage stage;
    // This seat belongs to no GamePlay, so its size and ring are set up by hand. Starting its turn
    // has to work without a table to ask for the other seats.
    auto* seat = eng::Node::make<Player>();
    seat->setContentSize(kSeatSize);
    seat->createTurnTimerRing();
    stage.scene()->addChild(seat);
    seat->startTurnAnimation({{"isRemoteUser", "true"}, {"timerVal", "NOT_FOUND"}});
    eng::ProgressTimer* ring = seatscreen::ring(seat);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->color(), (eng::Color3{0, 255, 132}));
}

}  // namespace
