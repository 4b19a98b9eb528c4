#include <filesystem>

#include "ServerFixture.h"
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
    EXPECT_EQ(sql.execAndGet("SELECT COUNT(DISTINCT user_id) FROM stats").getInt(), 45);
    EXPECT_EQ(sql.execAndGet("SELECT COUNT(*) FROM stats WHERE hands_won > hands_played").getInt(), 0);
    // Public ids are told apart without regard to case and can sit in comma lists.
    EXPECT_EQ(sql.execAndGet("SELECT COUNT(*) FROM users WHERE public_id LIKE '%,%'").getInt(), 0);
}

TEST(HousePlayersOnce, AreAddedOnlyAtTheFirstStart) {
    const auto folder = std::filesystem::temp_directory_path() / ("tavlin-house-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    ManualClock clock;
    SeededRandom random(5);
    { Backend first({.dataDir = folder}, clock, random); }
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
        Backend second({.dataDir = folder}, clock, random);
        ADD_FAILURE() << "two servers opened one data folder";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("--data-dir"), std::string::npos) << error.what();
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace srv::testing
