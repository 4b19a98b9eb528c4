/*
 * Checks the ways into and out of a table: joining a room, taking a chair directly, following
 * another user and being disconnected. Events go through AndroidToCpp, which fills table values in
 * Common and the stored defaults and may change the scene or send a sit command to the host. Tests
 * preset those values first, so that they can tell a value written by the event from one that was
 * left alone.
 */
#include <gtest/gtest.h>

#include "core/app/AppUpdateScene.h"
#include "core/app/bridge/AndroidToCpp.h"
#include "core/common/Common.h"
#include "core/home/HomeScene.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/table/GamePlay.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/support/Stage.h"

namespace {

// The record is taken by value and filled with try_emplace, so a key passed by a test wins and
// only absent ones get these defaults.
HostEventRecord directChair(HostEventRecord keys) {
    keys.try_emplace("canSit", "true");
    keys.try_emplace("roomName", "Room 7");
    keys.try_emplace("roomMinAmount", "5000");
    return event("get-direct-chair", keys);
}

}  // namespace

TEST(JoinRoom, NoChairGoesBackToTheLobbyWhateverTheCase) {
    Stage stage;
    showScene<GamePlay>(GamePlay::kSceneName);
    AndroidToCpp::callFromAndroid(event("join-room", {{"isChairFound", "FALSE"}}));
    stage.frames();
    EXPECT_EQ(runningSceneName(), GameTableSelectionScene::kSceneName);
    // The comparison ignores case, but the text is stored just as it came.
    EXPECT_EQ(Common::isChairFound, "FALSE");
}

TEST(JoinRoom, ADirectSitTakesTheChosenChairAndKeepsTheFlag) {
    Stage stage;
    RecordingHost host;
    showScene<GamePlay>(GamePlay::kSceneName);
    Common::isSitDirectChair = true;
    Common::zoneName = "250";
    Common::roomName = "Room 7";
    // The chair comes from this stored value and not from the event, so the sit command must carry
    // "6" as text.
    Common::rooChiarId = 6;
    AndroidToCpp::callFromAndroid(event("join-room", {{"isChairFound", "true"}}));
    const HostCommand* sit = host.last("playerSitOnTable");
    // The pointer must be checked before it is dereferenced below, as no sit command may have been
    // sent.
    ASSERT_TRUE(sit);
    EXPECT_EQ(
        *sit,
        (HostCommand{{"funcName", "playerSitOnTable"}, {"zoneName", "250"}, {"roomName", "Room 7"}, {"chairId", "6"}}));
    EXPECT_TRUE(Common::isSitDirectChair);
}

TEST(JoinRoom, WithoutTheKeyOffTheTableNothingChanges) {
    Stage stage;
    RecordingHost host;
    showScene<HomeScene>(HomeScene::kSceneName);
    Common::isChairFound = "true";
    Common::isSitDirectChair = true;
    // With the key missing, the old "true" must stay and not be replaced by the not-found marker.
    // The direct-sit flag is set as well, so an empty sent list shows that no sit command goes out
    // away from the table.
    AndroidToCpp::callFromAndroid(event("join-room"));
    stage.frames();
    EXPECT_EQ(Common::isChairFound, "true");
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(runningSceneName(), HomeScene::kSceneName);
}

TEST(DirectChair, FillsTheTableValuesForEachGame) {
    struct Case {
        const char* gameType;
        const char* zone;
        int game;
        bool pro;
        const char* storedVariant;
    };
    // The part of the zone before '_' decides the professional setting: "Pro_hukum" gives true and
    // "500_teenpatti" gives false. Both Teen Patti types select game 2 and store their variant,
    // while POKER selects game 1 and leaves the stored variant as "before".
    const Case cases[] = {
        {"TP_HUKUM", "Pro_hukum", 2, true, "TP_HUKUM"},
        {"TP_CLASSIC", "500_teenpatti", 2, false, "TP_CLASSIC"},
        {"POKER", "Pro", 1, true, "before"},
        {"CHESS", "Pro", 1, true, "before"},  // an unknown game keeps what was selected
    };
    for (const Case& c : cases) {
        // Each case gets a fresh Stage and the same presets, so nothing carries over from the case
        // before.
        Stage stage;
        showScene<HomeScene>(HomeScene::kSceneName);
        Common::gameType = 1;
        Common::isProTable = true;
        Common::setUserDefaultStringValue("GAME_TYPE", "before");
        AndroidToCpp::callFromAndroid(directChair({{"gameType", c.gameType}, {"zoneName", c.zone}, {"chairID", "4"}}));
        stage.frames();
        EXPECT_EQ(Common::gameType, c.game) << c.gameType;
        EXPECT_EQ(Common::isProTable, c.pro) << c.gameType;
        EXPECT_EQ(Common::getUserDefaultStringValue("GAME_TYPE", ""), c.storedVariant) << c.gameType;
        EXPECT_EQ(Common::zoneName, c.zone);
        EXPECT_EQ(Common::getUserDefaultStringValue("currentZoneName", ""), c.zone);
        EXPECT_EQ(Common::roomName, "Room 7");
        EXPECT_EQ(Common::roomMinAmt, "5000");
        EXPECT_EQ(Common::rooChiarId, 4);
        EXPECT_EQ(runningSceneName(), GamePlay::kSceneName);
    }
}

