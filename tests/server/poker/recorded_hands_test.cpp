/*
 * Replays a file of recorded hold'em hands, one JSON object per line, through HoldemHand and
 * compares the stacks it leaves with the recorded ones. A line becomes a Recorded, its players sit
 * down in a fresh Seating, recordedDeal collects the cards from the deal actions, and replay feeds
 * the remaining actions to the rules as moves. The rules and the test share the Seating, so the
 * stacks are read from it once replay returns.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "server/poker/HoldemHand.h"

namespace srv::poker {
namespace {

namespace json = boost::json;

/// Players p1..p6 of a record sit on chairs 1..6 of a nine-chair room; p6 holds the button.
constexpr int kRecordedButton = 6;

struct Recorded {
    std::vector<std::int64_t> stacks;
    std::vector<std::int64_t> finalStacks;
    Blinds blinds;
    std::vector<std::string> actions;
};

// A missing key or a value of another kind throws here, so a malformed line ends the test instead
// of giving a half-filled hand.
Recorded readRecord(const std::string& line) {
    const json::object record = json::parse(line).as_object();
    Recorded hand;
    for (const auto& value : record.at("stacks").as_array()) hand.stacks.push_back(value.to_number<std::int64_t>());
    for (const auto& value : record.at("final_stacks").as_array()) {
        hand.finalStacks.push_back(value.to_number<std::int64_t>());
    }
    const auto& blinds = record.at("blinds").as_array();
    hand.blinds = {blinds.at(0).to_number<std::int64_t>(), blinds.at(1).to_number<std::int64_t>()};
    for (const auto& value : record.at("actions").as_array()) hand.actions.emplace_back(value.as_string());
    return hand;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> parts;
    for (std::string part; in >> part;) parts.push_back(part);
    return parts;
}

int chairOf(const std::string& player) {
    return std::stoi(player.substr(1));
}

/// The recorded cards, the board filled up from the unused cards where the hand ended early.
Deal recordedDeal(const Recorded& hand) {
    Deal deal;
    std::vector<Card> board;
    std::vector<Card> used;
    for (const auto& action : hand.actions) {
        const auto parts = words(action);
        if (parts[0] != "d") continue;
        // The cards are the last word of both kinds of deal: "d dh p1 7c2d" has four words and "d
        // db 5c" three.
        const auto cards = parseShortCards(parts.back()).value();
        used.insert(used.end(), cards.begin(), cards.end());
        if (parts[1] == "dh") deal.hole[chairOf(parts[2])] = {cards.at(0), cards.at(1)};
        if (parts[1] == "db") board.insert(board.end(), cards.begin(), cards.end());
    }
    // Skipping the used cards, hole cards included, keeps a card from appearing twice. A hand that
    // ended on the flop keeps its three cards and takes the first two free ones from the deck.
    for (const Card& card : fullDeck()) {
        if (board.size() < deal.board.size() && std::ranges::find(used, card) == used.end()) board.push_back(card);
    }
    std::ranges::copy(board, deal.board.begin());
    return deal;
}

/// Plays the record's moves; an empty text when every move was taken and the hand ended.
std::string replay(const Recorded& hand, Seating& seating) {
    HoldemHand rules(seating, hand.blinds);
    if (!rules.start(recordedDeal(hand), kRecordedButton)) return "the hand did not start";
    for (const auto& action : hand.actions) {
        const auto parts = words(action);
        if (parts[0] == "d" || parts[1] == "sm") continue;
        const int chair = chairOf(parts[0]);
        const HandSeat* seat = rules.seatAt(chair);
        if (!seat) return action + ": no such seat";
        // A verb other than cc and cbr is played as a fold.
        Move move = Move::Fold;
        std::int64_t amount = 0;
        // The record writes cc for both a check and a call, so the rules decide which of the two
        // it is at this point.
        if (parts[1] == "cc") move = rules.canCheck(chair) ? Move::Check : Move::Call;
        if (parts[1] == "cbr") {
            move = Move::Raise;
            // With 100 already bet in this round, "cbr 300" becomes an amount of 200.
            amount = std::stoll(parts[2]) - seat->roundBet;  // the record raises to a round total
        }
        const MoveRefusal refusal = rules.act(seat->user, move, amount);
        if (refusal != MoveRefusal::None)
            return action + ": refused (" + std::to_string(static_cast<int>(refusal)) + ")";
    }
    return rules.isRunning() ? "the hand is still running" : "";
}

TEST(RecordedHands, EveryRecordedHandEndsWithTheRecordedStacks) {
    const std::filesystem::path file = TAVLIN_HOLDEM_HANDS;
    if (!std::filesystem::is_regular_file(file)) GTEST_SKIP() << "the recorded hands are not there: " << file;
    std::ifstream in(file);
    int hands = 0;
    int matched = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        ++hands;
        const Recorded hand = readRecord(line);
        Seating seating(Seating::chairsOfRoom(9), {1, 1'000'000'000});
        for (std::size_t i = 0; i < hand.stacks.size(); ++i) {
            // A refused seat stops the whole test, while a hand that goes wrong later is reported
            // and the next line still runs.
            ASSERT_EQ(seating.sit(static_cast<UserId>(i + 1), static_cast<int>(i + 1), hand.stacks[i]),
                      SeatRefusal::None);
        }
        const std::string fault = replay(hand, seating);
        std::vector<std::int64_t> stacks;
        for (std::size_t i = 0; i < hand.stacks.size(); ++i)
            stacks.push_back(seating.atChair(static_cast<int>(i + 1))->stack);
        if (fault.empty() && stacks == hand.finalStacks) {
            ++matched;
        } else {
            ADD_FAILURE() << "hand " << hands << ": " << (fault.empty() ? "stacks differ" : fault) << "\n" << line;
        }
    }
    // Without this an empty file would pass, with 0 matched of 0 hands.
    EXPECT_GT(hands, 0);
    EXPECT_EQ(matched, hands);
    std::cout << matched << " of " << hands << " recorded hands matched\n";
}

}  // namespace
}  // namespace srv::poker
