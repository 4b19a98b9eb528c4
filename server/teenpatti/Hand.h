#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "server/cards/Card.h"
#include "server/store/Ledger.h"
#include "server/teenpatti/HandRank.h"

namespace srv::teenpatti {

using Chips = std::int64_t;
using ChairId = int;

/// A table's stakes.
struct Rules {
    /// Each player's stake into the pot at the deal, and the first stake.
    Chips boot = 0;
    /// The highest stake a raise may reach ("chaal limit"); past it players may still stake, not raise.
    Chips chaalLimit = 0;
    /// A pot this large ends the hand in a show of all.
    Chips potLimit = 0;

    bool operator==(const Rules&) const = default;
};

/// A player dealt into a hand, with the chips he has on the table.
struct Entrant {
    ChairId chair = 0;
    Chips balance = 0;
    /// Carried through for the table; the rules never read it.
    UserId user = 0;
};

/// One per action the table sends: "FOLD", "CALL", "SEECARDS", "RAISE", "SIDESHOW", "ACCEPT", "DECLINE", "SHOW".
enum class Action { Pack, Chaal, SeeCards, Raise, SideShow, Accept, Decline, Show };

std::string_view actionText(Action action);
/// Exact, case-sensitive, as the table compares them.
std::optional<Action> actionFromText(std::string_view text);

struct Move {
    ChairId chair = 0;
    Action action = Action::Pack;
    /// What a Chaal, Raise, Side Show or Show puts into the pot; 0 for the other actions.
    Chips amount = 0;
    /// Accept and Decline: the requester the answer names, so that a late answer to an earlier side show is
    /// refused; 0 when the answer names none.
    ChairId requester = 0;

    bool operator==(const Move&) const = default;
};

/// The text a seat shows after the move ("prevTurnText"): "Pack", "Blind" or "Chaal", "See Cards", "Side Show",
/// "Accept", "Decline", "Show".
std::string_view seatLabel(Action action, bool blind);

/// What became of a move. Anything but Done leaves the hand as it was.
enum class Verdict {
    Done,
    HandOver,
    NotInHand,
    NotYourTurn,
    AnswerAwaited,    // a side show waits for its answer
    NothingToAnswer,  // no side show asks this player
    AlreadySeen,
    WrongAmount,
    CannotAfford,
    ChaalLimitReached,
    NoSideShow,  // not seen, the previous player not seen, or only two left
    NoShow,      // more than two left
};

std::string_view verdictText(Verdict verdict);

struct PlayerState {
    ChairId chair = 0;
    UserId user = 0;
    Chips balance = 0;
    /// All this player has put into this hand's pot, boot included.
    Chips staked = 0;
    /// Stakes made after the boot: Chaal, Raise, Side Show and Show.
    int stakesMade = 0;
    ThreeCards cards{};
    bool seen = false;
    bool packed = false;
    bool left = false;

    bool inHand() const { return !packed; }
    bool operator==(const PlayerState&) const = default;
};

/// A side show that waits for the asked player's answer.
struct SideShowAsked {
    ChairId requester = 0;
    ChairId requested = 0;
    bool operator==(const SideShowAsked&) const = default;
};

struct SideShowOutcome {
    ChairId requester = 0;
    ChairId requested = 0;
    bool accepted = false;
    /// Set when accepted: the one who packs.
    std::optional<ChairId> loser;
    bool operator==(const SideShowOutcome&) const = default;
};

/// The move applied last, and whether its player was still blind when he made it ("Blind" rather than "Chaal").
struct LastMove {
    Move move;
    bool blind = false;
    bool operator==(const LastMove&) const = default;
};

enum class Ending { LastStanding, Show, ShowOfAll };

struct Payout {
    ChairId chair = 0;
    Chips amount = 0;
    bool operator==(const Payout&) const = default;
};

struct Result {
    Ending ending = Ending::LastStanding;
    /// The hands the rules lay open, in seat order: the two of a show, everyone still in at a show of all.
    std::vector<ChairId> shown;
    /// The whole pot, split in equal shares among equal best hands; the odd chips go one each to the first of them.
    std::vector<Payout> winners;
    bool operator==(const Result&) const = default;
};

/// What one player may do now, as the action bar offers it.
struct Options {
    bool turn = false;
    bool pack = false;
    bool seeCards = false;
    bool chaal = false;
    bool raise = false;
    bool sideShow = false;
    bool show = false;
    /// A side show asks this player: Accept or Decline.
    bool answer = false;
    /// The single stake for this player: the stake while blind, twice it once seen.
    Chips callAmount = 0;
    bool chaalLimitReached = false;

