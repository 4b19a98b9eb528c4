/*
 * Turns one line of JSON into a hand that can be dealt and played again. Blinds and stacks are
 * read first, because the players named in the actions are checked against the number of stacks.
 * An action places cards, adds a move or, for a show or muck, changes nothing. Two lists beside
 * the hand gather the board and the cards seen, and at the end they serve to fill the board up. A
 * failure yields no hand.
 */
#include "server/poker/RecordedHand.h"

#include <algorithm>
#include <sstream>

#include <boost/json.hpp>

#include "server/poker/Cards.h"

namespace srv::poker {

namespace {

namespace json = boost::json;

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> parts;
    for (std::string part; in >> part;) parts.push_back(part);
    return parts;
}

/// "p3" is chair 3; 0 for anything else.
int chairOf(const std::string& player) {
    if (player.size() < 2 || player[0] != 'p') return 0;
    try {
        // stoi throws when no number follows or it does not fit an int; both end as 0, which the
        // callers refuse as below chair 1.
        return std::stoi(player.substr(1));
    } catch (const std::exception&) {
        return 0;
    }
}

std::vector<std::int64_t> amounts(const json::value& value) {
    std::vector<std::int64_t> out;
    for (const auto& each : value.as_array()) out.push_back(each.to_number<std::int64_t>());
    return out;
}

// The result is false every time, so a caller can give the reason and return in one statement.
bool fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

bool readAction(const std::string& action, RecordedHand& hand, std::vector<Card>& board, std::vector<Card>& used,
                std::string* why) {
    const auto parts = words(action);
    if (parts.size() < 2) return fail(why, "a move without an action: \"" + action + "\"");
    if (parts[0] == "d") {
        const auto cards = parseShortCards(parts.back());
        if (!cards) return fail(why, "cards that cannot be read: \"" + action + "\"");
        // Hole and board cards both count as used, so that filling up the board cannot deal one of
        // them again.
        used.insert(used.end(), cards->begin(), cards->end());
        if (parts[1] == "dh" && parts.size() == 4 && cards->size() == 2) {
            const int chair = chairOf(parts[2]);
            if (chair < 1 || chair > static_cast<int>(hand.stacks.size()))
                return fail(why, "no such player: " + action);
            hand.deal.hole[chair] = {cards->at(0), cards->at(1)};
        } else if (parts[1] == "db") {
            board.insert(board.end(), cards->begin(), cards->end());
        } else {
            return fail(why, "a deal that cannot be read: \"" + action + "\"");
        }
        return true;
    }
    const int chair = chairOf(parts[0]);
    if (chair < 1 || chair > static_cast<int>(hand.stacks.size())) return fail(why, "no such player: " + action);
    if (parts[1] == "sm") return true;  // showing or mucking moves no chips
    // Starts as a fold, so "f" needs no branch of its own and only has to get past the last test
    // below.
    RecordedMove move{chair, RecordedMove::Kind::Fold, 0};
    if (parts[1] == "cc") {
        move.kind = RecordedMove::Kind::CheckOrCall;
    } else if (parts[1] == "cbr" && parts.size() == 3) {
        move.kind = RecordedMove::Kind::RaiseTo;
        try {
            move.raiseTo = std::stoll(parts[2]);
        } catch (const std::exception&) {
            return fail(why, "a raise that cannot be read: \"" + action + "\"");
        }
    } else if (parts[1] != "f") {
        return fail(why, "an action that cannot be read: \"" + action + "\"");
    }
    hand.moves.push_back(move);
    return true;
}

}  // namespace

std::optional<RecordedHand> readRecordedHand(const std::string& line, std::string* why) {
    RecordedHand hand;
    std::vector<Card> board;
    std::vector<Card> used;
    try {
        const json::object record = json::parse(line).as_object();
        const auto& blinds = record.at("blinds").as_array();
        hand.blinds = {blinds.at(0).to_number<std::int64_t>(), blinds.at(1).to_number<std::int64_t>()};
        hand.stacks = amounts(record.at("stacks"));
        hand.finalStacks = amounts(record.at("final_stacks"));
        // Must come before the actions: a chair that passes their test against the stacks is used
        // as an index into the hole cards.
        if (hand.stacks.size() < 2 || hand.stacks.size() > 9 || hand.finalStacks.size() != hand.stacks.size()) {
            fail(why, "2 to 9 players, with as many final stacks, are needed");
            return std::nullopt;
        }
        for (const auto& value : record.at("actions").as_array()) {
            if (!readAction(std::string(value.as_string()), hand, board, used, why)) return std::nullopt;
        }
    } catch (const std::exception& error) {
        // A missing key, a wrong type and broken JSON all arrive here as exceptions.
        fail(why, std::string("not a hand record: ") + error.what());
        return std::nullopt;
    }
    // With three board cards recorded, the first two cards of the deck not yet used follow them;
    // with five, nothing is added.
    for (const Card& card : fullDeck()) {
        if (board.size() < hand.deal.board.size() && std::ranges::find(used, card) == used.end()) board.push_back(card);
    }
    // Has to come before the copy, which would otherwise write past the end of the board.
    if (board.size() > hand.deal.board.size()) {
        fail(why, "more than five board cards");
        return std::nullopt;
    }
    std::ranges::copy(board, hand.deal.board.begin());
    return hand;
}

}  // namespace srv::poker