TEST(DirectChair, MissingCountsGiveNineChairsAndChairZero) {
    Stage stage;
    // The presets are neither 9 nor 0, so both expected values must have been written by the
    // event.
    Common::roomChairCount = 5;
    Common::rooChiarId = 3;
    AndroidToCpp::callFromAndroid(directChair({{"gameType", "POKER"}, {"zoneName", "250"}}));
    EXPECT_EQ(Common::roomChairCount, 9);
    EXPECT_EQ(Common::rooChiarId, 0);
    // A key that is present but has no leading digits is not a missing key: "x5" reads as a count
    // of 0, whereas no key at all gives 9.
    AndroidToCpp::callFromAndroid(directChair({{"chairCount", "x5"}, {"chairID", "2"}}));
    EXPECT_EQ(Common::roomChairCount, 0);
    EXPECT_EQ(Common::rooChiarId, 2);
}

TEST(DirectChair, ACountOrChairNoRoomHasReadsAsAMissingKey) {
    Stage stage;
    // 99999999999 and 2^32 + 6, cut to an int, would be a count of 1215752191 and chair 6.
    AndroidToCpp::callFromAndroid(
        directChair({{"gameType", "POKER"}, {"chairCount", "99999999999"}, {"chairID", "4294967302"}}));
    EXPECT_EQ(Common::roomChairCount, 9);
    EXPECT_EQ(Common::rooChiarId, 0);
    // Negative values are refused in the same way, so the count falls back to 9 and the chair to 0
    // here too.
    AndroidToCpp::callFromAndroid(directChair({{"chairCount", "-5"}, {"chairID", "-3"}}));
    EXPECT_EQ(Common::roomChairCount, 9);
    EXPECT_EQ(Common::rooChiarId, 0);
}

// A later friend join must not sit on the chair of a refused play-now.
TEST(DirectChair, ARefusalClearsTheDirectSitFlag) {
    Stage stage;
    showScene<GameTableSelectionScene>(GameTableSelectionScene::kSceneName);
    Common::isSitDirectChair = true;
    AndroidToCpp::callFromAndroid(event("get-direct-chair", {{"canSit", "false"}, {"errorMessage", "No money"}}));
    stage.frames();
    EXPECT_FALSE(Common::isSitDirectChair);
    EXPECT_EQ(runningSceneName(), GameTableSelectionScene::kSceneName);
    // The error message from the event is not shown on this scene.
    EXPECT_FALSE(sceneShows("No money"));
}

TEST(UserZoneAndRoom, TheTeenPattiVariantComesFromTheZone) {
    struct Case {
        const char* zone;
        const char* stored;
    };
    // The end of the zone name picks the variant: "250_hukum" gives TP_HUKUM, and "teenpatti"
    // works without a prefix. "hukum_x" has the word in the wrong place, so the stored variant
    // stays "before".
    for (Case c : {Case{"250_hukum", "TP_HUKUM"}, Case{"teenpatti", "TP_CLASSIC"}, Case{"Pro_teenpatti", "TP_CLASSIC"},
                   Case{"hukum_x", "before"}}) {
        Stage stage;
        Common::setUserDefaultStringValue("GAME_TYPE", "before");
        Common::isProTable = true;
        Common::isSitDirectChair = false;
        Common::rooChiarId = 5;
        AndroidToCpp::callFromAndroid(event("get-user-zone-and-room", {{"isPlaying", "TRUE"},
                                                                       {"gameType", "TeenPatti"},
                                                                       {"zoneName", c.zone},
                                                                       {"roomName", "R"},
                                                                       {"chairCount", "5"}}));
        stage.frames();
        EXPECT_EQ(Common::getUserDefaultStringValue("GAME_TYPE", ""), c.stored) << c.zone;
        EXPECT_EQ(Common::gameType, 2);
        EXPECT_EQ(Common::roomChairCount, 5);
        // Unlike the direct chair event, this one leaves the professional setting alone: even for
        // "250_hukum" it stays true. The direct-sit flag and the chosen chair are untouched as
        // well.
        EXPECT_TRUE(Common::isProTable);
        EXPECT_FALSE(Common::isSitDirectChair);
        EXPECT_EQ(Common::rooChiarId, 5);
        EXPECT_EQ(runningSceneName(), GamePlay::kSceneName);
    }
}

TEST(UserZoneAndRoom, AUserWhoIsNotPlayingCannotBeJoined) {
    Stage stage;
    showScene<GamePlay>(GamePlay::kSceneName);
    // The record has neither zone nor room, so the refusal must be decided from isPlaying alone;
    // the user gets a message and stays at the table.
    AndroidToCpp::callFromAndroid(event("get-user-zone-and-room", {{"isPlaying", "false"}}));
    stage.frames();
    EXPECT_TRUE(sceneShows("Can't join this table"));
    EXPECT_EQ(runningSceneName(), GamePlay::kSceneName);
}

TEST(UserDisconnected, NeverLeavesTheUpdateGate) {
    Stage stage;
    showScene<AppUpdateScene>("force_update_scene");
    AndroidToCpp::callFromAndroid(event("user-disconnected"));
    // Frames run before the check because a scene change might not take effect within the event
    // call itself.
    stage.frames();
    EXPECT_EQ(runningSceneName(), "force_update_scene");
}
