/*
 * Plays recorded hands on a HoldemTable and checks both the stacks they end with and the events a
 * watching client receives. readRecordedHand turns the text into a hand, dealRecorded puts it on
 * the table with house players from the database, and the test then lets time pass until
 * recordedHandsDone. The watcher joins before the deal, so the events of the whole hand reach it.
 * The last test looks at the reader alone and needs no table.
 */
#include <SQLiteCpp/Statement.h>

#include "server/poker/Cards.h"
#include "server/poker/HoldemTable.h"
#include "tests/server/TableHosts.h"

namespace srv::testing {
namespace {

using poker::HoldemTable;

// Chair 1 goes all in on the river; chair 2 calls all in as the hand's last move and wins both stacks.
constexpr const char* kCallerWins =
    R"({"blinds":[50,100],"stacks":[10000,10000,10000],"actions":["d dh p1 7c2d","d dh p2 AhAd","d dh p3 9s4c",)"
    R"("p3 f","p1 cbr 300","p2 cc","d db Kh8s3d","p1 cc","p2 cc","d db 5c","p1 cc","p2 cc","d db Jd",)"
    R"("p1 cbr 9700","p2 cc"],"final_stacks":[0,20000,10000]})";

class RecordedTableTest : public TableHostsTest {
protected:
    // The factory given here builds a HoldemTable, which is what the cast relies on; a table of
    // another type would throw std::bad_cast.
    HoldemTable& openTable() {
        RoomInfo room{"POKER", "recorded", "POKER_recorded_1", 9, {1, 1'000'000'000}, 100, false};
        return dynamic_cast<HoldemTable&>(backend.tables().openTable(room, [](RoomInfo info, TableServices services) {
            return std::make_unique<HoldemTable>(std::move(info), services);
        }));
    }
    // Sorting by id makes the pick repeatable. The result is shorter than count when the database
    // holds fewer house players.
    std::vector<UserId> housePlayers(std::size_t count) {
        std::vector<UserId> players;
        SQLite::Statement query(backend.database().sql(), "SELECT id FROM users WHERE kind = 'house' ORDER BY id");
        while (players.size() < count && query.executeStep()) players.push_back(query.getColumn(0).getInt64());
        return players;
    }
};

// Both players put in 300 before the flop and 9700 on the river, so the pot is 600 + 19400 =
// 20000, and chair 2 goes from 0 before the payout to 20000 after it.
TEST_F(RecordedTableTest, ARecordedHandEndsWithItsStacksAndTheLastMoveTellsTheStackBeforeThePayout) {
    Host& watcher = connect();
    HoldemTable& table = openTable();
    send(watcher, {{"funcName", "joinRoom"}, {"roomName", table.name()}});
    const auto hand = poker::readRecordedHand(kCallerWins);
    ASSERT_TRUE(hand);
    const std::vector<UserId> players = housePlayers(3);
    ASSERT_EQ(players.size(), 3U);
    table.dealRecorded(*hand, players);
    // At most 600 steps of 100 ms, 60 seconds in all, so a hand that never finishes fails the next
    // check instead of looping for ever.
    for (int i = 0; i < 600 && !table.recordedHandsDone(); ++i) pass(100ms);
    ASSERT_TRUE(table.recordedHandsDone());
    for (int chair = 1; chair <= 3; ++chair)
        EXPECT_EQ(table.seats().atChair(chair)->stack, hand->finalStacks[std::size_t(chair - 1)]) << chair;

    std::optional<Record> last;
    for (const Event& event : watcher.events) {
        const auto* record = std::get_if<Record>(&event);
        // Later matches replace earlier ones, which leaves the record of the hand's final move.
        if (record && record->contains("isLastUser")) last = *record;
    }
    ASSERT_TRUE(last);
    EXPECT_EQ(last->at("prevTurnChairId"), "2");
    // The client adds the winnings itself: the stack told here must not hold them yet.
    EXPECT_EQ(last->at("prevUserMoneyBalance"), "0");
}

// Everyone folds to a big blind all in for 20: he wins 20 of the small blind's 50, and 30 go back.
constexpr const char* kShortBigBlind =
    R"({"blinds":[50,100],"stacks":[1000,20,1000],"actions":["d dh p1 7c2h","d dh p2 AsAd","d dh p3 KsKd",)"
    R"("p3 f","p1 f"],"final_stacks":[980,40,1000]})";

// Chair 1 posts 50 and stands at 950, gets 30 back and ends at 980. Chair 2 ends with his own 20
// plus the 20 that matched it, 40.
TEST_F(RecordedTableTest, ChipsNobodyMatchedGoBackToTheFolderAsAStackChangeNotAsAWin) {
    Host& watcher = connect();
    HoldemTable& table = openTable();
    send(watcher, {{"funcName", "joinRoom"}, {"roomName", table.name()}});
    const auto hand = poker::readRecordedHand(kShortBigBlind);
    ASSERT_TRUE(hand);
    table.dealRecorded(*hand, housePlayers(3));
    for (int i = 0; i < 600 && !table.recordedHandsDone(); ++i) pass(100ms);
    ASSERT_TRUE(table.recordedHandsDone());
    for (int chair = 1; chair <= 3; ++chair)
        EXPECT_EQ(table.seats().atChair(chair)->stack, hand->finalStacks[std::size_t(chair - 1)]) << chair;

    std::map<std::string, std::int64_t> won;
    std::optional<Record> folded, back;
    for (const Event& event : watcher.events) {
        if (const auto* list = std::get_if<RecordList>(&event)) {
            for (const Record& entry : list->records)
                won[entry.at("winnerChairID")] += std::stoll(entry.at("winningAmount"));
        }
        const auto* record = std::get_if<Record>(&event);
        if (!record || !record->contains("cmd")) continue;
        if (record->contains("isLastUser")) folded = *record;
        // Balance changes that come before the first winners list are passed over, so this keeps
        // the last one that follows it.
        if (record->at("cmd") == "play-update-balance-animation" && !won.empty()) back = *record;
    }
    EXPECT_EQ(won, (std::map<std::string, std::int64_t>{{"1", 0}, {"2", 40}, {"3", 0}}));
    ASSERT_TRUE(folded);
    EXPECT_EQ(folded->at("prevTurnChairId"), "1");
    EXPECT_EQ(folded->at("prevUserMoneyBalance"), "950");  // before the 30 come back
    ASSERT_TRUE(back);
    EXPECT_EQ(back->at("chairId"), "1");
    EXPECT_EQ(back->at("oldTableAmount"), "950");
    EXPECT_EQ(back->at("newTableAmount"), "980");
}

TEST(RecordedHand, ReadsTheMovesAndRefusesWhatItCannotRead) {
    const auto hand = poker::readRecordedHand(kCallerWins);
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->button(), 3);
    // Six of the fifteen actions deal cards, which leaves nine moves. The first is the fold of p3,
    // so index 1 is the raise to 300.
    ASSERT_EQ(hand->moves.size(), 9U);
    EXPECT_EQ(hand->moves[1].kind, poker::RecordedMove::Kind::RaiseTo);
    EXPECT_EQ(hand->moves[1].raiseTo, 300);
    EXPECT_EQ(hand->deal.hole.at(2)[0], *poker::parseShortCard("Ah"));
    EXPECT_EQ(hand->deal.board[4], *poker::parseShortCard("Jd"));
    // Among these are a player who has no stack, an unknown verb and a single final stack for two
    // players. The reader must refuse and also say why.
    for (const char* bad : {"", "{}", R"({"blinds":[50,100],"stacks":[1,2],"actions":["p9 f"],"final_stacks":[1,2]})",
                            R"({"blinds":[50,100],"stacks":[1,2],"actions":["p1 dance"],"final_stacks":[1,2]})",
                            R"({"blinds":[50,100],"stacks":[1,2],"actions":[],"final_stacks":[1]})"}) {
        std::string why;
        EXPECT_FALSE(poker::readRecordedHand(bad, &why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}

}  // namespace
}  // namespace srv::testing
