// The records a Hold'em table sends, each built for the member who receives it.
#include <algorithm>

#include "server/poker/HoldemTable.h"

namespace srv::poker {

namespace {

// Board size from which a hand can be judged: with the two hole cards it makes the five cards a
// poker hand needs.
constexpr std::size_t kFlop = 3;

std::string text(std::int64_t number) {
    return std::to_string(number);
}

// Display wording for the action codes the table sends. A code without an entry comes back
// unchanged, so a new action still shows something.
std::string turnText(const std::string& action) {
    if (action == "FOLD") return "Fold";
    if (action == "CHECK") return "Check";
    if (action == "CALL") return "Call";
    if (action == "RAISE") return "Raise";
    if (action == "ALLIN") return "All In";
    return action;
}

/// Board position of the cards just shown: 1 the flop, 2 the turn, 3 the river.
int boardPosition(std::size_t shown) {
    // Three cards give 1, four give 4 - 3 + 1 = 2, five give 3. An empty board would also give 1,
    // so the caller asks only after the board has grown.
    return shown <= kFlop ? 1 : static_cast<int>(shown - kFlop) + 1;
}

// Puts the board first and the seat's two cards last: five cards on the flop, seven on the river.
std::vector<Card> holeAndBoard(const HandSeat& seat, const std::vector<Card>& board) {
    std::vector<Card> cards(board);
    cards.insert(cards.end(), seat.cards.begin(), seat.cards.end());
    return cards;
}

}  // namespace

// Used both for the result records and for the hand log, so a changed wording shows in both. The
// switch has no default; a value outside the enumeration falls through to the empty text.
std::string handTypeText(HandType type) {
    switch (type) {
        case HandType::HighCard:
            return "High Card";
        case HandType::Pair:
            return "Pair";
        case HandType::TwoPair:
            return "Two Pair";
        case HandType::ThreeOfAKind:
            return "Three of a kind";
        case HandType::Straight:
            return "Straight";
        case HandType::Flush:
            return "Flush";
        case HandType::FullHouse:
            return "Full House";
        case HandType::FourOfAKind:
            return "Four of a kind";
        case HandType::StraightFlush:
            return "Straight Flush";
    }
    return "";
}

// Lists everyone seated, dealt in or not, unlike the list in sendDeal, which holds only the
// players of the hand.
std::string HoldemTable::userList() const {
    std::string list;
    for (const SeatedPlayer& seated : seating.players()) {
        if (!list.empty()) list += ',';
        list += publicId(seated.user);
    }
    return list;
}

// The base of every turn message; callers add the keys of the previous move to it. Between hands
// it stops after the general keys, because turnChair holds no value then and must not be
// dereferenced.
Record HoldemTable::turnRecord(UserId viewer) const {
    Record record{{"cmd", "turn-change"}, {"userList", userList()}, {"gameTurnTime", text(kTurnSeconds)}};
    if (!rules.isRunning()) return record;
    const int chair = *rules.turnChair();
    record["turn_chairId"] = text(chair);
    // The same turn looks different to each receiver: the flag is relative to the viewer, and the
    // amounts and buttons go only to the player who must act.
    const bool own = rules.seatAt(chair)->user == viewer;
    record["isRemoteUser"] = own ? "false" : "true";
    if (own) addTurnOffer(record, viewer);
    return record;
}

// The viewer must have a seat in the hand, since seatOf is dereferenced unchecked; both callers
// make sure it is his turn first.
void HoldemTable::addTurnOffer(Record& record, UserId viewer) const {
    const int chair = rules.seatOf(viewer)->chair;
    const SeatedPlayer* seated = seating.find(viewer);
    const std::int64_t stack = seated ? seated->stack : 0;
    const std::int64_t call = rules.callAmount(chair);
    const bool check = rules.canCheck(chair);
    // Amounts are chips this action adds, never raise-to totals; check and call are never offered together.
    record["callAmount"] = text(call);
    record["isShowCheckBtn"] = check ? "true" : "false";
    // The call amount is capped at the stack, so equality means that matching takes everything.
    // Facing 500 with a stack of 2000 shows the call button; with a stack of 300 the call amount
    // is 300, 300 < 300 fails, and the all-in button appears instead.
    record["isShowCallBtn"] = !check && call < stack ? "true" : "false";
    record["isShowAllInBtn"] = !check && call >= stack ? "true" : "false";
    // The least raise is 0 when the player may not raise, which hides the button and leaves the
    // slider without a range.
    record["isShowRaiseBtn"] = rules.minRaise(chair) > 0 ? "true" : "false";
    record["raiseSliderMinAmount"] = text(rules.minRaise(chair));
    record["raiseSliderMaxAmount"] = text(rules.maxRaise(chair));
}

// Judges the viewer's own cards only, so nobody learns another player's strength. Adds no keys for
// a spectator, for a player who folded or stood up, or before the flop.
void HoldemTable::addHandStrength(Record& record, UserId viewer) const {
    const HandSeat* seat = rules.seatOf(viewer);
    const auto board = rules.board();
    if (!seat || seat->folded || seat->left || board.size() < kFlop) return;
    const BestHand best = bestOf(holeAndBoard(*seat, board));
    record["bestType"] = text(static_cast<int>(best.value.type));
    record["bestCards"] = cardCodes(best.cards);
}

// Everyone receives the same list of dealt-in players, but the cards differ: each viewer gets his
// own two, and a viewer without a seat in the hand gets an empty set.
void HoldemTable::sendDeal() {
    std::string dealt;
    for (const HandSeat& seat : rules.seats()) {
        if (!dealt.empty()) dealt += ',';
        dealt += publicId(seat.user);
    }
    sendEach([&](UserId viewer) -> std::optional<Event> {
        const HandSeat* seat = rules.seatOf(viewer);
        const std::vector<Card> own =
            seat ? std::vector<Card>(seat->cards.begin(), seat->cards.end()) : std::vector<Card>();
        return Record{{"cmd", "your-cards"}, {"usersList", dealt}, {"cards", cardCodes(own)}};
    });
}

// Tells the members about a move the rules have already carried out, then leads on to the next
// turn or the end of the hand. The rules may by now have opened a street or paid the pots, so the
// caller passes in the board size from before the move.
void HoldemTable::afterMove(int chair, const std::string& action, std::int64_t added, std::int64_t roundTotal,
                            std::size_t boardBefore) {
    // Kept beyond this message, because a snapshot repeats the last move to whoever asks for the
    // table later.
    lastChair = chair;
    lastText = turnText(action);
    const bool over = !rules.isRunning();
    const auto board = rules.board();
    const HandSeat* mover = rules.seatAt(chair);
    const SeatedPlayer* seated = mover ? seating.find(mover->user) : nullptr;
    std::int64_t balance = seated ? seated->stack : 0;
    // The hand's last move is told before its result, which the client pays out itself: the winnings, and the
    // chips given back, that the stack already holds would be counted twice.
    if (over && rules.result()) {
        // A mover whose stack is 1500 after a payout of 600 is reported with 900; the result
        // record then brings the client back to 1500.
        for (const auto* list : {&rules.result()->payouts, &rules.result()->returned}) {
            for (const Payout& payout : *list) balance -= payout.chair == chair ? payout.amount : 0;
        }
    }
    sendEach([&](UserId viewer) -> std::optional<Event> {
        // The turn keys already describe the next player to act, while the prev keys added below
        // describe the move just made.
        Record record = turnRecord(viewer);
        record["prevTurnType"] = action;
        record["prevTurnChairId"] = text(chair);
        record["turnAction"] = action;
        record["prevTurnText"] = lastText;
        record["prevUserTurnAmount"] = text(added);
        record["prevUserMoneyOnTableForThisRound"] = text(roundTotal);
        record["prevUserMoneyBalance"] = text(balance);
        if (over) {
            // Cards on the hand's last record are never shown: the run-out goes with the result.
            record["isLastUser"] = "true";
        } else if (board.size() > boardBefore) {
            // Sends only the cards that are new. With three cards before the move and four now,
            // the range holds the turn card alone and the position is 2.
            record["tableCards"] = cardCodes({board.begin() + static_cast<std::ptrdiff_t>(boardBefore), board.end()});
            record["tableCardPos"] = text(boardPosition(board.size()));
            addHandStrength(record, viewer);
        }
        return record;
    });
    // No turn may start once the hand is over: endHand sets the time of the next hand instead.
    if (over) return endHand(boardBefore);
    startTurn();
}

// One list serves all members, so it may hold only cards that everyone is allowed to see. It needs
// a finished hand whose seats the rules still keep, and must be built before the next start.
std::vector<Record> HoldemTable::resultRecords(std::size_t boardBefore) const {
    const HandResult& result = *rules.result();
    std::vector<Record> records;
    auto recordOf = [&](const HandSeat& seat, std::int64_t won) {
        const Member* who = member(seat.user);
        Record record{{"cmd", "game-over"},
                      {"winnerChairID", text(seat.chair)},
                      {"winningAmount", text(won)},
                      {"userIsFolded", seat.folded ? "true" : "false"},
                      {"userIsPlaying", "true"},
                      {"winnerUserName", who ? who->name : ""},
                      {"winningGameId", info.name + "-" + std::to_string(handNumber)}};
        const auto best = result.bestHands.find(seat.chair);
        // A player's cards are told only if the hand reached a showdown, he did not fold, and the
        // rules judged a best hand for him. A pot won because the others folded reveals nothing.
        const bool shown = result.showdown && !seat.folded && best != result.bestHands.end();
        record["showCards"] = shown ? "true" : "false";
        // The client reads every key of the record; a hand nobody showed has them empty, its cards untold.
        for (const char* key :
             {"winnerHandCards", "winnerBestCards", "winnerBestFiveCards", "winningHandText", "winnerHandType"})
            record[key] = "";
        if (shown) {
            record["winnerHandCards"] = cardCodes({seat.cards.begin(), seat.cards.end()});
            record["winnerBestCards"] = cardCodes(best->second.cards);
            record["winnerBestFiveCards"] = cardCodes(best->second.cards);
            record["winningHandText"] = handTypeText(best->second.value.type);
            record["winnerHandType"] = text(static_cast<int>(best->second.value.type));
        }
        return record;
    };
    // Winners first, a winner of nothing among them: the lone player left in a hand where nobody matched him.
    for (const Payout& payout : result.payouts) records.push_back(recordOf(*rules.seatAt(payout.chair), payout.amount));
    // The remaining seats follow with a winning of 0. The test is on the chair and not on the
    // amount, so a payout of 0 does not get a second record here.
    for (const HandSeat& seat : rules.seats()) {
        const bool won = std::ranges::any_of(result.payouts, [&](const Payout& p) { return p.chair == seat.chair; });
        if (!won) records.push_back(recordOf(seat, 0));
    }
    if (!records.empty()) {
        const auto board = rules.board();
        // The run-out is attached to the first record only. All in on the flop gives boardBefore 3
        // and a board of five, so the last two cards are sent; the min keeps the start of the
        // range from passing its end.
        records.front()["gameOverCards"] =
            result.showdown
                ? cardCodes(
                      {board.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(boardBefore, board.size())),
                       board.end()})
                : "";
    }
    return records;
}

