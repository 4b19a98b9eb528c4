/*
 * Drives a Hold'em table through simulated player connections and checks both the table's state
 * and the records each player receives. The tests share one pattern: connect, buy in, let time
 * pass in small steps until the wanted situation arises, then send moves and look at the events
 * that followed. Sends take effect at once, while dealing and turns that run out need pass().
 * Several tests take the total of all chips before the action and compare it afterwards, so that
 * chips created or lost anywhere show up.
 */
#include <algorithm>
#include <set>

#include "server/poker/HoldemTable.h"
#include "tests/server/TableHosts.h"

namespace srv::testing {
namespace {

using poker::HoldemTable;

/// Players on the real-time link at a Hold'em table of the lowest stake, with house players around them.
class HoldemTableTest : public TableHostsTest {
protected:
    // Hides the fixture's general version, hence the qualified call inside. The cast to a
    // reference throws if the table is of another kind, so a wrong table ends the test there
    // instead of giving a null pointer.
    HoldemTable& sitDown(Host& host, std::int64_t buyIn) {
        return dynamic_cast<HoldemTable&>(TableHostsTest::sitDown(host, "POKER", "250", buyIn));
    }
    /// Answers the own turn of a turn-change the way a player tapping buttons would.
    void answerTurn(Host& host, const Record& record, unsigned roll) {
        if (!record.contains("turn_chairId") || record.contains("isLastUser")) return;
        if (record.at("isRemoteUser") != "false") return;
        // Read before the move is chosen, so a turn record of the player's own has to carry this
        // amount even when no raise is made.
        const std::string raiseLeast = record.at("raiseSliderMinAmount");
        // The remainder of roll picks the move: 0 raises by the least amount, 1 folds, 2 and 3
        // check or call. A 0 without a raise button falls through to check or call, so the answer
        // is one the buttons allow.
        if (roll % 4 == 0 && record.at("isShowRaiseBtn") == "true") {
            send(host, {{"funcName", "turnComplete"}, {"turnAction", "RAISE"}, {"turnAmount", raiseLeast}});
        } else if (roll % 4 == 1) {
            send(host, {{"funcName", "turnComplete"}, {"turnAction", "FOLD"}, {"turnAmount", "0"}});
        } else if (record.at("isShowCheckBtn") == "true") {
            send(host, {{"funcName", "turnComplete"}, {"turnAction", "CHECK"}, {"turnAmount", "0"}});
        } else {
            send(host, {{"funcName", "turnComplete"}, {"turnAction", "CALL"}, {"turnAmount", record.at("callAmount")}});
        }
    }
};

TEST_F(HoldemTableTest, HandsPlayedByTapsNeverShowAnotherPlayersCardsAndNeverMakeOrLoseAChip) {
    Host& alice = connect();
    Host& bob = connect();
    // Taken before anyone buys in: moving chips from a wallet to the table must not change the
    // total either.
    const std::int64_t chips = allChips();
    HoldemTable& table = sitDown(alice, 7000);
    sitDown(bob, 12000);
    ASSERT_EQ(table.seats().find(alice.user)->stack, 7000);
    pass(5000ms);
    int hands = 0;
    std::size_t seen[2] = {0, 0};
    std::map<UserId, std::set<std::string>> secret;  // every hole card of this hand but the viewer's own
    unsigned roll = 1;
    std::size_t mostSeated = 0;
    int showdowns = 0;
    // Up to 6000 steps of 300 ms give the table half an hour of its own time to finish 40 hands;
    // the bound keeps a stalled table from hanging the test.
    for (int step = 0; step < 6000 && hands < 40; ++step) {
        pass(300ms);
        mostSeated = std::max(mostSeated, table.seats().players().size());
        // The sets are rebuilt while a hand runs and left alone between hands, so records that
        // arrive just after a hand's end are still checked against that hand's cards. Each viewer
        // has a separate set, since Alice's own cards are allowed in her records but are secret in
        // Bob's.
        if (table.hand().isRunning()) {
            for (Host* host : {&alice, &bob}) {
                auto& hidden = secret[host->user];
                hidden.clear();
                for (const auto& seat : table.hand().seats()) {
                    if (seat.user == host->user) continue;
                    for (const Card& card : seat.cards) hidden.insert(cardCode(card));
                }
            }
        }
        for (int who = 0; who < 2; ++who) {
            Host& host = who == 0 ? alice : bob;
            for (; seen[who] < host.events.size(); ++seen[who]) {
                // A copy, since answering below can add events to this same list while it is being
                // walked.
                const Event event = host.events[seen[who]];
                if (const auto* list = std::get_if<RecordList>(&event)) {
                    if (!list->records.empty() && list->records.front().at("cmd") == "game-over") {
                        if (who == 0) ++hands;
                        if (who == 0 && list->records.front().at("showCards") == "true") ++showdowns;
                    }
                    continue;  // the showdown shows what was shown to all
                }
                if (const auto* record = std::get_if<Record>(&event)) {
                    for (const auto& [key, value] : *record) {
                        // Searches every field for the code as a part of the text, so a card
                        // hidden inside a longer list of codes is caught as well as one standing
                        // alone.
                        for (const auto& code : secret[host.user]) {
                            ASSERT_EQ(value.find(code), std::string::npos)
                                << key << "=" << value << " reached " << host.publicId;
                        }
                    }
                    // Alice taps her own buttons; Bob lets every other turn run out.
                    if (record->at("cmd") == "turn-change" && (who == 0 || roll % 2 == 0)) {
                        // 7919 leaves 3 when divided by 4, so rolls 1, 2, 3 and 4 give remainders
                        // 3, 2, 1 and 0: two checks or calls, a fold, then a raise. Bob gets here
                        // with even rolls only, whose remainders are 2 or 0, so he never folds by
                        // a tap.
                        answerTurn(host, *record, roll++ * 7919);
                    }
                    if (record->at("cmd") == "show-take-into-game") {
                        send(host, {{"funcName", "setPlayerTableLimit"}, {"userTableLimitMoney", "100000"}});
                    }
                }
            }
        }
        // Compared after each step that ends between hands, so a wrong total is reported close to
        // the hand that caused it and not only after all forty.
        if (!table.hand().isRunning()) {
            ASSERT_EQ(allChips(), chips);
        }
    }
    EXPECT_GE(hands, 40);
    EXPECT_GT(roll, 20U);  // alice answered her turns
    EXPECT_GT(showdowns, 0);
    EXPECT_GT(mostSeated, 2U);  // house players joined
    EXPECT_LT(mostSeated, 9U);  // and left a chair free
    EXPECT_EQ(allChips(), chips);
    auto& sql = backend.database().sql();
    EXPECT_EQ(sql.execAndGet("SELECT hands_played FROM stats WHERE game = 'poker' AND user_id = " +
                             std::to_string(alice.user))
                  .getInt(),
              hands);
    // One row is expected however many hands the two shared: meeting the same player again must
    // not add another.
    EXPECT_EQ(sql.execAndGet("SELECT COUNT(*) FROM recent_players WHERE user_id = " + std::to_string(alice.user) +
                             " AND other_id = " + std::to_string(bob.user))
                  .getInt(),
              1);
    std::cout << hands << " hands, " << showdowns << " showdowns, " << roll - 1 << " own turns, at most " << mostSeated
              << " seated\n";
}

TEST_F(HoldemTableTest, EachRecipientGetsHisOwnTurnRecordsAndTheResultListsWinnersFirst) {
    Host& alice = connect();
    Host& bob = connect();
    sitDown(alice, 6000);
    sitDown(bob, 6000);
    int results = 0;
    // Nobody answers a turn here, so play moves on only as time passes; 8000 steps of 100 ms allow
    // 800 seconds for six results.
    for (int i = 0; i < 8000 && results < 6; ++i) {
        pass(100ms);
        // Counted afresh from the whole event list at each step; without the reset, earlier
        // results would be added again every time.
        results = 0;
        for (const auto& event : alice.events) results += std::holds_alternative<RecordList>(event) ? 1 : 0;
    }
    ASSERT_GE(results, 6);
    for (Host* host : {&alice, &bob}) {
        int chair = 0;
        for (std::size_t i = 0; i < host->events.size(); ++i) {
            if (const auto* list = std::get_if<RecordList>(&host->events[i])) {
                // Once a record with a zero amount is seen, no later one may have a positive
                // amount: 500, 200, 0 passes, while 500, 0, 200 fails at the third record.
                bool losers = false;
                for (const auto& record : list->records) {
                    const bool won = record.at("winningAmount") != "0";
                    EXPECT_FALSE(won && losers) << "a winner after a loser";
                    losers = losers || !won;
                    // The client reads each of these from every record; one it lacks would show as a placeholder.
                    for (const char* key :
                         {"winnerChairID", "winningAmount", "winnerUserName", "winningGameId", "userIsFolded",
                          "userIsPlaying", "showCards", "winnerHandCards", "winnerBestCards", "winnerBestFiveCards",
                          "winningHandText", "winnerHandType"}) {
                        EXPECT_TRUE(record.contains(key)) << key;
                    }
                    if (record.at("showCards") != "true") {
                        EXPECT_EQ(record.at("winnerHandCards"), "") << "cards nobody showed";
                        EXPECT_EQ(record.at("winningHandText"), "");
                    }
                }
                if (!list->records.empty()) {
                    EXPECT_TRUE(list->records.front().contains("gameOverCards"));
                }
                continue;
            }
            const auto* record = std::get_if<Record>(&host->events[i]);
            if (!record) continue;
            // The player's own chair is learned from the record that seated him, so events have to
            // be walked in order: the turn records further on are judged against this number.
            if (record->at("cmd") == "user-sit" && record->at("isRemoteUser") == "false") {
                chair = std::stoi(record->at("chairId"));
            }
            if (record->at("cmd") == "your-cards") {
                // The first move comes right behind the cards, and the cards come without a pause.
                ASSERT_LT(i + 1, host->events.size());
                const auto& next = std::get<Record>(host->events[i + 1]);
                EXPECT_EQ(next.at("cmd"), "turn-change");
                EXPECT_EQ(next.at("prevTurnType"), "FIRST_MOVE");
                EXPECT_FALSE(record->contains("animationDuration"));
            }
            if (record->at("cmd") != "turn-change" || !record->contains("turn_chairId")) continue;
            // The same turn reaches both players in two forms. Only the one whose turn it is gets
            // callAmount and the button and slider fields checked below; for the other, the mover
            // is a remote user.
            const bool own = record->at("turn_chairId") == std::to_string(chair);
            EXPECT_EQ(record->at("isRemoteUser"), own ? "false" : "true");
            EXPECT_EQ(record->contains("callAmount"), own);
            EXPECT_FALSE(record->contains("isLastUser"));
            if (own) {
                EXPECT_FALSE(record->at("isShowCheckBtn") == "true" && record->at("isShowCallBtn") == "true");
                EXPECT_LE(std::stoll(record->at("raiseSliderMinAmount")),
                          std::stoll(record->at("raiseSliderMaxAmount")));
            }
            // Names the move made before this turn. FIRST_MOVE is set apart because no player has
            // acted yet; anything else must be one of the five moves listed.
            const std::string action = record->at("prevTurnType");
            if (action != "FIRST_MOVE") {
                EXPECT_TRUE(action == "FOLD" || action == "CHECK" || action == "CALL" || action == "RAISE" ||
                            action == "ALLIN")
                    << action;
            }
        }
    }
}

TEST_F(HoldemTableTest, MovesOutOfTurnOrAboveTheStackAreIgnored) {
    Host& alice = connect();
    Host& bob = connect();
    HoldemTable& table = sitDown(alice, 6000);
    sitDown(bob, 6000);
    for (int i = 0; i < 100 && !table.hand().isRunning(); ++i) pass(100ms);
    ASSERT_TRUE(table.hand().isRunning());
    const int turn = *table.hand().turnChair();
    // If Alice's chair holds the turn, Bob is the one who waits; otherwise she is.
    Host* waiting = table.seats().find(alice.user)->chair == turn ? &bob : &alice;
    Host* acting = waiting == &bob ? &alice : &bob;
    const auto before = table.hand().pot();
    // Four different reasons to refuse: a move by the player who waits, a raise of 999999 by
    // someone who bought in for 6000, a negative amount, and an unknown action. No time passes
    // between the sends, so a changed pot or turn could come only from one of them being accepted.
    send(*waiting, {{"funcName", "turnComplete"}, {"turnAction", "RAISE"}, {"turnAmount", "1000"}});
    send(*acting, {{"funcName", "turnComplete"}, {"turnAction", "RAISE"}, {"turnAmount", "999999"}});
    send(*acting, {{"funcName", "turnComplete"}, {"turnAction", "RAISE"}, {"turnAmount", "-5"}});
    send(*acting, {{"funcName", "turnComplete"}, {"turnAction", "DANCE"}, {"turnAmount", "0"}});
    EXPECT_EQ(table.hand().pot(), before);
    EXPECT_EQ(*table.hand().turnChair(), turn);
}

TEST_F(HoldemTableTest, ARaiseShortOfTheLeastOneIsTheLeastOne) {
    Host& alice = connect();
    Host& bob = connect();
    HoldemTable& table = sitDown(alice, 6000);
    sitDown(bob, 6000);
    Host* acting = nullptr;
    // House players may take turns too, so the loop waits until the turn is at Alice's or Bob's
    // chair. turnChair() is read only while a hand runs, as it is dereferenced without a further
    // check.
    for (int i = 0; i < 300 && !acting; ++i) {
        pass(100ms);
        if (!table.hand().isRunning()) continue;
        for (Host* host : {&alice, &bob})
            if (table.seats().find(host->user)->chair == *table.hand().turnChair()) acting = host;
    }
    ASSERT_TRUE(acting) << "neither player's turn came";
    const int turn = *table.hand().turnChair();
    const std::int64_t least = table.hand().minRaise(turn);
    // With a least raise of 1 the amount sent below would be 0, which is no longer a raise that is
    // merely too small.
    ASSERT_GT(least, 1);
    const auto before = table.hand().pot();
    send(*acting, {{"funcName", "turnComplete"}, {"turnAction", "RAISE"}, {"turnAmount", std::to_string(least - 1)}});
    // If the least raise is 500, the player sends 499 and the pot must still grow by 500: the
    // short amount is lifted, neither refused nor taken as it is.
    EXPECT_EQ(table.hand().pot(), before + least);
    EXPECT_NE(*table.hand().turnChair(), turn) << "the turn moved on";
    const auto told = lastRecord(*acting, "turn-change");
    ASSERT_TRUE(told);
    EXPECT_EQ(told->at("prevTurnType"), "RAISE");
    EXPECT_EQ(told->at("prevUserTurnAmount"), std::to_string(least)) << "the seat shows what was really put in";
}

TEST_F(HoldemTableTest, TheOwnStandUpIsNotEchoedAndTheChipsGoHome) {
    Host& alice = connect();
    Host& bob = connect();
    const std::int64_t wallet = backend.ledger().balance(alice.user);
    HoldemTable& table = sitDown(alice, 6000);
    sitDown(bob, 6000);
    const int chair = table.seats().find(alice.user)->chair;
    // Marks where the events caused by standing up begin, so that older records are left out of
    // the search.
    const std::size_t before = alice.events.size();
    send(alice, {{"funcName", "standUp"}});
    for (std::size_t i = before; i < alice.events.size(); ++i) {
        const auto* record = std::get_if<Record>(&alice.events[i]);
        EXPECT_FALSE(record && record->at("cmd") == "stand-up");
    }
    const auto echo = lastRecord(bob, "stand-up");
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->at("chairId"), std::to_string(chair));
    EXPECT_EQ(echo->at("isRemoteUser"), "true");
    EXPECT_EQ(table.seats().find(alice.user), nullptr);
    // The balance was read before the buy-in, so equality means that the full 6000 came back.
    EXPECT_EQ(backend.ledger().balance(alice.user), wallet);  // no hand was dealt yet
    // Standing up gives back the chair but not the place in the room.
    EXPECT_TRUE(table.seats().isWatching(alice.user));
}

TEST_F(HoldemTableTest, ASnapshotShowsAWatcherNoCardsAndHoldsTheTable) {
    Host& alice = connect();
    Host& bob = connect();
    Host& carol = connect();
    HoldemTable& table = sitDown(alice, 6000);
    sitDown(bob, 6000);
    for (int i = 0; i < 100 && !table.hand().isRunning(); ++i) pass(100ms);
    ASSERT_TRUE(table.hand().isRunning());
    send(carol, {{"funcName", "joinRoom"}, {"roomName", table.name()}});
    send(carol, {{"funcName", "getGamePlayState"}});
    // The answer is delivered within send(), so the snapshot is the newest event without letting
    // any time pass.
    const auto& snapshot = std::get<Snapshot>(carol.events.back());
    ASSERT_EQ(snapshot.extras.size(), 1U);
    EXPECT_EQ(snapshot.extras[0].at("cards"), "");
    // Carol has no chair, so there are no cards of her own to show, and the position among the
    // table cards is still at its value of -1.
    EXPECT_EQ(snapshot.extras[0].at("tableCardPos"), "-1");
    EXPECT_EQ(snapshot.extras[0].at("tableAmount"), std::to_string(table.hand().pot()));
    EXPECT_EQ(snapshot.users.size(), table.seats().players().size());
    for (const auto& user : snapshot.users) {
        EXPECT_EQ(user.at("isRemoteUser"), "true");
        EXPECT_TRUE(user.contains("userIsFolded"));
    }
    // Nobody moves while the new client rebuilds its table.
    const std::size_t events = carol.events.size();
    const auto pot = table.hand().pot();
    pass(3900ms);
    // The two checks complement each other: the event count would reveal anything sent to Carol,
    // the pot any bet made in the meantime.
    EXPECT_EQ(carol.events.size(), events);
    EXPECT_EQ(table.hand().pot(), pot);
}

TEST_F(HoldemTableTest, ALostConnectionKeepsItsSeatThroughTheHandAndComesBackToItsCards) {
    Host& alice = connect();
    Host& bob = connect();
    HoldemTable& table = sitDown(alice, 6000);
    sitDown(bob, 6000);
    for (int i = 0; i < 100 && !table.hand().isRunning(); ++i) pass(100ms);
    ASSERT_TRUE(table.hand().isRunning());
    // Copied before the connection closes, so that the snapshot is compared with the cards
    // originally dealt and not with whatever the seat holds later.
    const auto cards = table.hand().seatOf(alice.user)->cards;
    backend.hub().close(alice.id);
    ASSERT_NE(table.seats().find(alice.user), nullptr);
    EXPECT_TRUE(table.seats().find(alice.user)->away);

    // The new connection writes to the same event list and replaces the old id, so send() and the
    // checks go on working with the same host. The login token goes first, since it is what ties
    // the new connection to Alice's account before she joins the room again.
    alice.id = backend.hub().open([&alice](const Event& event) { alice.events.push_back(event); });
    send(alice, {{"funcName", "setPref"}, {"key", "loginToken"}, {"value", alice.token}});
    send(alice, {{"funcName", "joinRoom"}, {"roomName", table.name()}});
    send(alice, {{"funcName", "getGamePlayState"}});
    const auto& snapshot = std::get<Snapshot>(alice.events.back());
    const auto own = std::ranges::find(snapshot.users, alice.publicId,
                                       [](const Record& user) { return user.at("userPublicToken"); });
    ASSERT_NE(own, snapshot.users.end());
    EXPECT_EQ(own->at("isRemoteUser"), "false");
    EXPECT_EQ(own->at("isPlaying"), "true");
    // The cards are back for their owner, in contrast to the empty text a watcher gets.
    EXPECT_EQ(snapshot.extras.at(0).at("cards"), cardCodes({cards.begin(), cards.end()}));
    EXPECT_FALSE(table.seats().find(alice.user)->away);
}

TEST_F(HoldemTableTest, AConnectionGoneForGoodStandsUpAfterTheHandWithItsChipsHome) {
    Host& alice = connect();
    Host& bob = connect();
    const std::int64_t chips = allChips();
    HoldemTable& table = sitDown(alice, 6000);
    sitDown(bob, 6000);
    for (int i = 0; i < 100 && !table.hand().isRunning(); ++i) pass(100ms);
    ASSERT_TRUE(table.hand().isRunning());
    backend.hub().close(alice.id);
    // Alice never reconnects. The loop ends as soon as her seat is gone and gives up after 120
    // seconds of table time.
    for (int i = 0; i < 1200 && table.seats().find(alice.user); ++i) pass(100ms);
    EXPECT_EQ(table.seats().find(alice.user), nullptr);
    // Leaving for good has to clear all three traces: the seat, the chips held at tables and the
    // membership in the room. The total at the end shows that the chips were moved, not dropped.
    EXPECT_EQ(backend.ledger().onAllTables(alice.user), 0);
    EXPECT_FALSE(table.isMember(alice.user));
    const auto gone = lastRecord(bob, "leave-room");
    ASSERT_TRUE(gone);
    EXPECT_EQ(allChips(), chips);
}

TEST_F(HoldemTableTest, HousePlayersFillAPublicTableButLeaveAChairFree) {
    // Nobody is connected yet, so the three players found below came without a guest to wait for.
    pass(7000ms);
    auto& table = dynamic_cast<HoldemTable&>(*backend.tables().table("POKER_250_2"));
    ASSERT_EQ(table.room().chairCount, 5);
    // Chair numbers have gaps: a table of five uses these numbers and not 0 to 4, which is why the
    // tests ask freeChairs() for a chair instead of counting up.
    EXPECT_EQ(table.seats().chairs(), (std::vector<int>{1, 3, 5, 6, 8}));
    EXPECT_EQ(table.seats().players().size(), 3U);
    Host& alice = connect();
    Host& bob = connect();
    for (Host* host : {&alice, &bob}) {
        send(*host, {{"funcName", "joinRoom"}, {"roomName", table.name()}});
        // The free chairs are read again for each player, as the one before has just taken the
        // first of them.
        send(*host, {{"funcName", "playerSitOnTable"}, {"chairId", std::to_string(table.seats().freeChairs().at(0))}});
        send(*host, {{"funcName", "setPlayerTableLimit"}, {"userTableLimitMoney", "6000"}});
    }
    ASSERT_TRUE(table.seats().freeChairs().empty());
    // Three house players and two guests fill all five chairs. One house player then has to get up
    // within 300 seconds, leaving one chair free while both guests keep theirs.
    for (int i = 0; i < 3000 && table.seats().freeChairs().empty(); ++i) pass(100ms);
    EXPECT_EQ(table.seats().freeChairs().size(), 1U);
    EXPECT_NE(table.seats().find(alice.user), nullptr);
    EXPECT_NE(table.seats().find(bob.user), nullptr);
    EXPECT_TRUE(lastRecord(alice, "stand-up"));
}

TEST_F(HoldemTableTest, BothBlindsStandingUpLeaveTheLastPlayerTheWinnerOfNothingAndTheTableDealsOn) {
    // A private room, so that no house player takes a chair: three players, and the blinds leave before the
    // button has acted.
    Host& alice = connect();
    send(alice, {{"funcName", "joinRoom"}, {"zoneName", "250"}, {"roomName", "PRIVATE_ROOM"}, {"chairCount", "5"}});
    const auto joined = lastRecord(alice, "join-room");
    ASSERT_TRUE(joined);
    auto& table = dynamic_cast<HoldemTable&>(*backend.tables().table(joined->at("roomName")));
    std::vector<Host*> players{&alice, &connect(), &connect()};
    for (Host* host : players) {
        // Alice is already in the room because she created it; the other two join by its name.
        if (host != &alice) send(*host, {{"funcName", "joinRoom"}, {"roomName", table.name()}});
        send(*host, {{"funcName", "playerSitOnTable"}, {"chairId", std::to_string(table.seats().freeChairs().at(0))}});
        send(*host, {{"funcName", "setPlayerTableLimit"}, {"userTableLimitMoney", "6000"}});
    }
    const std::int64_t chips = allChips();
    // The button must not hold the lowest chair, so that the result's order of chairs cannot name him first by
    // chance: hands are folded to the big blind until the button has moved on.
    for (int i = 0; i < 3000; ++i) {
        pass(100ms);
        if (!table.hand().isRunning()) continue;
        const int turn = *table.hand().turnChair();
        // With players on chairs 1, 3 and 5 and the button on 1, the hand is folded away; with the
        // button on 3 or 5 the loop stops at his turn. Requiring three seats leaves out hands
        // dealt before everyone had sat down.
        if (table.hand().seats().size() == 3 && turn != table.hand().seats().front().chair &&
            turn == table.hand().buttonChair())
            break;
        const UserId user = table.hand().seatAt(turn)->user;
        // The first star gives the pointer held in the vector, the second the host it points to.
        send(**std::ranges::find(players, user, &Host::user), {{"funcName", "turnComplete"}, {"turnAction", "FOLD"}});
    }
    ASSERT_TRUE(table.hand().isRunning());
    ASSERT_EQ(table.hand().seats().size(), 3U);
    ASSERT_NE(*table.hand().turnChair(), table.hand().seats().front().chair);
    // Looks players up through the running hand, so button, small and big are all settled before
    // anyone stands up.
    const auto hostOn = [&](int chair) {
        return *std::ranges::find(players, table.hand().seatAt(chair)->user, &Host::user);
    };
    Host& button = *hostOn(*table.hand().turnChair());
    Host& small = *hostOn(table.hand().smallBlindChair());
    Host& big = *hostOn(table.hand().bigBlindChair());
    const int buttonChair = table.hand().seatOf(button.user)->chair;
    const int ends = handEnds(button);
    // The button has posted no blind and made no move, so this is the stack he must still have
    // once the others are gone.
    const std::int64_t stack = table.seats().find(button.user)->stack;
    send(small, {{"funcName", "standUp"}});
    send(big, {{"funcName", "standUp"}});
    // Checked without letting time pass: the second stand-up itself has to end the hand, and with
    // exactly one result.
    ASSERT_FALSE(table.hand().isRunning());
    ASSERT_EQ(handEnds(button), ends + 1);
    const auto& result =
        std::get<RecordList>(*std::find_if(button.events.rbegin(), button.events.rend(), [](const Event& event) {
            return std::holds_alternative<RecordList>(event);
        })).records;
    ASSERT_FALSE(result.empty());
    // He is named first although he does not hold the lowest chair and wins 0, so the place comes
    // from being the last player left and not from an amount or from the order of chairs.
    EXPECT_EQ(result.front().at("winnerChairID"), std::to_string(buttonChair));
    EXPECT_EQ(result.front().at("winningAmount"), "0");
    EXPECT_EQ(result.front().at("userIsFolded"), "false");
    EXPECT_EQ(table.seats().find(button.user)->stack, stack);
    EXPECT_EQ(allChips(), chips);
    // The blinds come back to the table: the next hand is dealt.
    for (Host* host : {&small, &big}) {
        send(*host, {{"funcName", "playerSitOnTable"}, {"chairId", std::to_string(table.seats().freeChairs().at(0))}});
        send(*host, {{"funcName", "setPlayerTableLimit"}, {"userTableLimitMoney", "6000"}});
    }
    for (int i = 0; i < 600 && !table.hand().isRunning(); ++i) pass(100ms);
    EXPECT_TRUE(table.hand().isRunning());
    // All three are dealt in again, so neither the empty win nor the two departures kept anyone
    // out of the next hand.
    EXPECT_EQ(table.hand().seats().size(), 3U);
}

}  // namespace
}  // namespace srv::testing
