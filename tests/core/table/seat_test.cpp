/*
 * Checks what a table seat shows of its name, balance, bet pile, cards, gift, emoji and chat
 * bubble, and which commands it sends to the host. SeatTable runs a table scene and seats players
 * through the table itself; the tests then call Player methods directly and read the screen
 * through the seatscreen helpers or the stage. Stored amounts change at once, while a counting
 * balance or a flying chip needs frames to pass before the shown text agrees. Tests that outlive a
 * node they watch hold it in an eng::Handle, which turns empty when the node is gone.
 */
#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/net/ApiFunctions.h"
#include "core/table/ChipAmountLayer.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/io/Files.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/core/table/SeatScreen.h"
#include "tests/support/Stage.h"
#include "tools/screen/ScreenReader.h"

namespace {

/// A running table scene whose table picture holds the seats a test makes.
struct SeatTable {
    Stage stage;
    RecordingHost host;
    GamePlay* table = nullptr;

    // The scene must be running before seats are made, as the table owns them and the stage's
    // frames drive their animations.
    SeatTable() {
        table = GamePlay::createScene();
        eng::Director::get().replaceScene(table);
        stage.frames(1);
    }

    // Replaces whoever sits on the chair, so a test can ask for the same chair again and get a
    // fresh seat; a pointer to the earlier one must not be used afterwards. The chair id is the
    // server's number, while the index is the place on screen that decides the layout.
    Player* seat(int chairId, int index, const HostEventRecord& record = {{"userMoney", "5000"}}, bool own = false) {
        if (Player* there = table->seats().playerOnChair(chairId)) table->seats().unseatPlayer(there);
        Player* player = table->seats().seatPlayer(chairId, record, own);
        // Measured at one spot, laid out for the place index.
        player->setPosition(1200, 540);
        player->drawPositionRelatedItems(index);
        return player;
    }

    /// The chat bubble that shows text: the nine-slice round the shown text; null when the text shows nowhere.
    [[nodiscard]] eng::NineSlice* bubbleShowing(const std::string& text) const {
        // The text belongs to a label inside the bubble, so the search climbs from the found node
        // through its parents until it meets a nine-slice.
        for (eng::Node* node = stage.find(text); node; node = node->parent())
            if (auto* bubble = dynamic_cast<eng::NineSlice*>(node)) return bubble;
        return nullptr;
    }

