/*
 * Drives Hold'em hands at a table: the rules object decides what is legal, while this code
 * supplies the clock, the shuffled deck, the messages and the movement of chips. A tick starts a
 * hand when enough players have chips, and afterwards plays for the house or for a player out of
 * time. Moves from commands, ticks and recorded hands all pass through play, which applies them
 * and lets afterMove announce them and start the next turn or end the hand. The stacks noted
 * before a hand and the chips left behind by leavers are kept until endHand settles them.
 */
#include "server/poker/HoldemTable.h"

#include "server/hub/GameHub.h"
#include "server/tables/CardRoom.h"
#include "server/tables/HandLog.h"

namespace srv::poker {

namespace {

// These four durations add up to the pause after a hand, which gives clients time to present the
// result; endHand does the sum.
constexpr auto kLeaveTheBoardCards = 1000ms;
constexpr auto kResultBase = 4200ms;
constexpr auto kPerRevealedCard = 750ms;
constexpr auto kPerFurtherWinner = 4600ms;

// Text that is no number, or one too large for 64 bits, becomes 0, which is no raise and gets
// refused. Trailing characters are ignored by stoll, and a negative number passes through to the
// rules.
std::int64_t amountOf(const Record& command) {
    try {
        return std::stoll(field(command, "turnAmount"));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// Reads the big blind from info, because room has been moved from by then. The small blind is half
// of it in whole chips: 250 gives 125. The rules keep a reference to the seating, so they see
// every change of a stack at once.
HoldemTable::HoldemTable(RoomInfo room, TableServices services)
    : CardTable(std::move(room), services), rules(seating, {info.minMove / 2, info.minMove}) {}

// False as soon as the player stands up, even while the hand goes on without him.
bool HoldemTable::isInHand(UserId user) const {
    const HandSeat* seat = rules.isRunning() ? rules.seatOf(user) : nullptr;
    return seat && !seat->left;
}

// Stays true for a player who stood up until the hand ends, because his bets are still in the pot
// and not yet settled.
bool HoldemTable::hasChipsInHand(UserId user) const {
    return rules.isRunning() && rules.seatOf(user);
}

// Recorded hands bypass the usual start conditions, house play and turn limit. The order matters
// in both modes: turnChair has a value only while a hand runs.
void HoldemTable::tickGame(Moment moment) {
    if (dealsRecorded) {
        if (rules.isRunning()) {
            if (moment >= houseMoveAt) playRecordedMove();
        } else if (!recordedHands.empty() && moment >= nextHandAt) {
            startRecordedHand();
        }
        return;
    }
    if (!rules.isRunning()) {
        if (!rules.canStart()) {
            // Pushes the start ahead on every tick that lacks two players with chips, so the first
            // hand waits the full delay after the table becomes ready. The max keeps a longer
            // pause from the previous hand.
            nextHandAt = std::max(nextHandAt, moment + kFirstHandDelay);
        } else if (moment >= nextHandAt && !awaitsFirstBuyIn()) {
            startHand();
        }
        return;
    }
    const int chair = *rules.turnChair();
    const Member* who = member(rules.seatAt(chair)->user);
    if (who && who->house && moment >= houseMoveAt) return playForHouse();
    // The turn is timed from the later of its start and the end of a hold, so a hold does not eat
    // into the player's time.
    if (moment >= std::max(turnStartedAt, heldUntil()) + std::chrono::seconds(kTurnSeconds) + kTurnGrace) {
        // Going through play means a time-out is announced like any other move and the next turn
        // starts.
        play(chair, rules.canCheck(chair) ? Move::Check : Move::Fold, 0);
    }
}

void HoldemTable::startHand() {
    // Must happen before the rules start the hand, since the blinds change the stacks. settleChips
    // later goes through the players in this map.
    stacksAtStart.clear();
    for (const SeatedPlayer& seated : seating.players()) {
        if (seated.stack > 0) stacksAtStart[seated.user] = seated.stack;
    }
    auto deck = shuffledDeck(services.random);
    beginHand(dealFrom(deck, rules.nextDealOrder()), std::nullopt);
}

void HoldemTable::beginHand(const Deal& deal, std::optional<int> button) {
    // A refused start leaves the hand number and the last hand's data untouched.
    if (!rules.start(deal, button)) return;
    ++handNumber;
    leftBehind.clear();
    lastChair = 0;
    lastText.clear();
    // The cards and the first turn go out together: a later first move would hide cards already shown.
    sendDeal();
    sendEach([&](UserId viewer) -> std::optional<Event> {
        Record record = turnRecord(viewer);
        record["prevTurnType"] = "FIRST_MOVE";
        record["prevTurnChairId"] = "0";
        record["smallBlindChairId"] = std::to_string(rules.smallBlindChair());
        // Taken from what the seat has put in during the round, not from the stakes.
        record["smallBlindAmount"] = std::to_string(rules.seatAt(rules.smallBlindChair())->roundBet);
        record["bigBlindChairId"] = std::to_string(rules.bigBlindChair());
        record["bigBlindAmount"] = std::to_string(rules.seatAt(rules.bigBlindChair())->roundBet);
        return record;
    });
    // The blinds alone can leave nobody able to act, so the hand may be over before a first turn.
    // Passing 0 then treats the whole board as newly revealed.
    if (rules.isRunning()) {
        startTurn();
    } else {
        endHand(0);
    }
}

void HoldemTable::startTurn() {
    turnStartedAt = now();
    // House players wait one second plus a random extra; recorded moves come at a fixed gap and
    // draw no random number.
    houseMoveAt = dealsRecorded ? now() + kRecordedMoveGap
                                : now() + 1000ms + std::chrono::milliseconds(services.random.below(1000));
}

void HoldemTable::dealRecorded(const RecordedHand& hand, const std::vector<UserId>& players) {
    dealsRecorded = true;
    recordedHands.push_back({hand, players});
}

// Also waits for the pause after the last hand, so its result has had its time on the screen.
bool HoldemTable::recordedHandsDone() const {
    return dealsRecorded && recordedHands.empty() && !rules.isRunning() && now() >= nextHandAt;
}

void HoldemTable::startRecordedHand() {
    Recorded next = std::move(recordedHands.front());
    recordedHands.pop_front();
    const auto& stacks = next.hand.stacks;
    // Only the record's players sit, each at his chair with his recorded stack.
    for (const SeatedPlayer& seated : std::vector<SeatedPlayer>(seating.players())) {
        // Chairs count from 1 and the recorded lists from 0. A player with 4200 where the record
        // says 5000 is removed here and seated again below with 5000; a chair beyond the record is
        // emptied.
        const auto at = static_cast<std::size_t>(seated.chair - 1);
        const bool keeps = at < stacks.size() && at < next.players.size() && next.players[at] == seated.user &&
                           seated.stack == stacks[at];
        if (!keeps) removeHousePlayer(seated.user);
    }
    for (std::size_t i = 0; i < stacks.size() && i < next.players.size(); ++i) {
        const int chair = static_cast<int>(i + 1);
        if (!seating.atChair(chair)) seatHousePlayerAt(next.players[i], chair, stacks[i]);
    }
    // Accepted only because no hand is running, and needed before beginHand posts the blinds.
    rules.setStakes(next.hand.blinds);
    recordedMoves = std::move(next.hand.moves);
    recordedMove = 0;
    stacksAtStart.clear();
    for (const SeatedPlayer& seated : seating.players()) {
        if (seated.stack > 0) stacksAtStart[seated.user] = seated.stack;
    }
    beginHand(next.hand.deal, next.hand.button());
}

void HoldemTable::playRecordedMove() {
    const int chair = *rules.turnChair();
    const HandSeat before = *rules.seatAt(chair);
    // Set beforehand so that a missing move counts as refused; play overwrites it when a move is
    // tried.
    lastMoveRefused = true;
    // The move must belong to the chair whose turn it is. Otherwise it is not used up, and it can
    // still fit when the turn reaches its chair.
    const bool fits = recordedMove < recordedMoves.size() && recordedMoves[recordedMove].chair == chair;
    if (fits) {
        const RecordedMove& move = recordedMoves[recordedMove++];
        switch (move.kind) {
            case RecordedMove::Kind::Fold:
                play(chair, Move::Fold, 0);
                break;
            case RecordedMove::Kind::CheckOrCall:
                play(chair, rules.canCheck(chair) ? Move::Check : Move::Call, 0);
                break;
            case RecordedMove::Kind::RaiseTo:
                // The record holds raise totals and the rules take added chips: a raise to 600
                // with 200 already in adds 400.
                play(chair, Move::Raise, move.raiseTo - before.roundBet);
                break;
        }
    }
    // A move the record lacks, or one the rules refuse, acts as a time-out would: the hand still ends.
    if (lastMoveRefused && rules.isRunning()) play(chair, rules.canCheck(chair) ? Move::Check : Move::Fold, 0);
}

void HoldemTable::gameCommand(const Member& who, const std::string& name, const Record& command) {
    if (name != "turnComplete" || !rules.isRunning()) return;
    const HandSeat* seat = rules.seatOf(who.player.user);
    // Only the player whose turn it is gets through; a late or repeated message from anyone else
    // is dropped without an answer.
    if (!seat || seat->chair != *rules.turnChair()) return;
    const std::string action = field(command, "turnAction");
    const int chair = seat->chair;
    const bool free = rules.canCheck(chair);
    if (action == "FOLD" || action == "SATOUT") return play(chair, Move::Fold, 0);
    if (action == "CHECK") return play(chair, Move::Check, 0);
    // Chooses by whether a check is free, whereas a plain CHECK against a bet goes to the rules as
    // it is and is refused.
    if (action == "CHECKNFOLD") return play(chair, free ? Move::Check : Move::Fold, 0);
    if (action == "CALL" || action == "CALLANY") return play(chair, free ? Move::Check : Move::Call, 0);
    if (action == "RAISE") {
        // The pot buttons send half or all of the pot, which may fall short of the least raise: a short raise is
        // the least one. An amount that is no raise at all stays refused.
        const std::int64_t amount = amountOf(command), least = rules.minRaise(chair);
        // With a least raise of 500, an amount of 300 becomes 500 and 0 stays 0. If the player may
        // not raise, the least is 0 and the amount goes on unchanged.
        return play(chair, Move::Raise, amount > 0 && amount < least ? least : amount);
    }
    if (action == "ALLIN") return play(chair, Move::AllIn, 0);
}

void HoldemTable::play(int chair, Move move, std::int64_t amount) {
    // A copy, because act changes the seat in place. The bet to match and the board size are also
    // read first, since the move may close the round and open a street.
    const HandSeat before = *rules.seatAt(chair);
    const std::int64_t toMatch = rules.currentBet();
    const std::size_t boardBefore = rules.board().size();
    lastMoveRefused = rules.act(before.user, move, amount) != MoveRefusal::None;
    if (lastMoveRefused) return;  // refused: nothing changed
    const HandSeat& after = *rules.seatAt(chair);
    // Measured on the whole hand's total, because the round's bet starts anew when the move closes
    // the round.
    const std::int64_t added = after.totalBet - before.totalBet;
    // Only these five texts leave the bet pile visible, so that the client collects it.
    std::string action = "CALL";
    // The order of the tests decides: a fold also adds 0, and an all-in counts as such whether it
    // calls or raises. With 500 to match and 200 already in, adding 300 reaches 500 and is a call,
    // while adding 800 reaches 1000 and is a raise.
    if (move == Move::Fold) {
        action = "FOLD";
    } else if (added == 0) {
        action = "CHECK";
    } else if (after.allIn) {
        action = "ALLIN";
    } else if (before.roundBet + added > toMatch) {
        action = "RAISE";
    }
    afterMove(chair, action, added, before.roundBet + added, boardBefore);
}

// The result goes out before any chips are settled, as the records describe the hand just
// finished.
void HoldemTable::endHand(std::size_t boardBefore) {
    const HandResult& result = *rules.result();
    const auto records = resultRecords(boardBefore);
    sendEach([&](UserId) -> std::optional<Event> { return RecordList{records}; });
    // Chips nobody matched go back to the folded players who put them in: no win to present, only a stack.
    for (const Payout& back : result.returned) {
        const SeatedPlayer* seated = seating.find(back.user);
        if (back.stillSeated && seated && seated->chair == back.chair)
            showStackChange(*seated, seated->stack - back.amount);
    }
    // Settling comes before pending buy-ins, so freshly bought chips are not taken for part of the
    // hand's outcome.
    settleChips();
    logResult();
    applyPendingBuyIns();
    // Recorded hands set every stack themselves: nobody buys again between them.
    if (!dealsRecorded) tidyAfterHand();
    int winners = 0;
    // A payout of 0 can be in the list and must not lengthen the pause.
    for (const Payout& payout : result.payouts) winners += payout.amount > 0 ? 1 : 0;
    const auto revealed = static_cast<int>(5 - std::min<std::size_t>(boardBefore, 5));
    const bool cardsTurn = result.showdown;
    // All in before the flop with two winners: 4200 + 5 * 750 + 4600 + 1000 = 13550 ms. Without a
    // showdown no cards turn, so that part drops out.
    nextHandAt = now() + kResultBase + (cardsTurn ? kPerRevealedCard * revealed : 0ms) +
                 kPerFurtherWinner * std::max(winners - 1, 0) + kLeaveTheBoardCards;
}

void HoldemTable::logResult() {
    const HandResult& result = *rules.result();
    std::vector<HandEntry> entries;
    for (const HandSeat& seat : rules.seats()) {
        HandEntry entry{seat.user, 0, 0, "", ""};
        // Counts winnings only; chips given back to a folded player are not logged as won. Hands
        // that were not shown keep strength 0 and empty texts.
        for (const Payout& payout : result.payouts) entry.won += payout.chair == seat.chair ? payout.amount : 0;
        const auto best = result.bestHands.find(seat.chair);
        if (result.showdown && !seat.folded && best != result.bestHands.end()) {
            entry.strength = static_cast<int>(best->second.value.type);
            entry.handText = handTypeText(best->second.value.type);
            entry.cards = cardCodes(best->second.cards);
        }
        entries.push_back(std::move(entry));
    }
    logHand(services.db, "poker", entries,
            std::chrono::duration_cast<std::chrono::seconds>(now().time_since_epoch()).count());
}

void HoldemTable::settleChips() {
    // Whoever left the hand takes home what he left behind and what he won; a new chair of his starts afresh.
    std::map<UserId, std::int64_t> owed = leftBehind;
    for (const auto* list : {&rules.result()->payouts, &rules.result()->returned}) {
        for (const Payout& payout : *list) {
            if (!payout.stillSeated) owed[payout.user] += payout.amount;
        }
    }
    std::vector<Settlement> settlements;
    // Covers everyone who had chips when the hand began, including those who have since left. A
    // leaver with 700 behind and 100 given back is owed 800; for the others owed[user] yields 0.
    for (const auto& [user, startStack] : stacksAtStart) {
        const SeatedPlayer* seated = seating.find(user);
        settlements.push_back({user, seated ? seated->stack : 0, owed[user]});
    }
    settleHand(settlements);
    leftBehind.clear();
}

void HoldemTable::standUpFromGame(UserId user) {
    if (isInHand(user)) {
        // The turn, the board size and the chair are read before standUp, which can move the turn
        // on, open a street or end the hand.
        const bool theirTurn = rules.seatOf(user)->chair == *rules.turnChair();
        const std::size_t boardBefore = rules.board().size();
        const int chair = rules.seatOf(user)->chair;
        leftBehind[user] = rules.standUp(user).value_or(0);
        if (!rules.isRunning()) return endHand(boardBefore);
        // Leaving on his own turn is announced as a fold and starts the next turn. Out of turn,
        // the current player's clock simply runs on.
        if (theirTurn) afterMove(chair, "FOLD", 0, rules.seatAt(chair)->roundBet, boardBefore);
        return;
    }
    // Without a live part in a hand there is nothing to wait for, so the stack goes back at once.
    returnToWallet(user);
}

}  // namespace srv::poker

namespace srv::poker {

void openHoldemTables(CardRoom& room) {
    // Amounts need 64 bits: the largest buy-in, 5'000'000'000, does not fit in 32. The least
    // buy-in is 20 big blinds in each zone except Pro, where it is 50.
    struct Stake {
        const char* zone;
        std::int64_t bigBlind;
        std::int64_t least;
        std::int64_t most;
    };
    // The lobby's catalogue of buy-in ranges: the least of each range is the zone's minimum buy-in.
    constexpr Stake kStakes[] = {
        {"250", 250, 5'000, 100'000},
        {"500", 500, 10'000, 200'000},
        {"1000", 1'000, 20'000, 500'000},
        {"5000", 5'000, 100'000, 2'000'000},
        {"10000", 10'000, 200'000, 5'000'000},
        {"50K", 50'000, 1'000'000, 20'000'000},
        {"100K", 100'000, 2'000'000, 50'000'000},
        {"250K", 250'000, 5'000'000, 120'000'000},
        {"500K", 500'000, 10'000'000, 240'000'000},
        {"1M", 1'000'000, 20'000'000, 500'000'000},
        {"5M", 5'000'000, 100'000'000, 2'000'000'000},
        {"10M", 10'000'000, 200'000'000, 5'000'000'000},
        {"Pro", 10'000, 500'000, 10'000'000},
    };
    const TableMaker maker = [](RoomInfo info, TableServices services) -> std::unique_ptr<CardTable> {
        return std::make_unique<HoldemTable>(std::move(info), services);
    };
    for (const Stake& stake : kStakes) {
        room.open(Zone{"POKER", stake.zone, stake.zone, {stake.least, stake.most}, stake.bigBlind, 1, 1}, maker);
    }
}

}  // namespace srv::poker
