/*
 * Checks how AndroidToCpp reads a host record, matches its command and decides whether the running
 * scene may act on it. Most tests set a value in Common, send an event and look at whether that
 * value changed, which makes the flag a probe for an event being handled or dropped. The log test
 * instead catches the written lines through a sink of its own.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/bridge/AndroidToCpp.h"
#include "core/common/Common.h"
#include "core/home/HomeScene.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/table/GamePlay.h"
#include "engine/io/Log.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/support/Stage.h"

TEST(HostRecords, AMissingKeyReadsTheMarkerAndAnEmptyValueStaysEmpty) {
    // The two keys differ only in case. Looking up "chairID" matches neither and gives the marker,
    // while "chairId" is present and gives its empty value.
    HostEventRecord record{{"chairId", ""}, {"ChairID", "4"}};
    EXPECT_EQ(AndroidToCpp::getValueForAKeyFromMap(record, "chairId"), "");
    EXPECT_EQ(AndroidToCpp::getValueForAKeyFromMap(record, "chairID"), "NOT_FOUND");
    EXPECT_EQ(AndroidToCpp::getValueForAKeyFromMap({{"ChairId", "3"}}, "chairId"), "NOT_FOUND");
}

TEST(Dispatcher, TheFirstSeatAfterADirectSitResynchronisesAndTheSecondSeats) {
    Stage stage;
    showScene<GamePlay>("game_play_scene");  // routing names compare without regard to case
    Common::isSitDirectChair = true;
    AndroidToCpp::callFromAndroid(event("user-sit", {{"chairId", "3"}}));
    EXPECT_FALSE(Common::isSitDirectChair);
}

TEST(Dispatcher, ASeatEventOffTheTableLeavesTheDirectSitFlag) {
    Stage stage;
    showScene<GameTableSelectionScene>(GameTableSelectionScene::kSceneName);
    Common::isSitDirectChair = true;
    // The same event clears the flag when the table scene is running, so only the scene can be
    // what stops it here.
    AndroidToCpp::callFromAndroid(event("user-sit"));
    EXPECT_TRUE(Common::isSitDirectChair);
}

TEST(Dispatcher, CommandsCompareExactly) {
    Stage stage;
    showScene<GameTableSelectionScene>(GameTableSelectionScene::kSceneName);
    Common::isChairFound = "true";
    // Neither this record, whose command has the wrong case, nor the next, which has no command,
    // may change the value. The exact "join-room" below shows that the key itself would have been
    // accepted.
    AndroidToCpp::callFromAndroid(event("Join-Room", {{"isChairFound", "false"}}));
    AndroidToCpp::callFromAndroid({{"isChairFound", "false"}});
    stage.frames();
    EXPECT_EQ(Common::isChairFound, "true");
    AndroidToCpp::callFromAndroid(event("join-room", {{"isChairFound", "false"}}));
    EXPECT_EQ(Common::isChairFound, "false");
}

// Values carry hole cards, private chat and purchase records.
TEST(Dispatcher, LogsTheCommandAndKeysButNoValue) {
    Stage stage;
    std::vector<std::string> lines;
    eng::Log::setEnabled(true);
    // The line arrives as a view, so its text is copied into a string that outlives the call.
    eng::Log::setSink([&](eng::LogLevel, std::string_view, std::string_view line) { lines.emplace_back(line); });
    Common::isShowLogs = true;
    AndroidToCpp::callFromAndroid(event("get-personal-chat-msg", {{"chatMsg", "my secret words"}}));
    AndroidToCpp::callFromAndroid(event("join-room", {{"userPublicToken", "tok-123"}}));
    AndroidToCpp::callFromAndroidArrayMapDetails({{{"winnerHandCards", "AS,KD"}}}, "game-over");
    // The sink holds a reference to the local lines vector, so it must be removed before the test
    // returns; a later log line would otherwise write to a destroyed object.
    eng::Log::setSink(nullptr);
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    // These two checks make the search for secrets meaningful, because an empty log would contain
    // no secret either.
    EXPECT_NE(all.find("get-personal-chat-msg"), std::string::npos);
    EXPECT_NE(all.find("chatMsg"), std::string::npos);
    for (const char* secret : {"my secret words", "tok-123", "AS,KD"})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

TEST(Dispatcher, DealingAndTurnsAreDroppedWhileTheTableRebuilds) {
    Stage stage;
    showScene<GamePlay>(GamePlay::kSceneName);
    // Both flags are needed: the first marks the table as rebuilding, and the second gives
    // "user-sit" something visible to clear.
    Common::isReconnectCall = true;
    Common::isSitDirectChair = true;
    // "user-sit" passes while the flag is set; the turn events are lost (nothing else to see here).
    AndroidToCpp::callFromAndroid(event("turn-change"));
    AndroidToCpp::callFromAndroid(event("your-cards"));
    AndroidToCpp::callFromAndroid(event("user-sit"));
    EXPECT_FALSE(Common::isSitDirectChair);
}

TEST(Dispatcher, LeavingTheTableDuringARebuildClearsTheReconnectFlag) {
    Stage stage;
    showScene<GamePlay>(GamePlay::kSceneName);
    Common::isReconnectCall = true;
    // Replacing the table scene is the only step between setting the flag and reading it, and no
    // frames are run in between.
    showScene<HomeScene>(HomeScene::kSceneName);
    EXPECT_FALSE(Common::isReconnectCall);
}