    // Records without a funcName are passed over, and the count covers everything sent since the
    // fixture was made.
    [[nodiscard]] int count(const std::string& funcName) const {
        int n = 0;
        for (const auto& record : host.sent)
            if (auto it = record.find("funcName"); it != record.end() && it->second == funcName) ++n;
        return n;
    }
};

TEST(Seat, CreationReadsTheSitDownRecord) {
    SeatTable t;
    // The name line keeps the first word only, while getPlayerName returns the full name, so both
    // are checked against one record.
    Player* seat = t.seat(4, 3, {{"userMoney", "1500000"}, {"userDisplayName", "Meera K"}, {"userPublicToken", "p4"}});
    EXPECT_EQ(seat->tableChips(), 1500000) << "the shown $1.5M rounds it";
    EXPECT_EQ(seatscreen::balanceLine(seat), Common::convertNumberIntoNumberString(1500000, true));
    EXPECT_EQ(seatscreen::balanceLine(seat), "$1.5M");
    EXPECT_EQ(seatscreen::nameLine(seat), "Meera");
    EXPECT_EQ(seat->publicId(), "p4");
    EXPECT_EQ(seat->getPlayerName(), "Meera K");
    EXPECT_TRUE(seatscreen::dimmed(seat)) << "a new seat is dimmed until its first turn";
    EXPECT_EQ(seatscreen::balanceLine(t.seat(5, 4, {})), "$0") << "a missing amount reads as none";
    // A seat made outside a table from an empty record must also start with no chips.
    EXPECT_EQ(Player::create(1, {})->tableChips(), 0);
}

TEST(Seat, TheNameLineShowsTheFirstWordOfAtMostTenCharactersWithoutBackslashes) {
    SeatTable t;
    struct Case {
        const char* name;
        const char* shown;
    };
    // Each name tries one rule: the cut at the first space, the cut of a 14-letter word to 10
    // letters, and the removal of a backslash before an apostrophe.
    for (Case c : {Case{"Asha Rao Lee", "Asha"}, Case{"Bartholomewson", "Bartholome"}, Case{"O\\'Neil x", "O'Neil"}}) {
        Player* seat = t.seat(2, 1, {{"userDisplayName", c.name}});
        EXPECT_EQ(seatscreen::nameLine(seat), c.shown) << c.name;
        seat->updateTurnTextLabel("Raise");
        EXPECT_EQ(seatscreen::nameLine(seat), "Raise");
        // An empty status is the way back to the name, so the seat must keep the name while a
        // status covers it.
        seat->updateTurnTextLabel("");
        EXPECT_EQ(seatscreen::nameLine(seat), c.shown) << "the name comes back after a status";
    }
}

// The largest balance stays one line inside the seat in either unit system: in crores it reads "$922337214464.0Cr",
// which had run out of the seat's frame.
TEST(Seat, TheLargestBalanceStaysOneLineInsideTheSeatInEitherUnits) {
    // The unit setting is stored before the seat is made, so the balance line is built in those
    // units. The amount is the largest 64-bit signed value; divided by ten million it is about
    // 922337203685.5, and the nearest single-precision number to that is the 922337214464 quoted
    // above.
    for (int units : {1, 2}) {
        SeatTable t;
        Common::setUserDefaultIntegerValue("curency_in", units);
        Player* seat = t.seat(2, 1, {{"userMoney", "9223372036854775807"}});
        const eng::Label* line = seatscreen::balanceLineLabel(seat);
        ASSERT_TRUE(line) << units;
        EXPECT_EQ(line->text(),
                  Common::convertNumberIntoNumberString(std::numeric_limits<std::int64_t>::max(), true, 1));
        EXPECT_EQ(line->lineCount(), 1) << line->text();
        // The text box is in the label's own space, so it is carried into world space before it is
        // compared with the seat's box.
        const eng::Rect shown = line->worldTransform().applyToRect(line->textBox());
        EXPECT_GE(shown.minX(), seat->worldBox().minX()) << line->text();
        EXPECT_LE(shown.maxX(), seat->worldBox().maxX()) << line->text();
    }
}

// A name of the server's is one line under the photo, whatever breaks or control characters it holds: never a column
// of lines reaching past the seat.
TEST(Seat, ANameBrokenOverLinesIsOneLineInsideItsBox) {
    SeatTable t;
    struct Case {
        std::string name, shown;
    };
    // A run of control characters shows as one space, and the cut to ten characters comes before
    // that. Ten breaks and an "x" therefore lose the "x" and leave a single space, while the
    // escape case is exactly ten characters long and keeps its whole "Omar". Breaks do not end the
    // first word: "Meera" split over five lines keeps all its letters.
    for (const Case& c : {Case{"M\ne\ne\nr\na", "M e e r a"}, Case{std::string(10, '\n') + "x", " "},
                          Case{"\x1b[2J\r\tOmar", " [2J Omar"}, Case{"WWWWWWWWWWWWWWWWWWWW", "WWWWWWWWWW"}}) {
        Player* seat = t.seat(2, 1, {{"userDisplayName", c.name}});
        const eng::Label* line = seatscreen::nameLineLabel(seat);
        ASSERT_TRUE(line) << c.name;
        EXPECT_EQ(line->text(), c.shown) << c.name;
        EXPECT_EQ(line->lineCount(), 1) << c.name;
        const eng::Rect shown = line->textBox();
        // One unit of slack allows for rounding in the measured text.
        EXPECT_LE(shown.size.height, line->dimensions().height + 1) << c.name;
        EXPECT_LE(shown.size.width, line->dimensions().width + 1) << c.name;
    }
    Player* seat = t.seat(2, 1, {{"userDisplayName", "Asha"}});
    // A status is set by another call than the name, so the one-line rule is tried there too: 600
    // letters, a break and a word must fit without the label cutting them.
    seat->updateTurnTextLabel(std::string(600, 'x') + "\nRaise");
    const eng::Label* line = seatscreen::nameLineLabel(seat);
    EXPECT_EQ(line->lineCount(), 1);
    EXPECT_FALSE(line->cutShort());
    EXPECT_LE(line->textBox().size.height, line->dimensions().height + 1);
}

TEST(Seat, TheBalanceCountsTowardItsTargetAndStops) {
    SeatTable t;
    // Below a thousand the line reads every chip.
    Player* seat = t.seat(1, 0, {{"userMoney", "100"}});
    // The gap of 3 is closed by one chip a frame, which gives 101, 102 and 103. On reaching the
    // target the update unschedules itself, so an idle seat costs no work each frame.
    seat->updatePlayerTableBalance(103);
    for (const char* expected : {"$101", "$102", "$103"}) {
        t.stage.frames(1);
        EXPECT_EQ(seatscreen::balanceLine(seat), expected);
    }
    EXPECT_FALSE(seat->isScheduled("Player::updateScore"));
    seat = t.seat(2, 1, {{"userMoney", "1000"}});
    // A large gap is closed in larger steps: the first frame takes 500 of the 1000, the second 50
    // of the 500 left.
    seat->updatePlayerTableBalance(0);
    t.stage.frames(1);
    EXPECT_EQ(seatscreen::balanceLine(seat), "$500");
    t.stage.frames(1);
    EXPECT_EQ(seatscreen::balanceLine(seat), "$450");
    // Gives the count far more frames than it needs, to show that it stops at zero and does not
    // run below it.
    t.stage.frames(200);
    EXPECT_EQ(seatscreen::balanceLine(seat), Common::convertNumberIntoNumberString(0, true));
}

TEST(Seat, AFriendOrBookmarkMarkShowsForAnotherSeat) {
    SeatTable t;
    // The user's own referral id is what the lists in a seat's record are searched for, so it has
    // to be saved before the seats are made.
    ApiFunctions::saveUserDetails(R"({"user_token":"t","user_referral_id":"AbC12"})");
    // Reads the mark from what the seat draws, not from a flag, and answers "none" when neither
    // picture shows.
    auto mark = [&t](Player* seat) -> std::string {
        for (const char* picture : {"friendIcon.png", "bookMarkIcon.png"})
            if (t.stage.showsIn(seat, picture)) return picture;
        return "none";
    };
    // When both flags are set the friend mark is the one shown.
    EXPECT_EQ(mark(t.seat(2, 1, {{"is_friend", "1"}, {"is_bookmark", "1"}})), "friendIcon.png");
    // The id was saved as "AbC12" and the list holds "abc12", so the match ignores case.
    EXPECT_EQ(mark(t.seat(3, 2, {{"bookmarkedList", "x9,abc12,zz"}})), "bookMarkIcon.png");
    EXPECT_EQ(mark(t.seat(4, 3, {{"friendsList", "x9,zz"}})), "none");
    EXPECT_EQ(mark(t.seat(5, 0, {{"is_friend", "1"}}, true)), "none") << "the own seat has no mark";
}

TEST(Seat, AReLayoutKeepsALiveBetInView) {
    SeatTable t;
    Player* seat = t.seat(3, 2);
    // The second argument is the amount in the pile; 0 takes the pile away.
    seat->updatePlayerTableRoundAmount(false, 400);
    ASSERT_EQ(seatscreen::pileText(seat), "400");
    // A new layout moves the pile to the share for the new place, here index 6, and must carry the
    // running bet over.
    seat->drawPositionRelatedItems(6);
    ChipAmountLayer* pile = seatscreen::pile(seat);
    ASSERT_TRUE(pile) << "the bet still shows";
    EXPECT_EQ(seatscreen::pileText(seat), "400");
    EXPECT_EQ(pile->position(), (eng::Vec2{seat->contentSize().width * playerCallChipsPositionX[6],
                                           seat->contentSize().height * playerCallChipsPositionY[6]}));
    // With the bet gone, a further layout must not bring an empty pile back.
    seat->updatePlayerTableRoundAmount(false, 0);
    seat->drawPositionRelatedItems(2);
    EXPECT_EQ(seatscreen::pile(seat), nullptr);
}

// The expected shares are written out here instead of being read from the layout tables, so a
// changed table entry fails the test. The pile is laid out again for each index on the same seat.
// A share below 0 or above 1 puts the pile outside the seat's box.
TEST(Seat, EachSeatsBetPileStandsAtItsShareOfTheSeat) {
    // Shares of the seat's width and height, seat index 0 (the own seat) to 8, clockwise.
    const eng::Vec2 shares[9] = {{1.15f, 0.75f}, {0.4f, 1.05f},    {1.15f, 0.85f},  {1.15f, -0.05f}, {0.4f, -0.2f},
                                 {0.0f, -0.2f},  {-0.99f, -0.05f}, {-0.99f, 0.85f}, {0.0f, 1.05f}};
    SeatTable t;
    Player* seat = t.seat(3, 0);
    seat->updatePlayerTableRoundAmount(false, 100);
    const eng::Size size = seat->contentSize();
    for (int index = 0; index < 9; ++index) {
        seat->drawPositionRelatedItems(index);
        ChipAmountLayer* pile = seatscreen::pile(seat);
        ASSERT_TRUE(pile) << index;
        EXPECT_NEAR(pile->position().x, size.width * shares[index].x, 0.01f) << index;
        EXPECT_NEAR(pile->position().y, size.height * shares[index].y, 0.01f) << index;
    }
}

/// The world box of what a node and its shown descendants draw.
std::optional<eng::Rect> drawnBox(const eng::Node* node) {
    // A hidden node hides its whole subtree, so the walk ends here.
    if (!node->isVisible()) return std::nullopt;
    std::optional<eng::Rect> box;
    // A node without a size draws nothing of its own but may hold children that do, so it adds no
    // box and the walk goes on. Otherwise its empty box would stretch the result to its origin.
    if (node->contentSize().width > 0 && node->contentSize().height > 0) box = node->worldBox();
    for (const auto& child : node->children()) {
        auto inner = drawnBox(child.get());
        if (!inner) continue;
        if (!box) {
            box = inner;
            continue;
        }
        // Grows the box to the smallest one that holds both. Boxes from (0,0) to (10,10) and from
        // (5,5) to (20,8) give one from (0,0) to (20,10).
        const float minX = std::min(box->minX(), inner->minX()), minY = std::min(box->minY(), inner->minY());
        const float maxX = std::max(box->maxX(), inner->maxX()), maxY = std::max(box->maxY(), inner->maxY());
        box = eng::Rect{{minX, minY}, {maxX - minX, maxY - minY}};
    }
    return box;
}

TEST(Seat, AWideBetPillClearsTheSeatsCardAndNameAtEveryPlace) {
    SeatTable t;
    // Chair ids start at 1 and places at 0, hence the + 1. A large bet makes the pill wide, and
    // the status text stands where the name would, so each place is tried with all three on
    // screen.
    for (int index = 0; index < 9; ++index) {
        Player* seat = t.seat(index + 1, index);
        seat->showDistributeCards({});
        seat->updateTurnTextLabel("Raise");
        seat->updatePlayerTableRoundAmount(false, 3'400'000);
        t.stage.frames(1);
        ChipAmountLayer* shownPile = seatscreen::pile(seat);
        const auto cards = seatscreen::cardNodes(seat);
        eng::Label* name = seatscreen::nameLineLabel(seat);
        // These must hold before the boxes are taken, since the checks below dereference the
        // nodes.
        ASSERT_TRUE(shownPile && !cards.empty() && name) << "place " << index;
        ASSERT_EQ(name->text(), "Raise");
        auto pill = drawnBox(shownPile);
        ASSERT_TRUE(pill) << "place " << index;
        // Touching edges are allowed: the pill's own outline is soft.
        const eng::Rect inner{{pill->minX() + 2, pill->minY() + 2}, {pill->size.width - 4, pill->size.height - 4}};
        EXPECT_FALSE(inner.intersects(*drawnBox(cards.front()))) << "covers the card at place " << index;
        EXPECT_FALSE(inner.intersects(name->worldBox())) << "covers the name at place " << index;
        // All the seats stand on the same spot, so each one leaves before the next is made.
        t.table->seats().unseatPlayer(seat);
    }
}

TEST(Seat, FoldingDarkensTheCardsThatExist) {
    SeatTable t;
    Player* remote = t.seat(3, 2);
    // Only the own seat knows its cards; another seat's deal needs none and shows a back.
    remote->showDistributeCards({});
    ASSERT_EQ(seatscreen::cards(remote), std::vector<std::string>{"back"}) << "another seat shows one face-down card";
    remote->setPlayerFold(false);
    EXPECT_EQ(seatscreen::nameLine(remote), "Fold");
    EXPECT_TRUE(seatscreen::dimmed(remote));

    Player* own = t.seat(1, 0, {{"userMoney", "10"}}, true);
    // holdCards only keeps the codes, and showDistributeCards puts them on screen, so the order
    // matters.
    own->holdCards("s_14,h_13");
    own->showDistributeCards({});
    ASSERT_EQ(seatscreen::cards(own), (std::vector<std::string>{"s_14", "h_13"}));
    const auto cards = seatscreen::cardNodes(own);
    EXPECT_FALSE(seatscreen::darkened(cards[0]) || seatscreen::darkened(cards[1])) << "dealt bright";
    // Darkening has to reach both cards: the second one hangs on the first but is a picture of its
    // own.
    own->showDisablePlayer(false);
    EXPECT_TRUE(seatscreen::darkened(cards[0]));
    EXPECT_TRUE(seatscreen::darkened(cards[1]));
}

TEST(Seat, OwnHoleCardsSkipCodesThatAreNotCards) {
    SeatTable t;
    Player* own = t.seat(1, 0, {}, true);
    struct Case {
        const char* text;
        const char* first;
        const char* second;
    };
    // A code that is not a card is skipped, and the next valid one moves up: "blank,d_9" shows d_9
    // as the first card. A null second stands for a hand of one card. The same seat is used
    // throughout, so each deal must also replace the cards of the one before.
    for (Case c : {Case{"s_14,h_13", "s_14", "h_13"}, Case{"blank,d_9", "d_9", nullptr},
                   Case{"c_2,../x", "c_2", nullptr}, Case{"s_14", "s_14", nullptr}}) {
        own->holdCards(c.text);
        own->showDistributeCards({});
        const auto cards = seatscreen::cardNodes(own);
        ASSERT_EQ(cards.size(), c.second ? 2u : 1u) << c.text;
        EXPECT_EQ(cards[0]->cardCode(), c.first);
        if (c.second) {
            EXPECT_EQ(cards[1]->cardCode(), c.second);
            // The second card is a child of the first and is found again by its tag, so it moves,
            // hides and goes together with it.
            EXPECT_EQ(cards[1]->parent(), cards[0]);
            EXPECT_EQ(cards[1]->tag(), Player::kSecondCardTag);
        }
    }
    // When no code is valid, the cards of the last case must go too.
    own->holdCards("blank,,x");
    own->showDistributeCards({});
    EXPECT_TRUE(seatscreen::cards(own).empty());
    own->holdCards("");
    own->showDistributeCards({});
    EXPECT_TRUE(seatscreen::cards(own).empty()) << "an empty text changes nothing";
}

TEST(Seat, ANewHandHidesCardsAtTheFirstMoveAndRemovesBothOtherwise) {
    SeatTable t;
    Player* own = t.seat(1, 0, {{"userMoney", "900"}, {"userDisplayName", "Asha"}}, true);
    own->holdCards("s_14,h_13");
    own->showDistributeCards({});
    // Sets up a bet and a status so that the reset has something to clear.
    own->setRoundBet(50);
    own->updateTurnTextLabel("Fold");
    ASSERT_TRUE(seatscreen::dimmed(own)) << "a new seat is dimmed";
    // The turn type decides what becomes of the cards. "first_move" hides them, and the seat also
    // loses its bet, its dimming and its status text.
    own->resetPlayerToStartNewGame({{"prevTurnType", "first_move"}});
    EXPECT_TRUE(seatscreen::cards(own).empty()) << "the cards hide";
    // Hidden, not removed: the deal of the first move shows them again.
    ASSERT_TRUE(own->firstCard());
    EXPECT_TRUE(own->secondCard());
    EXPECT_EQ(own->roundBet(), 0);
    EXPECT_FALSE(seatscreen::dimmed(own));
    EXPECT_EQ(seatscreen::nameLine(own), "Asha") << "the status gives way to the name";
    // Any other type, here "GAME OVER", removes the cards for good; the toast joins its fixed
    // words and the type without a space.
    own->resetPlayerToStartNewGame({{"prevTurnType", "GAME OVER"}});
    EXPECT_FALSE(own->firstCard());
    EXPECT_FALSE(own->secondCard()) << "the second card goes with the first";
    const HostCommand* toast = t.host.last("showToastMessage");
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->at("message"), "remove cardsGAME OVER");
}

