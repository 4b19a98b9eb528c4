/*
 * Deals a three-card betting hand and answers questions about its state without changing it. deal
 * checks its input, hands out the cards and takes the boots through the same putIn that later
 * stakes use, so a hand can come back already finished. options works out what one chair may do
 * from the stake, the turn and a waiting side show, and legalMoves turns that into concrete moves;
 * both must stay in step with the checks behind apply. Players are looked up by chair number,
 * while turnIndex is a position in dealtIn.
 */
#include "server/teenpatti/Hand.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

namespace srv::teenpatti {

namespace {

// Must equal the size of ThreeCards: the deal loop writes this many slots for each player.
constexpr std::size_t cardsEach = 3;

struct ActionName {
    Action action;
    std::string_view text;
    std::string_view label;
};

// Searched by value, so the rows need not follow the enum's order. The texts are unique and can be
// turned back into an action; the labels cannot, since Chaal and Raise share one.
constexpr std::array<ActionName, 8> actionNames = {{
    {Action::Pack, "FOLD", "Pack"},
    {Action::Chaal, "CALL", "Chaal"},
    {Action::SeeCards, "SEECARDS", "See Cards"},
    {Action::Raise, "RAISE", "Chaal"},
    {Action::SideShow, "SIDESHOW", "Side Show"},
    {Action::Show, "SHOW", "Show"},
    {Action::Accept, "ACCEPT", "Accept"},
    {Action::Decline, "DECLINE", "Decline"},
}};

constexpr std::string_view blindLabel = "Blind";

// A chaal limit equal to the boot is accepted and gives a hand without raises, because the first
// doubling would already pass it. A boot above 0 makes the stake positive, so doubling it makes it
// grow.
void checkRules(const Rules& rules) {
    if (rules.boot <= 0) throw std::invalid_argument("the boot must be above 0");
    if (rules.chaalLimit < rules.boot) throw std::invalid_argument("the chaal limit is below the boot");
    if (rules.potLimit <= 0) throw std::invalid_argument("the pot limit must be above 0");
}

// The deck may be longer than the deal needs, but a repeated card is refused even among the cards
// that stay undealt. Four entrants need 12 cards.
void checkEntrants(const Rules& rules, const std::vector<Entrant>& entrants, std::span<const Card> deck) {
    if (entrants.size() < 2) throw std::invalid_argument("a hand needs two players");
    if (deck.size() < entrants.size() * cardsEach) throw std::invalid_argument("the deck is short");
    if (std::set<Card>(deck.begin(), deck.end()).size() != deck.size())
        throw std::invalid_argument("the deck repeats a card");
    // Later lookups return the first player with a given chair, so a second one on the same chair
    // could never act.
    std::set<ChairId> chairs;
    for (const Entrant& entrant : entrants) {
        if (!chairs.insert(entrant.chair).second) throw std::invalid_argument("a chair is dealt twice");
        // putIn subtracts without a check, so this is what keeps a balance from going below 0 at
        // the deal.
        if (entrant.balance < rules.boot) throw std::invalid_argument("a player cannot pay the boot");
    }
}

}  // namespace

std::string_view actionText(Action action) {
    for (const ActionName& name : actionNames)
        if (name.action == action) return name.text;
    return "FOLD";
}

std::optional<Action> actionFromText(std::string_view text) {
    for (const ActionName& name : actionNames)
        if (name.text == text) return name.action;
    return std::nullopt;
}

// Being blind changes the label of the two plain stakes only; a blind player's Show still reads
// "Show".
std::string_view seatLabel(Action action, bool blind) {
    if (blind && (action == Action::Chaal || action == Action::Raise)) return blindLabel;
    for (const ActionName& name : actionNames)
        if (name.action == action) return name.label;
    return "Pack";
}

std::string_view verdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::Done:
            return "done";
        case Verdict::HandOver:
            return "the hand is over";
        case Verdict::NotInHand:
            return "not in the hand";
        case Verdict::NotYourTurn:
            return "not your turn";
        case Verdict::AnswerAwaited:
            return "a side show waits for its answer";
        case Verdict::NothingToAnswer:
            return "no side show asks you";
        case Verdict::AlreadySeen:
            return "the cards are seen already";
        case Verdict::WrongAmount:
            return "not the stake";
        case Verdict::CannotAfford:
            return "not enough chips on the table";
        case Verdict::ChaalLimitReached:
            return "the chaal limit is reached";
        case Verdict::NoSideShow:
            return "no side show now";
        case Verdict::NoShow:
            return "a show needs the last two players";
    }
    return "";
}

