#include "server/teenpatti/TeenPattiTable.h"

#include <algorithm>

#include "server/hub/GameHub.h"
#include "server/tables/CardRoom.h"
#include "server/tables/HandLog.h"
#include "server/teenpatti/Bot.h"

namespace srv::teenpatti {

namespace {

/// The client resets the table 5.05 s after the first shown hand and 0.2 s later for each further entry; the
/// next deal must come after the last reset.
constexpr auto kResultBase = 5050ms;
constexpr auto kPerFurtherEntry = 200ms;
constexpr auto kAfterReset = 1500ms;
constexpr auto kHouseThinking = 1000ms;
constexpr std::uint32_t kHouseThinkingSpread = 1000;
constexpr std::uint32_t kRollBound = 1U << 30U;

std::int64_t numberOf(const Record& command, const char* key) {
    try {
        return std::stoll(field(command, key));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

TeenPattiTable::TeenPattiTable(RoomInfo room, TableServices services, Rules stakes)
    : CardTable(std::move(room), services), rules(stakes) {}

const Member* TeenPattiTable::memberAt(ChairId chair) const {
    const PlayerState* player = current ? current->player(chair) : nullptr;
    return player ? member(player->user) : nullptr;
}

std::optional<ChairId> TeenPattiTable::chairOf(UserId user) const {
    if (!isRunning()) return std::nullopt;
    for (const PlayerState& player : current->players()) {
        if (player.user == user && !player.left) return player.chair;
    }
    return std::nullopt;
}

bool TeenPattiTable::isInHand(UserId user) const {
    // A packed player's chips are in the hand too: what he staked is in the pot until the end.
    return chairOf(user).has_value();
}

bool TeenPattiTable::hasChipsInHand(UserId user) const {
    return isRunning() &&
           std::ranges::any_of(current->players(), [user](const PlayerState& player) { return player.user == user; });
}

void TeenPattiTable::tickGame(Moment moment) {
    if (!isRunning()) {
        if (moment < nextHandAt) return;
        if (!tidied) {
            // Chips that waited for the hand's end, and the tidying, come once the result has been shown: during
            // it a balance event would count the win twice.
            applyPendingBuyIns();
            tidyAfterHand();
            tidied = true;
        }
        if (awaitsFirstBuyIn()) return;
        if (entrantsAfter(seating, dealerChair, rules.boot).size() < 2) {
            nextHandAt = moment + kFirstHandDelay;
            return;
        }
        startHand();
        return;
    }
    if (!firstMoveSent) return;
    const auto& asked = current->sideShowAsked();
    const ChairId awaited = asked ? asked->requested : *current->turn();
    const Member* who = memberAt(awaited);
    if (who && who->house && moment >= houseMoveAt) return playForHouse();
    if (moment >= std::max(turnStartedAt, heldUntil()) + std::chrono::seconds(kTurnSeconds) + kTurnGrace) {
        if (auto move = current->timeOutMove()) play(*move);
    }
}

void TeenPattiTable::startHand() {
    const auto entrants = entrantsAfter(seating, dealerChair, rules.boot);
    if (entrants.size() < 2) return;
    const auto deck = shuffledDeck(services.random);
    current = Hand::deal(rules, entrants, deck);
    keeper.emplace(entrants);
    keeper->update(*current, seating);
    dealerChair = entrants.front().chair;
    ++handNumber;
    leftBehind.clear();
    lastChair = 0;
    lastText.clear();
    firstMoveSent = false;
    std::string dealt;
    for (const Entrant& entrant : entrants) dealt += (dealt.empty() ? "" : ",") + publicId(entrant.user);
    // The own cards go out only once seen. Everyone hears of the deal, which clears the last hand from the table;
    // a seated player left out of it is marked "Sat Out" at the first move.
    const Record cards{{"cmd", "your-cards"}, {"usersList", dealt}};
    sendEach([&](UserId) -> std::optional<Event> { return cards; });
    const std::uint64_t hand = handNumber;
    at(now() + kFirstMoveDelay, [this, hand] {
        if (hand == handNumber && current) firstMove();
    });
}

void TeenPattiTable::firstMove() {
    firstMoveSent = true;
    std::string payers;
    for (const PlayerState& player : current->players()) {
        payers += (payers.empty() ? "" : ",") + std::to_string(player.chair);
    }
    sendEach([&](UserId viewer) -> std::optional<Event> {
        Record record{{"cmd", "turn-change"},
                      {"prevTurnType", "FIRST_MOVE"},
                      {"bootAmount", std::to_string(rules.boot)},
                      {"bootPlayerChairIds", payers},
                      {"gameTurnTime", std::to_string(kTurnSeconds)}};
        const auto own = seating.find(viewer) ? current->player(seating.find(viewer)->chair) : nullptr;
        // A waiting seat's action bar shows See Cards from this flag.
        record["isShowSeeCardsBtn"] = own && current->options(own->chair).seeCards ? "true" : "false";
        addNextTurn(record, viewer);
        return record;
    });
    if (current->over()) return endHand();
    startTurn();
}

void TeenPattiTable::startTurn() {
    turnStartedAt = now();
    houseMoveAt = now() + kHouseThinking + std::chrono::milliseconds(services.random.below(kHouseThinkingSpread));
}

void TeenPattiTable::gameCommand(const Member& who, const std::string& name, const Record& command) {
    const auto chair = chairOf(who.player.user);
    if (!chair || !firstMoveSent) return;
    std::optional<Move> move;
    if (name == "seeCards") {
        move = Move{*chair, Action::SeeCards, 0};
    } else if (name == "sideShowCall") {
        move = Move{*chair, Action::SideShow, numberOf(command, "turnAmount")};
    } else if (name == "sideShowResponse") {
        const auto answer = actionFromText(field(command, "sideShowActionResponse"));
        if (answer == Action::Accept || answer == Action::Decline) {
            move = Move{*chair, *answer, 0, static_cast<ChairId>(numberOf(command, "requesterChairID"))};
        }
    } else if (name == "turnComplete") {
        if (const auto action = actionFromText(field(command, "turnAction"))) {
            const bool stakes = *action == Action::Chaal || *action == Action::Raise || *action == Action::Show ||
                                *action == Action::SideShow;
            move = Move{*chair, *action, stakes ? numberOf(command, "turnAmount") : 0};
        }
    }
    if (!move || play(*move)) return;
    // Refused: the client has already moved on, so it is shown how the table stands.
    send(who.player.user, snapshotFor(who.player.user));
}

bool TeenPattiTable::play(const Move& move) {
    const PlayerState* before = current->player(move.chair);
    if (!before) return false;
    const bool blind = !before->seen;
    const std::int64_t balanceBefore = before->balance;
    if (current->apply(move) != Verdict::Done) return false;
    keeper->update(*current, seating);
    switch (move.action) {
        case Action::SeeCards:
            afterSeeCards(move.chair);
            break;
        case Action::SideShow:
            afterSideShowAsked(move);
            break;
        case Action::Accept:
        case Action::Decline:
            afterSideShowAnswered(*current->lastSideShow(), sideShowStake);
            break;
        default:
            afterTurn(move, blind, balanceBefore - move.amount);
            break;
    }
    return true;
}

void TeenPattiTable::afterSeeCards(ChairId chair) {
    sendEach([&](UserId viewer) -> std::optional<Event> { return seeCardsRecord(chair, viewer); });
    // A house player who looked is asked again after a moment, as a player would take it.
    houseMoveAt = std::max(houseMoveAt, now() + kHouseThinking);
}

void TeenPattiTable::afterTurn(const Move& move, bool blind, std::int64_t balanceAfterStake) {
    lastChair = move.chair;
    lastText = std::string(seatLabel(move.action, blind));
    sendEach([&](UserId viewer) -> std::optional<Event> {
        Record record = finishedTurn(move, blind, balanceAfterStake, viewer);
        addNextTurn(record, viewer);
        return record;
    });
    if (current->over()) return endHand();
    startTurn();
}

void TeenPattiTable::afterSideShowAsked(const Move& move) {
    sideShowStake = move.amount;
    lastChair = move.chair;
    lastText = std::string(seatLabel(Action::SideShow, false));
    const Record record = sideShowRecord(move);
    sendEach([&](UserId) -> std::optional<Event> { return record; });
    startTurn();  // the asked player's time to answer
}

void TeenPattiTable::afterSideShowAnswered(const SideShowOutcome& outcome, std::int64_t staked) {
    lastChair = outcome.requested;
    lastText = std::string(seatLabel(outcome.accepted ? Action::Accept : Action::Decline, false));
    const PlayerState* requester = current->player(outcome.requester);
    sendEach([&](UserId viewer) -> std::optional<Event> {
        Record record = finishedTurn(Move{outcome.requester, Action::SideShow, staked}, false,
                                     requester ? requester->balance : 0, viewer);
        // The stake was shown when the side show was asked: shown again it would count twice.
        record["prevUserTurnAmount"] = "0";
        record["prevUserMoneyOnTableForThisRound"] = "0";
        record["requesterChairID"] = std::to_string(outcome.requester);
        record["requestedChairID"] = std::to_string(outcome.requested);
        record["sideShowActionResponse"] = outcome.accepted ? "ACCEPT" : "DECLINE";
        if (outcome.loser) record["sideShowLoserChairId"] = std::to_string(*outcome.loser);
        addNextTurn(record, viewer);
        return record;
    });
    sideShowStake = 0;
    if (current->over()) return endHand();
    startTurn();
}

void TeenPattiTable::standUpFromGame(UserId user) {
    const auto chair = chairOf(user);
    if (!chair) return returnToWallet(user);
    const bool heldTurn = current->turn() == *chair;
    const auto asked = current->sideShowAsked();
    const bool wasInSideShow = asked && (asked->requester == *chair || asked->requested == *chair);
    const bool wasPacked = current->player(*chair)->packed;
    current->leave(*chair);
    keeper->update(*current, seating);
    // His chips stay in the hand's books until the end; the chair is free at once.
    leftBehind[user] = seating.standUp(user).value_or(0);
    if (wasPacked || !(heldTurn || wasInSideShow || current->over())) return;
    lastChair = *chair;
    lastText = std::string(seatLabel(Action::Pack, false));
    sendEach([&](UserId viewer) -> std::optional<Event> {
        Record record = finishedTurn(Move{*chair, Action::Pack, 0}, false, leftBehind[user], viewer);
        if (wasInSideShow) {
            // The side show is called off: both marks go, as after a decline.
            record["requesterChairID"] = std::to_string(asked->requester);
            record["requestedChairID"] = std::to_string(asked->requested);
            record["sideShowActionResponse"] = "DECLINE";
        }
        addNextTurn(record, viewer);
        return record;
    });
    if (current->over()) return endHand();
    startTurn();
}

void TeenPattiTable::endHand() {
    std::size_t entries = 0;
    sendEach([&](UserId viewer) -> std::optional<Event> {
        auto records = resultRecords(viewer);
        entries = std::max(entries, records.size());
        return RecordList{std::move(records)};
    });
    settleChips();
    logResult();
    tidied = false;
    const auto further = static_cast<int>(std::max<std::size_t>(entries, 1) - 1);
    nextHandAt = now() + kResultBase + kPerFurtherEntry * further + kAfterReset;
}

void TeenPattiTable::settleChips() {
    // Whoever left the hand takes home what he left behind; a new chair of his starts afresh.
    std::vector<Settlement> settlements;
    for (const PlayerState& player : current->players()) {
        const SeatedPlayer* seated = seating.find(player.user);
        const auto behind = leftBehind.find(player.user);
        settlements.push_back(
            {player.user, seated ? seated->stack : 0, behind == leftBehind.end() ? 0 : behind->second});
    }
    settleHand(settlements);
    leftBehind.clear();
}

void TeenPattiTable::logResult() {
    const Result& result = *current->result();
    std::vector<HandEntry> entries;
    for (const PlayerState& player : current->players()) {
        HandEntry entry{player.user, 0, 0, "", ""};
        for (const Payout& payout : result.winners) entry.won += payout.chair == player.chair ? payout.amount : 0;
        if (std::find(result.shown.begin(), result.shown.end(), player.chair) != result.shown.end()) {
            entry.strength = static_cast<int>(rankHand(player.cards).type);
            entry.handText = std::string(handTypeName(rankHand(player.cards).type));
            entry.cards = cardCodes({player.cards.begin(), player.cards.end()});
        }
        entries.push_back(std::move(entry));
    }
    logHand(services.db, "teenpatti", entries,
            std::chrono::duration_cast<std::chrono::seconds>(now().time_since_epoch()).count());
}

void TeenPattiTable::playForHouse() {
    const auto& asked = current->sideShowAsked();
    const ChairId chair = asked ? asked->requested : *current->turn();
    auto move = botMove(seatView(*current, chair), services.random.below(kRollBound));
    if (!move || !play(*move)) {
        // A house player never holds the table up.
        if (auto fallback = current->timeOutMove()) play(*fallback);
    }
}

}  // namespace srv::teenpatti

namespace srv::teenpatti {

void openTeenPattiTables(CardRoom& room) {
    struct Stake {
        const char* zone;
        std::int64_t boot;
        std::int64_t least;
        std::int64_t most;
    };
    // The lobby's catalogue of Teen Patti buy-in ranges, which has no 250K, 500K or 5M: the least of each range is
    // the zone's minimum buy-in.
    constexpr Stake kStakes[] = {
        {"250", 250, 32'000, 256'000},
        {"500", 500, 64'000, 512'000},
        {"1000", 1000, 128'000, 1'000'000},
        {"5000", 5'000, 640'000, 5'000'000},
        {"10000", 10'000, 1'000'000, 10'000'000},
        {"50K", 50'000, 6'000'000, 51'000'000},
        {"100K", 100'000, 12'000'000, 102'000'000},
        {"1M", 1'000'000, 128'000'000, 1'000'000'000},
        {"10M", 10'000'000, 1'000'000'000, 10'000'000'000},
        {"Pro", 5'000, 1'000'000, 10'000'000},
    };
    constexpr std::int64_t kChaalLimitInBoots = 128;
    constexpr std::int64_t kPotLimitInBoots = 1024;
    const TableMaker maker = [](RoomInfo info, TableServices services) -> std::unique_ptr<CardTable> {
        const Rules stakes{info.minMove, info.minMove * kChaalLimitInBoots, info.minMove * kPotLimitInBoots};
        return std::make_unique<TeenPattiTable>(std::move(info), services, stakes);
    };
    // Both variants deal by the same rules; the zone's name carries the variant for a friend who joins.
    for (const auto& [gameType, suffix] : {std::pair{"TP_CLASSIC", "teenpatti"}, std::pair{"TP_HUKUM", "hukum"}}) {
        for (const Stake& stake : kStakes) {
            room.open(Zone{gameType,
                           std::string(stake.zone) + "_" + suffix,
                           stake.zone,
                           {stake.least, stake.most},
                           stake.boot,
                           1,
                           1},
                      maker);
        }
    }
}

}  // namespace srv::teenpatti