TEST(Seat, OwnActionsSendExactlyTheTurnRecord) {
    SeatTable t;
    Player* own = t.seat(1, 0, {{"userMoney", "5000"}}, true);
    struct Case {
        const char* action;
        const char* sent;
        const char* amount;
        const char* label;
    };
    // The bet is sent for RAISE, CALL and ALLIN; the other three send "0" whatever turnAmount
    // holds. SIT is the one action sent under another name, SATOUT. The whole record is compared,
    // so an extra key would fail as well.
    for (Case c : {Case{"RAISE", "RAISE", "500", "Raise"}, Case{"CALL", "CALL", "500", "Call"},
                   Case{"ALLIN", "ALLIN", "500", "All In"}, Case{"CHECK", "CHECK", "0", "Check"},
                   Case{"CALLANY", "CALLANY", "0", "Call Any"}, Case{"SIT", "SATOUT", "0", "Sat Out"}}) {
        // Set anew for each action, so that no case depends on what the one before left in this
        // shared value.
        Common::turnAmount = 500;
        own->myTurnComplete({{"isRemoteUser", "false"}, {"turnAction", c.action}});
        const HostCommand* sent = t.host.last("turnComplete");
        ASSERT_TRUE(sent);
        EXPECT_EQ(*sent, (HostCommand{{"funcName", "turnComplete"}, {"turnAction", c.sent}, {"turnAmount", c.amount}}))
            << c.action;
        EXPECT_EQ(seatscreen::nameLine(own), c.label);
    }
    // Three of the six actions cost 500 each, which leaves 3500. The stored amount is right at
    // once, but the line counts down to it and is read after three seconds.
    EXPECT_EQ(own->tableChips(), 5000 - 3 * 500);
    t.stage.wait(3);
    EXPECT_EQ(seatscreen::balanceLine(own), "$3.5K");
}