// Validation comes first because the dealing arithmetic divides by the number of entrants.
// turnIndex keeps its initial 0, which gives the first entrant the first turn.
Hand Hand::deal(const Rules& rules, const std::vector<Entrant>& entrants, std::span<const Card> deck) {
    checkRules(rules);
    checkEntrants(rules, entrants, deck);
    Hand hand;
    hand.tableRules = rules;
    hand.currentStake = rules.boot;
    for (const Entrant& entrant : entrants)
        hand.dealtIn.push_back(PlayerState{.chair = entrant.chair, .user = entrant.user, .balance = entrant.balance});
    // The remainder picks the player and the quotient picks his card slot. With 3 entrants, deck
    // card 4 goes to player 1 (4 % 3) as his second card (4 / 3 = slot 1).
    for (std::size_t card = 0; card < entrants.size() * cardsEach; ++card)
        hand.dealtIn[card % entrants.size()].cards[card / entrants.size()] = deck[card];
    // The boot counts in staked but not in stakesMade, which only record raises.
    for (PlayerState& player : hand.dealtIn) hand.putIn(player, rules.boot);
    // Five boots of 10 make a pot of 50, so a pot limit of 50 or less ends the hand here, before
    // anyone has moved.
    if (hand.chipsInPot >= rules.potLimit) hand.finishShowOfAll();
    return hand;
}

std::optional<ChairId> Hand::turn() const {
    if (over()) return std::nullopt;
    return dealtIn[turnIndex].chair;
}

std::optional<Move> Hand::timeOutMove() const {
    if (over()) return std::nullopt;
    // The asked player is the one being waited for, although turnIndex still points at the
    // requester. Naming the requester makes answer refuse this move if another player's side show
    // has replaced this one.
    if (pendingSideShow) return Move{pendingSideShow->requested, Action::Decline, 0, pendingSideShow->requester};
    return Move{dealtIn[turnIndex].chair, Action::Pack, 0};
}

// A player who has packed, an unknown chair and a finished hand all get the default options:
// nothing allowed and a call amount of 0.
Options Hand::options(ChairId chair) const {
    Options options;
    const PlayerState* player = this->player(chair);
    if (over() || player == nullptr || !player->inHand()) return options;
    // Set before the turn is looked at, because a player may look at his cards out of turn.
    options.seeCards = !player->seen;
    options.callAmount = cost(*player);
    options.chaalLimitReached = 2 * currentStake > tableRules.chaalLimit;
    // Until the answer comes nobody may make a turn move, so even the requester, who still holds
    // the turn, gets turn as false.
    if (pendingSideShow) {
        options.answer = pendingSideShow->requested == chair;
        return options;
    }
    if (dealtIn[turnIndex].chair != chair) return options;
    const Chips single = options.callAmount;
    options.turn = true;
    options.pack = true;
    options.chaal = player->balance >= single;
    // A raise costs two single stakes. At stake 10 a seen player's single is 20 and his raise 40,
    // so with 30 chips he may chaal but not raise.
    options.raise = !options.chaalLimitReached && player->balance >= 2 * single;
    // A show needs exactly two players and a side show more than two, so the two are never offered
    // together.
    options.show = playersInHand() == 2 && player->balance >= single;
    options.sideShow = sideShowAllowed(*player) && player->balance >= single;
    return options;
}

std::vector<Move> Hand::legalMoves() const {
    std::vector<Move> moves;
    for (const PlayerState& player : dealtIn) {
        const Options can = options(player.chair);
        // pendingSideShow is read only when can.answer is set, which implies that it holds a
        // value.
        const ChairId requester = can.answer ? pendingSideShow->requester : 0;
        const auto offer = [&](bool allowed, Action action, Chips amount) {
            if (allowed) moves.push_back(Move{player.chair, action, amount, requester});
        };
        offer(can.seeCards, Action::SeeCards, 0);
        offer(can.answer, Action::Accept, 0);
        offer(can.answer, Action::Decline, 0);
        offer(can.pack, Action::Pack, 0);
        offer(can.chaal, Action::Chaal, can.callAmount);
        offer(can.raise, Action::Raise, 2 * can.callAmount);
        offer(can.sideShow, Action::SideShow, can.callAmount);
        offer(can.show, Action::Show, can.callAmount);
    }
    return moves;
}

// A player who has not looked gets nothing for his own chair either. When the last one standing
// wins, the shown list is empty, so his cards stay hidden from the others.
std::optional<ThreeCards> Hand::cardsSeenBy(ChairId viewer, ChairId owner) const {
    const PlayerState* player = this->player(owner);
    if (player == nullptr) return std::nullopt;
    if (viewer == owner && player->seen) return player->cards;
    if (finalResult && std::ranges::find(finalResult->shown, owner) != finalResult->shown.end()) return player->cards;
    return std::nullopt;
}

// The pointer leads into dealtIn, which does not grow after the deal; it must not outlive the
// Hand.
const PlayerState* Hand::player(ChairId chair) const {
    const auto found = std::ranges::find(dealtIn, chair, &PlayerState::chair);
    return found == dealtIn.end() ? nullptr : &*found;
}

PlayerState* Hand::find(ChairId chair) {
    const auto found = std::ranges::find(dealtIn, chair, &PlayerState::chair);
    return found == dealtIn.end() ? nullptr : &*found;
}

// Players who left are not counted either, since leave also marks them packed.
int Hand::playersInHand() const {
    return static_cast<int>(std::ranges::count_if(dealtIn, &PlayerState::inHand));
}

}  // namespace srv::teenpatti
