/*
 * Plays one hand of hold'em at a time over the players in seating, which keeps the stacks. start
 * takes a deal, posts the blinds and sets turn; act and timeOut make the move of the player at
 * turn, and afterMove passes the turn, opens the next street or finishes. Bets leave the stacks at
 * once and live on in totalBet until finish cuts them into pots and settle pays them out. inHand
 * keeps the players dealt in, folded ones too, and must stay ordered by chair for nextToAct.
 */
#include "server/poker/HoldemHand.h"

#include <algorithm>
#include <set>

namespace srv::poker {

namespace {

constexpr std::size_t kFlopSize = 3;

// A player without chips gets no cards, no blind and no button.
bool hasChips(const SeatedPlayer& player) {
    return player.stack > 0;
}

}  // namespace

// Deals one card per chair in two rounds, then the board, with no card burned. For three chairs,
// cards 0 to 5 are the hole cards and 6 to 10 the board. A deck that is too short makes at()
// throw.
Deal dealFrom(const std::vector<Card>& deck, const std::vector<int>& order) {
    Deal deal;
    std::size_t next = 0;
    for (std::size_t round = 0; round < 2; ++round) {
        for (int chair : order) deal.hole[chair][round] = deck.at(next++);
    }
    for (Card& card : deal.board) card = deck.at(next++);
    return deal;
}

// Begins at the chair that start will pick as the button when none is given, by the same search. A
// deal made from this order therefore fits as long as the same players have chips when start runs.
std::vector<int> HoldemHand::nextDealOrder() const {
    std::vector<int> order;
    const auto first = seating.nextChair(button, hasChips);
    if (!first) return order;
    int chair = *first;
    do {
        order.push_back(chair);
        // When no other chair is found, falling back to the first one ends the loop.
        chair = seating.nextChair(chair, hasChips).value_or(*first);
    } while (chair != *first);
    return order;
}

bool HoldemHand::start(const Deal& deal, std::optional<int> givenButton) {
    if (running) return false;
    std::optional<int> first;
    if (givenButton) {
        const SeatedPlayer* onButton = seating.atChair(*givenButton);
        // A given button must be a seated player with chips; no other chair is tried in its place.
        if (onButton && hasChips(*onButton)) first = *givenButton;
    } else {
        first = seating.nextChair(button, hasChips);
    }
    if (!first) return false;
    button = *first;
    std::vector<int> order;  // from the button, clockwise
    int chair = button;
    do {
        order.push_back(chair);
        chair = seating.nextChair(chair, hasChips).value_or(button);
    } while (chair != button);
    if (order.size() < 2) return false;
    for (int dealt : order) {
        // Checked before inHand is filled, where at() would throw for a chair without cards.
        if (!deal.hole.contains(dealt)) return false;
    }

    inHand.clear();
    for (const SeatedPlayer& player : seating.players()) {
        if (!hasChips(player)) continue;
        HandSeat seat;
        seat.chair = player.chair;
        seat.user = player.user;
        seat.cards = deal.hole.at(player.chair);
        inHand.push_back(seat);
    }
    boardCards = deal.board;
    currentStreet = Street::Preflop;
    lastResult.reset();
    running = true;
    const bool headsUp = order.size() == 2;
    // With two players the button posts the small blind. With chairs 1, 4 and 6 and the button at
    // 1, chair 4 posts the small blind and 6 the big one.
    smallBlind = headsUp ? order[0] : order[1];
    bigBlind = headsUp ? order[1] : order[2];
    postBlind(smallBlind, blinds.small);
    postBlind(bigBlind, blinds.big);
    // The others owe the full big blind even if its poster was too short to pay it.
    betToMatch = blinds.big;
    raiseStep = blinds.big;
    // Posting does not set acted, so the big blind still gets his turn when everyone has just
    // called.
    const auto firstToAct = nextToAct(bigBlind);
    // The blinds may have left nobody with a choice to make; the hand then goes straight to the
    // showdown.
    if (!firstToAct) {
        finish();
    } else {
        turn = *firstToAct;
    }
    return true;
}

void HoldemHand::postBlind(int chair, std::int64_t amount) {
    HandSeat& seat = *seatOn(chair);
    // A stack smaller than the blind goes in whole, and pay marks the player all in.
    pay(seat, std::min(amount, stackOf(seat)));
}

HandSeat* HoldemHand::seatOn(int chair) {
    const auto place = std::ranges::find(inHand, chair, &HandSeat::chair);
    return place == inHand.end() ? nullptr : &*place;
}

const HandSeat* HoldemHand::seatAt(int chair) const {
    return const_cast<HoldemHand*>(this)->seatOn(chair);
}

const HandSeat* HoldemHand::seatOf(UserId user) const {
    const auto place = std::ranges::find(inHand, user, &HandSeat::user);
    return place == inHand.end() ? nullptr : &*place;
}

std::int64_t HoldemHand::stackOf(const HandSeat& seat) const {
    // If a player who left sits down again, find would give his new stack, which has no part in
    // this hand.
    if (seat.left) return 0;
    const SeatedPlayer* player = seating.find(seat.user);
    return player ? player->stack : 0;
}

// The caller must keep amount within the stack and the player seated; neither is checked here.
void HoldemHand::pay(HandSeat& seat, std::int64_t amount) {
    SeatedPlayer* player = seating.find(seat.user);
    player->stack -= amount;
    seat.roundBet += amount;
    seat.totalBet += amount;
    if (player->stack == 0) seat.allIn = true;
}

std::vector<Card> HoldemHand::board() const {
    std::size_t shown = 0;
    if (currentStreet == Street::Flop) shown = kFlopSize;
    if (currentStreet == Street::Turn) shown = kFlopSize + 1;
    if (currentStreet == Street::River) shown = boardCards.size();
    return {boardCards.begin(), boardCards.begin() + static_cast<std::ptrdiff_t>(shown)};
}

std::int64_t HoldemHand::pot() const {
    std::int64_t chips = 0;
    for (const HandSeat& seat : inHand) chips += seat.totalBet;
    // inHand keeps its totals after the hand, until the next start, so running decides whether
    // they still count.
    return running ? chips : 0;
}

bool HoldemHand::needsToAct(const HandSeat& seat) const {
    if (seat.folded || seat.allIn) return false;
    if (!seat.acted) return true;
    return seat.roundBet < betToMatch;
}

bool HoldemHand::mayRaise(const HandSeat& seat) const {
    // After a raise from 10 to 30 the step is 20. If a short all-in then makes it 40, a player who
    // acted at 30 faces only 10 more and may not raise; a second one to 50 makes it 20, and he may
    // again.
    const bool reopened = !seat.acted || betToMatch - seat.facedBet >= raiseStep;
    const bool anotherCanBet = std::ranges::any_of(
        inHand, [&](const HandSeat& other) { return &other != &seat && !other.folded && !other.allIn; });
    // A stack that only covers the call leaves nothing to raise with.
    return reopened && anotherCanBet && stackOf(seat) > betToMatch - seat.roundBet;
}

std::int64_t HoldemHand::callAmount(int chair) const {
    const HandSeat* seat = seatAt(chair);
    if (!running || !seat) return 0;
    return std::min(std::max<std::int64_t>(betToMatch - seat->roundBet, 0), stackOf(*seat));
}

bool HoldemHand::canCheck(int chair) const {
    const HandSeat* seat = seatAt(chair);
    return running && seat && seat->roundBet >= betToMatch;
}

std::int64_t HoldemHand::minRaise(int chair) const {
    const HandSeat* seat = seatAt(chair);
    if (!running || !seat || !mayRaise(*seat)) return 0;
    // This is what the player adds now, not the level he reaches. With 30 to match, a step of 20
    // and 10 already bet it is 40; with a stack of 35 it is 35, all in.
    return std::min(betToMatch - seat->roundBet + raiseStep, stackOf(*seat));
}

std::int64_t HoldemHand::maxRaise(int chair) const {
    const HandSeat* seat = seatAt(chair);
    if (!running || !seat || !mayRaise(*seat)) return 0;
    return stackOf(*seat);
}

// A refused move changes nothing, so the turn stays and the player may try another.
MoveRefusal HoldemHand::act(UserId user, Move move, std::int64_t amount) {
    if (!running) return MoveRefusal::NoHand;
    HandSeat* seat = const_cast<HandSeat*>(seatOf(user));
    if (!seat || seat->folded || seat->left) return MoveRefusal::NotInHand;
    if (seat->chair != turn) return MoveRefusal::NotYourTurn;
    // Treated as all in, a raise of the whole stack can still count as a call when raising is
    // closed to him.
    if (move == Move::Raise && amount == stackOf(*seat)) move = Move::AllIn;
    MoveRefusal refusal = MoveRefusal::None;
    switch (move) {
        case Move::Fold:
            seat->folded = true;
            break;
        case Move::Check:
            refusal = check(*seat);
            break;
        case Move::Call:
            refusal = call(*seat);
            break;
        case Move::Raise:
            refusal = raise(*seat, amount);
            break;
        case Move::AllIn:
            // All in is the most he may put in: a call when he may not raise.
            refusal = mayRaise(*seat) ? raise(*seat, stackOf(*seat)) : call(*seat);
            break;
    }
    if (refusal == MoveRefusal::None) afterMove(*seat);
    return refusal;
}

MoveRefusal HoldemHand::check(HandSeat& seat) {
    return seat.roundBet >= betToMatch ? MoveRefusal::None : MoveRefusal::NotAllowed;
}

MoveRefusal HoldemHand::call(HandSeat& seat) {
    const std::int64_t owed = callAmount(seat.chair);
    if (owed <= 0) return MoveRefusal::NotAllowed;
    pay(seat, owed);
    return MoveRefusal::None;
}

MoveRefusal HoldemHand::raise(HandSeat& seat, std::int64_t amount) {
    const std::int64_t stack = stackOf(seat);
    if (!mayRaise(seat)) return MoveRefusal::NotAllowed;
    if (amount <= 0 || amount > stack) return MoveRefusal::BadAmount;
    // amount is what he adds: 10 already bet and 40 more make 50, which over 30 is a raise by 20.
    const std::int64_t total = seat.roundBet + amount;
    const std::int64_t raisedBy = total - betToMatch;
    const bool wholeStack = amount == stack;
    // Less than a full step is accepted only from a player putting in his whole stack.
    if (raisedBy <= 0 || (raisedBy < raiseStep && !wholeStack)) return MoveRefusal::BadAmount;
    pay(seat, amount);
    if (raisedBy >= raiseStep) raiseStep = raisedBy;  // a short all-in leaves the step and reopens nothing
    betToMatch = total;
    return MoveRefusal::None;
}

void HoldemHand::afterMove(HandSeat& seat) {
    seat.acted = true;
    // Taken after the move, so a raiser's own raise is included; mayRaise measures from here how
    // much the bet has grown since.
    seat.facedBet = betToMatch;
    if (liveCount() <= 1) return finish();
    if (const auto next = nextToAct(seat.chair)) {
        turn = *next;
        return;
    }
    nextStreet();
}

std::optional<int> HoldemHand::nextToAct(int after) const {
    // With nobody left to bet against, the one player who still has chips only has to match what is owed.
    if (canActCount() <= 1) {
        for (const HandSeat& seat : inHand) {
            if (!seat.folded && !seat.allIn && seat.roundBet < betToMatch) return seat.chair;
        }
        return std::nullopt;
    }
    const std::size_t count = inHand.size();
    std::size_t from = 0;
    while (from < count && inHand[from].chair <= after) ++from;
    // Goes once round from the first chair above after: with chairs 1, 3 and 6 and after at 3, it
    // looks at 6, then 1, and passes over 3.
    for (std::size_t step = 0; step < count; ++step) {
        const HandSeat& seat = inHand[(from + step) % count];
        if (seat.chair == after) continue;
        if (needsToAct(seat)) return seat.chair;
    }
    return std::nullopt;
}

int HoldemHand::liveCount() const {
    return static_cast<int>(std::ranges::count_if(inHand, [](const HandSeat& seat) { return !seat.folded; }));
}

int HoldemHand::canActCount() const {
    return static_cast<int>(
        std::ranges::count_if(inHand, [](const HandSeat& seat) { return !seat.folded && !seat.allIn; }));
}

void HoldemHand::nextStreet() {
    // Only the round's figures are cleared; totalBet must last the hand, since the pots are cut
    // from it.
    for (HandSeat& seat : inHand) {
        seat.roundBet = 0;
        seat.acted = false;
        seat.facedBet = 0;
    }
    betToMatch = 0;
    raiseStep = blinds.big;
    if (currentStreet == Street::River) return finish();
    currentStreet = static_cast<Street>(static_cast<int>(currentStreet) + 1);
    // The search starts left of the button, so with two players the big blind opens each street
    // after the first.
    const auto first = canActCount() >= 2 ? nextToAct(button) : std::nullopt;
    // Each call moves one street on, and at the river finish ends the chain.
    if (!first) return nextStreet();  // nobody can bet: the board runs out
    turn = *first;
}

void HoldemHand::timeOut() {
    if (!running) return;
    const HandSeat* seat = seatAt(turn);
    act(seat->user, canCheck(turn) ? Move::Check : Move::Fold);
}

std::optional<std::int64_t> HoldemHand::standUp(UserId user) {
    HandSeat* seat = running ? const_cast<HandSeat*>(seatOf(user)) : nullptr;
    // A player who is all in is not folded by standing up: he stays in the hand and can still win.
    if (seat && !seat->folded && !seat->allIn) {
        if (seat->chair == turn) {
            // Must come before left is set, as act refuses a player who has left.
            act(user, Move::Fold);
        } else {
            seat->folded = true;
            if (liveCount() <= 1) {
                finish();
            } else if (canActCount() <= 1 && !nextToAct(turn)) {
                nextStreet();  // the one left who could bet has nobody to bet against, and owes nothing
            }
        }
    }
    // running is asked again because the fold may have ended the hand.
    if (running && seat) seat->left = true;
    // Comes last, so that chips returned by a hand his fold ended reach his stack before he gives
    // up the seat.
    return seating.standUp(user);
}

void HoldemHand::finish() {
    HandResult result;
    result.showdown = liveCount() > 1;
    std::vector<const HandSeat*> live;
    for (const HandSeat& seat : inHand) {
        if (!seat.folded) live.push_back(&seat);
    }
    if (result.showdown) {
        // Shows the whole board, even if the betting ended before the flop.
        currentStreet = Street::River;
        for (const HandSeat* seat : live) {
            std::vector<Card> seven(boardCards.begin(), boardCards.end());
            seven.insert(seven.end(), seat->cards.begin(), seat->cards.end());
            result.bestHands[seat->chair] = bestOf(seven);
        }
    }
    // A player wins from each opponent at most what he put in himself. The totals of the players still in cut
    // the chips into layers: each layer is a pot for those still in who reached it, and holds what everyone put
    // in within it. Above the greatest of those totals lie only folded players' chips, which nobody matched.
    std::set<std::int64_t> levels;
    for (const HandSeat* seat : live) levels.insert(seat->totalBet);
    std::int64_t floor = 0;
    for (const std::int64_t level : levels) {
        std::int64_t amount = 0;
        // Say 50 and 100 are still in and a folded player put in 80. The first layer takes 50 from
        // each, 150 in all; the second takes 50 and 30, and its 80 can go only to the player with
        // 100.
        for (const HandSeat& seat : inHand) amount += std::clamp(seat.totalBet - floor, std::int64_t{0}, level - floor);
        floor = level;
        // A player still in who has put in nothing gives a level of 0, which holds no chips.
        if (amount == 0) continue;
        std::vector<const HandSeat*> contenders;
        for (const HandSeat* seat : live) {
            if (seat->totalBet >= level) contenders.push_back(seat);
        }
        std::vector<const HandSeat*> winners = contenders;
        if (result.showdown) {
            // contenders is never empty, since each level is the total of someone still in.
            HandValue best = result.bestHands.at(contenders.front()->chair).value;
            for (const HandSeat* seat : contenders) best = std::max(best, result.bestHands.at(seat->chair).value);
            std::erase_if(winners,
                          [&](const HandSeat* seat) { return result.bestHands.at(seat->chair).value != best; });
        }
        award(result.payouts, winners, amount);
    }
    // A hand always has a winner, though he may win nothing: the one player left in when everyone else put in
    // only chips that go back, or no chips at all.
    if (result.payouts.empty()) award(result.payouts, live, 0);
    // floor is now the greatest total still in. If the small blind has 5 in and the big blind of
    // 10 stands up, 5 of the 10 go back to him.
    for (const HandSeat& seat : inHand) {
        if (seat.totalBet > floor)
            result.returned.push_back({seat.chair, seat.user, seat.totalBet - floor, !seat.left});
    }
    settle(std::move(result));
}

void HoldemHand::award(std::vector<Payout>& payouts, std::vector<const HandSeat*> winners, std::int64_t amount) const {
    // The odd chips go one each to the winners nearest the button's left.
    std::ranges::sort(winners, {}, [this](const HandSeat* seat) {
        const int steps = seating.stepsBetween(button, seat->chair);
        // The button is 0 steps from himself but comes last, so he counts as a full round away.
        return steps == 0 ? static_cast<int>(seating.chairs().size()) : steps;
    });
    const auto count = static_cast<std::int64_t>(winners.size());
    for (std::int64_t i = 0; i < count; ++i) {
        const HandSeat& seat = *winners[static_cast<std::size_t>(i)];
        // 101 chips among three winners give 34, 34 and 33.
        const std::int64_t share = amount / count + (i < amount % count ? 1 : 0);
        const auto known = std::ranges::find(payouts, seat.chair, &Payout::chair);
        // A player who wins several pots gets one entry with their sum.
        if (known != payouts.end()) {
            known->amount += share;
        } else {
            payouts.push_back({seat.chair, seat.user, share, !seat.left});
        }
    }
}

void HoldemHand::settle(HandResult result) {
    for (const auto* list : {&result.payouts, &result.returned}) {
        for (const Payout& payout : *list) {
            // The share of a player who has left reaches no stack; it stands only in lastResult.
            if (!payout.stillSeated) continue;
            if (SeatedPlayer* player = seating.find(payout.user)) player->stack += payout.amount;
        }
    }
    running = false;
    lastResult = std::move(result);
}

}  // namespace srv::poker