TEST(Seat, ARaiseCyclesTheChipPictureAndFliesIntoThePile) {
    SeatTable t;
    Player* seat = t.seat(3, 2, {{"userMoney", "1000"}});
    // Eight raises are counted first, so that the raise below falls on the turn of the cycle and
    // takes picture 0; the next one takes picture 1.
    for (int raise = 0; raise < 8; ++raise) t.table->pot().countRaise();
    // The third argument is the amount the pile will reach and the last is the balance left: 1000
    // - 200 = 800.
    seat->showCallAmountWithAnimation(305, 0, 200, 800);
    EXPECT_EQ(t.table->pot().betChipPicture(), 0);
    ASSERT_TRUE(seatscreen::pile(seat));
    // The target and the stored balance are set before the chip lands, while the pile's text
    // follows only after the flight.
    EXPECT_EQ(seatscreen::pile(seat)->targetAmount(), 200);
    EXPECT_EQ(seat->tableChips(), 800);
    t.stage.wait(3);
    EXPECT_EQ(seatscreen::pileText(seat), "200");
    EXPECT_EQ(seatscreen::balanceLine(seat), "$800");
    // The amount is the total for the round, not an addition: the pile goes to 400 and the balance
    // to 1000 - 400 = 600.
    seat->showCallAmountWithAnimation(305, 0, 400, 600);
    EXPECT_EQ(t.table->pot().betChipPicture(), 1);
}

