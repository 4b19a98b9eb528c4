/*
 * Plays Teen Patti hands on a running table scene and checks what reaches the seats, the pot, the
 * action bar, the hand banner and the host. Input comes in three ways: straight calls on a seat or
 * an event class, host records sent through AndroidToCpp, and taps on the stage. Balances and the
 * pot's total often change at once while cards, chips and texts follow by animation, so a test
 * waits in stage time before it reads what is drawn. The game type, turn time, stake and room size
 * are shared values in Common. The fixture sets the first three for each test, and a test that
 * changes the room or the window puts it back at its end.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "TeenPattiFixture.h"
#include "core/app/bridge/AndroidToCpp.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/teenpatti/T_LeftCardLayer.h"
#include "core/teenpatti/TeenPattiActions.h"
#include "core/teenpatti/events/PlayerSeeCards.h"
#include "core/teenpatti/events/T_CollectAmount.h"
#include "core/teenpatti/events/T_GameOver.h"
#include "core/teenpatti/events/T_PlayerSideShow.h"
#include "core/teenpatti/events/T_TurnChange.h"
#include "engine/ui/Menu.h"
#include "tests/core/table/SeatScreen.h"

namespace {

using namespace TeenPattiAction;

TEST(TeenPattiActions, TextsCodesAndLabelsGoBothWaysAndAnythingElseIsPack) {
    struct Case {
        const char* text;
        int code;
        const char* label;
    };
    // CALL and RAISE share the label Chaal, so a label can't be turned back into an action. Only
    // texts and codes map both ways.
    for (const Case& c :
         {Case{"FOLD", kPack, "Pack"}, Case{"CALL", kChaal, "Chaal"}, Case{"SEECARDS", kSeeCards, "See Cards"},
          Case{"RAISE", kRaise, "Chaal"}, Case{"SIDESHOW", kSideShow, "Side Show"}, Case{"ACCEPT", kAccept, "Accept"},
          Case{"DECLINE", kDecline, "Decline"}, Case{"SHOW", kShow, "Show"}}) {
        EXPECT_EQ(codeOf(c.text), c.code) << c.text;
        EXPECT_EQ(textOf(c.code), c.text);
        EXPECT_EQ(labelOf(c.code), c.label);
    }
    // Matching is exact and minds the case: "accept" isn't ACCEPT and so counts as a pack.
    for (const char* other : {"CHECK", "NOT_FOUND", "accept", ""}) EXPECT_EQ(codeOf(other), kPack) << other;
    EXPECT_EQ(textOf(999), "FOLD");
    // The second argument asks for the wording of a blind player. It changes the two stakes, and
    // leaves Show as it is.
    EXPECT_EQ(labelOf(kChaal, true), "Blind");
    EXPECT_EQ(labelOf(kRaise, true), "Blind");
    EXPECT_EQ(labelOf(kShow, true), "Show");
}

TEST_F(TeenPattiTable, TheOwnTurnEndSendsEachChoiceWithItsStake) {
    Player* own = seat(3, 10'000, true);
    own->T_showDistributeCards({}, own);
    struct Case {
        const char* action;
        const char* command;
        const char* sentAction;
        const char* sentAmount;
        std::int64_t balanceAfter;
    };
    // A raise stakes twice the turn's amount, 1000 for 500. A side show goes out as its own
    // command but carries the action CALL and the plain stake. CHECK isn't a Teen Patti action, so
    // it is sent as FOLD with nothing staked.
    for (const Case& c :
         {Case{"CALL", "turnComplete", "CALL", "500", 9'500}, Case{"RAISE", "turnComplete", "RAISE", "1000", 9'000},
          Case{"SIDESHOW", "sideShowCall", "CALL", "500", 9'500}, Case{"SHOW", "turnComplete", "SHOW", "500", 9'500},
          Case{"FOLD", "turnComplete", "FOLD", "0", 10'000}, Case{"CHECK", "turnComplete", "FOLD", "0", 10'000}}) {
        // Balance, stake and the host's list are set afresh for each case, since the turn's end
        // before it has taken chips and added a command.
        own->updatePlayerTableBalance(10'000);
        Common::turnAmount = 500;
        host.sent.clear();
        own->T_myTurnComplete({{"turnAction", c.action}}, own);
        ASSERT_EQ(host.sent.size(), 1U) << c.action;
        EXPECT_EQ(host.sent[0].at("funcName"), c.command) << c.action;
        EXPECT_EQ(host.sent[0].at("turnAction"), c.sentAction) << c.action;
        EXPECT_EQ(host.sent[0].at("turnAmount"), c.sentAmount) << c.action;
        EXPECT_EQ(own->tableChips(), c.balanceAfter) << c.action;
    }
    EXPECT_EQ(Common::turnAmount, 500);  // the last case staked nothing
}

TEST_F(TeenPattiTable, ATurnChangeMakesOnlyAnOwnSeatSeatedAndIgnoresATurnTimeThatIsNoTime) {
    seat(2, 5'000);
    // Some of these do read as numbers: "nan", "inf" and "1e9" parse as floating point, and yet
    // none may replace the 30 seconds in force.
    for (const char* time : {"", "abc", "0", "-5", "nan", "inf", "1e9"}) {
        Common::TURN_TIME = 30;
        T_TurnChange().T_turnChange({{"prevTurnType", "FIRST_MOVE"}, {"gameTurnTime", time}, {"turn_chairId", "2"}});
        EXPECT_EQ(Common::TURN_TIME, 30) << '"' << time << '"';
        EXPECT_FALSE(table->seats().isOwnPlayerSeated()) << "a watcher";
    }
    // A usable time is taken even though this record names no chair to act.
    T_TurnChange().T_turnChange({{"prevTurnType", "FIRST_MOVE"}, {"gameTurnTime", "25"}});
    EXPECT_EQ(Common::TURN_TIME, 25);
    seat(4, 5'000, true);
    T_TurnChange().T_turnChange({{"prevTurnType", "FIRST_MOVE"}});
    EXPECT_TRUE(table->seats().isOwnPlayerSeated());
}

TEST_F(TeenPattiTable, TheBootComesOffEveryPayingSeatIntoThePot) {
    Player* a = seat(1, 5'000, true);
    Player* b = seat(2, 7'000);
    Player* broke = seat(3, 0);
    // Only chairs 1 and 2 are listed as paying. Each gives 250, so 5000 becomes 4750, 7000 becomes
    // 6750 and the pot gets 500. Chair 3 has no chips, isn't listed and sits out.
    T_TurnChange().T_turnChange({{"prevTurnType", "FIRST_MOVE"}, {"bootAmount", "250"}, {"bootPlayerChairIds", "1,2"}});
    EXPECT_EQ(a->tableChips(), 4'750);
    EXPECT_EQ(b->tableChips(), 6'750);
    EXPECT_EQ(table->pot().amount(), 500);
    EXPECT_TRUE(seatscreen::dimmed(broke));
    EXPECT_EQ(seatscreen::nameLine(broke), "Sat Out");
    // The balances and the pot were right before any time had passed. The line drawn on a seat is
    // read only after the chips' flight, and it rounds: 6750 shows as $6.8K.
    stage.wait(3);
    EXPECT_EQ(seatscreen::balanceLine(b), "$6.8K");
    EXPECT_EQ(seatscreen::balanceLine(broke), "$0");
}

TEST_F(TeenPattiTable, ThePotShowsItsTotalWhenQuickStakesLand) {
    Player* a = seat(1, 5'000);
    Player* b = seat(2, 5'000);
    // This stake is still on its way to the pot when the second one sets out 0.1 seconds later.
    // Both count, so the total must come to 250 + 500 = 750 whichever lands first.
    a->T_showCallAmountWithAnimation(kChaal, 250, 250, 4'750, a, 0, 0);
    stage.wait(0.1f);
    // The boot's short delay lands this one first; the first stake's later step must not write its older total.
    b->T_showCallAmountWithAnimation(kChaal, 500, 500, 4'500, b, 0.002f, 0);
    stage.wait(1.0f);
    EXPECT_EQ(table->pot().amount(), 750);
}

TEST_F(TeenPattiTable, TheOwnCardsShowOnlyWellFormedCodesThatCame) {
    Player* own = seat(1, 5'000, true);
    struct Case {
        const char* cards;
        int shown;
    };
    // A code that isn't well formed is dropped on its own and doesn't spoil the rest: of "../x",
    // "h_2" and "s_99" the middle one is still shown.
    for (const Case& c : {Case{"h_14,d_13,c_12", 3}, Case{"h_14,d_13", 2}, Case{"../x,h_2,s_99", 1}, Case{"", 0},
                          Case{"NOT_FOUND", 0}}) {
        // The cards of the case before are taken off first, so the count below belongs to this
        // case alone.
        own->removeHoleCards();
        own->T_callBackShowCards({{"isRemoteUser", "false"}, {"cards", c.cards}, {"isShowButtons", "false"}}, own);
        // Being shown the cards ends the blind state even when no usable code came, as in the last
        // two cases.
        EXPECT_FALSE(own->isBlind());
        const auto cards = seatscreen::cardNodes(own);
        ASSERT_EQ(cards.size(), static_cast<std::size_t>(c.shown)) << c.cards;
        for (const CustomCardSprite* card : cards) EXPECT_FALSE(card->cardCode().empty()) << "face up: " << c.cards;
        // With no cards there is no first node to look at, and cards[0] would read past the end of
        // an empty list.
        if (c.shown == 0) continue;
        // The third card hangs under the first one's node and not directly on the seat, so it is
        // looked for there by its tag.
        EXPECT_EQ(cards[0]->childByTag(T_Player::kThirdCardTag) != nullptr, c.shown == 3) << c.cards;
    }
}

TEST_F(TeenPattiTable, TheResetAfterAShownOwnWinnerForgetsTheCardsWithTheirNode) {
    Player* own = seat(1, 5'000, true);
    own->T_callBackShowCards({{"isRemoteUser", "false"}, {"cards", "h_8,d_8,c_8"}, {"isShowButtons", "false"}}, own);
    ASSERT_TRUE(own->firstCard());
    own->firstCard()->setTag(Player::kShownCardsTag);  // the showdown's look of a seen own winner
    own->T_resetPlayerToStartNewGame({{"prevTurnType", "FIRST_MOVE"}}, own);
    // The seat's handles on its first two cards have to empty when the node goes. Later calls,
    // such as the dimming below, go through them.
    EXPECT_FALSE(own->firstCard());
    EXPECT_FALSE(own->secondCard());
    own->T_showDisablePlayer(false, own);  // used to reach the removed cards
    stage.frames(2);
}

TEST_F(TeenPattiTable, ACardFlyingToASeatThatLeftLandsNowhere) {
    seat(1, 5'000, true);
    Player* gone = seat(2, 5'000);
    // The record lists only chair 2's token, yet the own seat is dealt a card too, which is why
    // one back is expected on it at the end.
    table->T_callBackDistributeCards({{"usersList", "token-2"}}, table);
    // The seat goes while its card is still in the air, so the landing finds no player to lay a
    // stack on. The own seat's card, in flight at the same time, must arrive undisturbed.
    table->seats().unseatPlayer(gone);
    stage.wait(0.5f);  // the flight ends after the seat is destroyed
    ASSERT_EQ(seatscreen::cards(table->seats().ownPlayer()), std::vector<std::string>{"back"})
        << "the own cards, unseen";
    EXPECT_TRUE(table->seats().ownPlayer()->isBlind());
}

// Each flying back ends where the seat then lays its stack, clear of its gift button, in a nine-chair room and in a
// five-chair one, whose places on the screen are not the chairs' count from the own chair: there a card flew to
// another place's corner, and to a seat at the top it reached past the window.
TEST_F(TeenPattiTable, ADealtCardFliesToWhereItsSeatLaysTheStack) {
    // The room's chair count is shared by all tables, so the old value is kept here and put back
    // after both rooms have been tried.
    const int roomBefore = Common::roomChairCount;
    for (int room : {9, 5}) {
        SCOPED_TRACE(room);
        Common::roomChairCount = room;
        // The scene is built again after the count is set, so its places are those of this room.
        // The fixture's table pointer moves to the new scene, as the seat helper works through it.
        table = GamePlay::createScene();
        eng::Director::get().replaceScene(table);
        stage.frames();
        // Both lists leave out chair 5, the own one. The five-chair room uses chairs 1, 3, 5, 6
        // and 8, so chair numbers and places on the screen don't run in step.
        const std::vector<int> chairs =
            room == 5 ? std::vector<int>{1, 3, 6, 8} : std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9};
        seat(5, 5'000, true);
        std::string dealt;
        for (int chair : chairs) {
            seat(chair, 5'000);
            dealt += "token-" + std::to_string(chair) + ",";
        }
        eng::Node* felt = table->seats().ownPlayer()->parent();
        ASSERT_TRUE(felt);
        table->T_callBackDistributeCards({{"usersList", dealt}}, table);
        // In steps of a fifth of a millisecond, each flying back's box as last seen before it lands.
        std::map<const eng::Node*, eng::Rect> landing;
        // At most 5000 steps of 0.0002 seconds are run, one second in all, so a card that doesn't
        // land can't hold the test up for good.
        for (int step = 0; step < 5000; ++step) {
            bool flying = false;
            for (const auto& child : felt->children())
                if (auto* card = dynamic_cast<CustomCardSprite*>(child.get()); card && card->cardCode().empty()) {
                    // The box is written over at every step while the card is a child of the felt,
                    // so what remains is the last one before landing. The card may be gone by
                    // then: the pointer serves only as a key and isn't followed again.
                    landing[card] = card->worldBox();
                    flying = true;
                }
            // An empty felt ends the loop only after a card has been seen. Otherwise a deal whose
            // first card starts a moment late would stop it at step one.
            if (!flying && !landing.empty()) break;
            eng::Director::get().frame(0.0002f);
        }
        std::vector<eng::Vec2> ends, stacks;
        for (const auto& [card, box] : landing) ends.push_back(box.center());
        for (const auto& other : table->seats().seatedPlayers())
            if (!other->isOwnSeat() && other->firstCard()) stacks.push_back(other->firstCard()->worldBox().center());
        // There is one more flight than there are stacks: the own seat's card flies too, but only
        // the other seats' stacks are collected for the comparison.
        ASSERT_EQ(ends.size(), chairs.size() + 1) << "a card for every seat, the own one's too";
        ASSERT_EQ(stacks.size(), chairs.size()) << "a stack on every other seat";
        for (const eng::Vec2 stack : stacks)
            EXPECT_TRUE(std::ranges::any_of(
                ends,
                [stack](eng::Vec2 end) { return std::abs(end.x - stack.x) < 3 && std::abs(end.y - stack.y) < 3; }))
                << "no card flew to the stack at " << stack.x << "," << stack.y;
    }
    Common::roomChairCount = roomBefore;
}

// A deal lays one stack on each seat, within the window at every shape and whatever chair is the own one: a deal
// repeated before the next hand replaces the stack instead of laying another on it (a peer's repeated deals had
// piled 500), and a stack moved off its seat's gift button moves the way that keeps it in view.
TEST_F(TeenPattiTable, EveryDealLaysOneStackOnEachSeatWithinTheWindow) {
    auto& director = eng::Director::get();
    for (const float width : {1920.0f, 2520.0f})
        for (const int own : {1, 5, 9}) {
            SCOPED_TRACE(fmt::format("{} wide, own chair {}", width, own));
            // The window takes its width before the scene is created, so that the seats are laid
            // out for that shape. Two widths with three own chairs make six tables, each with all
            // nine chairs filled.
            director.setWindowSize({width, 1080});
            table = GamePlay::createScene();
            director.replaceScene(table);
            stage.frames();
            seat(own, 5'000, true);
            std::string dealt;
            for (int chair = 1; chair <= 9; ++chair)
                if (chair != own) {
                    seat(chair, 5'000);
                    dealt += "token-" + std::to_string(chair) + ",";
                }
            // The same deal comes three times with no hand between. Its flight lasts no time, and
            // 30 frames let each one settle before the next.
            for (int deal = 0; deal < 3; ++deal) {
                table->T_callBackDistributeCards({{"usersList", dealt}, {"animationDuration", "0"}}, table);
                stage.frames(30);
            }
            const eng::Rect view{director.visibleOrigin(), director.visibleSize()};
            for (const auto& other : table->seats().seatedPlayers()) {
                if (other->isOwnSeat()) continue;
                int stacks = 0;
                // A stack is a direct child of the seat without a card code, that is, face down.
                // Counting the children finds a stack left behind, which firstCard, naming just
                // one, would not show.
                for (const auto& child : other->children())
                    if (auto* card = dynamic_cast<CustomCardSprite*>(child.get()); card && card->cardCode().empty())
                        ++stacks;
                EXPECT_EQ(stacks, 1) << "chair " << other->serverChair();
                ASSERT_TRUE(other->firstCard()) << "chair " << other->serverChair();
                const eng::Rect box = other->firstCard()->worldBox();
                // The box's sides run along the axes, so if two opposite corners are in view the
                // whole of it is.
                EXPECT_TRUE(view.contains(box.origin) && view.contains({box.maxX(), box.maxY()}))
                    << "chair " << other->serverChair() << " at " << box.origin.x << "," << box.origin.y << " "
                    << box.size.width << "x" << box.size.height;
            }
        }
    // The Director is shared, so the usual window size is put back for whatever runs next.
    director.setWindowSize({1920, 1080});
}

// A gift picture large enough that the stack beside it moves by more than its own height: the shorter way took a
// stack past the window's edge, so a seat near that edge moves it the other way. Each seat is tried at the window's
// foot and at its top.
TEST_F(TeenPattiTable, AStackMovedOffALargeGiftStaysInTheWindow) {
    auto& director = eng::Director::get();
    const eng::Rect view{director.visibleOrigin(), director.visibleSize()};
    seat(5, 5'000, true);
    for (int chair = 1; chair <= 9; ++chair)
        if (chair != 5) seat(chair, 5'000);
    stage.frames();
    for (const auto& other : table->seats().seatedPlayers()) {
        if (other->isOwnSeat()) continue;
        // The gift button may sit at any depth below the seat, so the whole tree is walked with a
        // list of nodes still to visit. Each picture button found is drawn at four times its
        // scale.
        std::vector<eng::Node*> pending{other.get()};
        while (!pending.empty()) {
            eng::Node* node = pending.back();
            pending.pop_back();
            if (auto* gift = dynamic_cast<eng::MenuItemImage*>(node)) gift->setScale(4 * gift->scaleY());
            for (const auto& child : node->children()) pending.push_back(child.get());
        }
    }
    for (const bool atFoot : {true, false}) {
        for (const auto& other : table->seats().seatedPlayers()) {
            if (other->isOwnSeat() || !other->parent()) continue;
            // The seat 40 points from the window's foot, or from its top.
            const eng::Rect box = other->worldBox();
            // The shift is measured in world points. With a view from 0 to 1080, a seat whose foot
            // is at 300 moves by 0 + 40 - 300 = -260 and stands at 40. One whose top is at 700
            // moves by 1080 - 40 - 700 = 340, to 1040.
            const float shift = atFoot ? view.minY() + 40 - box.minY() : view.maxY() - 40 - box.maxY();
            // A position counts in the parent's space and the shift in the world's, so the
            // position goes out to the world, is moved, and comes back.
            const eng::Vec2 to =
                other->parent()->toLocal(other->parent()->toWorld(other->position()) + eng::Vec2{0, shift});
            other->setPosition(to);
            other->setHome(to);
        }
        std::string dealt;
        for (const auto& other : table->seats().seatedPlayers())
            if (!other->isOwnSeat()) dealt += other->publicId() + ",";
        // On the second pass the seats still hold the stacks dealt at the foot. The new deal
        // replaces them, so the boxes read below are those laid at the top.
        table->T_callBackDistributeCards({{"usersList", dealt}, {"animationDuration", "0"}}, table);
        stage.frames(30);
        for (const auto& other : table->seats().seatedPlayers()) {
            if (other->isOwnSeat()) continue;
            ASSERT_TRUE(other->firstCard());
            const eng::Rect box = other->firstCard()->worldBox();
            EXPECT_TRUE(box.minY() >= view.minY() && box.maxY() <= view.maxY())
                << (atFoot ? "at the foot" : "at the top") << ", chair " << other->serverChair() << " from "
                << box.minY() << " to " << box.maxY();
        }
    }
}

TEST_F(TeenPattiTable, ASplitPotIsPaidFromWhatIsLeftAndEndsEmpty) {
    Player* a = seat(1, 1'000, true);
    Player* b = seat(2, 1'000);
    // An odd pot makes the shares unequal, 501 and 500. Together they are exactly 1001, so any
    // chip lost or paid twice would show in the final pot or in a balance.
    table->pot().playAnimationOfTableAmount(1'001);
    ASSERT_TRUE(a->isBlind());
    // The test's handle on the event object ends with this statement, while the payment goes on
    // for seconds. The later steps can't count on the caller to keep the object alive.
    std::make_shared<T_GameOver>()->T_gameOver({{{"winnerChairID", "1"},
                                                 {"winningAmount", "501"},
                                                 {"winnerHandCards", "h_14,d_14,c_2"},
                                                 {"winningGameId", "g1"}},
                                                {{"winnerChairID", "2"},
                                                 {"winningAmount", "500"},
                                                 {"winnerHandCards", "s_14,c_14,d_2"},
                                                 {"winningGameId", "g1"}}});
    stage.wait(4.0f);
    EXPECT_EQ(table->pot().amount(), 0);
    // Each seat started with 1000: 1000 + 501 = 1501 here and 1000 + 500 = 1500 on the other seat.
    EXPECT_EQ(a->tableChips(), 1'501);
    EXPECT_EQ(b->tableChips(), 1'500);
    const std::string history = Common::getUserDefaultStringValue("po_hand_history", "");
    // The history is stored as text with the amounts as quoted strings. The second search finds
    // the joint between two entries, so it proves that both winners of the one game were written.
    EXPECT_NE(history.find(R"("winningAmount":"501")"), std::string::npos) << history;
    EXPECT_NE(history.find(R"(},{"winningGameId":"g1")"), std::string::npos) << history;
    stage.wait(2.0f);  // the reset 5 s after each shown hand
    EXPECT_FALSE(a->childByTag(Player::kShownCardsTag));
}

// A stake still lying on a seat when the hand ends (one a snapshot put back on its pile) goes to the pot before
// it is paid out: the won amount shows where that pile stood, and neither is drawn over the other.
TEST_F(TeenPattiTable, AStakeLeftOnASeatGoesToThePotBeforeTheWinIsShownInItsPlace) {
    Player* a = seat(1, 1'000, true);
    Player* b = seat(2, 1'000);
    table->pot().playAnimationOfTableAmount(1'000);
    // These two stakes lie on the seats and aren't in the pot yet: 1000 + 150 + 50 gives the 1200
    // that is then won. Laying them out this way takes nothing off the balances, so the winner
    // ends at 1000 + 1200 = 2200.
    a->updatePlayerTableRoundAmount(false, 150);
    b->updatePlayerTableRoundAmount(true, 50);
    ASSERT_TRUE(a->betPile()->isVisible());
    std::make_shared<T_GameOver>()->T_gameOver({{{"winnerChairID", "1"},
                                                 {"winningAmount", "1200"},
                                                 {"winnerHandCards", "h_14,d_14,c_2"},
                                                 {"winningGameId", "g1"}}});
    // Half a second in, the stakes have left both seats and only the winner shows a pile, the won
    // amount. The payment itself is checked after the longer wait.
    stage.wait(0.5f);
    for (Player* seat : {a, b}) {
        const auto piles = seatscreen::shown<ChipAmountLayer>(seat);
        ASSERT_EQ(piles.size(), seat == a ? 1u : 0u) << seat->serverChair();
        if (seat == a) {
            EXPECT_EQ(piles[0]->amountLabel()->text(), "$1.2K");
        }
    }
    stage.wait(3.5f);
    EXPECT_EQ(table->pot().amount(), 0);
    EXPECT_EQ(a->tableChips(), 2'200);
}

// A stake shown on a seat while its won amount still stands there (a snapshot's, or the next hand's boot) takes
// the place, and the won amount goes.
TEST_F(TeenPattiTable, AStakeShownWhileTheWinStandsTakesItsPlace) {
    Player* a = seat(1, 1'000, true);
    // The stake can come in two ways, set at once as from a snapshot or flown in as a live turn,
    // and both have to clear the won amount.
    for (const bool snapshot : {true, false}) {
        SCOPED_TRACE(snapshot);
        // The won amount is asked to stand for 3 seconds and the check comes after 0.5. If it is
        // gone by then, the stake has removed it and not its own time running out.
        a->showWinningAmountLayer("$1.0K", 3.0f);
        if (snapshot)
            a->updatePlayerTableRoundAmount(false, 1'900);
        else
            a->T_showCallAmountWithAnimation(kChaal, 1'900, 1'900, 100, a, 1.0f, 0);
        stage.wait(0.5f);
        const auto piles = seatscreen::shown<ChipAmountLayer>(a);
        ASSERT_EQ(piles.size(), 1u);
        // Counting one pile isn't enough, since the won amount is a pile as well. Comparing the
        // nodes shows that the one left is the seat's own stake.
        EXPECT_EQ(piles[0], a->betPile());
        // A stake of zero takes the pile off again, and the wait lets the first way's animation
        // end, so the second way starts from a bare seat.
        a->updatePlayerTableRoundAmount(false, 0);
        stage.wait(1.0f);
    }
}

TEST_F(TeenPattiTable, AHiddenSeeCardsButtonTakesNoSecondTap) {
    Player* own = seat(1, 5'000, true);
    table->felt().actionBar()->T_updateButtons(T_GamePlayButtonsLayer::kWaitingMode, {{"isShowSeeCardsBtn", "true"}},
                                               "");
    eng::Sprite* see = barButton(kSeeCards);
    ASSERT_TRUE(see && see->isVisible());
    // The middle of the button is worked out before the first tap. That tap hides the button, and
    // the second is meant for the same spot on the screen.
    const eng::Vec2 at = see->toWorld({0.5f * see->contentSize().width, 0.5f * see->contentSize().height});
    stage.tap(at);
    stage.tap(at);
    // The first tap sends the command and hides the button at once. A second tap on the spot must
    // send nothing, or the host would be asked twice.
    EXPECT_EQ(sentNamed("seeCards").size(), 1U);
    EXPECT_FALSE(see->isVisible());
    (void)own;
}

TEST_F(TeenPattiTable, TheTurnBarOffersTheStakeTheBalanceAllows) {
    Player* own = seat(1, 800, true);
    struct Case {
        std::int64_t balance;
        bool chaal;
    };
    // The stake is 500: a balance of 800 covers it, and 499 falls one chip short, so Chaal is
    // hidden.
    for (const Case& c : {Case{800, true}, Case{499, false}}) {
        own->updatePlayerTableBalance(c.balance);
        table->felt().actionBar()->T_updateButtons(T_GamePlayButtonsLayer::kTurnMode,
                                                   {{"isMyTurn", "true"},
                                                    {"isRemoteUser", "false"},
                                                    {"callAmount", "500"},
                                                    {"isShowSeeCardsBtn", "true"},
                                                    {"isShowSideShowBtn", "true"},
                                                    {"isUserShowEnable", "true"}},
                                                   "");
        EXPECT_EQ(barButton(kChaal)->isVisible(), c.chaal) << c.balance;
        EXPECT_TRUE(barButton(kShow)) << "Show in the side-show slot";
        // The stake is taken from callAmount whether or not the balance can cover it. A hidden
        // Chaal doesn't lower it.
        EXPECT_EQ(Common::turnAmount, 500);
    }
    // The record says both that it is my turn and that the user is remote. The remote flag wins:
    // the stake and pack buttons from the turn before stay on the bar but are hidden.
    table->felt().actionBar()->T_updateButtons(T_GamePlayButtonsLayer::kTurnMode,
                                               {{"isMyTurn", "true"}, {"isRemoteUser", "true"}}, "");
    EXPECT_FALSE(barButton(kChaal)->isVisible());
    EXPECT_FALSE(barButton(kPack)->isVisible());
}

TEST_F(TeenPattiTable, ASideShowAskedOfTheOwnSeatIsAnsweredOrDeclinesItself) {
    Player* own = seat(1, 5'000, true);
    seat(2, 5'000, false, "Ravi Kumar");
    // The asking seat pays for its side show: its balance is taken from the record, 4500, and its
    // 500 goes to the pot. The own seat is the one asked, so it gets the countdown and the two
    // answer buttons.
    T_PlayerSideShow().T_playerSideShow({{"requesterChairID", "2"},
                                         {"requestedChairID", "1"},
                                         {"prevTurnType", "SIDESHOW"},
                                         {"prevTurnText", "Side Show"},
                                         {"prevUserTurnAmount", "500"},
                                         {"prevUserMoneyBalance", "4500"}},
                                        true);
    EXPECT_EQ(table->seats().playerOnChair(2)->tableChips(), 4'500);
    EXPECT_EQ(table->pot().amount(), 500);
    ASSERT_TRUE(seatscreen::sideShowRing(own)) << "the countdown of the answer runs";
    ASSERT_TRUE(barButton(kAccept) && barButton(kDecline));
    stage.tap(barButton(kAccept));
    auto answers = sentNamed("sideShowResponse");
    ASSERT_EQ(answers.size(), 1U);
    // The answer names the chair that asked, so the requester has to be kept from the request
    // until the tap.
    EXPECT_EQ(answers[0].at("requesterChairID"), "2");
    EXPECT_EQ(answers[0].at("sideShowActionResponse"), "ACCEPT");
    // An answer must also stop the countdown. Left running, it would send a second answer, a
    // decline, when it ran out.
    EXPECT_FALSE(seatscreen::sideShowRing(own));

    // Asked again and silent: the countdown declines on its own.
    T_PlayerSideShow().T_playerSideShow({{"requesterChairID", "2"}, {"requestedChairID", "1"}, {"timerVal", "20"}},
                                        false);
    stage.wait(11.0f);
    answers = sentNamed("sideShowResponse");
    // The host still holds the ACCEPT from before, so the automatic answer is the second in the
    // list and is read at index 1.
    ASSERT_EQ(answers.size(), 2U);
    EXPECT_EQ(answers[1].at("sideShowActionResponse"), "DECLINE");
}

TEST_F(TeenPattiTable, TheHandPanelPicksOutTheOwnHandsRow) {
    auto* panel = T_LeftCardLayer::create(2);
    ASSERT_NE(panel, nullptr);
    for (int row = 0; row < T_LeftCardLayer::kRowCount; ++row) {
        for (int i = 0; i < T_LeftCardLayer::kCardsPerRow; ++i) {
            // Hand 2 stands for the second row, index 1, and only its first two cards stay bright.
            // A visible black layer means a dimmed card, so card 2 of that row is dark along with
            // every other row.
            const bool picked = row == 1 && i < 2;
            EXPECT_EQ(panel->sampleCard(row, i)->blackLayer()->isVisible(), !picked) << row << "," << i;
        }
    }
    // With hand 0 there is no row to pick out, and the sample card looked at isn't dimmed.
    auto* none = T_LeftCardLayer::create(0);
    EXPECT_FALSE(none->sampleCard(5, 0)->blackLayer()->isVisible());
}

}  // namespace

TEST_F(TeenPattiTable, ASnapshotGivesTheBarOfWhoeverIsToAct) {
    struct Case {
        const char* turnChair;
        const char* turnIsRemote;
        const char* ownPlaying;
        bool pack;      // the own turn's buttons
        bool seeCards;  // See Cards while the own player waits in the hand
    };
    // Three states of one table follow each other: the own turn offers Pack and See Cards,
    // another's turn leaves See Cards while the own player is in the hand, and an own player not
    // in the hand gets neither.
    for (const Case& c : {Case{"1", "false", "true", true, true}, Case{"2", "true", "true", false, true},
                          Case{"2", "true", "false", false, false}}) {
        const HostEventRecords users{{{"chairId", "1"},
                                      {"isRemoteUser", "false"},
                                      {"isPlaying", c.ownPlaying},
                                      {"userMoney", "5000"},
                                      {"userPublicToken", "own"},
                                      {"userDisplayName", "Asha"}},
                                     {{"chairId", "2"},
                                      {"isRemoteUser", "true"},
                                      {"isPlaying", "true"},
                                      {"userMoney", "5000"},
                                      {"userPublicToken", "ravi"},
                                      {"userDisplayName", "Ravi"}}};
        // The fields isMyTurn and isShowPackBtn say "true" in all three cases, even where chair 2
        // is to act. The bar therefore has to go by who holds the turn and whether the own user is
        // playing.
        const HostEventRecords state{{{"gameStatus", "false"},
                                      {"turn_chairId", c.turnChair},
                                      {"turnUserIsRemote", c.turnIsRemote},
                                      {"isMyTurn", "true"},
                                      {"isShowPackBtn", "true"},
                                      {"isShowSeeCardsBtn", "true"},
                                      {"callAmount", "100"},
                                      {"turnTimer", "10"}}};
        AndroidToCpp::callFromAndroidMapsArray(users, state);
        stage.frames(2);
        eng::Sprite* pack = barButton(kPack);
        eng::Sprite* see = barButton(kSeeCards);
        // A button counts as not offered if it is missing or merely hidden, since the bar may do
        // either as it changes from one state to the next.
        EXPECT_EQ(pack && pack->isVisible(), c.pack) << c.turnChair << c.ownPlaying;
        EXPECT_EQ(see && see->isVisible(), c.seeCards) << c.turnChair << c.ownPlaying;
        EXPECT_EQ(barButton(kChaal) != nullptr, c.seeCards) << "no stake on the waiting text";
    }
}

namespace {

/// The boxes of a node and its visible descendants, joined, in world points.
eng::Rect shownBox(eng::Node& node) {
    eng::Rect box = node.worldBox();
    // A hidden child is left out together with everything below it, even descendants marked
    // visible themselves, because the walk doesn't go into it.
    for (const auto& child : node.children())
        if (child->isVisible()) box = box.unite(shownBox(*child));
    return box;
}

bool inside(const eng::Rect& inner, const eng::Rect& outer) {
    // Half a point is allowed on each side for rounding: against an outer edge at 100, an inner
    // one at 99.6 still passes and one at 99.4 doesn't.
    constexpr float kRounding = 0.5f;
    return inner.minX() >= outer.minX() - kRounding && inner.maxX() <= outer.maxX() + kRounding &&
           inner.minY() >= outer.minY() - kRounding && inner.maxY() <= outer.maxY() + kRounding;
}

}  // namespace

TEST_F(TeenPattiTable, EverySeatsCardsStayOffItsGiftButtonAndLaidOpenInsideItsFrame) {
    // The gift buttons must be on the seats for this comparison, so the setting is turned on
    // before anyone sits down.
    Common::setUserDefaultIntegerValue("po_displaygifts", 1);
    // The own user takes chair 9, which leaves chairs 1 to 8 for the others, so each of the eight
    // other places on the screen is tried.
    seat(9, 5'000, true);
    HostEventRecords shown;
    for (int chair = 1; chair <= 8; ++chair) {
        Player* other = seat(chair, 5'000);
        other->T_showDistributeCards({{"cards", ""}}, other);
        ASSERT_TRUE(other->firstCard() && other->giftButton()) << "chair " << chair;
        EXPECT_FALSE(other->firstCard()->worldBox().intersects(other->giftButton()->worldBox()))
            << "the face-down stack on the gift button at place " << chair;
        // Every seat is named a winner of 0, which lays all eight hands open in one go without
        // moving any chips.
        shown.push_back({{"winnerChairID", std::to_string(chair)},
                         {"winningAmount", "0"},
                         {"winnerHandCards", "h_14,d_13,c_12"},
                         {"winningGameId", "g1"}});
    }
    std::make_shared<T_GameOver>()->T_gameOver(shown);
    // The open cards go again with the reset some seconds after the hand is shown, so they are
    // measured at 2.2 seconds, while they still lie there.
    stage.wait(2.2f);
    for (int chair = 1; chair <= 8; ++chair) {
        Player* other = table->seats().playerOnChair(chair);
        eng::Node* fan = other->childByTag(Player::kShownCardsTag);
        ASSERT_TRUE(fan) << "chair " << chair;
        // The cards can reach beyond the box of the node that holds them, so the joined box of all
        // that shows is held against the seat's frame.
        EXPECT_TRUE(inside(shownBox(*fan), other->worldBox())) << "cards laid open past the frame at place " << chair;
    }
}

// The winner's hand name is the server's text: however long, or broken over however many lines, it keeps to one
// line on its banner, and the banner to the table.
TEST_F(TeenPattiTable, AWinningHandNameOfAnyLengthKeepsToItsBannerOnTheTable) {
    struct Case {
        std::string text;
        bool whole;  // else it ends in "..."
    };
    std::string lines;
    for (int i = 0; i < 400; ++i) lines += "Pair\n";
    // The long texts try different limits: 20,000 letters without a space give no place to break,
    // and 400 short lines bring a break every five characters. Only the ordinary name may come
    // through uncut.
    for (const Case& c : {Case{"Pure Sequence", true}, Case{std::string(20'000, 'x'), false}, Case{lines, false}}) {
        Player* winner = seat(1, 1'000);
        // The pot holds just what is won, 100, so it is paid out in full and each case begins with
        // it empty.
        table->pot().playAnimationOfTableAmount(100);
        std::make_shared<T_GameOver>()->T_gameOver({{{"winnerChairID", "1"},
                                                     {"winningAmount", "100"},
                                                     {"winnerHandCards", "h_14,d_14,c_14"},
                                                     {"winningHandText", c.text},
                                                     {"winningGameId", "g1"}}});
        stage.wait(2.2f);
        eng::Sprite* banner = table->board().handBanner();
        ASSERT_TRUE(banner && banner->isVisible()) << c.text.substr(0, 20);
        // The name is the banner's one child, so the front child can be taken as the label without
        // searching.
        ASSERT_EQ(banner->children().size(), 1U);
        const auto* name = dynamic_cast<const eng::Label*>(banner->children().front().get());
        ASSERT_TRUE(name);
        if (c.whole)
            EXPECT_EQ(name->text(), c.text);
        else
            EXPECT_TRUE(name->text().ends_with("...")) << name->text().substr(0, 20);
        EXPECT_EQ(name->text().find('\n'), std::string::npos) << "one line";
        // The two checks form a chain: the name lies within the banner and the banner within the
        // felt's picture, so the name keeps to the table as well.
        EXPECT_TRUE(inside(name->worldBox(), banner->worldBox())) << c.text.substr(0, 20);
        EXPECT_TRUE(inside(banner->worldBox(), table->felt().picture()->worldBox()))
            << c.text.substr(0, 20) << ": the banner runs off the table";
        stage.wait(5.0f);  // the reset after the shown hand
        // The winner leaves at the end of each case, so that the next one can seat a new player
        // with 1000 on the same chair.
        table->seats().unseatPlayer(winner);
    }
}

namespace {

/// The table as the server rebuilds it for a watcher: Ravi on chair 3 and Meera on chair 5 in a running hand, Ravi
/// having looked at his cards or not, and Meera to act.
void rebuildHandWithRavi(bool raviSeen) {
    // The name serves as the public token too, which keeps the two users apart. Both are remote
    // and neither has folded, so nobody at this table is the own user.
    const auto user = [](const char* chair, const char* name, const char* seen) {
        return HostEventRecord{{"chairId", chair},        {"isRemoteUser", "true"},  {"isPlaying", "true"},
                               {"userIsFolded", "false"}, {"isUserSeenCards", seen}, {"userMoney", "5000"},
                               {"userPublicToken", name}, {"userDisplayName", name}};
    };
    AndroidToCpp::callFromAndroidMapsArray(
        {user("3", "Ravi", raviSeen ? "true" : "false"), user("5", "Meera", "false")}, {{{"gameStatus", "true"},
                                                                                         {"turn_chairId", "5"},
                                                                                         {"turnUserIsRemote", "true"},
                                                                                         {"tableAmount", "1000"},
                                                                                         {"turnTimer", "2"}}});
}

/// The SEEN texts that show on the seat or on the cards it holds.
std::vector<eng::Label*> seenTexts(const Player& seat) {
    std::vector<eng::Label*> seen;
    // Only labels that show are gathered. A SEEN that is still on the seat but hidden doesn't
    // count, which is what the tests want to know.
    for (eng::Label* label : seatscreen::shown<eng::Label>(&seat))
        if (label->text() == "SEEN") seen.push_back(label);
    return seen;
}

}  // namespace

// The word SEEN keeps to the card it stands on: the Teen Patti stack, and the smaller back of a seat dealt as at a
// Hold'em table, which a seen record marks all the same.
TEST_F(TeenPattiTable, TheWordSeenKeepsToTheCardItStandsOn) {
    struct Case {
        int dealtAs;  // the game type while the seat was dealt its back
        const char* chair;
    };
    for (const Case& c : {Case{2, "3"}, Case{1, "5"}}) {
        Player* holder = seat(std::stoi(c.chair), 5000, false, "Ravi");
        // The game type is switched only while the back is dealt and set to 2 again before the
        // record comes. The event is thus handled as Teen Patti's in both cases, and only the
        // card's size differs.
        Common::gameType = c.dealtAs;
        holder->showDistributeCards({});
        Common::gameType = 2;
        AndroidToCpp::callFromAndroid({{"cmd", "see-cards"}, {"chairId", c.chair}, {"isRemoteUser", "true"}});
        stage.wait(0.5f);
        ASSERT_TRUE(holder->firstCard()) << c.dealtAs;
        const eng::Rect card = holder->firstCard()->worldBox();
        const auto seen = seenTexts(*holder);
        ASSERT_EQ(seen.size(), 1U) << c.dealtAs;
        // The box of the text itself is carried into world points with all its scaling, so it can
        // be held against the card's box edge by edge.
        const eng::Rect word = seen[0]->worldTransform().applyToRect(seen[0]->textBox());
        EXPECT_GE(word.minX(), card.minX()) << "dealt as game " << c.dealtAs;
        EXPECT_LE(word.maxX(), card.maxX()) << "dealt as game " << c.dealtAs;
        EXPECT_GE(word.minY(), card.minY()) << "dealt as game " << c.dealtAs;
        EXPECT_LE(word.maxY(), card.maxY()) << "dealt as game " << c.dealtAs;
        if (c.dealtAs == 2) {
            // The word may shrink to fit the smaller back, but on the full stack it has room. The
            // lower limit of 0.9 catches a word made needlessly small.
            EXPECT_GT(seen[0]->scaleX(), 0.9f) << "the stack holds the word at about its own size";
        }
    }
}

// A pack throws the face-down stack away: a seen record that comes after it, live or the rebuilt table's, which marks
// the seat half a second late, puts no SEEN on the thrown stack, where it turned over the seat's gift button and
// lines. A seat that plays on keeps its SEEN on the seat.
TEST_F(TeenPattiTable, ASeatThatPackedShowsNoSeenWhicheverSeenRecordComesAfter) {
    Common::setUserDefaultIntegerValue("po_displaygifts", 1);
    struct Case {
        const char* what;
        bool seenInSnapshot;  // else a live see-cards comes
        bool packs;
    };
    // The first two cases pack, with the seen record coming before or after. The last two are the
    // same records without a pack, and show that a missing SEEN is due to the pack.
    for (const Case& c : {Case{"rebuilt seen, then a pack", true, true}, Case{"a pack, then see-cards", false, true},
                          Case{"rebuilt seen", true, false}, Case{"see-cards", false, false}}) {
        rebuildHandWithRavi(c.seenInSnapshot);
        // The rebuilt table marks a seen seat half a second late. At 0.25 seconds the pack gets in
        // between the snapshot and that mark.
        stage.wait(0.25f);
        if (c.packs) {
            // Ravi on chair 3 is named as the one who has just acted, and his FOLD is what throws
            // the stack. The turn stays with Meera on chair 5.
            AndroidToCpp::callFromAndroid({{"cmd", "turn-change"},
                                           {"isRemoteUser", "true"},
                                           {"prevTurnChairId", "3"},
                                           {"prevTurnType", "FOLD"},
                                           {"turnAction", "FOLD"},
                                           {"prevTurnText", "Pack"},
                                           {"prevUserMoneyBalance", "5000"},
                                           {"turn_chairId", "5"}});
        }
        stage.wait(0.1f);
        if (!c.seenInSnapshot)
            AndroidToCpp::callFromAndroid({{"cmd", "see-cards"}, {"chairId", "3"}, {"isRemoteUser", "true"}});
        // By now 0.25 + 0.1 + 1.0 = 1.35 seconds have passed since the snapshot, well beyond the
        // late mark, so a SEEN it would put up must be there to be counted.
        stage.wait(1.0f);
        Player* ravi = table->seats().playerOnChair(3);
        // The seat must still hold a first card after the pack. Without this check, no SEEN could
        // simply mean that there was no stack to write it on.
        ASSERT_TRUE(ravi && ravi->firstCard() && ravi->giftButton()) << c.what;
        const auto seen = seenTexts(*ravi);
        EXPECT_EQ(seen.size(), c.packs ? 0U : 1U) << c.what;
        for (const eng::Label* label : seen)
            EXPECT_TRUE(ravi->worldBox().contains(label->worldBox().center())) << c.what << ": SEEN off the seat";
    }
}
