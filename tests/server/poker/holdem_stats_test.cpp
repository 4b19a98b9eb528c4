/*
 * Scores twelve hands from the game-over lists sent to Alice and compares that score with the
 * figures the server reports for her. The loop alternates between letting table time pass and
 * working through the events that came in, answering her own turns on the way. Because count()
 * reads the lists a client gets, the expected numbers do not depend on how the server stores its
 * statistics.
 */
#include <algorithm>

#include "server/cards/Card.h"
#include "server/poker/HoldemTable.h"
#include "tests/server/TableHosts.h"

namespace srv::testing {
namespace {

/// Alice calls or checks every turn at a Hold'em table, so that hands reach the showdown.
class HoldemStats : public TableHostsTest {};

// won counts hands with a positive result, biggest is the largest sum from one hand, and bestText
// belongs to the hand that set bestType.
struct Tally {
    int played = 0, won = 0, bestType = 0;
    std::int64_t biggest = 0;
    std::string bestText;
};

/// What one hand's game-over list says of the player on chair.
void count(const std::vector<Record>& records, const std::string& chair, Tally& tally) {
    // Amounts are added up over the whole list before the hand is judged, so two records of 300
    // and 200 for the chair make one win of 500, not two wins.
    std::int64_t won = 0;
    bool seated = false;
    for (const Record& record : records) {
        if (record.at("winnerChairID") != chair) continue;
        seated = true;
        won += std::stoll(record.at("winningAmount"));
        // The comparison is strict: of several shown hands with the same type, the first one's
        // text is kept.
        if (record.at("showCards") == "true" && std::stoi(record.at("winnerHandType")) > tally.bestType) {
            tally.bestType = std::stoi(record.at("winnerHandType"));
            tally.bestText = record.at("winningHandText");
        }
    }
    // A list without the chair must not count as a hand played.
    if (!seated) return;
    ++tally.played;
    tally.won += won > 0 ? 1 : 0;
    tally.biggest = std::max(tally.biggest, won);
}

TEST_F(HoldemStats, TheStatisticsAreThoseOfTheHandsReallyPlayed) {
    Host& alice = connect();
    Host& bob = connect();
    auto& table = dynamic_cast<poker::HoldemTable&>(sitDown(alice, "POKER", "250", 20000));
    const std::string chair = std::to_string(table.seats().find(alice.user)->chair);
    Tally tally;
    std::size_t seen = 0;
    constexpr int kHands = 12;
    for (int step = 0; step < 8000 && tally.played < kHands; ++step) {
        pass(300ms);
        // Stops right after a hand's result, before the next hand can end.
        for (; seen < alice.events.size() && tally.played < kHands; ++seen) {
            // Copied, because the sends below can add events to the list being walked.
            const Event event = alice.events[seen];
            if (const auto* list = std::get_if<RecordList>(&event)) {
                if (!list->records.empty() && list->records.front().at("cmd") == "game-over")
                    count(list->records, chair, tally);
                continue;
            }
            const auto* record = std::get_if<Record>(&event);
            if (!record || record->at("cmd") != "turn-change" || !record->contains("turn_chairId")) continue;
            if (record->at("isRemoteUser") != "false" || record->contains("isLastUser")) continue;
            if (record->at("isShowCheckBtn") == "true") {
                send(alice, {{"funcName", "turnComplete"}, {"turnAction", "CHECK"}, {"turnAmount", "0"}});
            } else {
                send(alice,
                     {{"funcName", "turnComplete"}, {"turnAction", "CALL"}, {"turnAmount", record->at("callAmount")}});
            }
        }
    }
    ASSERT_EQ(tally.played, kHands);
    ASSERT_GT(tally.bestType, 0) << "no showdown reached";
    // Bob looks at Alice: she is the other column.
    const auto reply = call({{"purpose", "getUserStats"},
                             {"class_name", "Accounts\\User"},
                             {"user_token", bob.token},
                             {"request_user_token", alice.publicId}});
    ASSERT_EQ(reply.at("status").as_int64(), 1);
    const auto& stats = reply.at("result").at("otheruser").as_object();
    EXPECT_EQ(std::stoi(text(stats, "poker_game_played")), tally.played);
    EXPECT_EQ(std::stoi(text(stats, "poker_game_won")), tally.won);
    EXPECT_EQ(std::stoll(text(stats, "poker_biggest_win")), tally.biggest);
    EXPECT_EQ(std::stoi(text(stats, "poker_best_strength_val")), tally.bestType);
    EXPECT_EQ(text(stats, "poker_winning_hand_text"), tally.bestText);
    const std::string cards = text(stats, "poker_best_strength");
    // Four commas separate five card codes, so the stored best hand has to be a full five cards.
    EXPECT_EQ(std::count(cards.begin(), cards.end(), ','), 4) << cards;
    EXPECT_EQ(text(stats, "teenpatti_game_played"), "0");  // nothing of another game
    EXPECT_EQ(text(reply.at("result").at("mainuser").as_object(), "poker_game_played"), "0");  // Bob only watched
}

}  // namespace
}  // namespace srv::testing