TEST(Seat, AnotherSeatsActionKeepsOrHidesItsPile) {
    SeatTable t;
    struct Case {
        const char* action;
        bool pileShows;
    };
    // FOLD, CHECK and CALL leave the bet on view; the two actions chosen ahead and an unknown one
    // hide it. A fresh seat with a bet of 100 is made for each case, so a pile hidden by one does
    // not affect the next.
    for (Case c : {Case{"FOLD", true}, Case{"CHECK", true}, Case{"CHECKNFOLD", false}, Case{"CALLANY", false},
                   Case{"BOGUS", false}, Case{"CALL", true}}) {
        Player* seat = t.seat(4, 3, {{"userMoney", "1000"}});
        seat->updatePlayerTableRoundAmount(false, 100);
        seat->completeRemoteUserTurn({{"turnAction", c.action},
                                      {"prevTurnText", "Text"},
                                      {"prevUserMoneyOnTableForThisRound", "100"},
                                      {"prevUserMoneyBalance", "900"}});
        EXPECT_EQ(seatscreen::pile(seat) != nullptr, c.pileShows) << c.action;
        EXPECT_EQ(seatscreen::nameLine(seat), "Text");
        // The round's bet is taken from the record even when its pile is hidden.
        EXPECT_EQ(seat->roundBet(), 100);
    }
    Player* own = t.seat(1, 0, {{"userMoney", "1000"}, {"userDisplayName", "Asha"}}, true);
    // The own seat showed its action when the user made it, so the server's echo updates the
    // round's bet and leaves the name line alone.
    own->completeRemoteUserTurn({{"turnAction", "CALL"}, {"prevUserMoneyOnTableForThisRound", "70"}});
    EXPECT_EQ(own->roundBet(), 70);
    EXPECT_EQ(seatscreen::nameLine(own), "Asha") << "the own seat shows nothing more";
}

