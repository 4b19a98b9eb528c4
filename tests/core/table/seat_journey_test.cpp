/*
 * Plays the own seat's life at a running table from the server's events to the commands sent back.
 * SeatedTable seats the user on chair 3, ownTurn hands him the turn, and waiting past TURN_TIME
 * lets the turn run out. The tests then follow the count of missed turns, the standUp command, the
 * action bar and an overlay that slides away during a turn. Events enter through AndroidToCpp and
 * answers are read from host.sent, so the path between them runs as a whole.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/app/bridge/AndroidToCpp.h"
#include "core/common/Common.h"
#include "core/net/ApiFunctions.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "engine/scene/Director.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/core/table/TableTheme.h"
#include "tests/support/Stage.h"

namespace {

/// A joined nine-chair table with the theme art in place; the own player takes chair 3 by the server's event.
struct SeatedTable {
    Stage stage;
    RecordingHost host;
    GamePlay* table = nullptr;

    // The art, the user details and the Common values are set before createScene, so the table is
    // built with nine chairs and a ten-second turn. The sit event comes once the scene has run two
    // frames; isRemoteUser "false" is what makes chair 3 the own seat.
    SeatedTable() {
        copyTableThemeArt();
        ApiFunctions::saveUserDetails(R"({"user_token":"tok","name":"Asha"})");
        Common::gameType = 1;
        Common::roomChairCount = 9;
        Common::TURN_TIME = 10;
        table = GamePlay::createScene();
        eng::Director::get().replaceScene(table);
        stage.frames(2);
        AndroidToCpp::playerSitCallBack({{"chairId", "3"},
                                         {"isRemoteUser", "false"},
                                         {"userMoney", "5000"},
                                         {"userDisplayName", "Asha"},
                                         {"userPublicToken", "own"}});
        stage.frames(2);
    }

    /// The server names the own seat; checking is free in the first of them.
    void ownTurn(bool checkIsFree) {
        // The amount and the check flag change together: a free check goes with 0 to call,
        // otherwise 100 is due. That choice decides whether a time-out sends CHECK or FOLD.
        AndroidToCpp::playerTurnChangeCallBack({{"turn_chairId", "3"},
                                                {"isRemoteUser", "false"},
                                                {"userList", "own"},
                                                {"callAmount", checkIsFree ? "0" : "100"},
                                                {"isShowCheckBtn", checkIsFree ? "true" : "false"},
                                                {"prevTurnType", "FIRST_MOVE"},
                                                {"prevTurnChairId", "0"}});
        stage.frames(1);
    }

    // Counts over the whole run of the test, so a second turn brings the expected number to 2, not
    // back to 1.
    [[nodiscard]] int count(const std::string& funcName) const {
        int n = 0;
        for (const auto& record : host.sent)
            if (auto it = record.find("funcName"); it != record.end() && it->second == funcName) ++n;
        return n;
    }

    // Looks among the chairs the table holds as empty, so a taken chair gives false.
    [[nodiscard]] bool chairOffered(int chairId) const {
        for (const auto& chair : table->seats().emptyChairs())
            if (chair->chairId() == chairId) return true;
        return false;
    }
};

TEST(SeatJourney, TwoTurnsLeftToRunOutActForTheUserAndStandHimUp) {
    SeatedTable t;
    ASSERT_TRUE(t.table->seats().ownPlayer());
    ASSERT_FALSE(t.chairOffered(3));

    t.ownTurn(true);
    // With a turn of 10 seconds this waits 10.5, enough for the timer to end but not for a second
    // one.
    t.stage.wait(Common::TURN_TIME + 0.5f);
    ASSERT_EQ(t.count("turnComplete"), 1);
    EXPECT_EQ(t.host.last("turnComplete")->at("turnAction"), "CHECK");
    EXPECT_EQ(t.count("standUp"), 0);
    ASSERT_TRUE(t.table->seats().ownPlayer()) << "one time-out keeps the seat";

    // The second miss in a row does two things: it sends FOLD, as 100 is due, and then gives up
    // the seat.
    t.ownTurn(false);
    t.stage.wait(Common::TURN_TIME + 0.5f);
    ASSERT_EQ(t.count("turnComplete"), 2);
    EXPECT_EQ(t.host.last("turnComplete")->at("turnAction"), "FOLD");
    EXPECT_EQ(t.count("standUp"), 1);
    EXPECT_EQ(*t.host.last("standUp"), (HostCommand{{"funcName", "standUp"}}));
    // The command goes out at once, but the seat leaves with an animation, so the table is read
    // only after it has had time to end.
    t.stage.wait(0.5f);
    EXPECT_FALSE(t.table->seats().ownPlayer());
    EXPECT_TRUE(t.table->seats().seatedPlayers().empty());
    EXPECT_TRUE(t.chairOffered(3)) << "the sit-down chairs return";
    // Standing up also clears the misses, so the next sitting starts from none.
    EXPECT_EQ(t.table->seats().missedTurns(), 0);
}

TEST(SeatJourney, AnActionBetweenTwoTimeOutsKeepsTheSeat) {
    SeatedTable t;
    t.ownTurn(true);
    t.stage.wait(Common::TURN_TIME + 0.5f);
    t.ownTurn(false);
    t.stage.wait(1);
    ASSERT_TRUE(t.table->felt().actionBar());
    // Action 306 is sent as CALL. Acting by hand sets the misses back from 1 to 0, so the time-out
    // below counts as the first again.
    t.table->felt().actionBar()->callPlayerTurnCompleteMethod(306, true);
    EXPECT_EQ(t.host.last("turnComplete")->at("turnAction"), "CALL");
    EXPECT_EQ(t.table->seats().missedTurns(), 0);
    t.ownTurn(false);
    t.stage.wait(Common::TURN_TIME + 0.5f);
    EXPECT_EQ(t.count("standUp"), 0);
    EXPECT_TRUE(t.table->seats().ownPlayer());
    EXPECT_EQ(t.table->seats().missedTurns(), 1);
}

TEST(SeatJourney, StandingUpBlanksTheBarUntilAHandsEndShowsTheWaitAgain) {
    SeatedTable t;
    ASSERT_TRUE(t.table->felt().actionBar());
    // The user sits but holds no cards, which is the state in which the reset bar shows the wait
    // text.
    t.table->felt().actionBar()->resetButtons();
    EXPECT_TRUE(sceneShows(GamePlayButtonsLayer::kWaitText)) << "a seat not yet dealt in waits for the next deal";
    t.table->seats().standOwnPlayerUp();
    t.stage.wait(0.5f);
    ASSERT_FALSE(t.table->seats().ownPlayer());
    EXPECT_FALSE(sceneShows(GamePlayButtonsLayer::kWaitText)) << "standing up leaves the bar blank";
    t.table->felt().actionBar()->resetButtons();
    EXPECT_TRUE(sceneShows(GamePlayButtonsLayer::kWaitText)) << "a hand's end shows the wait to a watcher too";
}

TEST(SeatJourney, LeavingTheSeatMidTurnBringsBackTheOverlaySlidAway) {
    SeatedTable t;
    auto* history = eng::Node::create();
    // The overlay is a bare node: its name alone lets the table find it. It has a size so that its
    // position can be judged against the top of the screen.
    history->setContentSize({800, 600});
    t.table->addChild(history, 100, "HAND_HISTORY_LAYER");
    const float top = eng::Director::get().visibleSize().height;
    t.ownTurn(true);
    t.stage.wait(1);
    ASSERT_EQ(t.table->slidOutOverlay(), "HAND_HISTORY_LAYER");
    EXPECT_GT(history->position().y, top) << "the own turn slides it out of view";
    // Leaves while the turn timer still has about nine seconds to run.
    t.table->seats().standOwnPlayerUp();
    EXPECT_EQ(t.count("standUp"), 1);
    t.stage.wait(1);
    EXPECT_LT(history->position().y, top) << "leaving the seat brings it back";
    // Waits a full turn longer, so a timer left running by the seat would have sent its
    // turnComplete by now.
    t.stage.wait(Common::TURN_TIME + 0.5f);
    EXPECT_EQ(t.count("turnComplete"), 0) << "a seat that was left never times out";
}

}  // namespace
