/*
 * Drives a running table scene with host records, as single events, result lists or state
 * snapshots, and checks the seats, chairs, chip piles, turn buttons and host commands that follow.
 * A snapshot is applied after a delay, and a result plays out over several seconds, so most tests
 * send records, wait a measured time and then look. HandTable holds the stage, the recording host
 * and the table. Common keeps settings such as room size and turn length in globals shared by the
 * tests, so they must be set before the step that reads them.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/bridge/AndroidToCpp.h"
#include "core/common/Common.h"
#include "core/common/GiftCatalogue.h"
#include "core/net/ApiFunctions.h"
#include "core/table/ChipAmountLayer.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/Player.h"
#include "core/table/events/GameOver.h"
#include "core/table/events/UpdateGameState.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/scene/Director.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/core/table/SeatScreen.h"
#include "tests/core/table/TableTheme.h"
#include "tests/support/Stage.h"

namespace {

/// The faces of the own turn's Call button, of the pre-action boxes as they show unticked, and of a seat's gift
/// icon while it holds no gift.
constexpr const char* kCallButton = "gameplayIcon/call.png";
// Has a name of its own because one test looks for this box alone, as the sign that the pre-action
// boxes are up.
constexpr const char* kCallAnyBox = "gameplayIcon/chkCallAny.png";
constexpr const char* kPreActionBoxes[] = {"gameplayIcon/chkFold.png", "gameplayIcon/chkChackfold.png",
                                           "gameplayIcon/chkDisable.png", kCallAnyBox};
constexpr const char* kPlainGift = "gift-icon.png";

/// A running table scene that takes its events through the host bridge, as the app does.
struct HandTable {
    // Member order matters: the stage is built before the scene the constructor creates, and goes
    // last on destruction.
    Stage stage;
    RecordingHost host;
    GamePlay* table = nullptr;

    // The saved user and the room globals are in place before createScene, because the table is
    // laid for the chair count it finds then. A later change of that global must not alter the
    // table.
    explicit HandTable(int chairs = 9) {
        copyTableThemeArt();
        ApiFunctions::saveUserDetails(R"({"user_token":"tok","name":"Asha"})");
        Common::roomChairCount = chairs;
        Common::zoneName = "Holdem";
        Common::roomName = "Room 7";
        table = GamePlay::createScene();
        eng::Director::get().replaceScene(table);
        stage.frames(2);
    }

    // The token doubles as the display name, so a test can look for a player by one word. An own
    // seat is marked by isRemoteUser being "false". Snapshot rows use the same record with its cmd
    // erased.
    static HostEventRecord sitRecord(int chair, const std::string& token, const std::string& money, bool own = false) {
        return {{"cmd", "user-sit"},
                {"chairId", std::to_string(chair)},
                {"isRemoteUser", own ? "false" : "true"},
                {"userPublicToken", token},
                {"userMoney", money},
                {"userDisplayName", token}};
    }
    // Sends one record and runs one frame, so what the event does at once can be checked right
    // after; anything animated still needs a wait.
    void event(HostEventRecord record) {
        AndroidToCpp::callFromAndroid(std::move(record));
        stage.frames(1);
    }
    void sit(int chair, const std::string& token, const std::string& money, bool own = false) {
        event(sitRecord(chair, token, money, own));
    }
    // Null when nobody sits on the chair. Ask again after an event instead of keeping the pointer,
    // since a seat may be freed and built anew.
    Player* seat(int chair) const { return table->seats().playerOnChair(chair); }
    /// The amounts of the won piles on the felt that show.
    std::vector<std::string> shownWonPiles() const {
        std::vector<std::string> shown;
        for (const auto& child : table->felt().picture()->children()) {
            // The felt has other children too, for which the cast gives null. A pile that is
            // hidden but still held is left out as well.
            auto* pile = dynamic_cast<ChipAmountLayer*>(child.get());
            if (pile && pile->isVisible() && pile->amountLabel()) shown.emplace_back(pile->amountLabel()->text());
        }
        return shown;
    }
    /// Runs seconds of frames; the most won piles shown at once in any of them.
    std::size_t mostWonPilesWithin(float seconds) {
        std::size_t most = 0;
        // Looks after steps of a sixtieth of a second, so two piles that overlap for a moment are
        // caught, where a single look at the end would miss them.
        for (float at = 0; at < seconds; at += 1.0f / 60) {
            stage.wait(1.0f / 60);
            most = std::max(most, shownWonPiles().size());
        }
        return most;
    }
};

// A result is a list of records, one for each winner entry; this makes the shortest one, with a
// single winner.
HostEventRecords winnerResult(int chair, const std::string& amount, const std::string& name) {
    return {{{"cmd", "game-over"},
             {"winnerChairID", std::to_string(chair)},
             {"winningAmount", amount},
             {"winnerUserName", name}}};
}

// The opening turn of a hand, which posts blinds of 50 and 100 on the given chairs and gives chair
// 3 the turn as the own seat.
HostEventRecord firstMove(int smallChair, int bigChair) {
    return {{"cmd", "turn-change"},     {"prevTurnType", "FIRST_MOVE"},
            {"prevTurnChairId", "0"},   {"turn_chairId", "3"},
            {"isRemoteUser", "false"},  {"smallBlindChairId", std::to_string(smallChair)},
            {"smallBlindAmount", "50"}, {"bigBlindChairId", std::to_string(bigChair)},
            {"bigBlindAmount", "100"}};
}

TEST(HandEvents, ASnapshotPairsSeatsWithTheirRecordsByChair) {
    HandTable t(5);
    // Chair 2 is no chair of a five-chair room: its record seats nobody, and must not shift the others.
    HostEventRecords users{HandTable::sitRecord(2, "ghost", "111"), HandTable::sitRecord(3, "ravi", "300"),
                           HandTable::sitRecord(5, "lena", "500")};
    for (auto& user : users) {
        // Rows of a snapshot describe state and are no events, so the command goes and the playing
        // state comes in.
        user.erase("cmd");
        user["isPlaying"] = "true";
        user["userIsFolded"] = "false";
        user["userTableRoundAmount"] = "0";
    }
    HostEventRecords extras{{{"gameStatus", "true"}, {"cards", ""}, {"tableCards", ""}, {"tableAmount", "0"}}};
    // The first list holds the seats and the second the table's own record.
    AndroidToCpp::callFromAndroidMapsArray(users, extras);
    t.stage.frames(1);
    EXPECT_TRUE(Common::isReconnectCall) << "events of the old state are dropped meanwhile";
    // Long enough for the delayed rebuild to have run.
    t.stage.wait(3.2f);
    EXPECT_FALSE(Common::isReconnectCall);
    ASSERT_NE(t.seat(3), nullptr);
    ASSERT_NE(t.seat(5), nullptr);
    // The amounts prove the pairing: matching rows by their place in the list would give these
    // chairs another row's money.
    EXPECT_TRUE(t.stage.showsIn(t.seat(3), "$300"));
    EXPECT_TRUE(t.stage.showsIn(t.seat(5), "$500"));
}

TEST(HandEvents, SeatsThatChangeWhileASnapshotWaitsStayChanged) {
    struct Case {
        const char* what;
        const char* cmd;  // the event during the wait: a leave of chair 5, or a newcomer on chair 7
        int chair;
        bool seated;
    };
    for (const Case& c : {Case{"stand-up", "stand-up", 5, false}, Case{"leave-room", "leave-room", 5, false},
                          Case{"user-sit", "user-sit", 7, true}}) {
        HandTable t;
        HostEventRecords users{HandTable::sitRecord(3, "ravi", "300"), HandTable::sitRecord(5, "lena", "500")};
        for (auto& user : users) user.erase("cmd");
        AndroidToCpp::callFromAndroidMapsArray(users, {});
        // One second in, the snapshot has arrived but has not been applied, so the next event
        // lands in the middle of the wait.
        t.stage.wait(1);
        if (c.chair == 7)
            t.event(HandTable::sitRecord(7, "omar", "700"));
        else
            t.event({{"cmd", c.cmd}, {"chairId", "5"}, {"isRemoteUser", "true"}});
        // Brings the total to about 3.5 seconds, past the rebuild, which must not undo the event.
        t.stage.wait(2.5f);
        ASSERT_NE(t.seat(3), nullptr) << c.what;
        EXPECT_EQ(t.seat(c.chair) != nullptr, c.seated) << c.what;
        // Of the two players in the snapshot, one is left after a leave, and a newcomer makes
        // three.
        EXPECT_EQ(t.table->seats().seatedPlayers().size(), c.seated ? 3u : 1u) << c.what;
    }
}

TEST(HandEvents, AfterAStandUpSeatsStillGlideOnceASnapshotHasRebuiltTheTable) {
    HandTable t;
    // The own user stands up before the snapshot, and the rebuild must not lose the gliding of
    // seats that holds from then on.
    t.table->seats().standUpFromMenu();
    HostEventRecord ravi = HandTable::sitRecord(3, "ravi", "300");
    ravi.erase("cmd");
    AndroidToCpp::callFromAndroidMapsArray({ravi}, {});
    t.stage.wait(3.5f);
    ASSERT_NE(t.seat(3), nullptr);
    eng::Vec2 before = t.seat(3)->position();
    t.sit(6, "me", "5000", true);
    // Taken one frame after the own seat arrives. If the seats jumped, this would already equal
    // the settled place half a second later.
    eng::Vec2 early = t.seat(3)->position();
    t.stage.wait(0.5f);
    eng::Vec2 settled = t.seat(3)->position();
    EXPECT_NE(settled.x, before.x) << "the seats turn round the own chair";
    EXPECT_NE(early.x, settled.x) << "they glide there rather than jump";
}

// Moves add up in the engine, so a glide that began before the last one ended must not carry a seat past its place.
TEST(HandEvents, SeatsThatTurnRoundAgainMidGlideEndAtTheirPlace) {
    HandTable t;
    t.table->seats().standUpFromMenu();
    t.sit(3, "ravi", "300");
    t.stage.wait(0.5f);
    t.sit(6, "me", "5000", true);
    // Two frames leave the first glide still running when the own seat moves to chair 8 and a
    // second glide starts.
    t.stage.frames(2);
    t.sit(8, "me", "5000", true);
    t.stage.wait(0.5f);
    ASSERT_NE(t.seat(3), nullptr);
    EXPECT_EQ(t.seat(3)->position(), t.table->seats().seatPlace(t.table->seats().seatPositionOf(3)));
    // With no action left running, the position compared above is final and not a point passed on
    // the way.
    EXPECT_EQ(t.seat(3)->runningActions(), 0u);
}

TEST(HandEvents, ASnapshotWithoutATableRecordStillRemovesTheLoader) {
    HandTable t;
    // Put up by hand, so the test can see that the snapshot is what takes it down.
    t.table->showGameConnectionLoader();
    ASSERT_NE(t.table->childByName(GamePlay::kLoaderName), nullptr);
    HostEventRecord ravi = HandTable::sitRecord(4, "ravi", "800");
    ravi.erase("cmd");
    // The second list is empty, so the seats are rebuilt without a table record, and the loader
    // must still go.
    AndroidToCpp::callFromAndroidMapsArray({ravi}, {});
    t.stage.wait(4.2f);
    EXPECT_EQ(t.table->childByName(GamePlay::kLoaderName), nullptr);
    ASSERT_NE(t.seat(4), nullptr);
}

TEST(HandEvents, ARestoredOwnTurnCallsWithTheSnapshotsAmount) {
    HandTable t;
    // A leftover amount from an earlier turn; if the restore failed to replace it, the checks for
    // 250 would show it.
    Common::turnAmount = 999;
    HostEventRecord own = HandTable::sitRecord(3, "me", "5000", true);
    own.erase("cmd");
    own["isPlaying"] = "true";
    own["userIsFolded"] = "false";
    own["userTableRoundAmount"] = "0";
    // The table's record restores the own cards and a turn already under way on chair 3, with a
    // call of 250 on offer.
    HostEventRecords extras{{{"gameStatus", "true"},
                             {"cards", "s_14,h_13"},
                             {"tableCards", ""},
                             {"turn_chairId", "3"},
                             {"turnTimer", "2"},
                             {"turnUserIsRemote", "false"},
                             {"isShowCallBtn", "true"},
                             {"callAmount", "250"},
                             {"tableAmount", "400"}}};
    AndroidToCpp::callFromAndroidMapsArray({own}, extras);
    t.stage.wait(3.2f);
    EXPECT_EQ(Common::turnAmount, 250);
    ASSERT_TRUE(t.stage.shows(kCallButton)) << "the own turn buttons show";
    // Looks inside the button's own node, so the same figure elsewhere on the table cannot satisfy
    // it.
    EXPECT_TRUE(t.stage.showsIn(t.stage.find(kCallButton), "$250")) << "the amount on the Call button";
    t.stage.tap(kCallButton);
    t.stage.frames(2);
    const HostCommand* sent = t.host.last("turnComplete");
    ASSERT_NE(sent, nullptr);
    // The host must be told the amount the button showed.
    EXPECT_EQ(sent->at("turnAmount"), "250");
}

TEST(HandEvents, ATurnLengthOrTimeUsedNoTurnHasLeavesTheTurnAsAMissingKeyWould) {
    struct Case {
        const char* turnLength;
        const char* used;
        float lengthAfter;
        // The share of the turn already used, so a fresh turn reads 0.
        float ringPercent;  // of the restored turn
    };
    // Each row gives the length sent, the time used, and what must result. With 20 and 10 the turn
    // lasts 20 seconds and the ring stands at 50. With "nan" and 15 the length stays 30, and 15 of
    // 30 again gives 50. A negative, infinite or oversized time used counts as 0, and 99999 is
    // refused as a length too.
    const Case cases[] = {
        {"20", "10", 20, 50},    {"20.5", "0", 20.5f, 0}, {"nan", "15", 30, 50},
        {"inf", "1e9", 30, 0},   {"-5", "inf", 30, 0},    {"0", "-15", 30, 0},
        {"1e999", "nan", 30, 0}, {"", "", 30, 0},         {"99999", "99999", 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.turnLength) + " / " + c.used);
        HandTable t;
        // Set to a known length in each pass, because the value is global and a refused length
        // must leave it unchanged.
        Common::TURN_TIME = 30;
        HostEventRecord ravi = HandTable::sitRecord(4, "ravi", "800");
        ravi.erase("cmd");
        ravi["isPlaying"] = "true";
        AndroidToCpp::callFromAndroidMapsArray({ravi}, {{{"gameStatus", "true"},
                                                         {"cards", ""},
                                                         {"turn_chairId", "4"},
                                                         {"turnTimer", c.used},
                                                         {"gameTurnTime", c.turnLength},
                                                         {"turnUserIsRemote", "true"}}});
        // Just past the rebuild, so the ring has hardly moved on from its restored share.
        t.stage.wait(UpdateGameState::kRebuildDelay + 0.05f);
        EXPECT_EQ(Common::TURN_TIME, c.lengthAfter);
        ASSERT_NE(t.seat(4), nullptr);
        eng::ProgressTimer* ring = seatscreen::ring(t.seat(4));
        ASSERT_NE(ring, nullptr) << "the restored turn's ring shows";
        // The ring has run on for about 0.05 seconds, which is 0.25 percent of a 20 second turn
        // and well within the tolerance.
        EXPECT_NEAR(ring->percent(), c.ringPercent, 1.5);

        // Back to 30, so the turn change is judged by itself and not by what the snapshot left.
        Common::TURN_TIME = 30;
        t.event({{"cmd", "turn-change"}, {"prevTurnType", "CALL"}, {"gameTurnTime", c.turnLength}});
        EXPECT_EQ(Common::TURN_TIME, c.lengthAfter) << "turn change";
    }
}

TEST(HandEvents, ALeaveOfAChairWithoutASeatAddsNoEmptyChair) {
    HandTable t;
    t.sit(6, "ravi", "900");
    // Counted with chair 6 taken, as the base for both leaves.
    const std::size_t chairs = t.table->seats().emptyChairs().size();
    // Chair 4 already stands empty, so this leave must not put a second empty chair on its place.
    t.event({{"cmd", "leave-room"}, {"chairId", "4"}, {"isRemoteUser", "true"}});
    EXPECT_EQ(t.table->seats().emptyChairs().size(), chairs);
    t.event({{"cmd", "stand-up"}, {"chairId", "6"}, {"isRemoteUser", "true"}});
    // Here a seat really is freed, and exactly one chair comes back.
    EXPECT_EQ(t.table->seats().emptyChairs().size(), chairs + 1);
    EXPECT_EQ(t.seat(6), nullptr);
}

TEST(HandEvents, AnOwnSeatOnAChairNoRoomHasSeatsNobodyAndLeavesTheChairsWhereTheyStand) {
    // A negative number, zero, one past the ninth chair, a number too big for an int, and no
    // number.
    for (const char* chair : {"-3", "0", "10", "99999999999", ""}) {
        SCOPED_TRACE(chair);
        HandTable t;
        t.sit(6, "ravi", "900");
        // An own seat turns the table round, so unchanged chair positions show that the refused
        // record turned nothing.
        std::vector<int> positions;
        for (const auto& empty : t.table->seats().emptyChairs()) positions.push_back(empty->screenPosition());
        HostEventRecord own = HandTable::sitRecord(1, "asha", "500", true);
        // Written over the valid chair afterwards, since sitRecord takes an int and could not
        // carry these texts.
        own["chairId"] = chair;
        t.event(own);
        EXPECT_EQ(t.table->seats().ownPlayer(), nullptr);
        // Must stop the test on a mismatch, as the loop below indexes both lists together.
        ASSERT_EQ(t.table->seats().emptyChairs().size(), positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i)
            EXPECT_EQ(t.table->seats().emptyChairs()[i]->screenPosition(), positions[i]);
        ASSERT_NE(t.seat(6), nullptr) << "another player's seat stays";
    }
}

// A sit-down that names another player as the own user seats that player as the own seat for a while; once the
// real own seat has turned the table round, that seat's chair is freed and taken again where the rule puts it, and
// never on the own seat's place.
TEST(HandEvents, AChairFreedFromASeatThatOnceSatAsOwnComesBackAtItsOwnPlace) {
    HandTable t;
    // Liam's token is not that of the saved user, yet the record calls him the own user and he is
    // seated as such.
    t.sit(7, "liam", "900", true);
    // This token belongs to the saved user, so the own seat passes to chair 2 and chair 7 becomes
    // another player's.
    t.sit(2, "tok", "500", true);
    ASSERT_TRUE(t.table->seats().ownPlayer());
    EXPECT_EQ(t.table->seats().ownPlayer()->serverChair(), 2);
    ASSERT_TRUE(t.seat(7));
    EXPECT_EQ(t.seat(7)->position(), t.table->seats().seatPlace(t.table->seats().seatPositionOf(7)));

    // The same player sits again: the stale seat is freed and its chair taken at once.
    t.sit(7, "liam", "900");
    ASSERT_TRUE(t.table->seats().ownPlayer()) << "the own seat still sits";
    EXPECT_EQ(t.table->seats().ownPlayer()->serverChair(), 2);
    ASSERT_TRUE(t.seat(7));
    EXPECT_EQ(t.seat(7)->position(), t.table->seats().seatPlace(t.table->seats().seatPositionOf(7)));
    // The place of the own seat is where chair 7 stood while it was drawn as the own one.
    EXPECT_NE(t.seat(7)->position(), t.table->seats().ownPlayer()->position());

    // Freed again, its chair stands where the rule puts it.
    t.event({{"cmd", "stand-up"}, {"chairId", "7"}, {"isRemoteUser", "true"}});
    // Gives the table time to settle before the empty chairs are checked.
    t.stage.frames(30);
    for (const auto& empty : t.table->seats().emptyChairs())
        EXPECT_EQ(empty->screenPosition(), t.table->seats().seatPositionOf(empty->chairId())) << empty->chairId();
}

// Whatever chairs the records name, and whatever room another screen chose meanwhile, every seat and every empty
// chair has a place of its own: the one the seat rule gives its chair.
TEST(HandEvents, EverySeatAndEmptyChairKeepsAPlaceOfItsOwnWhateverChairsTheRecordsName) {
    // One sit-down of a case; the order in the list matters, because an own seat turns the table
    // for those already there.
    struct Sit {
        int chair;
        bool own;
    };
    struct Case {
        const char* what;
        int room;
        int roomMeanwhile;  // the room count another screen leaves behind once the table is laid
        std::vector<Sit> sits;
    };
    const std::vector<Case> cases{
        {"an own seat on a chair a five-chair room does not lay", 5, 5, {{2, true}, {5, false}, {6, false}}},
        {"the same, then the own seat where the room lays one", 5, 5, {{4, true}, {1, false}, {3, true}, {8, false}}},
        {"a nine-chair room once another screen chose five", 9, 5, {{1, true}, {2, false}, {3, false}, {9, false}}},
        {"a five-chair room once another screen chose nine", 5, 9, {{3, true}, {1, false}, {5, false}, {6, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HandTable t(c.room);
        // Changed after the table was laid, which must go on using the count it was built with.
        Common::roomChairCount = c.roomMeanwhile;
        int n = 0;
        // The running number gives each sit-down a new token (p1, p2 and so on), so none is taken
        // for a player who sits again and whose old seat is freed.
        for (const Sit& sit : c.sits) t.sit(sit.chair, "p" + std::to_string(++n), "900", sit.own);
        t.stage.frames(30);
        // Gathers the screen positions of seats and empty chairs together, since a clash may arise
        // between the two kinds.
        std::vector<int> taken;
        for (const auto& seat : t.table->seats().seatedPlayers()) {
            const int position = t.table->seats().seatPositionOf(seat->serverChair());
            EXPECT_EQ(seat->position(), t.table->seats().seatPlace(position)) << "chair " << seat->serverChair();
            taken.push_back(position);
        }
        for (const auto& empty : t.table->seats().emptyChairs()) {
            EXPECT_EQ(empty->screenPosition(), t.table->seats().seatPositionOf(empty->chairId())) << empty->chairId();
            taken.push_back(empty->screenPosition());
        }
        // Sorting brings equal positions side by side, so finding no equal neighbours proves that
        // no place is used twice.
        std::sort(taken.begin(), taken.end());
        EXPECT_EQ(std::adjacent_find(taken.begin(), taken.end()), taken.end()) << "two at one place";
        // Seats and empty chairs together fill the room that was laid: three seats in a five-chair
        // room leave two chairs empty.
        EXPECT_EQ(taken.size(), std::size_t(c.room == 5 ? 5 : 9));
    }
}

// The own user has one seat: a later own sit-down elsewhere leaves the earlier seat drawn as another player's, with
// no own cards beside it over a neighbour, and no seat drawn as the own once the new one has left.
TEST(HandEvents, ALaterOwnSeatLeavesNoOtherSeatDrawnAsTheOwn) {
    HandTable t;
    t.sit(3, "tok", "5000", true);
    t.sit(6, "ravi", "900");
    // Deals with no animation time, so the own cards lie beside chair 3 shortly afterwards.
    t.event({{"cmd", "your-cards"}, {"cards", "h_14,c_13"}, {"usersList", "ravi,"}, {"animationDuration", "0"}});
    t.stage.frames(30);
    // Without cards here, the later check that they are gone would pass for nothing.
    ASSERT_TRUE(t.seat(3) && t.seat(3)->firstCard());
    // A second own sit-down while the first own seat is still taken.
    t.sit(8, "zed", "700", true);
    t.stage.frames(30);
    // Counts afresh on each call, so it can be used both after the new own seat arrives and after
    // it leaves.
    const auto ownSeats = [&t] {
        return std::count_if(t.table->seats().seatedPlayers().begin(), t.table->seats().seatedPlayers().end(),
                             [](const eng::Ref<Player>& seat) { return seat->isOwnSeat(); });
    };
    ASSERT_TRUE(t.table->seats().ownPlayer());
    EXPECT_EQ(t.table->seats().ownPlayer()->serverChair(), 8);
    EXPECT_EQ(ownSeats(), 1);
    ASSERT_TRUE(t.seat(3));
    EXPECT_FALSE(t.seat(3)->isOwnSeat());
    EXPECT_EQ(t.seat(3)->firstCard(), nullptr) << "the own cards went with the own seat";
    EXPECT_EQ(t.seat(3)->position(), t.table->seats().seatPlace(t.table->seats().seatPositionOf(3)));

    // The own seat leaves, and chair 3 must not be made the own seat again in its place.
    t.event({{"cmd", "stand-up"}, {"chairId", "8"}, {"isRemoteUser", "false"}});
    t.stage.frames(30);
    EXPECT_EQ(t.table->seats().ownPlayer(), nullptr);
    EXPECT_EQ(ownSeats(), 0);
}

// A panel slides out of view for the own seat's turn only, and comes back once the turn has passed on, however it
// passed: a turn record that calls another seat the own one slides nothing away.
TEST(HandEvents, APanelSlidAwayForTheOwnTurnComesBackWhenTheTurnPassesOn) {
    // Builds a turn change that ends the turn of prevChair and starts one on chair; own says
    // whether the record claims the new turn for the own user.
    const auto turn = [](int prevChair, int chair, bool own) {
        return HostEventRecord{{"cmd", "turn-change"},
                               {"prevTurnType", "CALL"},
                               {"prevTurnChairId", std::to_string(prevChair)},
                               {"turn_chairId", std::to_string(chair)},
                               {"isRemoteUser", own ? "false" : "true"}};
    };
    struct Case {
        const char* what;
        std::vector<HostEventRecord> turns;
        bool slidOutAfterFirst;
    };
    // Chair 3 holds the own seat. In the first case the turn comes there and moves on to chair 6;
    // in the second the record calls chair 6 the own one, which must move nothing.
    for (const Case& c : {Case{"the own turn, passed on by the server", {turn(0, 3, true), turn(3, 6, false)}, true},
                          Case{"another seat's turn called the own", {turn(0, 6, true)}, false}}) {
        SCOPED_TRACE(c.what);
        HandTable t;
        t.sit(3, "tok", "5000", true);
        t.sit(6, "ravi", "900");
        // A plain node is enough, because the table is expected to find the panel by the name it
        // is added under.
        auto* profile = eng::Node::create();
        profile->setContentSize({800, 600});
        t.table->addChild(profile, 100, "USER_DETAILS_LAYER");
        // Positions grow upwards, so a panel whose y is above this height has left the screen.
        const float top = eng::Director::get().visibleSize().height;
        t.event(c.turns.front());
        // Time for the slide to finish.
        t.stage.wait(1);
        EXPECT_EQ(profile->position().y > top, c.slidOutAfterFirst);
        // Starts at 1 because the first turn has been sent. The case with one turn skips the loop
        // and checks that the panel is still in view.
        for (std::size_t i = 1; i < c.turns.size(); ++i) t.event(c.turns[i]);
        t.stage.wait(1);
        EXPECT_LT(profile->position().y, top) << "in view once the turn is another seat's";
    }
}

TEST(HandEvents, AChairOrAmountNoTableHasReadsAsAMissingKey) {
    HandTable t;
    t.sit(6, "ravi", "900");
    // 2^32 + 6: cut to an int, it would name chair 6.
    t.event({{"cmd", "sat-out"}, {"chairId", "4294967302"}, {"isRemoteUser", "true"}});
    // Must not free the seat on chair 6 either, which is why the seat is checked for first.
    t.event({{"cmd", "stand-up"}, {"chairId", "4294967302"}, {"isRemoteUser", "true"}});
    ASSERT_NE(t.seat(6), nullptr);
    EXPECT_FALSE(t.seat(6)->getPlayerSatOutStatus());
    t.event({{"cmd", "play-update-balance-animation"},
             {"chairId", "6"},
             {"oldTableAmount", "900"},
             {"newTableAmount", "-5"},
             {"delayMultiplier", "0"}});
    // Time for the balance animation to reach its final figure.
    t.stage.wait(4);
    EXPECT_EQ(seatscreen::balanceLine(t.seat(6)), "$0") << "as with no new amount";
}

TEST(HandEvents, APeersGiftOrEmojiNamesOnlyWhatTheAppShips) {
    HandTable t;
    // With gifts switched on, a gift that was accepted would be drawn on the seat.
    Common::setUserDefaultIntegerValue("po_displaygifts", 1);
    t.sit(2, "ravi", "900");
    t.sit(5, "lena", "900");
    const GiftCategory& category = GiftCatalogue::categories().front();
    // A picture the catalogue itself names, so it must be accepted.
    const std::string real = GiftCatalogue::picture(category, category.items.front());
    struct Case {
        std::string picture;
        bool stored;
    };
    // The refused pictures come first, so the plain icon is still what the seat shows after each
    // of them. The real gift comes last because it replaces that icon.
    for (const Case& c : {Case{"../../../etc/passwd", false}, Case{"/tmp/gift.png", false}, Case{real, true}}) {
        const std::string before = t.seat(5)->giftPicture();
        t.event({{"cmd", "send-gift"},
                 {"senderChairId", "2"},
                 {"receiveChairId", "5"},
                 {"giftIconName", c.picture},
                 {"giftCategoryId", category.cat_id},
                 {"giftItemId", category.items.front().id},
                 {"giftIsFlipped", "0"}});
        t.stage.wait(0.6f);  // the gift flies to the seat for half a second first
        EXPECT_EQ(t.stage.showsIn(t.seat(5), c.picture), c.stored) << c.picture;
        EXPECT_TRUE(t.stage.showsIn(t.seat(5), c.stored ? c.picture : kPlainGift)) << "the gift shown before stays";
        // The seat shows only a catalogue picture whatever it keeps, so what it keeps is asked too.
        EXPECT_EQ(t.seat(5)->giftPicture(), c.stored ? c.picture : before) << c.picture;
    }
    // The emoji name is the same throughout and the folder changes: two that climb out of the
    // folder and one with the wrong letter case.
    for (const char* folder : {"../girl", "Girl", "girl/../../x"}) {
        t.event(
            {{"cmd", "send-emoji"}, {"receiveChairId", "5"}, {"emojiName", "bye_bye"}, {"emoji_folder_name", folder}});
        EXPECT_EQ(t.seat(5)->childByName(Player::kEmojiLayerName), nullptr) << folder;
        // No animation may appear on the seat under another name either.
        EXPECT_TRUE(seatscreen::shown<eng::SkeletonNode>(t.seat(5)).empty()) << folder;
    }
}

TEST(HandEvents, TheOwnRecordAsksForTheLiveBalanceWhenTheServerMovesOwnChips) {
    const GiftCategory& category = GiftCatalogue::categories().front();
    // The part common to both gift cases; the sender's chair is added for each.
    const HostEventRecord gift{{"cmd", "send-gift"},
                               {"receiveChairId", "-1"},
                               {"giftIconName", GiftCatalogue::picture(category, category.items.front())},
                               {"giftCategoryId", category.cat_id},
                               {"giftItemId", category.items.front().id},
                               {"giftIsFlipped", "0"}};
    struct Case {
        const char* what;
        HostEventRecord record;
        bool asks;
    };
    const Case cases[] = {
        {"own buy-in",
         {{"cmd", "play-update-balance-animation"},
          {"chairId", "3"},
          {"oldTableAmount", "0"},
          {"newTableAmount", "5000"},
          {"delayMultiplier", "0"}},
         true},
        {"peer buy-in",
         {{"cmd", "play-update-balance-animation"},
          {"chairId", "5"},
          {"oldTableAmount", "0"},
          {"newTableAmount", "5000"},
          {"delayMultiplier", "0"}},
         false},
        {"own gift",
         [&] {
             auto r = gift;
             // Works on a copy, so the common record stays without a sender for the next case.
             r["senderChairId"] = "3";
             return r;
         }(),
         true},
        {"peer gift",
         [&] {
             auto r = gift;
             r["senderChairId"] = "5";
             return r;
         }(),
         false},
    };
    // Chips move whether or not gifts are drawn, so the answer must be the same with the setting
    // off and on.
    for (int shown : {0, 1}) {
        for (const Case& c : cases) {
            HandTable t;
            Common::setUserDefaultIntegerValue("po_displaygifts", shown);
            t.sit(3, "me", "900", true);
            t.sit(5, "lena", "900");
            // Sitting down may itself send commands. Clearing the log leaves what the event under
            // test causes.
            t.host.sent.clear();
            t.event(c.record);
            const HostCommand* asked = t.host.last("getUserBalance");
            EXPECT_EQ(asked != nullptr, c.asks) << c.what << " gifts shown " << shown;
            if (asked) {
                EXPECT_EQ(asked->at("getLive"), "true");
            }
        }
    }
}

TEST(HandEvents, AResultThatListsALoserFirstStillEndsTheRoundPaysAndResets) {
    HandTable t;
    t.sit(3, "me", "5000", true);
    t.sit(5, "lena", "4000");
    // Puts the boxes up, so their going away shows that the betting round has ended.
    t.table->felt().actionBar()->updateButtons(GamePlayButtonsLayer::kCheckBoxMode, {}, "");
    ASSERT_TRUE(t.stage.shows(kCallAnyBox));
    // The first record has no amount won, no name and no game id, so code that read just the first
    // one would neither pay nor record the hand.
    HostEventRecords result{
        {{"cmd", "game-over"}, {"winnerChairID", "3"}, {"winningAmount", "0"}, {"userIsFolded", "true"}},
        {{"cmd", "game-over"},
         {"winnerChairID", "5"},
         {"winningAmount", "1200"},
         {"winnerUserName", "lena"},
         {"winningGameId", "h-1"}}};
    AndroidToCpp::callFromAndroidArrayMapDetails(result, "game-over");
    t.stage.wait(1.2f);
    EXPECT_FALSE(t.stage.shows(kCallAnyBox)) << "the betting round ended";
    t.stage.wait(1.0f);
    // 4000 plus the 1200 won is 5200, shown as $5.2K.
    EXPECT_TRUE(t.stage.showsIn(t.seat(5), "$5.2K")) << "the winner is paid";
    // The game id comes from the second record, so the history was written from the winner's
    // entry.
    EXPECT_NE(Common::getUserDefaultStringValue("po_hand_history", "").find("\"winningGameId\":\"h-1\""),
              std::string::npos);
    t.stage.wait(2.5f);
    // The seat's name line is back once the table is ready for the next hand.
    EXPECT_TRUE(t.stage.showsIn(t.seat(5), "lena")) << "the new-hand reset ran";
}

// A player who left wins two pots, or the server names his chair twice: one pile flies to his empty chair with
// what he won, never two figures on one another.
TEST(HandEvents, ADepartedWinnerOfTwoPotsGetsOnePileWithBoth) {
    HandTable t;
    t.sit(3, "me", "5000", true);
    t.sit(5, "lena", "4000");
    // Nobody sits on chair 6, so its two entries belong to a winner who has gone. They must be
    // added up: 375 + 937 = 1312. Chair 5 is still seated and wins in the same result.
    const HostEventRecords result{
        {{"cmd", "game-over"}, {"winnerChairID", "6"}, {"winningAmount", "375"}, {"winnerUserName", "ravi"}},
        {{"cmd", "game-over"}, {"winnerChairID", "6"}, {"winningAmount", "937"}, {"winnerUserName", "ravi"}},
        {{"cmd", "game-over"}, {"winnerChairID", "5"}, {"winningAmount", "1200"}, {"winnerUserName", "lena"}}};
    AndroidToCpp::callFromAndroidArrayMapDetails(result, "game-over");
    t.stage.wait(3.0f);
    // Comparing the whole list checks the number of piles and the sum at once; by now the seated
    // winner's pile is gone.
    EXPECT_EQ(t.shownWonPiles(), std::vector<std::string>{Common::convertNumberIntoNumberString(1312, false, 0)});
}

// Two results seconds apart for one chair (a result held back while the app was away, then the next one): the
// later pile takes the place of the one still shown, and the seat is still paid both.
TEST(HandEvents, TheLaterOfTwoResultsForOneChairShowsTheOnlyPile) {
    struct Case {
        int chair;  // 5 is seated, 6 an empty chair whose winner has left
        float apart;
    } cases[] = {{5, 0.0f}, {5, 0.6f}, {6, 0.0f}, {6, 1.5f}};
    for (const auto& c : cases) {
        HandTable t;
        t.sit(3, "me", "5000", true);
        t.sit(5, "lena", "4000");
        AndroidToCpp::callFromAndroidArrayMapDetails(winnerResult(c.chair, "6000", "lena"), "game-over");
        // A wait of 0 sends the second result straight after the first; the longer ones let the
        // first pile set off or arrive.
        t.stage.wait(c.apart);
        AndroidToCpp::callFromAndroidArrayMapDetails(winnerResult(c.chair, "1500", "lena"), "game-over");
        // Seven seconds cover both payouts, and the count is taken throughout, not just at the
        // end.
        EXPECT_EQ(t.mostWonPilesWithin(7.0f), 1u) << "chair " << c.chair << ", " << c.apart << " s apart";
        if (c.chair == 5) {
            // Hiding the first pile must not cancel its payment: 4000 + 6000 + 1500 = 11500.
            EXPECT_TRUE(t.stage.showsIn(t.seat(5), "$11.5K")) << c.apart << " s apart";
        }
    }
}

// A pile still held where a seat now stands: the next hand's blinds are posted, a player sits at the chair of a
// winner who had left, or the table is laid again from a snapshot. The pile goes out of sight; what it pays is
// still paid.
TEST(HandEvents, NoWonPileStaysShownUnderANewBlindOrANewSeat) {
    {
        HandTable t;
        t.sit(3, "me", "5000", true);
        t.sit(5, "lena", "4000");
        AndroidToCpp::callFromAndroidArrayMapDetails(winnerResult(5, "6000", "lena"), "game-over");
        // The pile is in sight but has not yet been paid into the seat.
        t.stage.wait(1.5f);
        ASSERT_EQ(t.shownWonPiles().size(), 1u) << "the pile is on its way";
        // Chair 5 posts the big blind, so its bet pile needs the place the won pile is heading
        // for.
        t.event(firstMove(3, 5));
        EXPECT_TRUE(t.shownWonPiles().empty());
        EXPECT_TRUE(t.seat(5)->betPile() && t.seat(5)->betPile()->isVisible()) << "the big blind stands";
        t.stage.wait(2.0f);
        // 4000 + 6000 - 100 = 9900, so hiding the pile did not lose the payment.
        EXPECT_EQ(t.seat(5)->tableChips(), 9900) << "paid 6000, less the big blind";
    }
    {
        HandTable t;
        t.sit(3, "me", "5000", true);
        t.sit(5, "lena", "4000");
        AndroidToCpp::callFromAndroidArrayMapDetails(winnerResult(6, "2000", "ravi"), "game-over");
        t.stage.wait(3.0f);
        ASSERT_EQ(t.shownWonPiles().size(), 1u) << "the pile is held at the empty chair";
        // The departed winner's chair is taken again, and the pile would lie under the new seat.
        t.sit(6, "ravi", "3000");
        EXPECT_TRUE(t.shownWonPiles().empty());
    }
    {
        HandTable t;
        t.sit(5, "lena", "4000");
        AndroidToCpp::callFromAndroidArrayMapDetails(winnerResult(5, "6000", "lena"), "game-over");
        t.stage.wait(1.5f);
        ASSERT_EQ(t.shownWonPiles().size(), 1u) << "the pile is on its way";
        // No own seat existed until now, so this sit-down turns the table and moves chair 5 away
        // from its pile.
        t.sit(3, "me", "5000", true);
        EXPECT_TRUE(t.shownWonPiles().empty()) << "the seats turn round, away from where the pile lies";
    }
    {
        HandTable t;
        t.sit(3, "me", "5000", true);
        t.sit(5, "lena", "4000");
        AndroidToCpp::callFromAndroidArrayMapDetails(winnerResult(6, "2000", "ravi"), "game-over");
        // The snapshot follows half a second after the result, so the rebuild falls half a second
        // later than kRebuildDelay counted from the result.
        t.stage.wait(0.5f);
        HostEventRecord omar = HandTable::sitRecord(7, "omar", "800");
        omar.erase("cmd");
        AndroidToCpp::callFromAndroidMapsArray({omar}, {});
        // Stops half a second short of the rebuild, to show that the pile was still there before
        // it.
        t.stage.wait(UpdateGameState::kRebuildDelay - 0.5f);
        ASSERT_EQ(t.shownWonPiles().size(), 1u) << "the pile is held at the empty chair";
        // Crosses the moment of the rebuild with 0.05 seconds to spare.
        t.stage.wait(0.55f);
        ASSERT_NE(t.seat(7), nullptr) << "the table is laid again from the snapshot";
        EXPECT_TRUE(t.shownWonPiles().empty()) << "the pile marked a chair of the table laid before";
    }
}

TEST(HandEvents, OnlyTheShowdownCardsLaidDelayThePayout) {
    std::string sixty = "c_2";
    // Sixty valid codes joined by commas, so the number of cards and not their form is the reason
    // to refuse the board.
    for (int i = 1; i < 60; ++i) sixty += ",c_2";
    struct Case {
        std::string board;
        float paidBy;  // seconds after the result
    } cases[] = {
        {"", 2.2f},
        {"d_9,s_4", 3.8f},  // two cards laid: 0.75 s more each
        {sixty, 2.2f},      // more than a board holds: refused whole, nothing laid
    };
    for (const auto& c : cases) {
        HandTable t;
        t.sit(3, "me", "5000", true);
        t.sit(5, "lena", "4000");
        HostEventRecord winner{
            {"cmd", "game-over"}, {"winnerChairID", "5"}, {"winningAmount", "1200"}, {"winnerUserName", "lena"}};
        // With no board the key is left out altogether instead of being sent empty.
        if (!c.board.empty()) winner["gameOverCards"] = c.board;
        AndroidToCpp::callFromAndroidArrayMapDetails({winner}, "game-over");
        t.stage.wait(c.paidBy);
        EXPECT_TRUE(t.stage.showsIn(t.seat(5), "$5.2K")) << c.board.size() << " characters of board";
    }
}

TEST(HandEvents, TheWinnerSeatPlaysTheWinningCardSkeletonForThreeSeconds) {
    HandTable t;
    t.sit(3, "me", "5000", true);
    t.sit(5, "lena", "4000");
    // Kept as a plain pointer because nothing in this test frees the seat.
    Player* winner = t.seat(5);
    ASSERT_TRUE(winner);
    AndroidToCpp::callFromAndroidArrayMapDetails(
        {{{"cmd", "game-over"}, {"winnerChairID", "5"}, {"winningAmount", "1200"}, {"winnerUserName", "lena"}}},
        "game-over");
    // Finds the first skeleton among the seat's children, or null while none has been added.
    auto skeletonOf = [&]() -> eng::SkeletonNode* {
        for (const auto& child : winner->children())
            if (auto* skeleton = dynamic_cast<eng::SkeletonNode*>(child.get())) return skeleton;
        return nullptr;
    };
    // Stops at the frame the skeleton appears, so the waits below are measured from then. The
    // limit of 600 frames keeps a missing skeleton from looping for ever.
    for (int frame = 0; frame < 600 && !skeletonOf(); ++frame) t.stage.frames(1);
    // The handle empties when the skeleton is removed, which is what the last check looks for.
    eng::Handle<eng::SkeletonNode> skeleton = skeletonOf();
    ASSERT_TRUE(skeleton) << "no skeleton at the winner's seat";
    EXPECT_EQ(skeleton->position(), (eng::Vec2{0.5f * winner->contentSize().width, 0}));
    // Added unseen; it becomes visible when the payout starts.
    EXPECT_EQ(skeleton->opacity(), 0);
    t.stage.wait(GameOver::kPayoutDelay + 0.05f);
    EXPECT_EQ(skeleton->opacity(), 255);
    // The skeleton has now been visible for about 2.85 of its 3 seconds. The next 0.3 carry it
    // past the end.
    t.stage.wait(2.8f);
    EXPECT_TRUE(skeleton);
    t.stage.wait(0.3f);
    EXPECT_FALSE(skeleton);
}

TEST(HandEvents, AFirstMovePostsTheBlindsAndAPlayerListFreesTheSeatsItLacks) {
    HandTable t;
    t.sit(3, "me", "5000", true);
    t.sit(5, "ravi", "4000");
    t.sit(7, "lena", "3000");
    // The user list names everyone seated, so this record posts blinds and frees nobody.
    t.event({{"cmd", "turn-change"},
             {"prevTurnType", "FIRST_MOVE"},
             {"prevTurnChairId", "0"},
             {"turn_chairId", "3"},
             {"isRemoteUser", "false"},
             {"userList", "me,ravi,lena"},
             {"smallBlindChairId", "5"},
             {"smallBlindAmount", "50"},
             {"bigBlindChairId", "7"},
             {"bigBlindAmount", "100"},
             {"isShowCallBtn", "true"},
             {"callAmount", "100"}});
    t.stage.wait(0.5f);
    EXPECT_TRUE(t.stage.showsIn(t.seat(5), "Small blind"));
    EXPECT_TRUE(t.stage.showsIn(t.seat(5), "50")) << "the small blind's pile";
    EXPECT_EQ(seatscreen::balanceLine(t.seat(5)), "$4.0K");
    // 4000 - 50 = 3950, which the balance line rounds to $4.0K, so the exact count is asked for as
    // well.
    EXPECT_EQ(t.seat(5)->tableChips(), 3950) << "the shown $4.0K rounds it";
    EXPECT_TRUE(t.stage.showsIn(t.seat(7), "Big blind"));
    EXPECT_TRUE(t.stage.showsIn(t.seat(7), "100"));
    EXPECT_EQ(Common::turnAmount, 100);
    EXPECT_TRUE(t.table->seats().isOwnPlayerSeated());

    const std::size_t chairs = t.table->seats().emptyChairs().size();
    // Ravi and Lena are not on the list, so chairs 5 and 7 are freed at once.
    t.event({{"cmd", "turn-change"}, {"prevTurnType", "CALL"}, {"prevTurnChairId", "3"}, {"userList", "me"}});
    EXPECT_EQ(t.seat(5), nullptr);
    EXPECT_EQ(t.seat(7), nullptr);
    EXPECT_EQ(t.table->seats().emptyChairs().size(), chairs + 2) << "each freed seat gets its chair back";
    // A list that is present but empty names nobody, and so frees the last seat, the own one.
    t.event({{"cmd", "turn-change"}, {"prevTurnType", "CALL"}, {"userList", ""}});
    EXPECT_EQ(t.table->seats().ownPlayer(), nullptr) << "an empty list frees the own seat too";
    EXPECT_FALSE(t.table->seats().isOwnPlayerSeated());
}

TEST(HandEvents, OnlyAnOwnSeatDealtIntoTheHandIsOfferedThePreActionBoxes) {
    struct Hand {
        // The names dealt cards, and the own cards, which are empty when the own user is not among
        // them.
        const char* dealtTo;
        const char* ownCards;
    };
    struct Case {
        const char* what;
        bool sitsAfterTheDeal;
        std::vector<Hand> hands;  // the boxes are looked at after the first move of the last one
        bool offered;
    };
    const Hand withMe{"me,ravi,lena", "h_14,c_13"};
    const Hand withoutMe{"ravi,lena", ""};
    const Case cases[] = {
        {"dealt in", false, {withMe}, true},
        {"left out of the deal, as a seat sitting out is", false, {withoutMe}, false},
        {"seated once the deal was out", true, {withoutMe}, false},
        {"dealt into the last hand only", false, {withMe, withoutMe}, false},
        {"left out of the last hand, dealt into this one", false, {withoutMe, withMe}, true},
    };
    for (const Case& c : cases) {
        HandTable t;
        // When the own user sits after the deal, this is put off until the cards are out.
        if (!c.sitsAfterTheDeal) t.sit(3, "me", "5000", true);
        t.sit(5, "ravi", "4000");
        t.sit(7, "lena", "3000");
        for (std::size_t i = 0; i < c.hands.size(); ++i) {
            // Ends the hand before and waits for the table to reset, so being dealt in must not
            // carry over from one hand to the next.
            if (i > 0) {
                AndroidToCpp::callFromAndroidArrayMapDetails({{{"cmd", "game-over"},
                                                               {"winnerChairID", "5"},
                                                               {"winningAmount", "100"},
                                                               {"winnerUserName", "ravi"}}},
                                                             "game-over");
                t.stage.wait(6);
            }
            t.event({{"cmd", "your-cards"}, {"usersList", c.hands[i].dealtTo}, {"cards", c.hands[i].ownCards}});
            if (c.sitsAfterTheDeal) t.sit(3, "me", "5000", true);
            // The list names the own user in every case, dealt in or not, so it must not be taken
            // as proof of having cards. The turn goes to chair 5, which makes this a moment when
            // the boxes could be offered.
            t.event({{"cmd", "turn-change"},
                     {"prevTurnType", "FIRST_MOVE"},
                     {"prevTurnChairId", "0"},
                     {"turn_chairId", "5"},
                     {"isRemoteUser", "true"},
                     {"userList", "me,ravi,lena"}});
        }
        ASSERT_NE(t.table->seats().ownPlayer(), nullptr) << c.what;
        for (const char* box : kPreActionBoxes) EXPECT_EQ(t.stage.shows(box), c.offered) << c.what << " box " << box;
        // The waiting text takes the place of the boxes, so exactly one of the two shows.
        EXPECT_EQ(sceneShows(GamePlayButtonsLayer::kWaitText), !c.offered) << c.what;
    }
}

TEST(HandEvents, TheHandHistoryEntryStaysValidJson) {
    // The quote in the id and the backslash in the name must be escaped, or the entry could not be
    // parsed. The amount stays a string with its leading zero, and the time keeps its trailing
    // space.
    EXPECT_EQ(handHistoryEntry("g\"1", "09:05 ", "s_14,h_13", "A \\ B", "0150"),
              R"({"winningGameId":"g\"1","winningTime":"09:05 ","winnerBestFiveCards":"s_14,h_13",)"
              R"("winnerUserName":"A \\ B","winningAmount":"0150"})");
}

}  // namespace