TEST(Seat, ATimeOutChecksWhereACheckIsFreeAndFoldsOtherwise) {
    SeatTable t;
    Player* own = t.seat(1, 0, {{"userMoney", "1000"}}, true);
    // The flag is accepted in upper case here, while the seat journey sends it as "true".
    own->playerTurnTimerCompleted({{"isShowCheckBtn", "TRUE"}});
    EXPECT_EQ(*t.host.last("turnComplete"),
              (HostCommand{{"funcName", "turnComplete"}, {"turnAction", "CHECK"}, {"turnAmount", "0"}}));
    // The seat remembers the action taken for the user as a code: 303 for the check, 301 for the
    // fold below.
    EXPECT_EQ(own->timedOutAction(), 303);
    EXPECT_EQ(t.table->seats().missedTurns(), 1);
    // Two misses in a row would stand the user up, so the count is cleared before the second
    // time-out.
    t.table->seats().clearMissedTurns();  // the user acted in between
    // An amount is due, yet the fold must still send "0".
    Common::turnAmount = 300;
    own->playerTurnTimerCompleted({});
    EXPECT_EQ(*t.host.last("turnComplete"),
              (HostCommand{{"funcName", "turnComplete"}, {"turnAction", "FOLD"}, {"turnAmount", "0"}}));
    EXPECT_EQ(own->timedOutAction(), 301);
    EXPECT_EQ(t.table->seats().missedTurns(), 1);
    own->resetPlayerToStartNewGame({{"prevTurnType", "first_move"}});
    EXPECT_EQ(own->timedOutAction(), 0) << "a new hand forgets the timed-out action";
}

TEST(Seat, LeavingSendsOnlyTheCommandName) {
    SeatTable t;
    for (const char* command : {"standUp", "leaveRoom"}) {
        // Seats the user anew for each command, as the one before took him off the chair.
        Player* own = t.seat(1, 0, {{"userMoney", "1000"}}, true);
        own->removePlayer(command);
        const HostCommand* sent = t.host.last(command);
        ASSERT_TRUE(sent) << command;
        // Compares the whole record, so a chair id or an amount added to it would fail.
        EXPECT_EQ(*sent, (HostCommand{{"funcName", command}}));
    }
}

TEST(Seat, AGiftPictureMustComeFromTheCatalogue) {
    SeatTable t;
    Common::setUserDefaultIntegerValue("po_displaygifts", 1);
    Player* seat = t.seat(3, 2);
    // The path is not in the catalogue, so the seat keeps the default icon and the given text
    // never becomes a file name.
    seat->setGiftImageName("../../etc/passwd", "3", "12", 0);
    EXPECT_EQ(seat->giftPicture(), "gift-icon.png");
    // setGiftImageName only stores the choice; the picture on the seat changes with this call.
    seat->updateGiftImage();
    EXPECT_FALSE(t.stage.showsIn(seat, "../../etc/passwd"));
    EXPECT_TRUE(t.stage.showsIn(seat, "gift-icon.png"));
    seat->setGiftImageName("Drinks/2.png", "1", "2", 1);
    EXPECT_EQ(seat->giftPicture(), "Drinks/2.png");
    seat->updateGiftImage();
    eng::Node* icon = screen::findIn(*seat, "Drinks/2.png");
    ASSERT_TRUE(icon);
    // The icon's name carries the second argument given with the gift, here "1".
    EXPECT_EQ(icon->name(), "1");
    EXPECT_GT(icon->scaleX(), 0) << "position 2 is not mirrored";
    // The layout builds the icon for the new place, so the node has to be looked up again.
    // Mirroring shows as a negative horizontal scale.
    seat->drawPositionRelatedItems(7);
    icon = screen::findIn(*seat, "Drinks/2.png");
    ASSERT_TRUE(icon) << "a re-layout keeps the gift";
    EXPECT_LT(icon->scaleX(), 0) << "position 7 is mirrored";
}