// The table's full state for one viewer: a record for each seated player, then one for the table
// among the extras. Between hands the old seats are ignored, although the rules may still hold
// them.
Snapshot HoldemTable::snapshotFor(UserId viewer) const {
    Snapshot snapshot;
    const bool running = rules.isRunning();
    for (const SeatedPlayer& seated : seating.players()) {
        Record record = seatRecord(seated, viewer);
        const HandSeat* seat = running ? rules.seatOf(seated.user) : nullptr;
        // A player who sat down during the hand has no seat in it, and one who stood up is marked
        // as left; both count as not playing, with a round amount of 0.
        const bool playing = seat && !seat->left;
        record["isPlaying"] = playing ? "true" : "false";
        record["userIsFolded"] = playing && seat->folded ? "true" : "false";
        record["userTableRoundAmount"] = text(playing ? seat->roundBet : 0);
        snapshot.users.push_back(std::move(record));
    }
    const HandSeat* own = running ? rules.seatOf(viewer) : nullptr;
    // Clearing the pointer withholds both the cards and the turn offer from a viewer who has stood
    // up from the hand.
    if (own && own->left) own = nullptr;
    Record table{{"gameStatus", running ? "true" : "false"},
                 {"cards", own ? cardCodes({own->cards.begin(), own->cards.end()}) : ""},
                 {"tableCards", cardCodes(rules.board())},
                 {"tableCardPos", "-1"},
                 {"gameTurnTime", text(kTurnSeconds)},
                 {"prevTurnChairId", text(lastChair)},
                 {"prevTurnText", lastText.empty() ? "NOT_FOUND" : lastText},
                 {"tableAmount", text(rules.pot())}};
    if (running) {
        const int chair = *rules.turnChair();
        const bool ownTurn = own && own->chair == chair;
        // Time already used, not time left. It is sent in seconds with a fraction: 1500 ms becomes
        // 1.500000.
        const auto used = std::chrono::duration_cast<std::chrono::milliseconds>(now() - turnStartedAt).count();
        table["turn_chairId"] = text(chair);
        table["turnTimer"] = std::to_string(static_cast<double>(used) / 1000.0);
        table["turnUserIsRemote"] = ownTurn ? "false" : "true";
        if (ownTurn) addTurnOffer(table, viewer);
        addHandStrength(table, viewer);
    }
    snapshot.extras.push_back(std::move(table));
    return snapshot;
}

}  // namespace srv::poker
