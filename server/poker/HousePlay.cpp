// How a house player plays: by the strength of his hand, with a little chance mixed in.
#include "server/poker/HoldemTable.h"

namespace srv::poker {

namespace {

// How willing a house player is to put in chips; the turn code below has one branch for each
// value.
enum class Strength { Weak, Fair, Strong };

constexpr int kBroadway = 10;

Strength beforeTheFlop(const std::array<Card, 2>& cards) {
    const int high = std::max(cards[0].rank, cards[1].rank);
    const int low = std::min(cards[0].rank, cards[1].rank);
    const bool suited = cards[0].suit == cards[1].suit;
    if (high == low) return high >= kBroadway ? Strength::Strong : Strength::Fair;
    // An ace with a 12 is still Strong; an ace with an 11 fails here and comes out Fair on the
    // next line.
    if (high == Card::ace && low >= 12) return Strength::Strong;
    // Two cards of 10 and up are Fair in any suits. Below that they must share a suit and either
    // touch or hold an ace, so a suited 9-8 is Fair and a suited 9-7 Weak.
    if (low >= kBroadway || (suited && (high == Card::ace || high - low == 1))) return Strength::Fair;
    return Strength::Weak;
}

Strength strengthOf(const HandSeat& seat, const std::vector<Card>& board) {
    if (board.empty()) return beforeTheFlop(seat.cards);
    std::vector<Card> cards(board);
    cards.insert(cards.end(), seat.cards.begin(), seat.cards.end());
    const HandType type = bestOf(cards).value.type;
    if (type >= HandType::TwoPair) return Strength::Strong;
    return type == HandType::Pair ? Strength::Fair : Strength::Weak;
}

}  // namespace

// Call it only while a chair has the turn: the chair and its seat are used without a test.
void HoldemTable::playForHouse() {
    const int chair = *rules.turnChair();
    const HandSeat& seat = *rules.seatAt(chair);
    const Strength strength = strengthOf(seat, rules.board());
    const std::int64_t call = rules.callAmount(chair);
    const std::int64_t least = rules.minRaise(chair);
    const std::int64_t most = rules.maxRaise(chair);
    const bool free = rules.canCheck(chair);
    const auto roll = services.random.below(100);
    const std::int64_t bigBlind = rules.stakes().big;
    const Move calm = free ? Move::Check : Move::Call;
    switch (strength) {
        case Strength::Strong:
            if (least > 0 && roll < 60) {
                // Half the pot, lifted to the least raise and then capped by the most: pot 300,
                // least 40 and most 100 give 150, then 100.
                return play(chair, Move::Raise, std::min(std::max(least, rules.pot() / 2), most));
            }
            return play(chair, calm, 0);
        case Strength::Fair:
            if (free) return play(chair, least > 0 && roll < 15 ? Move::Raise : Move::Check, least);
            // With a big blind of 20 and a pot of 100 the limit is the larger of 50 and 60, so a
            // call of 60 is paid.
            if (call <= std::max(rules.pot() / 2, 3 * bigBlind)) return play(chair, Move::Call, 0);
            return play(chair, Move::Fold, 0);
        case Strength::Weak:
            if (free) return play(chair, Move::Check, 0);
            if (call <= bigBlind && roll < 30) return play(chair, Move::Call, 0);
            return play(chair, Move::Fold, 0);
    }
}

}  // namespace srv::poker