TEST(Seat, TheOwnGiftIsKeptForTenMinutes) {
    SeatTable t;
    // A clock held by the test makes the ten minutes pass by adding to a number, with no waiting.
    std::time_t clock = 1'700'000'000;
    Common::setClock([&clock] { return clock; });
    Common::setUserDefaultIntegerValue("po_displaygifts", 1);
    Player* own = t.seat(1, 0, {}, true);
    own->setGiftImageName("Drinks/2.png", "1", "2", 0);
    // The stored text joins the two ids and the time of giving with "#".
    EXPECT_EQ(Common::getUserDefaultStringValue("po_player_gift_icon", ""), "1#2#1700000000");
    // A new seat knows nothing of the gift itself, so what it shows must come from the stored
    // text.
    Player* again = t.seat(1, 0, {}, true);
    again->showGiftIcon();
    EXPECT_TRUE(t.stage.showsIn(again, "Drinks/2.png"));
    // One second past the limit: 10 * 60 = 600.
    clock += 601;
    Player* later = t.seat(1, 0, {}, true);
    later->showGiftIcon();
    EXPECT_FALSE(t.stage.showsIn(later, "Drinks/2.png"));
    EXPECT_TRUE(t.stage.showsIn(later, "gift-icon.png"));
    // The clock set above refers to a local variable, so it must be replaced before the test
    // returns. The checks above are EXPECTs, so a failing one does not skip this line.
    Common::setClock([] { return std::time(nullptr); });  // back to the machine's clock for the tests after
}

TEST(Seat, EmojiFilesComeOnlyFromTheTwoFoldersAndTheDownloadedList) {
    SeatTable t;
    // The two lists differ, which shows that a name is looked up in the list of its own folder:
    // "love" is known to the boy set and not to the girl set.
    Common::setUserDefaultStringValue("Girl_emo_list", "Angry,sleeping,cry");
    Common::setUserDefaultStringValue("Boy_emo_list", "love");
    struct Case {
        const char* name;
        const char* folder;
        bool plays;
        const char* set;
        const char* emoji;
    };
    // Case is ignored in both the name and the folder, and the answer uses the list's spelling, so
    // "angry" gives "Angry". A name missing from the list falls back to bye_bye, while a folder
    // other than the two refuses the emoji altogether. The path-like name therefore never reaches
    // the result.
    for (Case c : {Case{"angry", "GIRL", true, "girl", "Angry"}, Case{"sleeping", "girl", true, "girl", "sleeping"},
                   Case{"love", "girl", true, "girl", "bye_bye"}, Case{"love", "Boy", true, "boy", "love"},
                   Case{"../../x", "boy", true, "boy", "bye_bye"}, Case{"love", "../boy", false, "", ""},
                   Case{"love", "", false, "", ""}}) {
        std::string set, emoji;
        EXPECT_EQ(Player::emojiSkeletonName(c.name, c.folder, set, emoji), c.plays) << c.name << " " << c.folder;
        // After a refusal the two output strings are not read.
        if (!c.plays) continue;
        EXPECT_EQ(set, c.set);
        EXPECT_EQ(emoji, c.emoji);
    }
    Player* seat = t.seat(3, 2);
    // A refused folder must leave no trace on the seat, not even the layer.
    seat->playEmojiAnimation("angry", "..");
    EXPECT_FALSE(seat->childByName(Player::kEmojiLayerName));
    seat->playEmojiAnimation("angry", "girl");
    EXPECT_TRUE(seat->childByName(Player::kEmojiLayerName)) << "a skeleton that cannot load leaves the empty layer";
}

TEST(Seat, AnEmojiPlaysOnceAndGoes) {
    SeatTable t;
    auto& files = eng::Files::get();
    // The emoji is played from the writable folder, so the skeleton is copied there first, under
    // the folder and name that playEmojiAnimation is given.
    auto bytes = files.readBytes("server/resources/skeletons/girl/sleeping.json");
    ASSERT_TRUE(bytes);
    files.createDirectories(files.writableDir() + "girl");
    files.writeBytes(files.writableDir() + "girl/sleeping.json", bytes->data(), bytes->size());
    Common::setUserDefaultStringValue("Girl_emo_list", "sleeping");
    Player* seat = t.seat(3, 2);
    seat->playEmojiAnimation("sleeping", "girl");
    // Held by a handle because the second emoji removes this layer, and a plain pointer could not
    // be asked afterwards.
    eng::Handle<eng::Node> first = screen::findIn(*seat, Player::kEmojiLayerName);
    ASSERT_TRUE(first);
    const auto skeletons = seatscreen::shown<eng::SkeletonNode>(first.get());
    ASSERT_EQ(skeletons.size(), 1u);
    eng::SkeletonNode* skeleton = skeletons.front();
    EXPECT_EQ(skeleton->current(), "sleeping_2");
    // The length is read now, as the skeleton goes away with its layer when the next emoji starts.
    float seconds = skeleton->duration("sleeping_2");
    ASSERT_GT(seconds, 0);
    seat->playEmojiAnimation("sleeping", "girl");
    // Either outcome will do: the old layer is destroyed or at least taken off the seat.
    EXPECT_TRUE(!first || !first->parent()) << "a new emoji cuts the running one short";
    EXPECT_EQ(seatscreen::shown<eng::SkeletonNode>(seat).size(), 1u) << "the new one plays";
    // Waits a little longer than one run, so an emoji that repeats would still be there.
    t.stage.wait(seconds + 0.1f);
    EXPECT_FALSE(seat->childByName(Player::kEmojiLayerName));
}

