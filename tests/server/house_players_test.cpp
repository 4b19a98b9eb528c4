/*
 * Checks the players the server itself provides, the data folder it keeps them in, and the
 * comparison of two players' statistics. Tests on the fixture ask its backend through SQL or
 * through call(), while the plain tests build their own Backend on a folder under the temporary
 * directory. Those depend on the lifetime of each Backend: one that has ended leaves its data to
 * the next, one still alive keeps the folder to itself.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ServerFixture.h"
#include "server/StartError.h"
#include "server/store/Schema.h"

namespace srv::testing {
namespace {

class HousePlayers : public ServerTest {};

TEST_F(HousePlayers, AreSeededWithPortraitsPlacesAndStatistics) {
    auto& sql = backend.database().sql();
    EXPECT_EQ(sql.execAndGet("SELECT COUNT(*) FROM users WHERE kind = 'house'").getInt(), 45);
    EXPECT_EQ(sql.execAndGet("SELECT COUNT(*) FROM users WHERE kind = 'house' AND (name = '' OR picture NOT LIKE "
                             "'avatars/emoji-%.png' OR city = '' OR country = '' OR chips <= 0)")
                  .getInt(),
              0);
    // Distinct ids are counted, so a player with several rows in stats still counts once and all
    // 45 must have at least one.
    EXPECT_EQ(sql.execAndGet("SELECT COUNT(DISTINCT user_id) FROM stats").getInt(), 45);
    EXPECT_EQ(sql.execAndGet("SELECT COUNT(*) FROM stats WHERE hands_won > hands_played").getInt(), 0);
    // Public ids are told apart without regard to case and can sit in comma lists.
    EXPECT_EQ(sql.execAndGet("SELECT COUNT(*) FROM users WHERE public_id LIKE '%,%'").getInt(), 0);
}

TEST(HousePlayersOnce, AreAddedOnlyAtTheFirstStart) {
    // The process id keeps test processes that run side by side out of each other's folders; the
    // removal below clears what an earlier process with the same id may have left.
    const auto folder = std::filesystem::temp_directory_path() / ("tavlin-house-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    ManualClock clock;
    SeededRandom random(5);
    { Backend first({.dataDir = folder}, clock, random); }
    // The first backend lived in a block of its own, so it is destroyed before this one opens the
    // same folder. Seeding again here would give 90 house players instead of 45.
    Backend second({.dataDir = folder}, clock, random);
    EXPECT_EQ(second.database().sql().execAndGet("SELECT COUNT(*) FROM users WHERE kind = 'house'").getInt(), 45);
    EXPECT_EQ(second.database().schemaVersion(), static_cast<int>(schemaMigrations().size()));
    std::filesystem::remove_all(folder);
}

TEST(DataFolder, ASecondServerIsTurnedAway) {
    const auto folder = std::filesystem::temp_directory_path() / ("tavlin-lock-" + std::to_string(::getpid()));
    ManualClock clock;
    SeededRandom random(5);
    Backend first({.dataDir = folder}, clock, random);
    try {
        // The first backend is still alive here, and that alone makes this constructor throw.
        // ADD_FAILURE only records a failure and throws nothing, so the handler below sees only
        // the server's own error.
        Backend second({.dataDir = folder}, clock, random);
        ADD_FAILURE() << "two servers opened one data folder";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("--data-dir"), std::string::npos) << error.what();
    }
    std::filesystem::remove_all(folder);
}

TEST(DataFolder, ADamagedDatabaseSaysWhatToDo) {
    const auto folder = std::filesystem::temp_directory_path() / ("tavlin-damaged-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // whole text is on disk before the backend opens the file.
    std::ofstream(folder / "server.sqlite") << "not a database at all, but long enough to be read as one........";
    ManualClock clock;
    SeededRandom random(5);
    try {
        Backend server({.dataDir = folder}, clock, random);
        ADD_FAILURE() << "a damaged database opened";
    } catch (const StartError& error) {
        EXPECT_NE(std::string(error.what()).find("--data-dir"), std::string::npos) << error.what();
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace srv::testing

namespace srv::testing {
namespace {

class Statistics : public ServerTest {};

TEST_F(Statistics, AHousePlayerComparesWithANewcomer) {
    const std::string token = guestToken();
    // The first entry of the online list stands for the house player. Its id is copied into a
    // string because the reply it comes from is gone after this statement.
    const std::string houseId = std::string(call({{"purpose", "getUsersList"},
                                                  {"user_token", token},
                                                  {"list_type", "online_list"},
                                                  {"page_index", "1"},
                                                  {"per_page_items", "9"}})
                                                .at("result")
                                                .as_array()[0]
                                                .at("user_token")
                                                .as_string());
    const auto reply = call({{"purpose", "getUserStats"},
                             {"class_name", "Accounts\\User"},
                             {"user_token", token},
                             {"request_user_token", houseId}});
    ASSERT_EQ(reply.at("status").as_int64(), 1);
    // Both references point into reply, which has to stay alive as long as they are used.
    const auto& mine = reply.at("result").at("mainuser").as_object();
    const auto& theirs = reply.at("result").at("otheruser").as_object();
    // Numbers travel as strings too, hence the stoll calls below.
    for (const auto& member : theirs) EXPECT_TRUE(member.value().is_string()) << member.key();
    EXPECT_EQ(mine.at("poker_game_played"), "0");
    // A newcomer still has the member, with an empty value, as he has no best hand yet.
    EXPECT_EQ(mine.at("teenpatti_best_strength"), "");
    EXPECT_GT(std::stoll(text(theirs, "poker_game_played")), 0);
    EXPECT_LE(std::stoll(text(theirs, "poker_game_won")), std::stoll(text(theirs, "poker_game_played")));
    EXPECT_EQ(std::count(theirs.at("poker_best_strength").as_string().begin(),
                         theirs.at("poker_best_strength").as_string().end(), ','),
              4);  // five cards
    EXPECT_EQ(std::count(theirs.at("teenpatti_best_strength").as_string().begin(),
                         theirs.at("teenpatti_best_strength").as_string().end(), ','),
              2);  // three cards
    // In self mode both columns are the asker.
    const auto self = call({{"purpose", "getUserStats"}, {"user_token", token}, {"request_user_token", token}});
    EXPECT_EQ(self.at("result").at("mainuser"), self.at("result").at("otheruser"));
}

}  // namespace
}  // namespace srv::testing
