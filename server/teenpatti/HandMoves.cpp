/*
 * Checks and carries out the moves that change a hand. apply sends a move to seeCards, answer or
 * turnMove, and only turnMove demands the turn; leave is a separate way out that works at any
 * moment of a running hand. Each handler makes all its checks before it changes anything, then
 * moves the chips, records the move and passes the turn, in that order, because passTurn judges
 * the pot as it stands. While a side show waits, the turn stays with its requester.
 */
#include "server/teenpatti/Hand.h"

namespace srv::teenpatti {

Verdict Hand::apply(const Move& move) {
    if (over()) return Verdict::HandOver;
    PlayerState* player = find(move.chair);
    if (player == nullptr || !player->inHand()) return Verdict::NotInHand;
    switch (move.action) {
        case Action::SeeCards:
            return seeCards(*player, move);
        case Action::Accept:
        case Action::Decline:
            return answer(*player, move);
        default:
            return turnMove(*player, move);
    }
}

Verdict Hand::leave(ChairId chair) {
    if (over()) return Verdict::HandOver;
    PlayerState* player = find(chair);
    // A packed player may still leave once, which only sets left; a second call is refused.
    if (player == nullptr || player->left) return Verdict::NotInHand;
    player->left = true;
    // He gave up the turn when he packed, so nothing else in the hand changes.
    if (player->packed) return Verdict::Done;
    player->packed = true;
    record(*player, Action::Pack, 0);
    const bool holdsTurn = dealtIn[turnIndex].chair == chair;
    const bool inSideShow =
        pendingSideShow && (pendingSideShow->requester == chair || pendingSideShow->requested == chair);
    // A side show that loses either player is called off; the requester's turn is over.
    if (inSideShow) pendingSideShow.reset();
    if (holdsTurn || inSideShow) {
        // During a side show turnIndex is the requester's, so play goes on after him even when it
        // was the asked player who left.
        passTurn(turnIndex);
    } else if (playersInHand() == 1) {
        // Someone leaving out of turn can still end the hand: with two players in, the turn's
        // holder wins at once. Otherwise the turn, and a side show between two others, stay as
        // they are.
        finishLastStanding();
    }
    return Verdict::Done;
}

// The turn does not move, but from here on this player's stakes cost double.
Verdict Hand::seeCards(PlayerState& player, const Move& move) {
    if (move.amount != 0) return Verdict::WrongAmount;
    if (player.seen) return Verdict::AlreadySeen;
    player.seen = true;
    record(player, Action::SeeCards, 0);
    return Verdict::Done;
}

Verdict Hand::answer(PlayerState& player, const Move& move) {
    if (!pendingSideShow || pendingSideShow->requested != player.chair) return Verdict::NothingToAnswer;
    // An answer that names requester 0 is taken for whichever side show is waiting.
    if (move.requester != 0 && move.requester != pendingSideShow->requester) return Verdict::NothingToAnswer;
    if (move.amount != 0) return Verdict::WrongAmount;
    // A copy, because the pending side show is cleared before the requester's chair is used for
    // the last time.
    const SideShowAsked asked = *pendingSideShow;
    PlayerState& requester = *find(asked.requester);
    SideShowOutcome outcome{asked.requester, asked.requested, move.action == Action::Accept, std::nullopt};
    if (outcome.accepted) {
        // With equal hands askerWins is false, so the requester packs.
        PlayerState& loser = askerWins(rankHand(requester.cards), rankHand(player.cards)) ? player : requester;
        loser.packed = true;
        outcome.loser = loser.chair;
    }
    pendingSideShow.reset();
    latestSideShow = outcome;
    // The last move becomes the answer itself; that the loser packed is told only by
    // latestSideShow.
    record(player, move.action, 0);
    // Play goes on after the requester, not after the player who answered. If a third player left
    // in the meantime, an accepted side show can leave one player in, and passTurn then ends the
    // hand.
    passTurn(indexOf(asked.requester));
    return Verdict::Done;
}

Verdict Hand::turnMove(PlayerState& player, const Move& move) {
    if (pendingSideShow) return Verdict::AnswerAwaited;
    if (dealtIn[turnIndex].chair != player.chair) return Verdict::NotYourTurn;
    switch (move.action) {
        case Action::Pack:
            return move.amount == 0 ? pack(player) : Verdict::WrongAmount;
        case Action::Chaal:
            return chaal(player, move);
        case Action::Raise:
            return raise(player, move);
        case Action::SideShow:
            return askSideShow(player, move);
        case Action::Show:
            return askShow(player, move);
        default:
            return Verdict::NotYourTurn;
    }
}

Verdict Hand::pack(PlayerState& player) {
    player.packed = true;
    record(player, Action::Pack, 0);
    passTurn(turnIndex);
    return Verdict::Done;
}

Verdict Hand::chaal(PlayerState& player, const Move& move) {
    if (const Verdict verdict = checkStake(player, move, cost(player)); verdict != Verdict::Done) return verdict;
    putIn(player, move.amount);
    record(player, Action::Chaal, move.amount);
    passTurn(turnIndex);
    return Verdict::Done;
}

Verdict Hand::raise(PlayerState& player, const Move& move) {
    // The limit applies to the blind stake, not to the chips paid. With a limit of 80, a stake of
    // 40 may be raised to 80, for which a seen player pays 160; the next raise is refused.
    if (2 * currentStake > tableRules.chaalLimit) return Verdict::ChaalLimitReached;
    // cost must be read before the stake doubles, or the expected amount would come out twice too
    // high.
    if (const Verdict verdict = checkStake(player, move, 2 * cost(player)); verdict != Verdict::Done) return verdict;
    currentStake *= 2;
    putIn(player, move.amount);
    record(player, Action::Raise, move.amount);
    passTurn(turnIndex);
    return Verdict::Done;
}

Verdict Hand::askSideShow(PlayerState& player, const Move& move) {
    if (!sideShowAllowed(player)) return Verdict::NoSideShow;
    if (const Verdict verdict = checkStake(player, move, cost(player)); verdict != Verdict::Done) return verdict;
    putIn(player, move.amount);
    record(player, Action::SideShow, move.amount);
    // The turn does not pass here, so passTurn's pot limit test has to be made on the spot. A full
    // pot ends the hand without asking the other player.
    if (chipsInPot >= tableRules.potLimit) {
        finishShowOfAll();
    } else {
        pendingSideShow = SideShowAsked{player.chair, dealtIn[previousInHand(turnIndex)].chair};
    }
    return Verdict::Done;
}

// The pot limit needs no test, since a show ends the hand anyway.
Verdict Hand::askShow(PlayerState& player, const Move& move) {
    if (playersInHand() != 2) return Verdict::NoShow;
    if (const Verdict verdict = checkStake(player, move, cost(player)); verdict != Verdict::Done) return verdict;
    putIn(player, move.amount);
    record(player, Action::Show, move.amount);
    finishShow(player);
    return Verdict::Done;
}

// The amount must match exactly, as a larger one is not taken for a raise. A balance equal to the
// stake is enough and leaves the player with 0.
Verdict Hand::checkStake(const PlayerState& player, const Move& move, Chips expected) const {
    if (move.amount != expected) return Verdict::WrongAmount;
    if (player.balance < expected) return Verdict::CannotAfford;
    return Verdict::Done;
}

// Balance and pot change by the same amount, so their total stays the same. The balance is not
// checked here; callers do that first.
void Hand::putIn(PlayerState& player, Chips amount) {
    player.balance -= amount;
    player.staked += amount;
    chipsInPot += amount;
}

}  // namespace srv::teenpatti
