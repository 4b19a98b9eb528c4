/*
 * Plays whole Teen Patti tables through the commands a client sends and the events it gets back,
 * and holds both against the server's own hand, seats and chips. The tests move time on in small
 * steps with pass() and read each host's event list in between. ShownTable rebuilds balances and
 * pot from those events, while answerTurn and the random player choose what to send next. Two long
 * tests play many hands and keep comparing the chip total with the one at the start; the others
 * pin down single records, refusals, timeouts and departures.
 */
#include <algorithm>
#include <iostream>
#include <random>
#include <set>

#include "TableHosts.h"
#include "server/teenpatti/TeenPattiTable.h"
#include "tests/support/Environment.h"

namespace srv::testing {
namespace {

using teenpatti::TeenPattiTable;

// A key the record lacks counts as 0, so optional amounts can be read without asking first. Text
// that does not begin with a number makes std::stoll throw, which fails the test.
std::int64_t number(const Record& record, const char* key) {
    const auto found = record.find(key);
    return found == record.end() ? 0 : std::stoll(found->second);
}

// Exactly "true" counts; a missing key reads as false, so a button that was not sent is a button
// not offered.
bool flag(const Record& record, const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->second == "true";
}

// An empty part is kept in the middle but dropped at the end: "1,,3" gives three parts, "1,3,"
// gives two, and an empty text gives none.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == ',') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

/// What a client shows of the balances and the pot, kept from the events alone the way the table scene keeps
/// them: the boot and the own stakes are taken off by the client itself, the others' balances come with their
/// turns, the winnings are added from the result.
struct ShownTable {
    // Keyed by chair, not by user, so whoever sits down later takes over the entry; a chair not
    // heard of yet starts at 0.
    std::map<int, std::int64_t> balances;
    std::int64_t pot = 0;
    // Stays 0 until a seat record or a snapshot marks a chair as the viewer's own.
    int ownChair = 0;
    bool booted = false;  ///< the boot of the hand dealt last is in the pot