    bool operator==(const Options&) const = default;
};

/// One Teen Patti hand, from the boot to the payout: validates each move and applies the rules. No clock, no
/// connection, no record: whoever runs the table applies `timeOutMove()` when a player's time is up.
class Hand {
public:
    /// Takes each entrant's boot and deals three cards each from the front of `deck`, one at a time round the table.
    /// The entrants come in turn order; the first acts first. Throws std::invalid_argument for fewer than two
    /// entrants, a chair twice, a balance below the boot, a short or repeating deck, or rules without sense.
    static Hand deal(const Rules& rules, const std::vector<Entrant>& entrants, std::span<const Card> deck);

    Verdict apply(const Move& move);
    /// A player leaves mid-hand: he packs, and what he staked stays in the pot.
    Verdict leave(ChairId chair);

    bool over() const { return finalResult.has_value(); }
    const std::optional<Result>& result() const { return finalResult; }
    /// Whose turn it is; while a side show is asked, the requester's.
    std::optional<ChairId> turn() const;
    const std::optional<SideShowAsked>& sideShowAsked() const { return pendingSideShow; }
    /// What the awaited player's time running out does: the asked player declines, the turn's holder packs.
    std::optional<Move> timeOutMove() const;

    Options options(ChairId chair) const;
    /// Every move `apply` would take now.
    std::vector<Move> legalMoves() const;
    /// Own cards once seen; after the hand, the hands it laid open. Watchers see only the latter.
    std::optional<ThreeCards> cardsSeenBy(ChairId viewer, ChairId owner) const;

    const Rules& rules() const { return tableRules; }
    Chips pot() const { return chipsInPot; }
    Chips stake() const { return currentStake; }
    const std::vector<PlayerState>& players() const { return dealtIn; }
    const PlayerState* player(ChairId chair) const;
    int playersInHand() const;
    const std::optional<LastMove>& lastMove() const { return latestMove; }
    /// The side show answered last in this hand.
    const std::optional<SideShowOutcome>& lastSideShow() const { return latestSideShow; }

    bool operator==(const Hand&) const = default;

private:
    Hand() = default;

    // Moves, in HandMoves.cpp.
    Verdict seeCards(PlayerState& player, const Move& move);
    Verdict answer(PlayerState& player, const Move& move);
    Verdict turnMove(PlayerState& player, const Move& move);
    Verdict pack(PlayerState& player);
    Verdict chaal(PlayerState& player, const Move& move);
    Verdict raise(PlayerState& player, const Move& move);
    Verdict askSideShow(PlayerState& player, const Move& move);
    Verdict askShow(PlayerState& player, const Move& move);
    Verdict checkStake(const PlayerState& player, const Move& move, Chips expected) const;
    void putIn(PlayerState& player, Chips amount);

    // Turn order and the end, in HandFlow.cpp.
    std::size_t indexOf(ChairId chair) const;
    std::size_t nextInHand(std::size_t from) const;
    std::size_t previousInHand(std::size_t from) const;
    Chips cost(const PlayerState& player) const;
    bool sideShowAllowed(const PlayerState& player) const;
    void record(PlayerState& player, Action action, Chips amount);
    /// After a turn ends: the end of the hand when the pot limit or the last player is reached, else the next turn.
    void passTurn(std::size_t from);
    void finishShow(const PlayerState& asker);
    void finishShowOfAll();
    void finishLastStanding();
    void payOut(Ending ending, std::vector<std::size_t> shown, const std::vector<std::size_t>& winners);

    PlayerState* find(ChairId chair);

    Rules tableRules;
    std::vector<PlayerState> dealtIn;
    Chips chipsInPot = 0;
    Chips currentStake = 0;
    std::size_t turnIndex = 0;
    std::optional<SideShowAsked> pendingSideShow;
    std::optional<LastMove> latestMove;
    std::optional<SideShowOutcome> latestSideShow;
    std::optional<Result> finalResult;
};

}  // namespace srv::teenpatti
