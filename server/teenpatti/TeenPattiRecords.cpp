// The records a Teen Patti table sends, each built for the member who receives it. Every value is text; keys that
// do not apply are left out, since the client tests some of them for presence.
#include "server/teenpatti/TeenPattiTable.h"

namespace srv::teenpatti {

namespace {

std::string text(std::int64_t number) {
    return std::to_string(number);
}

const char* truth(bool value) {
    return value ? "true" : "false";
}

std::string codesOf(const ThreeCards& cards) {
    return cardCodes({cards.begin(), cards.end()});
}

}  // namespace

// Show and side show share one button, and isUserShowEnable tells which of them it stands for. Out
// of turn the turn buttons are "false", but callAmount still holds the player's price while he is
// in the hand.
void TeenPattiTable::addOptions(Record& record, ChairId chair) const {
    const Options can = current->options(chair);
    record["isMyTurn"] = truth(can.turn);
    record["isShowPackBtn"] = truth(can.pack);
    record["isShowSeeCardsBtn"] = truth(can.seeCards);
    record["isShowSideShowBtn"] = truth(can.sideShow || can.show);
    record["isUserShowEnable"] = truth(can.show);
    record["callAmount"] = text(can.callAmount);
    record["chaalLimitReached"] = truth(can.chaalLimitReached);
}

void TeenPattiTable::addNextTurn(Record& record, UserId viewer) const {
    record["gameTurnTime"] = text(kTurnSeconds);
    if (!isRunning()) return;  // the hand's last turn: no turn follows
    // turn() is empty once the hand is over, so the return above has to come first.
    const ChairId chair = *current->turn();
    const Member* holder = memberAt(chair);
    // The action bar's keys go only to the player whose turn it is; the others learn just the
    // chair. A chair without a member counts as remote for everyone.
    const bool own = holder && holder->player.user == viewer;
    record["turn_chairId"] = text(chair);
    record["isRemoteUser"] = truth(!own);
    if (own) addOptions(record, chair);
}

// The action keys and the seat text can differ: a raise is sent as "RAISE" but reads "Chaal", or
// "Blind" when the player had not looked. The caller must therefore pass blind as it was when the
// move was made.
Record TeenPattiTable::finishedTurn(const Move& move, bool blind, std::int64_t balance, UserId) const {
    const std::string action(actionText(move.action));
    return Record{{"cmd", "turn-change"},
                  {"prevTurnType", action},
                  {"turnAction", action},
                  {"prevTurnChairId", text(move.chair)},
                  {"prevTurnText", std::string(seatLabel(move.action, blind))},
                  {"prevUserTurnAmount", text(move.amount)},
                  // The client adds this to the pot: the stake alone.
                  {"prevUserMoneyOnTableForThisRound", text(move.amount)},
                  {"prevUserMoneyBalance", text(balance)}};
}

// Does not check who is looking or whether the cards were seen. Its callers must use it only for a
// record that goes to the cards' owner.
void TeenPattiTable::addHandStrength(Record& record, ChairId chair) const {
    const PlayerState* player = current->player(chair);
    if (!player) return;
    record["type"] = text(static_cast<int>(rankHand(player->cards).type));
    record["bestCards"] = cardCodes(bestCards(player->cards));
}

Record TeenPattiTable::seeCardsRecord(ChairId chair, UserId viewer) const {
    Record record{{"cmd", "see-cards"}, {"chairId", text(chair)}};
    const PlayerState* player = current->player(chair);
    // The other members are told that this chair looked, but get neither the cards nor their
    // strength.
    if (!player || player->user != viewer) {
        record["isRemoteUser"] = "true";
        return record;
    }
    record["isRemoteUser"] = "false";
    record["cards"] = codesOf(player->cards);
    addHandStrength(record, chair);
    if (current->options(chair).turn) {
        // The own turn goes on at the seen stake: the bar is built again from these keys.
        addOptions(record, chair);
    } else {
        record["isShowButtons"] = "false";
    }
    return record;
}

// Needs a side show that is still waiting. One whose stake fills the pot ends the hand at once and
// leaves nothing to read here.
Record TeenPattiTable::sideShowRecord(const Move& move) const {
    const auto& asked = *current->sideShowAsked();
    const PlayerState* requester = current->player(move.chair);
    return Record{{"cmd", "side-show"},
                  {"requesterChairID", text(asked.requester)},
                  {"requestedChairID", text(asked.requested)},
                  {"gameTurnTime", text(kTurnSeconds)},
                  {"prevTurnType", "SIDESHOW"},
                  {"prevTurnText", std::string(seatLabel(Action::SideShow, false))},
                  {"prevUserTurnAmount", text(move.amount)},
                  {"prevUserMoneyBalance", text(requester ? requester->balance : 0)}};
}

// Call only when the hand is over, since the result is read without a check. There is one record
// for each hand to tell, and all carry the same game id.
std::vector<Record> TeenPattiTable::resultRecords(UserId viewer) const {
    const Result& result = *current->result();
    const std::string gameId = info.name + "-" + std::to_string(handNumber);
    auto entry = [&](const PlayerState& player, std::int64_t won, bool cardsShown) {
        // A player who is no longer a member is still listed, with an empty name.
        const Member* who = member(player.user);
        Record record{{"cmd", "game-over"},
                      {"winnerChairID", text(player.chair)},
                      {"winningAmount", text(won)},
                      {"winningGameId", gameId},
                      {"winnerUserName", who ? who->name : ""},
                      {"showCards", truth(cardsShown)},
                      // Every key the client reads, empty while the cards stay untold.
                      {"winningHandText", ""},
                      {"winnerBestCards", ""},
                      {"winnerHandCards", ""},
                      {"winnerBestFiveCards", ""},
                      {"winnerHandType", ""}};
        if (cardsShown) {
            const HandRank rank = rankHand(player.cards);
            record["winnerHandCards"] = codesOf(player.cards);
            // The hand history keeps the three cards under this name.
            record["winnerBestFiveCards"] = codesOf(player.cards);
            record["winnerBestCards"] = cardCodes(bestCards(player.cards));
            record["winningHandText"] = std::string(handTypeName(rank.type));
            record["winnerHandType"] = text(static_cast<int>(rank.type));
        }
        return record;
    };
    const auto wonBy = [&](ChairId chair) {
        std::int64_t won = 0;
        // A chair that is not among the winners adds up to 0, which the loop over the shown hands
        // uses to tell losers.
        for (const Payout& payout : result.winners) won += payout.chair == chair ? payout.amount : 0;
        return won;
    };
    std::vector<Record> records;
    if (result.ending == Ending::LastStanding) {
        // Nobody showed: only the winner sees his own cards again.
        const PlayerState& winner = *current->player(result.winners.front().chair);
        // The winner gets his own cards even if he stayed blind to the end; for the others the
        // card keys stay empty.
        records.push_back(entry(winner, wonBy(winner.chair), winner.user == viewer));
        return records;
    }
    // Winners first, then the other hands shown, with nothing won.
    for (const Payout& payout : result.winners)
        records.push_back(entry(*current->player(payout.chair), payout.amount, true));
    for (const ChairId chair : result.shown) {
        // The shown hands include the winners, who already have a record. A winner's share is at
        // least 1, because the pot holds a boot from every player dealt in, so 0 marks losers
        // only. With a pot of 90, two equal best hands out of three give records of 45, 45 and 0.
        if (wonBy(chair) == 0) records.push_back(entry(*current->player(chair), 0, true));
    }
    return records;
}

// Builds one record for each seated player, then one for the table. The loop also finds the
// viewer's own place in the hand, which the table record needs for his cards and buttons.
Snapshot TeenPattiTable::snapshotFor(UserId viewer) const {
    Snapshot snapshot;
    const bool running = isRunning();
    const PlayerState* own = nullptr;
    for (const SeatedPlayer& seated : seating.players()) {
        Record record = seatRecord(seated, viewer);
        const PlayerState* player = running ? current->player(seated.chair) : nullptr;
        // The chair may have passed to someone else since the deal, or its player may have left
        // the hand. Without this a newcomer would appear with the former player's state, and could
        // be sent his cards.
        if (player && (player->user != seated.user || player->left)) player = nullptr;
        record["isPlaying"] = truth(player != nullptr);
        // A packed player still counts as playing and is marked folded as well; someone who only
        // sits at the table gets "false" for both.
        record["userIsFolded"] = truth(player && player->packed);
        // Every stake is in the pot already: the table record's amount holds them all.
        record["userTableRoundAmount"] = "0";
        record["isUserSeenCards"] = truth(player && player->seen);
        // Cards are added only to the viewer's own seat, and only after he has looked at them.
        if (player && seated.user == viewer) {
            own = player;
            if (player->seen) {
                record["cards"] = codesOf(player->cards);
                addHandStrength(record, player->chair);
            }
        }
        snapshot.users.push_back(std::move(record));
    }
    // Between hands the pot is sent as 0. The cards key is present even when there is nothing to
    // show, with an empty text.
    Record table{{"gameStatus", truth(running)},       {"cards", own && own->seen ? codesOf(own->cards) : ""},
                 {"gameTurnTime", text(kTurnSeconds)}, {"prevTurnChairId", text(lastChair)},
                 {"prevTurnText", lastText},           {"tableAmount", text(running ? current->pot() : 0)}};
    // Until firstMoveSent is set, the turn keys are left out altogether, even though the hand
    // already has a player to move.
    if (running && firstMoveSent) {
        // While a side show waits, the turn is still the requester's.
        const ChairId chair = *current->turn();
        const bool ownTurn = own && own->chair == chair;
        // This is the time used so far, not the time left: 2500 milliseconds are sent as 2.5
        // seconds.
        const auto used = std::chrono::duration_cast<std::chrono::milliseconds>(now() - turnStartedAt).count();
        table["turn_chairId"] = text(chair);
        table["turnTimer"] = std::to_string(static_cast<double>(used) / 1000.0);
        table["turnUserIsRemote"] = truth(!ownTurn);
        // For a requester whose side show waits, the turn is his own but options allows no turn
        // move, so the buttons come out as "false".
        if (ownTurn) addOptions(table, chair);
        // Added only while an answer is awaited, so their presence tells the client that a side
        // show is open.
        if (const auto& asked = current->sideShowAsked()) {
            table["requesterChairID"] = text(asked->requester);
            table["requestedChairID"] = text(asked->requested);
        }
    }
    snapshot.extras.push_back(std::move(table));
    return snapshot;
}

}  // namespace srv::teenpatti