    // The branches are tried in order, and the one for the first move has to come before the
    // general turn-change: a first move carries no turnAction, so reading it there with at() would
    // throw.
    void apply(const Record& record) {
        const std::string cmd = record.at("cmd");
        if (cmd == "user-sit") {
            balances[std::stoi(record.at("chairId"))] = number(record, "userMoney");
            if (record.at("isRemoteUser") == "false") ownChair = std::stoi(record.at("chairId"));
        } else if (cmd == "play-update-balance-animation") {
            // The record carries the new balance itself, so it replaces the old one and is not
            // added to it.
            balances[std::stoi(record.at("chairId"))] = number(record, "newTableAmount");
        } else if (cmd == "your-cards") {
            // From here until the first move the shown pot is 0 while the hand already holds the
            // boots. Clearing booted tells the caller to hold back its pot comparison for that
            // time.
            pot = 0;
            booted = false;
        } else if (cmd == "turn-change" && record.at("prevTurnType") == "FIRST_MOVE") {
            booted = true;
            // Each chair listed pays the same boot: with "1,3,6" and a boot of 250, three balances
            // drop by 250 and the pot rises to 750.
            for (const auto& chair : split(record.at("bootPlayerChairIds"))) {
                balances[std::stoi(chair)] -= number(record, "bootAmount");
                pot += number(record, "bootAmount");
            }
        } else if (cmd == "turn-change") {
            const int chair = std::stoi(record.at("prevTurnChairId"));
            const std::string action = record.at("turnAction");
            // The own stake was already booked by ownStake when it was sent, so counting it here
            // would put it into the pot twice. SIDESHOW is not among the actions, because the
            // asker's stake came in with the side-show record before it.
            if (chair != ownChair && (action == "CALL" || action == "RAISE" || action == "SHOW")) {
                balances[chair] = number(record, "prevUserMoneyBalance");
                pot += number(record, "prevUserMoneyOnTableForThisRound");
            }
        } else if (cmd == "side-show") {
            // The asker pays when he asks, whatever the answer will be. The stake stands under
            // another key here than in a turn-change.
            const int chair = std::stoi(record.at("requesterChairID"));
            if (chair != ownChair) {
                balances[chair] = number(record, "prevUserMoneyBalance");
                pot += number(record, "prevUserTurnAmount");
            }
        }
    }
    // A snapshot overrides what was added up from events: pot and listed balances are replaced,
    // not adjusted. That lets a client that joins in the middle of a hand start from the right
    // numbers.
    void apply(const Snapshot& snapshot) {
        for (const Record& user : snapshot.users) {
            balances[std::stoi(user.at("chairId"))] = number(user, "userMoney");
            if (user.at("isRemoteUser") == "false") ownChair = std::stoi(user.at("chairId"));
        }
        pot = number(snapshot.extras.at(0), "tableAmount");
        booted = snapshot.extras.at(0).at("gameStatus") == "true";
    }
    // Each winner's entry moves its amount from the pot to his chair, so a shared pot of 1,000
    // paid as 500 and 500 ends at 0. The caller checks just that after each result.
    void apply(const RecordList& list) {
        for (const Record& entry : list.records) {
            const std::int64_t won = number(entry, "winningAmount");
            balances[std::stoi(entry.at("winnerChairID"))] += won;
            pot -= won;
        }
    }
    // To be called once per stake sent, with 0 for a move that costs nothing, since the
    // turn-change that follows skips the own chair.
    void ownStake(std::int64_t amount) {
        balances[ownChair] -= amount;
        pot += amount;
    }
};

// Seats hosts at Teen Patti tables and holds the helpers that read a table or answer for a player;
// hosts, clock and backend come from TableHostsTest.
class TeenPattiTableTest : public TableHostsTest {
protected:
    TeenPattiTable& sitDown(Host& host, std::int64_t buyIn, const std::string& game = "TP_CLASSIC") {
        // Any game other than TP_CLASSIC is seated in the hukum zone. The cast is to a reference,
        // so a table of another kind throws std::bad_cast instead of giving a null pointer.
        const std::string zone = game == "TP_CLASSIC" ? "250_teenpatti" : "250_hukum";
        return dynamic_cast<TeenPattiTable&>(TableHostsTest::sitDown(host, game, zone, buyIn));
    }
    TeenPattiTable& runningTable(Host& alice, Host& bob) {
        TeenPattiTable& table = sitDown(alice, 40'000);
        sitDown(bob, 40'000);
        // Waits 20 seconds of table time at most. A running hand alone is not enough: the cards go
        // out before the first move, and moves sent in between are not taken, so a turn-change
        // must have reached Alice as well.
        for (int i = 0; i < 200 && !(table.isRunning() && lastRecord(alice, "turn-change")); ++i) pass(100ms);
        // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and this
        // method has to return a table.
        EXPECT_TRUE(table.isRunning());
        return table;
    }
    // The host must hold a chair: find gives a null pointer for someone who has left or only
    // watches, and it is dereferenced here.
    static int chairOf(const TeenPattiTable& table, const Host& host) { return table.seats().find(host.user)->chair; }
    /// Whether the host has been sent the first move of the hand dealt last: moves before it are not taken.
    static bool firstMoveShown(const Host& host) {
        // Reads from the newest event back, so whichever comes up first decides. If that is
        // your-cards, the hand has been dealt but not opened, and a first move further back
        // belongs to an earlier hand.
        for (auto event = host.events.rbegin(); event != host.events.rend(); ++event) {
            const auto* record = std::get_if<Record>(&*event);
            if (!record || !record->contains("cmd")) continue;
            if (record->at("cmd") == "your-cards") return false;
            if (record->at("cmd") == "turn-change" && record->at("prevTurnType") == "FIRST_MOVE") return true;
        }
        return false;
    }
    /// Taps the own action bar of a turn record as a player would; returns the stake sent.
    std::int64_t answerTurn(Host& host, const Record& record, unsigned roll, std::int64_t balance) {
        // Records about somebody else's turn cost nothing, so the caller can pass every turn
        // record through and book the returned stake unseen.
        if (record.at("isRemoteUser") != "false" || !flag(record, "isMyTurn")) return 0;
        const std::int64_t call = number(record, "callAmount");
        const std::string amount = std::to_string(call);
        // Looking is free and does not end the turn. The see-cards record that comes back has the
        // new call amount and buttons, and is answered by another call of this method.
        if (flag(record, "isShowSeeCardsBtn") && roll % 2 == 0) {
            send(host, {{"funcName", "seeCards"}, {"turnAction", "SEECARDS"}});
            return 0;
        }
        // The same button stands for two moves: with isUserShowEnable it asks for a show, without
        // it for a side show. Both cost the call amount.
        if (flag(record, "isShowSideShowBtn") && flag(record, "isUserShowEnable") && roll % 3 == 1) {
            send(host, {{"funcName", "turnComplete"}, {"turnAction", "SHOW"}, {"turnAmount", amount}});
            return call;
        }
        if (flag(record, "isShowSideShowBtn") && !flag(record, "isUserShowEnable") && roll % 2 == 1) {
            send(host, {{"funcName", "sideShowCall"}, {"turnAction", "CALL"}, {"turnAmount", amount}});
            return call;
        }
        // Too few chips for the call force a fold whatever the roll says; otherwise about one roll
        // in eleven folds, for example 2, 13 or 24 when no earlier branch has taken it.
        if (roll % 11 == 2 || balance < call) {
            send(host, {{"funcName", "turnComplete"}, {"turnAction", "FOLD"}, {"turnAmount", "0"}});
            return 0;
        }
        // A raise is exactly twice the call, 1,000 on a call of 500, so the balance has to cover
        // the doubled amount and the limit must not have been reached.
        if (!flag(record, "chaalLimitReached") && balance >= 2 * call && roll % 4 == 3) {
            send(host,
                 {{"funcName", "turnComplete"}, {"turnAction", "RAISE"}, {"turnAmount", std::to_string(2 * call)}});
            return 2 * call;
        }
        send(host, {{"funcName", "turnComplete"}, {"turnAction", "CALL"}, {"turnAmount", amount}});
        return call;
    }
};

// Two clients play forty hands knowing just what their events tell them. The pot shown has to
// match the server's while a hand runs, the balances have to match the stacks after each result,
// and the chip total may not change. On the way, no record sent to a client may hold another
// player's card while the hand is running.
TEST_F(TeenPattiTableTest, HandsPlayedByTapsShowTheServersBalancesAndPotAndNeverMakeOrLoseAChip) {
    Host& alice = connect();
    Host& bob = connect();
    const std::int64_t chips = allChips();
    TeenPattiTable& table = sitDown(alice, 40'000);
    sitDown(bob, 45'000);
    // Each client asks how the table stands once it shows it.
    send(alice, {{"funcName", "getGamePlayState"}});
    send(bob, {{"funcName", "getGamePlayState"}});
    ShownTable shown[2];
    int sideShows = 0;
    int handsDealt = 0;
    bool aliceDealt = false;
    // Position of the next unread event for each client. It lives across steps, so each event is
    // handled once, and answers set off by a reply are still read in the same pass.
    std::size_t seen[2] = {0, 0};
    int hands = 0;
    unsigned roll = 1;
    std::set<std::string> actions;
    std::size_t mostSeated = 0;
    for (int step = 0; step < 40'000 && hands < 40; ++step) {
        pass(100ms);
        mostSeated = std::max(mostSeated, table.seats().players().size());
        // Rebuilt at each step from the hand in play. With no hand running it stays empty, so the
        // cards laid open in a result do not count as a leak.
        std::map<UserId, std::set<std::string>> secret;  // every card of this hand but the viewer's own
        if (table.isRunning()) {
            for (Host* host : {&alice, &bob}) {
                for (const auto& player : table.hand()->players()) {
                    if (player.user == host->user) continue;
                    for (const Card& card : player.cards) secret[host->user].insert(cardCode(card));
                }
            }
        }
        for (int who = 0; who < 2; ++who) {
            Host& host = who == 0 ? alice : bob;
            for (; seen[who] < host.events.size(); ++seen[who]) {
                // A copy, because the sends below may add to host.events while the record is still
                // being read. The pointers taken from it with get_if point into this copy.
                const Event event = host.events[seen[who]];
                if (const auto* list = std::get_if<RecordList>(&event)) {
                    // Other lists can arrive as well; just the result of a hand changes balances.
                    if (list->records.empty() || list->records.front().at("cmd") != "game-over") continue;
                    // The client reads each of these from every entry; one it lacks would show as a placeholder.
                    for (const Record& entry : list->records) {
                        for (const char* key : {"winnerChairID", "winningAmount", "winnerUserName", "winningGameId",
                                                "showCards", "winnerHandCards", "winnerBestCards",
                                                "winnerBestFiveCards", "winningHandText", "winnerHandType"}) {
                            EXPECT_TRUE(entry.contains(key)) << key;
                        }
                    }
                    shown[who].apply(*list);
                    EXPECT_EQ(shown[who].pot, 0) << "the pot on screen after the payout";
                    // Goes over every occupied chair, those of the house players included, so a
                    // wrong balance shown for a stranger is caught as well.
                    for (const SeatedPlayer& seated : table.seats().players()) {
                        EXPECT_EQ(shown[who].balances[seated.chair], seated.stack) << "chair " << seated.chair;
                    }
                    // Both clients get the same result, so hands are counted on Alice's side
                    // alone. handsDealt leaves out the hands she sat through without cards, which
                    // is what her statistics are compared with at the end.
                    if (who == 0) ++hands;
                    if (who == 0 && aliceDealt) ++handsDealt;
                    continue;
                }
                if (const auto* snapshot = std::get_if<Snapshot>(&event)) {
                    shown[who].apply(*snapshot);
                    continue;
                }
                const auto* record = std::get_if<Record>(&event);
                if (!record || !record->contains("cmd")) continue;
                for (const auto& [key, value] : *record) {
                    // Looks for the code as a whole item of a comma list, in four places. For h_4
                    // these are "h_4" alone, "h_4,s_9" at the front, "s_9,h_4,d_2" in the middle
                    // and "s_9,h_4" at the end.
                    for (const auto& code : secret[host.user]) {
                        ASSERT_FALSE(value == code || value.starts_with(code + ",") ||
                                     value.find("," + code + ",") != std::string::npos || value.ends_with("," + code))
                            << key << "=" << value << " reached " << host.publicId;
                    }
                }
                // Has to come before any reply: answerTurn is given the own balance as it stands
                // after this record.
                shown[who].apply(*record);
                sideShows += record->at("cmd") == "side-show" && who == 0 ? 1 : 0;
                if (record->at("cmd") == "your-cards" && who == 0) {
                    // The cards are announced to a client at the table even if he is not in the
                    // hand, so the list of users tells whether Alice was dealt in.
                    aliceDealt = record->at("usersList").find(alice.publicId) != std::string::npos;
                }
                const std::string cmd = record->at("cmd");
                if (cmd == "turn-change" && record->contains("turnAction")) actions.insert(record->at("turnAction"));
                // The offer to buy in again is accepted at once, which keeps both clients playing
                // through all forty hands.
                if (cmd == "show-take-into-game") {
                    send(host, {{"funcName", "setPlayerTableLimit"}, {"userTableLimitMoney", "40000"}});
                }
                // Two kinds of record can open a decision: a turn-change that names the next
                // chair, and a see-cards that brings the buttons back after looking. Whether the
                // turn is the client's own is left to answerTurn.
                const bool ownTurnRecord = (cmd == "turn-change" && record->contains("turn_chairId")) ||
                                           (cmd == "see-cards" && record->contains("isMyTurn"));
                // Alice taps her buttons; Bob lets every eighth turn run out.
                if (ownTurnRecord && (who == 0 || roll % 8 != 0)) {
                    // The multiplier shares no factor with 2, 3, 4 or 11, so as roll goes up by
                    // one the product still reaches every remainder that answerTurn tests. A turn
                    // Bob skips leaves roll as it is, so he stays silent until a later reply moves
                    // it on.
                    shown[who].ownStake(
                        answerTurn(host, *record, roll++ * 7919, shown[who].balances[shown[who].ownChair]));
                }
                // Just the player asked may answer. Odd values of roll accept and even ones
                // decline, so both outcomes turn up in a long run.
                if (cmd == "side-show" && record->at("requestedChairID") == std::to_string(shown[who].ownChair)) {
                    send(host, {{"funcName", "sideShowResponse"},
                                {"requesterChairID", record->at("requesterChairID")},
                                {"sideShowActionResponse", roll++ % 2 ? "ACCEPT" : "DECLINE"}});
                }
            }
            // Compared once the client's events are used up; halfway through them the shown pot
            // may lag behind the server's.
            if (table.isRunning() && shown[who].booted) {
                EXPECT_EQ(shown[who].pot, table.hand()->pot());
            }
        }
        if (!table.isRunning()) {
            ASSERT_EQ(allChips(), chips);
        }
    }
    EXPECT_GE(hands, 40);
    EXPECT_GT(mostSeated, 2U);  // house players joined
    // Without this the test could pass while one of the moves never came up, and the bookkeeping
    // for it in ShownTable would go untested.
    for (const char* action : {"FOLD", "CALL", "RAISE", "SHOW", "SIDESHOW"})
        EXPECT_TRUE(actions.contains(action)) << action;
    EXPECT_EQ(allChips(), chips);
    std::cout << hands << " hands, " << sideShows << " side shows, " << roll - 1 << " own moves, at most " << mostSeated
              << " seated\n";
    auto& sql = backend.database().sql();
    EXPECT_EQ(sql.execAndGet("SELECT hands_played FROM stats WHERE game = 'teenpatti' AND user_id = " +
                             std::to_string(alice.user))
                  .getInt(),
              handsDealt);
}

/// What docs/teenpatti.md says a finished hand pays, checked against what the hand paid; empty when it agrees.
std::string wrongPayout(const teenpatti::Hand& hand) {
    using teenpatti::Ending;
    // The hand has to be over, since the result is dereferenced unchecked.
    const auto& result = *hand.result();
    // The pot is added up from the players' own stakes, packed ones included, and not taken from
    // the hand, so a chip lost on the way to the pot shows up as a wrong payout.
    std::int64_t pot = 0;
    for (const auto& player : hand.players()) pot += player.staked;
    std::vector<teenpatti::Payout> expected;
    const auto rank = [&](int chair) { return teenpatti::rankHand(hand.player(chair)->cards); };
    if (result.ending == Ending::LastStanding) {
        // Everyone not packed is listed. Should more than one still be in, the list grows too long
        // and the comparison below fails, as it should.
        for (const auto& player : hand.players()) {
            if (!player.packed) expected.push_back({player.chair, pot});
        }
    } else if (result.ending == Ending::Show) {
        // The one who asked wins only with the better hand.
        const int asker = hand.lastMove()->move.chair;
        // A show is between exactly two hands and has to be the last move made; only then is the
        // chair of that move the one who asked.
        if (result.shown.size() != 2 || hand.lastMove()->move.action != teenpatti::Action::Show) return "not a show";
        const int other = result.shown[0] == asker ? result.shown[1] : result.shown[0];
        // The comparison is strict, so with equal hands the pot goes to the one who was asked.
        expected.push_back({rank(asker) > rank(other) ? asker : other, pot});
    } else {
        // Equal best hands share, the odd chips one each to the first of them in turn order.
        std::vector<int> best;
        // One pass finds the best hands: a better one empties the list and an equal one joins it.
        // The players are visited in the hand's own order, which then decides who gets the odd
        // chips.
        for (const auto& player : hand.players()) {
            if (player.packed) continue;
            if (!best.empty() && rank(player.chair) > rank(best.front())) best.clear();
            if (best.empty() || rank(player.chair) == rank(best.front())) best.push_back(player.chair);
        }
        const auto count = static_cast<std::int64_t>(best.size());
        // A pot of 1,000 shared by three gives 333 each with 1 left over, so the first gets 334
        // and the other two 333.
        for (std::int64_t i = 0; i < count; ++i)
            expected.push_back({best[static_cast<std::size_t>(i)], pot / count + (i < pot % count ? 1 : 0)});
    }
    // Compares chairs, amounts and their order, so the same payouts listed in another order count
    // as wrong too.
    if (result.winners == expected) return {};
    std::ostringstream text;
    text << "ending " << static_cast<int>(result.ending) << ", pot " << pot << ", paid";
    for (const auto& payout : result.winners) text << " " << payout.chair << ":" << payout.amount;
    text << ", due";
    for (const auto& payout : expected) text << " " << payout.chair << ":" << payout.amount;
    return text.str();
}

// Three players tap at random among house players, on a seed drawn anew each run (TAVLIN_SEED=N repeats one): now
// and then out of turn or with a wrong stake, which changes nothing; now and then not at all, so that the clock
// acts; now and then they stand up mid-hand and sit again. No chip is made or lost, and every show, side show and
// show of all goes as docs/teenpatti.md has it.
TEST_F(TeenPattiTableTest, RandomPlayKeepsEveryChipAndPaysEveryShowToTheBetterHand) {
    const std::uint64_t seed = seedFromEnvironment("TAVLIN_SEED");
    std::cout << "seed " << seed << " (TAVLIN_SEED=" << seed << " plays this run again)\n";
    std::mt19937_64 random(seed);
    // Gives 0 up to bound - 1; the bound must not be 0.
    const auto below = [&](std::uint64_t bound) { return static_cast<std::int64_t>(random() % bound); };
    std::vector<Host*> players{&connect(), &connect(), &connect()};
    for (Host* host : players) backend.ledger().credit(host->user, 10'000'000, "test");  // enough to buy again
    const std::int64_t chips = allChips();
    // Buy-ins are whole multiples of 250 from 32,000 (128 * 250) to 256,000 (1,024 * 250), so the
    // stacks differ widely and some run out sooner.
    TeenPattiTable& table = sitDown(*players[0], 250 * (128 + below(897)));
    for (std::size_t i = 1; i < players.size(); ++i) sitDown(*players[i], 250 * (128 + below(897)));
    // A copy of the last finished hand that was checked. A finished hand can stay on the table for
    // many steps, and without this it would be counted again at each of them.
    std::optional<teenpatti::Hand> checked;
    // Paired with the number of hands finished so far, since the same two chairs can meet with the
    // same outcome in a later hand, and that one is to be counted as new.
    std::optional<std::pair<int, teenpatti::SideShowOutcome>> lastSide;
    std::map<Host*, int> silentUntil;  // the step until which a player lets his turns run out
    int hands = 0, shows = 0, showsOfAll = 0, sideShows = 0, refused = 0, standUps = 0, silences = 0;
    for (int step = 0; step < 150'000 && hands < 100; ++step) {
        pass(100ms);
        ASSERT_EQ(allChips(), chips) << "seed " << seed << ", step " << step;
        if (table.hand() && table.hand()->over() && checked != table.hand()) {
            checked = table.hand();
            ++hands;
            shows += checked->result()->ending == teenpatti::Ending::Show ? 1 : 0;
            showsOfAll += checked->result()->ending == teenpatti::Ending::ShowOfAll ? 1 : 0;
            const std::string wrong = wrongPayout(*checked);
            ASSERT_TRUE(wrong.empty()) << "seed " << seed << ", hand " << hands << ": " << wrong;
        }
        const auto& side = table.hand() ? table.hand()->lastSideShow() : std::nullopt;
        if (side && lastSide != std::pair{hands, *side}) {
            lastSide = std::pair{hands, *side};
            ++sideShows;
        }
        if (side && side->accepted) {
            const auto& hand = *table.hand();
            // The one who asks for a side show also needs the strictly better hand; on equal hands
            // he is the loser.
            const bool requesterWins = teenpatti::rankHand(hand.player(side->requester)->cards) >
                                       teenpatti::rankHand(hand.player(side->requested)->cards);
            ASSERT_EQ(*side->loser, requesterWins ? side->requested : side->requester) << "seed " << seed;
        }
        for (Host* host : players) {
            const SeatedPlayer* seated = table.seats().find(host->user);
            // 32,000 is the smallest buy-in this test draws. A smaller wallet may still hold
            // chips, but such a player stands up or stays away.
            const bool canBuy = backend.ledger().balance(host->user) >= 128 * 250;
            if (seated && seated->stack == 0 && !table.isRunning() && below(10) == 0) {
                // Out of chips: buys again, or makes room when the wallet cannot.
                send(*host, canBuy ? Record{{"funcName", "setPlayerTableLimit"},
                                            {"userTableLimitMoney", std::to_string(250 * (128 + below(897)))}}
                                   : Record{{"funcName", "standUp"}});
                continue;
            }
            if (!seated) {
                // Back to a free chair now and then, with a new buy-in.
                const auto free = table.seats().freeChairs();
                if (!free.empty() && canBuy && below(20) == 0) {
                    // Two commands in this order: first the chair, then the chips for it.
                    send(*host, {{"funcName", "playerSitOnTable"},
                                 {"chairId", std::to_string(free[static_cast<std::size_t>(below(free.size()))])}});
                    send(*host, {{"funcName", "setPlayerTableLimit"},
                                 {"userTableLimitMoney", std::to_string(250 * (128 + below(897)))}});
                }
                continue;
            }
            if (!table.isRunning() || !firstMoveShown(*host)) continue;
            // A copy, because a command changes the table's hand in place. The checks below need
            // the hand as it was to tell a refused move from one that was taken.
            const teenpatti::Hand before = *table.hand();
            const auto* own = before.player(seated->chair);
            // A seated player may have no part in this hand: he sat down after the deal, or he
            // left the hand and has come back to a chair.
            if (!own || own->left) continue;
            std::vector<teenpatti::Move> moves;
            // The list also covers moves of other chairs, so just the player's own are kept.
            for (const auto& move : before.legalMoves()) {
                if (move.chair == seated->chair) moves.push_back(move);
            }
            const bool awaited = before.turn() == seated->chair ||
                                 (before.sideShowAsked() && before.sideShowAsked()->requested == seated->chair);
            if (below(400) == 0) {
                send(*host, {{"funcName", "standUp"}});
                ++standUps;
                continue;
            }
            if (below(10) == 0) {
                // Out of turn, a stake one chip off, or a show with more than two still in: all refused.
                const auto options = before.options(seated->chair);
                const std::string wrongStake = std::to_string(options.callAmount + 1);
                const Record tries[] = {
                    {{"funcName", "turnComplete"}, {"turnAction", "CALL"}, {"turnAmount", wrongStake}},
                    {{"funcName", "turnComplete"}, {"turnAction", "RAISE"}, {"turnAmount", wrongStake}},
                    {{"funcName", "sideShowCall"}, {"turnAction", "CALL"}, {"turnAmount", wrongStake}},
                };
                send(*host, tries[below(std::size(tries))]);
                // Compares the whole hand, so not only the pot but also the turn and each player's
                // state must be untouched.
                ASSERT_EQ(*table.hand(), before) << "seed " << seed << ": a wrong stake changed the hand";
                ++refused;
                // A pack is refused only out of turn. For the awaited player it is a legal move
                // and would change the hand, so it is tried just for the others.
                if (!awaited) {
                    send(*host, {{"funcName", "turnComplete"}, {"turnAction", "FOLD"}, {"turnAmount", "0"}});
                    ASSERT_EQ(*table.hand(), before) << "seed " << seed << ": a pack out of turn changed the hand";
                }
                continue;
            }
            // Even the awaited player acts in about one step out of three, so turns last for
            // differing times and the house players and the clock get mixed in.
            if (!awaited || moves.empty() || below(3) != 0) continue;
            // A player not in the map yet reads as 0 and is not silent. The wrong moves and
            // stand-ups above still happen during a silence; only legal moves are held back.
            if (silentUntil[host] > step) continue;
            if (below(40) == 0) {
                silentUntil[host] = step + 400;  // longer than a turn: the clock acts for him
                ++silences;
                continue;
            }
            // Stakes and raises come most, packs and shows least, so that pots grow to the pot limit too.
            const auto weight = [](teenpatti::Action action) {
                switch (action) {
                    case teenpatti::Action::Raise:
                        return 6;
                    case teenpatti::Action::Chaal:
                    case teenpatti::Action::SeeCards:
                    case teenpatti::Action::SideShow:
                        return 4;
                    case teenpatti::Action::Pack:
                    case teenpatti::Action::Show:
                        return 1;
                    default:
                        return 2;
                }
            };
            int total = 0;
            for (const auto& candidate : moves) total += weight(candidate.action);
            // A weighted draw. With raise 6, chaal 4 and pack 1 the total is 11: a pick of 0 to 5
            // raises, 6 to 9 plays chaal and 10 packs. A pick of 7 falls to 1 after the raise and
            // to -3 at the chaal, which is chosen. As the pick is below the total, the walk ends
            // within the list.
            std::int64_t pick = below(static_cast<std::uint64_t>(total));
            std::size_t chosen = 0;
            while ((pick -= weight(moves[chosen].action)) >= 0) ++chosen;
            const auto& move = moves[chosen];
            const std::string amount = std::to_string(move.amount);
            const std::string requester = std::to_string(move.requester);
            // Looking, answering and asking for a side show have commands of their own; the other
            // moves share turnComplete and differ in the action text and the amount.
            switch (move.action) {
                case teenpatti::Action::SeeCards:
                    send(*host, {{"funcName", "seeCards"}});
                    break;
                case teenpatti::Action::Accept:
                case teenpatti::Action::Decline:
                    send(*host, {{"funcName", "sideShowResponse"},
                                 {"requesterChairID", requester},
                                 {"sideShowActionResponse", std::string(teenpatti::actionText(move.action))}});
                    break;
                case teenpatti::Action::SideShow:
                    send(*host, {{"funcName", "sideShowCall"}, {"turnAction", "CALL"}, {"turnAmount", amount}});
                    break;
                default:
                    send(*host, {{"funcName", "turnComplete"},
                                 {"turnAction", std::string(teenpatti::actionText(move.action))},
                                 {"turnAmount", amount}});
            }
            // Each move came from legalMoves, so the hand must differ from the copy as soon as the
            // command has been sent.
            ASSERT_NE(*table.hand(), before) << "seed " << seed << ": a legal move was refused";
        }
    }
    EXPECT_GE(hands, 100);
    std::cout << hands << " hands: " << shows << " shows, " << showsOfAll << " shows of all, " << sideShows
              << " side shows answered, " << refused << " refused moves, " << standUps << " stand-ups, " << silences
              << " turns left to the clock\n";
    // Each of these has to come up at least once, or the run proved little about it. Shows of all
    // are printed but not demanded.
    for (const int seen : {shows, sideShows, refused, standUps, silences}) EXPECT_GT(seen, 0);
}

TEST_F(TeenPattiTableTest, TheCardsComeFirstAndTheFirstMoveHalfASecondLaterWithEachOnesOwnKeys) {
    Host& alice = connect();
    Host& bob = connect();
    TeenPattiTable& table = sitDown(alice, 40'000);
    sitDown(bob, 40'000);
    // Steps of 100 ms, so when the loop stops the cards are less than one step old. The waits
    // below count from there: about 400 ms later no first move may be out, and 200 ms after that
    // it must be.
    for (int i = 0; i < 200 && !lastRecord(alice, "your-cards"); ++i) pass(100ms);
    const auto cards = lastRecord(alice, "your-cards");
    ASSERT_TRUE(cards);
    EXPECT_FALSE(cards->contains("cards"));  // the own cards come once seen
    EXPECT_FALSE(cards->contains("animationDuration"));
    EXPECT_NE(cards->at("usersList").find(alice.publicId), std::string::npos);
    EXPECT_FALSE(lastRecord(alice, "turn-change"));
    pass(400ms);
    EXPECT_FALSE(lastRecord(alice, "turn-change"));
    pass(200ms);
    for (Host* host : {&alice, &bob}) {
        const auto first = lastRecord(*host, "turn-change");
        ASSERT_TRUE(first);
        EXPECT_EQ(first->at("prevTurnType"), "FIRST_MOVE");
        EXPECT_EQ(first->at("bootAmount"), "250");
        EXPECT_EQ(first->at("isShowSeeCardsBtn"), "true");
        EXPECT_GT(std::stoi(first->at("gameTurnTime")), 20);
        EXPECT_FALSE(first->contains("turnAction"));
        // Each host gets a record of his own. Just the one on turn finds isMyTurn and a call
        // amount in it; for the others the key is missing altogether, not false.
        const bool own = first->at("turn_chairId") == std::to_string(chairOf(table, *host));
        EXPECT_EQ(first->at("isRemoteUser"), own ? "false" : "true");
        EXPECT_EQ(first->contains("isMyTurn"), own);
        if (own) {
            EXPECT_EQ(first->at("callAmount"), "250");
        }
        EXPECT_EQ(split(first->at("bootPlayerChairIds")).size(), table.hand()->players().size());
    }
}

TEST_F(TeenPattiTableTest, SeeingTheCardsOnTheOwnTurnSendsTheCardsAndTheSeenStakeOnlyToTheOwner) {
    Host& alice = connect();
    Host& bob = connect();
    TeenPattiTable& table = runningTable(alice, bob);
    const int turn = *table.hand()->turn();
    // Stays null when a house player holds the turn. The test is then skipped, since neither
    // client could look at his cards on his own turn.
    Host* acting = chairOf(table, alice) == turn ? &alice : chairOf(table, bob) == turn ? &bob : nullptr;
    if (!acting) GTEST_SKIP() << "a house player acts first";
    Host* other = acting == &alice ? &bob : &alice;
    send(*acting, {{"funcName", "seeCards"}, {"turnAction", "SEECARDS"}});
    const auto own = lastRecord(*acting, "see-cards");
    ASSERT_TRUE(own);
    const auto& cards = table.hand()->player(turn)->cards;
    EXPECT_EQ(own->at("cards"), cardCodes({cards.begin(), cards.end()}));
    EXPECT_EQ(own->at("isRemoteUser"), "false");
    EXPECT_TRUE(own->contains("type") && own->contains("bestCards"));
    EXPECT_EQ(own->at("callAmount"), "500");  // seen: twice the stake
    EXPECT_EQ(own->at("isShowSeeCardsBtn"), "false");
    EXPECT_FALSE(own->contains("isShowButtons"));
    const auto theirs = lastRecord(*other, "see-cards");
    ASSERT_TRUE(theirs);
    // Compares the whole record and not single keys, so a card sent along under any name would
    // fail here.
    EXPECT_EQ(*theirs, (Record{{"cmd", "see-cards"}, {"chairId", std::to_string(turn)}, {"isRemoteUser", "true"}}));
    EXPECT_EQ(*table.hand()->turn(), turn);  // the turn goes on
}

// A refused command is answered with exactly one event, a snapshot for the sender, which puts
// right whatever his client had already shown.
TEST_F(TeenPattiTableTest, ARefusedMoveChangesNothingAndShowsTheSenderHowTheTableStands) {
    Host& alice = connect();
    Host& bob = connect();
    TeenPattiTable& table = runningTable(alice, bob);
    const int turn = *table.hand()->turn();
    // Takes a client who is not on turn. If a house player holds it, both are waiting and Alice is
    // taken.
    Host* waiting = chairOf(table, alice) == turn ? &bob : &alice;
    const std::int64_t pot = table.hand()->pot();
    struct Case {
        Record command;
    };
    for (const Case& c : {Case{{{"funcName", "turnComplete"}, {"turnAction", "CALL"}, {"turnAmount", "250"}}},
                          Case{{{"funcName", "sideShowResponse"}, {"sideShowActionResponse", "ACCEPT"}}},
                          Case{{{"funcName", "sideShowCall"}, {"turnAction", "CALL"}, {"turnAmount", "250"}}}}) {
        const std::size_t before = waiting->events.size();
        send(*waiting, c.command);
        ASSERT_EQ(waiting->events.size(), before + 1);
        EXPECT_TRUE(std::holds_alternative<Snapshot>(waiting->events.back()));
    }
    // Wrong amounts and an unknown action are tried by the turn holder as well, so that the turn
    // cannot be the reason for the refusal. This needs one of the two clients to be on turn.
    if (chairOf(table, alice) == turn || chairOf(table, bob) == turn) {
        Host* acting = waiting == &alice ? &bob : &alice;
        // One chip short, a negative amount, far too much, and no number at all.
        for (const char* amount : {"249", "-250", "999999", "x"}) {
            send(*acting, {{"funcName", "turnComplete"}, {"turnAction", "CALL"}, {"turnAmount", amount}});
        }
        send(*acting, {{"funcName", "turnComplete"}, {"turnAction", "DANCE"}, {"turnAmount", "250"}});
    }
    EXPECT_EQ(table.hand()->pot(), pot);
    EXPECT_EQ(*table.hand()->turn(), turn);
}

TEST_F(TeenPattiTableTest, ASnapshotHoldsOneTableRecordAndEveryStakeInThePot) {
    Host& alice = connect();
    Host& bob = connect();
    TeenPattiTable& table = sitDown(alice, 40'000);
    send(alice, {{"funcName", "getGamePlayState"}});
    // A reference into Alice's last event, so it is read in full before Bob sits down and new
    // events arrive.
    const auto& idle = std::get<Snapshot>(alice.events.back());
    ASSERT_EQ(idle.extras.size(), 1U);
    EXPECT_EQ(idle.extras[0].at("gameStatus"), "false");
    EXPECT_FALSE(idle.extras[0].contains("turn_chairId"));
    sitDown(bob, 40'000);
    for (int i = 0; i < 200 && !lastRecord(alice, "turn-change"); ++i) pass(100ms);
    // Looking first makes the difference visible: the snapshot below must show Alice's cards to
    // her and mark her, and not Bob, as having seen them.
    send(alice, {{"funcName", "seeCards"}});
    send(alice, {{"funcName", "getGamePlayState"}});
    const auto& snapshot = std::get<Snapshot>(alice.events.back());
    ASSERT_EQ(snapshot.extras.size(), 1U);
    const Record& state = snapshot.extras[0];
    EXPECT_EQ(state.at("gameStatus"), "true");
    EXPECT_EQ(state.at("tableAmount"), std::to_string(table.hand()->pot()));
    EXPECT_EQ(state.at("turn_chairId"), std::to_string(*table.hand()->turn()));
    const auto& own = table.hand()->player(chairOf(table, alice))->cards;
    EXPECT_EQ(state.at("cards"), cardCodes({own.begin(), own.end()}));
    for (const Record& user : snapshot.users) {
        EXPECT_EQ(user.at("userTableRoundAmount"), "0");
        // House players are passed over, since they may have folded or looked by now and their
        // flags cannot be foreseen.
        if (user.at("userPublicToken") != alice.publicId && user.at("userPublicToken") != bob.publicId) continue;
        EXPECT_EQ(user.at("userIsFolded"), "false");
        EXPECT_EQ(user.at("isPlaying"), "true");
        const bool self = user.at("userPublicToken") == alice.publicId;
        EXPECT_EQ(user.at("isUserSeenCards"), self ? "true" : "false");
        EXPECT_EQ(user.contains("cards"), self);
    }
    // The table does not wait for a client that rebuilds at once.
    const std::size_t events = bob.events.size();
    // Nobody sends anything for 40 seconds, yet Bob must get new events: the table goes on by its
    // own clock.
    pass(40'000ms);
    EXPECT_GT(bob.events.size(), events);
}

TEST_F(TeenPattiTableTest, ASideShowIsAskedAnsweredOrDeclinedByTheClockAndTheSnapshotShowsIt) {
    // Three players still in, all seen: the turn holder asks the one before him.
    for (const bool answered : {true, false}) {
        Host& alice = connect();
        Host& bob = connect();
        Host& carol = connect();
        TeenPattiTable& table = sitDown(alice, 40'000);
        sitDown(bob, 40'000);
        sitDown(carol, 40'000);
        // Finds the client behind a chair; a chair missing from it belongs to a house player,
        // whose turns are left alone.
        std::map<int, Host*> hostAt{
            {chairOf(table, alice), &alice}, {chairOf(table, bob), &bob}, {chairOf(table, carol), &carol}};
        bool asked = false;
        for (int i = 0; i < 3000 && !asked; ++i) {
            pass(100ms);
            if (!table.isRunning() || !table.hand()->turn()) continue;
            const int turn = *table.hand()->turn();
            if (!hostAt.contains(turn) || table.hand()->sideShowAsked()) continue;
            Host& acting = *hostAt[turn];
            const auto can = table.hand()->options(turn);
            // Looking comes first, because the side show is for seen players. Until it is offered,
            // a plain chaal keeps the hand going without packing anyone.
            if (can.seeCards) {
                send(acting, {{"funcName", "seeCards"}});
            } else if (can.sideShow) {
                send(acting, {{"funcName", "sideShowCall"},
                              {"turnAction", "CALL"},
                              {"turnAmount", std::to_string(can.callAmount)}});
                asked = true;
            } else if (can.chaal) {
                send(acting, {{"funcName", "turnComplete"},
                              {"turnAction", "CALL"},
                              {"turnAmount", std::to_string(can.callAmount)}});
            }
        }
        ASSERT_TRUE(asked);
        // A copy, since the open request is gone from the hand once it has been answered, and the
        // chairs are needed afterwards.
        const auto request = *table.hand()->sideShowAsked();
        Host& requester = *hostAt[request.requester];
        const auto broadcast = lastRecord(requester, "side-show");
        ASSERT_TRUE(broadcast);
        EXPECT_EQ(broadcast->at("prevTurnType"), "SIDESHOW");
        EXPECT_EQ(broadcast->at("requestedChairID"), std::to_string(request.requested));
        send(requester, {{"funcName", "getGamePlayState"}});
        const Record state = std::get<Snapshot>(requester.events.back()).extras.at(0);
        // While the request is open the turn stays with the one who asked, although the table is
        // waiting for the other.
        EXPECT_EQ(state.at("turn_chairId"), std::to_string(request.requester));
        EXPECT_EQ(state.at("requestedChairID"), std::to_string(request.requested));
        if (answered && hostAt.contains(request.requested)) {
            send(*hostAt[request.requested], {{"funcName", "sideShowResponse"},
                                              {"requesterChairID", std::to_string(request.requester)},
                                              {"sideShowActionResponse", "ACCEPT"}});
        } else {
            // The full turn time plus the grace, and a little more so that the clock has surely
            // acted.
            pass(std::chrono::seconds(TeenPattiTable::kTurnSeconds) + TeenPattiTable::kTurnGrace + 200ms);
        }
        const auto outcome = lastRecord(requester, "turn-change");
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->at("turnAction"), "SIDESHOW");
        EXPECT_FALSE(outcome->contains("isShowAnimation"));
        EXPECT_EQ(outcome->at("requesterChairID"), std::to_string(request.requester));
        EXPECT_EQ(outcome->at("requestedChairID"), std::to_string(request.requested));
        // A loser is named only after an accepted side show; a declined one packs nobody, so the
        // key must then be missing.
        const bool accepted = answered && hostAt.contains(request.requested);
        EXPECT_EQ(outcome->at("sideShowActionResponse"), accepted ? "ACCEPT" : "DECLINE");
        EXPECT_EQ(outcome->contains("sideShowLoserChairId"), accepted);
        if (accepted) {
            const int loser = std::stoi(outcome->at("sideShowLoserChairId"));
            EXPECT_TRUE(table.hand()->player(loser)->packed);
        }
        EXPECT_FALSE(table.hand()->sideShowAsked());
        // Frees the chairs, so that the next round's players do not sit down among these.
        for (Host* host : {&alice, &bob, &carol}) send(*host, {{"funcName", "leaveRoom"}});
    }
}

TEST_F(TeenPattiTableTest, LeavingMidHandPacksAndTakesHomeWhatWasNotStaked) {
    Host& alice = connect();
    Host& bob = connect();
    const std::int64_t chips = allChips();
    // Taken before the buy-in, so the final balance can be compared with the untouched wallet.
    const std::int64_t wallet = backend.ledger().balance(alice.user);
    TeenPattiTable& table = runningTable(alice, bob);
    // Read before leaving, as it is the amount Alice gives up. With just the boot of 250 staked,
    // 39,750 of the 40,000 go home.
    const std::int64_t staked = table.hand()->player(chairOf(table, alice))->staked;
    send(alice, {{"funcName", "leaveRoom"}});
    // The chair is free at once, while the hand may still be running without her.
    EXPECT_EQ(table.seats().find(alice.user), nullptr);
    for (int i = 0; i < 2000 && table.isRunning(); ++i) pass(100ms);
    EXPECT_EQ(backend.ledger().onAllTables(alice.user), 0);
    EXPECT_EQ(backend.ledger().balance(alice.user), wallet - staked);
    EXPECT_EQ(allChips(), chips);
}

TEST_F(TeenPattiTableTest, BothVariantsOfferTheirOwnZonesAndDealAlike) {
    Host& alice = connect();
    for (const char* game : {"TP_CLASSIC", "TP_HUKUM"}) {
        send(alice, {{"funcName", "getLobbies"}, {"gameType", game}});
        const auto& zones = std::get<RecordList>(alice.events.back()).records;
        ASSERT_EQ(zones.size(), 10U) << "the Teen Patti catalogue";
        EXPECT_EQ(zones[0].at("zoneDisplayName"), "250");
        EXPECT_EQ(zones[0].at("zoneName"),
                  std::string("250_") + (std::string(game) == "TP_HUKUM" ? "hukum" : "teenpatti"));
    }
    Host& bob = connect();
    Host& carol = connect();
    TeenPattiTable& classic = sitDown(bob, 40'000, "TP_CLASSIC");
    TeenPattiTable& hukum = sitDown(carol, 40'000, "TP_HUKUM");
    // The variants differ in game type and zone name but not in the stakes for the same zone.
    EXPECT_EQ(classic.stakes(), hukum.stakes());
    EXPECT_EQ(hukum.room().gameType, "TP_HUKUM");
}

// Three players take chairs and never answer the buy-in offer. Players with no chips make no table lively: house
// players come and deal without them. And once the offer has gone unanswered for its time, each of them stands up,
// his chair free for another, as his own client would have done at the second hand end.
TEST_F(TeenPattiTableTest, PlayersWithNoChipsWhoNeverBuyInNeitherHoldUpTheTableNorKeepTheirChairs) {
    std::vector<Host*> players{&connect(), &connect(), &connect()};
    std::map<Host*, std::int64_t> wallets;
    std::map<Host*, int> chairs;
    // Takes a chair without answering the buy-in offer, unlike sitDown, which brings chips along.
    auto& table = dynamic_cast<TeenPattiTable&>(takeChair(*players[0], "TP_CLASSIC", "250_teenpatti"));
    for (Host* host : players) {
        if (host != players[0]) {
            ASSERT_EQ(&takeChair(*host, "TP_CLASSIC", "250_teenpatti"), &table);
        }
        wallets[host] = backend.ledger().balance(host->user);
        // Noted now, because the seat can no longer be looked up once the player has been stood
        // up.
        chairs[host] = table.seats().find(host->user)->chair;
    }
    ASSERT_EQ(table.seats().players().size(), 3U);
    bool dealt = false;
    // Stops one second before the offer runs out. Whether a hand was dealt is kept across the
    // steps, since it may be over again by the end.
    for (std::chrono::milliseconds left = CardTable::kBuyInAnswerPatience - 1s; left > 0ms; left -= 100ms) {
        pass(100ms);
        dealt = dealt || table.isRunning();
    }
    EXPECT_TRUE(dealt) << "house players came and played";
    for (Host* host : players) {
        EXPECT_TRUE(lastRecord(*host, "show-take-into-game")) << "offered";
        EXPECT_NE(table.seats().find(host->user), nullptr) << "still within his time";
    }
    // Goes from about one second before the end of the patience to one second past it.
    pass(2000ms);
    for (Host* host : players) {
        EXPECT_EQ(table.seats().find(host->user), nullptr);
        EXPECT_TRUE(table.seats().isWatching(host->user)) << "he stays at the table, watching";
        EXPECT_EQ(backend.ledger().balance(host->user), wallets[host]);
        // His own client, which still shows him seated behind the offer, is shown the table as it stands.
        const auto last = std::find_if(host->events.rbegin(), host->events.rend(),
                                       [](const Event& event) { return std::holds_alternative<Snapshot>(event); });
        ASSERT_NE(last, host->events.rend());
        for (const Record& seat : std::get<Snapshot>(*last).users)
            EXPECT_NE(seat.at("chairId"), std::to_string(chairs[host]));
    }
    for (int i = 0; i < 600 && !table.isRunning(); ++i) pass(100ms);
    EXPECT_TRUE(table.isRunning()) << "the table deals on";
}

}  // namespace

}  // namespace srv::testing