TEST(Seat, TheChatBubbleSizeFollowsTheMessageLength) {
    SeatTable t;
    Player* seat = t.seat(2, 1);
    // Supplies the bubble picture's natural size, from which the expected sizes are worked out; it
    // is not added to the scene.
    auto* probe = eng::NineSlice::create("play-tbl-bg.png");
    ASSERT_TRUE(probe);
    const float w = probe->contentSize().width + 130;
    const float h = probe->contentSize().height;
    struct Case {
        std::string message;
        eng::Size size;
    };
    // Short messages grow by 20 units a character, 10 giving 200 and 15 giving 300. Longer ones
    // take a width based on the picture and gain height in steps, from a third of it plus 50 up to
    // one and a quarter times it.
    for (const Case& c : {Case{std::string(10, 'a'), {200, h / 3 + 50}}, Case{std::string(15, 'a'), {300, h / 3 + 50}},
                          Case{std::string(30, 'a'), {w + 130, h / 2 + 50}}, Case{std::string(50, 'a'), {w + 150, h}},
                          Case{std::string(100, 'a'), {w + 150, 1.25f * h}}}) {
        seat->showChatMessage(c.message);
        // Repeats the cut to know which text to look for: 100 letters become 77 and three dots,
        // while 77 or fewer stay whole.
        const std::string shown = c.message.size() > 77 ? c.message.substr(0, 77) + "..." : c.message;
        eng::NineSlice* bubble = t.bubbleShowing(shown);
        ASSERT_TRUE(bubble) << c.message.size();
        EXPECT_EQ(bubble->contentSize(), c.size) << c.message.size();
        // The bubble hangs on the table picture and not on the seat, so it does not go away just
        // because the seat does.
        EXPECT_EQ(bubble->parent(), t.table->felt().picture());
    }
    auto* label = dynamic_cast<eng::Label*>(t.stage.find(std::string(77, 'a') + "..."));
    ASSERT_TRUE(label) << "a long message is cut to 77 characters";
    EXPECT_EQ(label->fontSize(), 28);
}

// Its words stay on the bubble however wide their letters are: the bubble is sized by the count of bytes.
TEST(Seat, TheChatBubblesWordsStayOnIt) {
    SeatTable t;
    Player* seat = t.seat(2, 1);
    // Wide letters are the hard case: nine or twenty capitals need far more room than the same
    // count of narrow letters.
    for (const std::string& message : {std::string("NOT_FOUND"), std::string(20, 'W'), std::string("ok"),
                                       std::string("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM")}) {
        seat->showChatMessage(message);
        eng::NineSlice* bubble = t.bubbleShowing(message);
        ASSERT_TRUE(bubble) << message;
        const eng::Label* label = nullptr;
        for (const auto& child : bubble->children())
            if (auto* text = dynamic_cast<const eng::Label*>(child.get())) label = text;
        ASSERT_TRUE(label) << message;
        const eng::Rect words = label->worldTransform().applyToRect(label->textBox());
        const eng::Rect on = bubble->worldBox();
        // Two opposite corners inside the bubble are enough, as both boxes are upright rectangles.
        EXPECT_TRUE(on.contains(words.origin) && on.contains({words.maxX(), words.maxY()}))
            << message << ": " << words.minX() << ".." << words.maxX() << " on " << on.minX() << ".." << on.maxX();
    }
}

TEST(Seat, ANewBubbleReplacesTheOldAndEachLastsFiveSeconds) {
    SeatTable t;
    Player* seat = t.seat(5, 4);
    seat->showChatMessage("first");
    eng::Handle<eng::NineSlice> first = t.bubbleShowing("first");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->flippedY()) << "the top row's bubble hangs down";
    t.stage.wait(3);
    // Three seconds into the first bubble, so the two would overlap if the old one were not
    // removed.
    seat->showChatMessage("second");
    t.stage.frames(1);
    EXPECT_FALSE(first) << "the first bubble is gone";
    EXPECT_FALSE(t.stage.shows("first"));
    // Seven seconds after the first message and four after the second: a timer left over from the
    // first would have closed the new bubble by now.
    t.stage.wait(4);
    EXPECT_TRUE(t.bubbleShowing("second")) << "the second lasts its own five seconds";
    // Brings the second bubble to 5.2 seconds, just past its end.
    t.stage.wait(1.2f);
    EXPECT_FALSE(t.stage.shows("second"));
    // With the chat status set to true the seat shows no message at all.
    seat->updateTableChatStatus(true);
    seat->showChatMessage("blocked");
    EXPECT_FALSE(t.stage.shows("blocked"));
}

TEST(Seat, TheLeaveAnimationSqueezesTheSeat) {
    SeatTable t;
    Player* stays = t.seat(3, 2);
    eng::Handle<Player> goes = t.seat(4, 3);
    // Only squeezes the seat to no width; the node stays on the table, unlike the seat that is
    // seen off.
    stays->playSatOutFoldAnimation(false, true);
    goes->showChatMessage("bye");
    ASSERT_TRUE(t.stage.shows("bye"));
    // Removes the seat for good by its chair id. The bubble has to go at once, since it is not a
    // child of the seat and would otherwise outlast it.
    t.table->seats().seePlayerOff(4, true);
    EXPECT_FALSE(t.stage.shows("bye"));
    t.stage.wait(0.5f);
    // The handle turns empty once the animation has ended and the table has let the seat go.
    EXPECT_FALSE(goes);
    EXPECT_EQ(stays->scaleX(), 0);
    EXPECT_TRUE(stays->parent());
}

}  // namespace
