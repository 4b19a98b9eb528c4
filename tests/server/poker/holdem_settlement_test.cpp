// Hold'em hands drawn at random, played out by the rules and checked by what a settlement must be, not by chosen
// examples. Every run draws a fresh seed and prints it; TAVLIN_SEED=N plays that run again and TAVLIN_HANDS=N
// changes how many hands it deals.

#include <algorithm>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "server/poker/HoldemHand.h"
#include "tests/support/Environment.h"

namespace srv::poker {
namespace {

using Random = std::mt19937_64;

std::int64_t between(Random& random, std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
}

bool chance(Random& random, int percent) {
    return between(random, 1, 100) <= percent;
}

struct Stakes {
    Blinds blinds;
    std::int64_t most;  ///< the most a player may bring to the room
};

// Blinds of a few chips, where stacks of one chip or a blind are common, and stakes of the lobby up to its largest.
constexpr Stakes kStakes[] = {
    {{1, 2}, 400},
    {{2, 4}, 2'000},
    {{5, 10}, 100'000},
    {{25, 50}, 1'000'000},
    {{125, 250}, 100'000},
    {{500, 1'000}, 500'000},
    {{25'000, 50'000}, 20'000'000},
    {{5'000'000, 10'000'000}, 5'000'000'000},
};

std::string nameOf(Move move) {
    constexpr const char* kNames[] = {"fold", "check", "call", "raise", "all in"};
    return kNames[static_cast<int>(move)];
}

std::string nameOf(MoveRefusal refusal) {
    constexpr const char* kNames[] = {"none", "no hand", "not in hand", "not your turn", "not allowed", "bad amount"};
    return kNames[static_cast<int>(refusal)];
}

std::int64_t drawStack(Random& random, const Stakes& stakes) {
    const auto [small, big] = stakes.blinds;
    switch (between(random, 0, 11)) {
        case 0:
            return 1;
        case 1:
            return small;
        case 2:
            return small + 1;
        case 3:
            return std::max<std::int64_t>(small - 1, 1);
        case 4:
            return big;
        case 5:
            return big + 1;
        case 6:
            return big - 1;
        case 7:
            return between(random, 1, 3 * big);
        case 8:
            return stakes.most;
        case 9:
            return between(random, stakes.most / 2, stakes.most);
        default:
            return between(random, 1, std::min(stakes.most, 60 * big));
    }
}

/// One player's part in a finished hand.
struct Part {
    int chair = 0;
    std::int64_t put = 0;       ///< chips he put into the pots
    std::int64_t received = 0;  ///< chips he took from them, his own among them
    bool folded = false;
    std::optional<HandValue> value;  ///< at a showdown, for those who reached it
};

/// A hand drawn at random: the players, their stacks and the deal, then moves until it ends, a tenth of them
/// refused ones. Every step is written to `log`, which a failure prints.
class RandomHand {
public:
    RandomHand(Random& random, std::ostream& log) : random(random), log(log) {}

    /// Empty when the hand ended as the rules have it; else what went wrong.
    std::string play() {
        const Stakes& stakes = kStakes[between(random, 0, std::size(kStakes) - 1)];
        const int roomChairs = chance(random, 25) ? 5 : 9;
        seating.emplace(Seating::chairsOfRoom(roomChairs), BuyInLimits{1, stakes.most});
        std::vector<int> chairs = seating->chairs();
        std::ranges::shuffle(chairs, random);
        chairs.resize(static_cast<std::size_t>(between(random, 3, roomChairs)));
        std::ranges::sort(chairs);
        log << "blinds " << stakes.blinds.small << "/" << stakes.blinds.big << ", stacks";
        for (int chair : chairs) {
            const std::int64_t stack = drawStack(random, stakes);
            seating->sit(userAt(chair), chair, stack);
            startStacks[chair] = stack;
            log << " " << chair << ":" << stack;
        }
        rules.emplace(*seating, stakes.blinds);
        const std::optional<int> button =
            chance(random, 70)
                ? std::optional<int>(chairs[static_cast<std::size_t>(between(random, 0, std::ssize(chairs) - 1))])
                : std::nullopt;
        const bool boardPlays = chance(random, 15);
        deal = drawDeal(chairs, boardPlays);
        total = seating->chipsOnChairs();
        if (!rules->start(deal, button)) return "the hand did not start";
        log << ", button " << rules->buttonChair() << (boardPlays ? ", the board plays" : "") << "\n";
        for (int step = 0; rules->isRunning(); ++step) {
            if (step > 400) return "the hand does not end";
            std::string fault = chance(random, 10) ? tryRefused() : move();
            if (fault.empty()) fault = checkChipsKept();
            if (!fault.empty()) return fault;
        }
        return checkSettlement();
    }

    int refused = 0;
    int standUps = 0;
    int timeOuts = 0;
    bool returned = false;  ///< a folder got chips nobody matched back
    bool oddSplit = false;  ///< a pot was split with chips left over
    bool showdown = false;

private:
    static UserId userAt(int chair) { return static_cast<UserId>(100 + chair); }
    static int chairOf(UserId user) { return static_cast<int>(user - 100); }

    Deal drawDeal(const std::vector<int>& chairs, bool boardPlays) {
        const auto full = fullDeck();
        std::vector<Card> deck(full.begin(), full.end());
        std::ranges::shuffle(deck, random);
        if (boardPlays) {
            // A straight to the ace on the board, no flush possible: everyone who reaches the showdown ties.
            const auto board = parseShortCards("AhKhQsJdTc").value();
            std::erase_if(deck, [&](const Card& card) { return std::ranges::find(board, card) != board.end(); });
            deck.insert(deck.begin() + static_cast<std::ptrdiff_t>(2 * chairs.size()), board.begin(), board.end());
        }
        return dealFrom(deck, chairs);
    }

    std::int64_t stackAt(int chair) const {
        const SeatedPlayer* player = seating->atChair(chair);
        return player ? player->stack : 0;
    }

    /// All a move may change.
    std::string state() const {
        std::ostringstream text;
        text << "pot " << rules->pot() << " bet " << rules->currentBet() << " street "
             << static_cast<int>(rules->street()) << " turn " << rules->turnChair().value_or(0);
        for (const HandSeat& seat : rules->seats()) {
            text << " | " << seat.chair << ": " << stackAt(seat.chair) << " " << seat.roundBet << " " << seat.totalBet
                 << (seat.folded ? " folded" : "") << (seat.allIn ? " all in" : "") << (seat.left ? " left" : "");
        }
        return text.str();
    }

    /// What the result pays to the wallets of those who stood up, for one chair or for all (chair 0).
    std::int64_t paidHome(int chair = 0) const {
        std::int64_t chips = 0;
        if (!rules->result()) return chips;
        for (const auto* list : {&rules->result()->payouts, &rules->result()->returned}) {
            for (const Payout& payout : *list) {
                if (!payout.stillSeated && (chair == 0 || payout.chair == chair)) chips += payout.amount;
            }
        }
        return chips;
    }

    std::string checkChipsKept() const {
        std::int64_t behind = 0;
        for (const auto& [chair, chips] : departedWith) behind += chips;
        if (seating->chipsOnChairs() + rules->pot() + behind + (rules->isRunning() ? 0 : paidHome()) == total)
            return {};
        return "chips made or lost: " + state();
    }

    /// A move the rules must refuse, with its reason, leaving the hand as it was.
    std::string tryRefused() {
        const int turn = *rules->turnChair();
        const HandSeat& holder = *rules->seatAt(turn);
        const std::int64_t stack = stackAt(turn);
        const std::int64_t least = rules->minRaise(turn);
        const MoveRefusal noRaise = least == 0 ? MoveRefusal::NotAllowed : MoveRefusal::BadAmount;
        struct Try {
            UserId who;
            Move move;
            std::int64_t amount;
            MoveRefusal reason;
        };
        std::vector<Try> tries = {
            {999, Move::Call, 0, MoveRefusal::NotInHand},
            {holder.user, Move::Raise, stack + between(random, 1, 1'000), noRaise},
            {holder.user, Move::Raise, -between(random, 0, 1'000), noRaise},
        };
        for (const HandSeat& seat : rules->seats()) {
            if (seat.chair == turn) continue;
            const MoveRefusal reason = seat.folded || seat.left ? MoveRefusal::NotInHand : MoveRefusal::NotYourTurn;
            tries.push_back({seat.user, chance(random, 50) ? Move::Fold : Move::Call, 0, reason});
        }
        if (!rules->canCheck(turn)) tries.push_back({holder.user, Move::Check, 0, MoveRefusal::NotAllowed});
        if (rules->canCheck(turn)) tries.push_back({holder.user, Move::Call, 0, MoveRefusal::NotAllowed});
        // Short of the least raise, or any raise when he may not raise: all but the whole stack, which is all in.
        const std::int64_t below = least > 0 ? least - 1 : stack - 1;
        if (below >= 1) tries.push_back({holder.user, Move::Raise, between(random, 1, below), noRaise});
        const Try& attempt = tries[static_cast<std::size_t>(between(random, 0, std::ssize(tries) - 1))];
        const std::string before = state();
        const MoveRefusal reason = rules->act(attempt.who, attempt.move, attempt.amount);
        ++refused;
        std::ostringstream what;
        what << "user " << attempt.who << " tries " << nameOf(attempt.move) << " " << attempt.amount;
        log << what.str() << ": " << nameOf(reason) << "\n";
        if (reason != attempt.reason) {
            return what.str() + ": refused for " + nameOf(reason) + ", not for " + nameOf(attempt.reason);
        }
        if (state() != before) return what.str() + ": the refused move changed the hand: " + state();
        return {};
    }

    /// A move the rules must take.
    std::string move() {
        const int turn = *rules->turnChair();
        const UserId user = rules->seatAt(turn)->user;
        const std::int64_t least = rules->minRaise(turn), most = rules->maxRaise(turn);
        const auto roll = between(random, 0, 99);
        Move chosen = rules->canCheck(turn) ? Move::Check : Move::Call;
        std::int64_t amount = 0;
        if (roll < 4) {
            // Someone stands up, on his turn or out of it: he folds when he still could act.
            std::vector<UserId> present;
            for (const HandSeat& seat : rules->seats()) {
                if (!seat.left) present.push_back(seat.user);
            }
            const UserId leaver = present[static_cast<std::size_t>(between(random, 0, std::ssize(present) - 1))];
            log << "stand up " << chairOf(leaver) << "\n";
            departedWith[chairOf(leaver)] = rules->standUp(leaver).value_or(0);
            ++standUps;
            return {};
        }
        if (roll < 12) {
            log << "time out " << turn << "\n";
            rules->timeOut();
            ++timeOuts;
            return {};
        }
        if (roll < 30) {
            chosen = Move::Fold;
        } else if (roll < 40) {
            chosen = Move::AllIn;
        } else if (roll < 55 && least > 0) {
            chosen = Move::Raise;
            amount = chance(random, 50) ? least : between(random, least, most);
        }
        log << turn << " " << nameOf(chosen) << " " << amount << "\n";
        const MoveRefusal reason = rules->act(user, chosen, amount);
        if (reason != MoveRefusal::None) {
            return "a legal move refused for " + nameOf(reason) + ": " + state();
        }
        return {};
    }

    /// Every player's part in the hand that ended.
    std::vector<Part> partsAtTheEnd() {
        const HandResult& result = *rules->result();
        std::vector<Part> parts;
        for (const HandSeat& seat : rules->seats()) {
            Part part{seat.chair, seat.totalBet, 0, seat.folded, std::nullopt};
            // One who stood up took his chips behind with him, and the result pays his wallet the rest.
            const auto gone = departedWith.find(seat.chair);
            const std::int64_t end =
                gone == departedWith.end() ? stackAt(seat.chair) : gone->second + paidHome(seat.chair);
            part.received = end - startStacks[seat.chair] + seat.totalBet;
            if (result.showdown && !seat.folded) {
                std::vector<Card> seven(deal.board.begin(), deal.board.end());
                seven.insert(seven.end(), seat.cards.begin(), seat.cards.end());
                part.value = bestOf(seven).value;
            }
            parts.push_back(part);
        }
        return parts;
    }

    std::string checkSettlement() {
        showdown = rules->result()->showdown;
        const std::vector<Part> parts = partsAtTheEnd();
        std::int64_t put = 0, received = 0, mostLive = 0;
        for (const Part& part : parts) {
            put += part.put;
            received += part.received;
            if (!part.folded) mostLive = std::max(mostLive, part.put);
        }
        std::ostringstream fault;
        if (received != put) fault << "the pots held " << put << " and paid out " << received << "\n";
        // Every hand has a winner still in, though he may win nothing: the client ends the hand with him.
        if (rules->result()->payouts.empty()) fault << "nobody won the hand\n";
        for (const Payout& payout : rules->result()->payouts) {
            if (rules->seatAt(payout.chair)->folded) fault << "chair " << payout.chair << " folded and won\n";
        }
        auto reachable = [&](const Part& winner) {
            std::int64_t chips = 0;
            for (const Part& other : parts) chips += std::min(other.put, winner.put);
            return chips;
        };
        for (const Part& part : parts) {
            if (part.received > reachable(part)) {
                fault << "chair " << part.chair << " put in " << part.put << " and took " << part.received
                      << ", more than the " << reachable(part) << " he matched\n";
            }
            if (part.folded) {
                const std::int64_t unmatched = std::max<std::int64_t>(part.put - mostLive, 0);
                returned = returned || unmatched > 0;
                if (part.received != unmatched) {
                    fault << "chair " << part.chair << " folded with " << part.put << " in, of which " << unmatched
                          << " nobody matched, and got back " << part.received << "\n";
                }
                continue;
            }
            bool beatsAll = true;
            for (const Part& other : parts) {
                if (other.folded || other.chair == part.chair) continue;
                if (*other.value >= *part.value) beatsAll = false;
                if (*other.value > *part.value && other.put >= part.put && part.received != 0) {
                    fault << "chair " << part.chair << " lost every pot he reached to chair " << other.chair
                          << " and took " << part.received << "\n";
                }
            }
            if (beatsAll && part.received != reachable(part)) {
                fault << "chair " << part.chair << " holds the best hand and took " << part.received << " of the "
                      << reachable(part) << " he matched\n";
            }
        }
        checkOddChips(parts, fault);
        if (!fault.str().empty()) fault << "at the end: " << state();
        return fault.str();
    }

    /// Equal hands with equal stakes share the same pots, each pot's odd chips going one by one to the first of its
    /// winners left of the button, the button last: along that order they take no more, and at most a chip a pot
    /// less, than the one before.
    void checkOddChips(const std::vector<Part>& parts, std::ostream& fault) {
        std::set<std::int64_t> pots;
        std::map<std::pair<std::uint32_t, std::int64_t>, std::vector<const Part*>> alike;
        for (const Part& part : parts) {
            if (!part.folded) pots.insert(part.put);
            if (part.value) alike[{part.value->strength, part.put}].push_back(&part);
        }
        for (auto& [key, group] : alike) {
            if (group.size() < 2) continue;
            std::ranges::sort(group, {}, [&](const Part* part) {
                const int steps = seating->stepsBetween(rules->buttonChair(), part->chair);
                return steps == 0 ? static_cast<int>(seating->chairs().size()) : steps;
            });
            const std::int64_t spread = group.front()->received - group.back()->received;
            oddSplit = oddSplit || spread > 0;
            for (std::size_t i = 1; i < group.size(); ++i) {
                if (group[i]->received > group[i - 1]->received) {
                    fault << "chair " << group[i]->chair << " took " << group[i]->received << ", more than chair "
                          << group[i - 1]->chair << " nearer the button's left with the same hand and stake\n";
                }
            }
            if (spread > std::ssize(pots)) {
                fault << "equal hands took amounts " << spread << " apart over " << pots.size() << " pots\n";
            }
        }
    }

    Random& random;
    std::ostream& log;
    std::optional<Seating> seating;
    std::optional<HoldemHand> rules;
    Deal deal;
    std::map<int, std::int64_t> startStacks;
    std::int64_t total = 0;
    std::map<int, std::int64_t> departedWith;  ///< by chair: the chips those who stood up took to their wallets
};

TEST(HoldemSettlement, RandomHandsPayEachWinnerNoMoreThanHeMatchedAndGiveUnmatchedChipsBack) {
    const std::uint64_t seed = seedFromEnvironment("TAVLIN_SEED");
    const int hands = countFromEnvironment("TAVLIN_HANDS", 6000);
    std::cout << "seed " << seed << " (TAVLIN_SEED=" << seed << " plays this run again)\n";
    Random random(seed);
    int refused = 0, standUps = 0, timeOuts = 0, returns = 0, oddSplits = 0, showdowns = 0;
    for (int number = 1; number <= hands; ++number) {
        std::ostringstream log;
        RandomHand hand(random, log);
        const std::string fault = hand.play();
        ASSERT_TRUE(fault.empty()) << "seed " << seed << ", hand " << number << ":\n" << log.str() << fault;
        refused += hand.refused;
        standUps += hand.standUps;
        timeOuts += hand.timeOuts;
        returns += hand.returned ? 1 : 0;
        oddSplits += hand.oddSplit ? 1 : 0;
        showdowns += hand.showdown ? 1 : 0;
    }
    std::cout << hands << " hands: " << showdowns << " showdowns, " << oddSplits << " with an odd chip between equal "
              << "hands, " << returns << " with a folder's unmatched chips, " << refused << " refused moves, "
              << standUps << " stand-ups, " << timeOuts << " time-outs\n";
    // Each case the rules treat apart came up in the run, or the run proved nothing about it.
    for (const int seen : {showdowns, oddSplits, returns, refused, standUps, timeOuts}) EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace srv::poker
