/*
 * Checks the ranking of players by the chips they hold, with hands won deciding between equals.
 * Each test first writes chips or statistics straight into the database and then asks for a board
 * as the viewer, so the expected order follows from the numbers it wrote. Direct SQL goes round
 * the ledger, which is fine for fixing a starting state but leaves no ledger lines.
 */
#include <string>

#include "ServerFixture.h"

namespace srv::testing {
namespace {

class LeaderBoard : public ServerTest {
protected:
    // The viewer signs up before any test body runs, so the updates on users that are not of the
    // house reach him. His own entry carries this login token.
    LeaderBoard() { viewer = guestToken(); }

    boost::json::array board(const char* purpose) {
        const auto reply = call({{"purpose", purpose}, {"user_token", viewer}});
        EXPECT_EQ(reply.at("status").as_int64(), 1) << purpose;
        return reply.at("result").as_array();
    }
    void setChips(const std::string& sql) { backend.database().sql().exec(sql); }
    std::int64_t count(const char* sql) { return backend.database().sql().execAndGet(sql).getInt64(); }

    std::string viewer;
};

TEST_F(LeaderBoard, TopTenRanksEveryPlayerByChipsHeldIncludingTables) {
    // With more than ten house players the board must be full, which the exact size below relies
    // on.
    ASSERT_GT(count("SELECT COUNT(*) FROM users WHERE kind = 'house'"), 10);
    // The viewer's wallet alone is small; chips on a table lift him to the top.
    setChips("UPDATE users SET chips = 1000 WHERE kind <> 'house'");
    // The wallet of 1000 and the 999999999 on the table make the 1000000999 expected below; either
    // part alone would give another figure.
    backend.database().sql().exec(
        "INSERT INTO table_chips (user_id, table_name, amount) SELECT id, 'T1', 999999999 FROM users "
        "WHERE kind <> 'house'");
    const auto top = board("getTopTenUsers");
    ASSERT_EQ(top.size(), 10u);
    EXPECT_EQ(text(top[0].as_object(), "user_token"), viewer);
    EXPECT_EQ(text(top[0].as_object(), "self_user"), "true");
    EXPECT_EQ(text(top[0].as_object(), "chips_amount"), "1000000999");
    // The largest possible value lets the first entry pass, and each later one is held against the
    // entry before it. Equal chips are allowed.
    std::int64_t previous = INT64_MAX;
    for (std::size_t i = 0; i < top.size(); ++i) {
        const auto& entry = top[i].as_object();
        EXPECT_EQ(text(entry, "rank"), std::to_string(i + 1));
        const std::int64_t chips = std::stoll(text(entry, "chips_amount"));
        EXPECT_LE(chips, previous);
        previous = chips;
        if (i > 0) {
            EXPECT_EQ(text(entry, "self_user"), "false");
            // Others are named by their public id, never by a login token.
            EXPECT_NE(text(entry, "user_token"), viewer);
            EXPECT_FALSE(text(entry, "name").empty());
        }
    }
}

TEST_F(LeaderBoard, HandsWonBreakATieOfChips) {
    setChips("UPDATE users SET chips = 5000");
    // Takes the house player with the highest id, since execAndGet reads the first row only. A tie
    // settled by ascending id would put him behind the other house players, so his first place
    // must come from the hands won.
    const std::string leader =
        std::string(backend.database()
                        .sql()
                        .execAndGet("SELECT public_id FROM users WHERE kind = 'house' ORDER BY id DESC")
                        .getString());
    backend.database().sql().exec(
        "UPDATE stats SET hands_won = 1000000 WHERE user_id = (SELECT id FROM users WHERE public_id = '" + leader +
        "')");
    const auto top = board("getTopTenUsers");
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(text(top[0].as_object(), "user_token"), leader);
}

TEST_F(LeaderBoard, TheBoardAlwaysHoldsTheCallerWithHisTrueRank) {
    // The poorest player of all still finds his own entry, last in the ranking.
    setChips("UPDATE users SET chips = 0 WHERE kind <> 'house'");
    // The extra chip puts every house player with a balance of zero or more strictly above the
    // viewer, so no tie can blur his last place.
    setChips("UPDATE users SET chips = chips + 1 WHERE kind = 'house'");
    // The last rank equals the number of users. With 45 house players and the viewer it is 46,
    // although the board has at most 30 entries: the rank is not the position on the board.
    const auto all = count("SELECT COUNT(*) FROM users");
    const auto entries = board("getLeaderBoard");
    ASSERT_FALSE(entries.empty());
    EXPECT_LE(entries.size(), 30u);
    int own = 0;
    for (const auto& row : entries) {
        if (text(row.as_object(), "self_user") == "true") {
            ++own;
            EXPECT_EQ(text(row.as_object(), "user_token"), viewer);
            EXPECT_EQ(text(row.as_object(), "rank"), std::to_string(all));
        }
    }
    // Exactly one entry, so the caller is neither missing nor added a second time.
    EXPECT_EQ(own, 1);
    EXPECT_EQ(text(entries.back().as_object(), "self_user"), "true");
}

TEST_F(LeaderBoard, RefusedWithoutASignedInPlayer) {
    for (const char* purpose : {"getLeaderBoard", "getTopTenUsers"}) {
        const auto reply = call({{"purpose", purpose}, {"user_token", "not-a-token"}});
        EXPECT_NE(reply.at("status").as_int64(), 1) << purpose;
    }
}

}  // namespace
}  // namespace srv::testing
