#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "server/poker/HandValue.h"
#include "server/tables/Seating.h"

namespace srv::poker {

struct Blinds {
    std::int64_t small = 0;
    std::int64_t big = 0;
};

enum class Move { Fold, Check, Call, Raise, AllIn };

enum class Street { Preflop, Flop, Turn, River };

/// Why a move was refused; a refused move changes nothing.
enum class MoveRefusal { None, NoHand, NotInHand, NotYourTurn, NotAllowed, BadAmount };

/// The cards of one hand: two for each chair dealt in, and the five of the board.
struct Deal {
    std::map<int, std::array<Card, 2>> hole;
    std::array<Card, 5> board{};
};

/// Deals from the top of a shuffled deck: one card at a time round the table from the first chair given, twice,
/// then the board.
Deal dealFrom(const std::vector<Card>& deck, const std::vector<int>& chairsInDealOrder);

/// One player's part in the hand under way.
struct HandSeat {
    int chair = 0;
    UserId user = 0;
    std::array<Card, 2> cards{};
    std::int64_t roundBet = 0;  ///< put in during this betting round
    std::int64_t totalBet = 0;  ///< put in during the whole hand
    bool folded = false;
    bool allIn = false;
    bool acted = false;         ///< has acted since the round's last full raise reopened the betting to him
    std::int64_t facedBet = 0;  ///< the bet to match when he last acted
    bool left = false;          ///< stood up during the hand: his winnings go to his wallet
};

/// What one player takes from the pots, and with what.
struct Payout {
    int chair = 0;
    UserId user = 0;
    std::int64_t amount = 0;
    bool stillSeated = true;
};

/// The end of a hand: the payouts, winners first in the order they win, and whether cards were shown.
struct HandResult {
    bool showdown = false;
    std::vector<Payout> payouts;
    /// Chips of folded players that no player still in matched: given back, not won.
    std::vector<Payout> returned;
    std::map<int, BestHand> bestHands;  ///< by chair, for every player who reached the showdown
};

/// The rules of no-limit Texas Hold'em over a table's seating: blinds and button, whose turn it is, the legal
/// moves and their amounts, the streets, all-ins, side pots and split pots. No clock, no randomness, no records:
/// the table that owns it feeds it a deal and the players' moves. Amounts of moves are chips added by that move.
class HoldemHand {
public:
    HoldemHand(Seating& seating, Blinds blinds) : seating(seating), blinds(blinds) {}

    /// Chairs that would be dealt in now (seated, with chips), clockwise from the next button.
    std::vector<int> nextDealOrder() const;
    bool canStart() const { return !running && nextDealOrder().size() >= 2; }
    /// Starts a hand with the button on the next player after the last one, or on `button` when given.
    bool start(const Deal& deal, std::optional<int> button = std::nullopt);

    /// All in puts in the whole stack, or calls when he may not raise; a raise of the whole stack is all in.
    MoveRefusal act(UserId user, Move move, std::int64_t amount = 0);
    /// The player whose turn ran out: checks when that is free, else folds.
    void timeOut();
    /// The player stands up: folded if he can still act; his chips behind, for the wallet.
    std::optional<std::int64_t> standUp(UserId user);

    bool isRunning() const { return running; }
    std::optional<int> turnChair() const { return running ? std::optional<int>(turn) : std::nullopt; }
    const HandSeat* seatAt(int chair) const;
    const HandSeat* seatOf(UserId user) const;
    const std::vector<HandSeat>& seats() const { return inHand; }
    Street street() const { return currentStreet; }
    /// Board cards shown so far.
    std::vector<Card> board() const;
    int buttonChair() const { return button; }
    int smallBlindChair() const { return smallBlind; }
    int bigBlindChair() const { return bigBlind; }
    std::int64_t pot() const;
    std::int64_t currentBet() const { return betToMatch; }
    const Blinds& stakes() const { return blinds; }
    /// New stakes for the hands to come; none while a hand runs.
    void setStakes(Blinds stakes) {
        if (!running) blinds = stakes;
    }

    /// For the player to act: what a call adds (capped at his stack), whether a check is free, and the least and
    /// the most a raise adds (both 0 when he may not raise).
    std::int64_t callAmount(int chair) const;
    bool canCheck(int chair) const;
    std::int64_t minRaise(int chair) const;
    std::int64_t maxRaise(int chair) const;

    /// The last hand's end; empty until one ends.
    const std::optional<HandResult>& result() const { return lastResult; }

private:
    HandSeat* seatOn(int chair);
    std::int64_t stackOf(const HandSeat& seat) const;
    void pay(HandSeat& seat, std::int64_t amount);
    void postBlind(int chair, std::int64_t amount);
    bool needsToAct(const HandSeat& seat) const;
    bool mayRaise(const HandSeat& seat) const;
    MoveRefusal check(HandSeat& seat);
    MoveRefusal call(HandSeat& seat);
    MoveRefusal raise(HandSeat& seat, std::int64_t amount);
    void afterMove(HandSeat& seat);
    std::optional<int> nextToAct(int after) const;
    int liveCount() const;
    int canActCount() const;
    void nextStreet();
    void finish();
    void award(std::vector<Payout>& payouts, std::vector<const HandSeat*> winners, std::int64_t amount) const;
    void settle(HandResult result);

    Seating& seating;
    Blinds blinds;
    bool running = false;
    std::vector<HandSeat> inHand;  // in chair order
    std::array<Card, 5> boardCards{};
    Street currentStreet = Street::Preflop;
    int button = 0;
    int smallBlind = 0;
    int bigBlind = 0;
    int turn = 0;
    std::int64_t betToMatch = 0;
    std::int64_t raiseStep = 0;  // the least a raise must add over the bet to match
    std::optional<HandResult> lastResult;
};

}  // namespace srv::poker
