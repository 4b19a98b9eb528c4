/*
 * Runs whole table scenes by calling the methods that host events and buttons lead to, then checks
 * what the player sees and which commands the recording host received. Most tests start from a
 * TableFixture, which sets the profile and the room's shared values, creates the scene and lets
 * one frame pass for the layout. Tests then seat players, send event records to the board, buy-in
 * or chat part, and step time with frames or wait. Preferences, room values and the Http object
 * are shared outside the fixture, so a test sets what it relies on.
 */
#include <atomic>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/economy/ChipsShopLayer.h"
#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/overlays/GamePlayChatLayer.h"
#include "core/table/overlays/TransferChipsPopUpLayer.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/core/table/TableTheme.h"
#include "tests/support/HttpReplies.h"
#include "tests/support/Stage.h"

namespace {

/// A table scene on a 2400 by 1080 stage, the theme's downloaded pictures in place, every command recorded.
struct TableFixture {
    // Declared before the host and used by the constructor body, so the stage is ready when the
    // scene is replaced. Members are destroyed in reverse order, so it also goes last.
    Stage stage;
    RecordingHost host;
    // A plain pointer for access only: the scene is handed to the director, and the fixture never
    // releases it. Once another scene has taken over, it must not be used.
    GamePlay* table = nullptr;

    // The order matters: the art, the profile and the room's values have to be in place before
    // createScene, and the frame at the end lets the layout happen, without which seats, board and
    // felt are not there to test.
    explicit TableFixture(int chairs = 9, const std::string& profile = R"({"user_token":"tok","name":"Asha"})") {
        copyTableThemeArt();
        ApiFunctions::saveUserDetails(profile);
        Common::roomChairCount = chairs;
        Common::zoneName = "Holdem";
        Common::roomName = "Room 7";
        table = GamePlay::createScene();
        eng::Director::get().replaceScene(table);
        stage.frames(1);
    }

    // The token is what a deal's usersList is matched against, so tests that deal cards pass one.
    // The money is the same for everybody.
    Player* seat(int chair, bool own = false, const std::string& token = "") {
        return table->seats().seatPlayer(chair, {{"userPublicToken", token}, {"userMoney", "5000"}}, own);
    }

    int sentCount(const std::string& funcName) const {
        int n = 0;
        for (const auto& record : host.sent)
            if (record.at("funcName") == funcName) ++n;
        return n;
    }

    eng::Node* named(const char* name) const { return table->childByName(name); }
};

// By default the user owns 20000 chips and has none on the table, which is enough for the room's
// minimum of 1000. Passing "0" for both leads to the paths for a user without chips.
HostEventRecord buyInRequest(const char* chips = "20000", const char* tableChips = "0") {
    return {{"roomMinAmount", "1000"},
            {"roomMaxAmount", "50000"},
            {"userChipsAmount", chips},
            {"userTableAmount", tableChips},
            {"zoneName", "Holdem"}};
}

}  // namespace

/// The hand type, 1 to GamePlay::kHandTypes, whose name a player reads on the table; 0 when none shows.
int shownHandName(const Stage& stage) {
    // Reads the name from the screen and not from ownHandRank, so a test can tell a hand that is
    // stored from one that is displayed.
    for (int type = 1; type <= GamePlay::kHandTypes; ++type)
        if (stage.shows(Common::getHandStrengthText(type))) return type;
    return 0;
}

/// The badge on the hand rankings button with the rank of the own hand, while it shows.
eng::Node* shownRankBadge(const Stage& stage) {
    return stage.find("gameplayIcon/handsBorder.png");
}

TEST(TableScene, ChairsMapToScreenPositionsAroundTheOwnSeat) {
    // The own chair is always at position 1 and the others follow from it. With nine chairs, chair
    // 3 seen from chair 4 is -1, wrapped to 8, so position 9. With five chairs only positions 1,
    // 3, 5, 6 and 8 are used, so seen from chair 1, chair 2 goes to 3 and chair 7 to 6.
    struct Case {
        int chair, own, chairs, position;
    } cases[] = {{4, 4, 9, 1}, {3, 4, 9, 9}, {5, 4, 9, 2}, {7, 1, 9, 7}, {2, 1, 5, 3},
                 {4, 1, 5, 5}, {7, 1, 5, 6}, {9, 1, 5, 8}, {1, 3, 9, 8}, {6, 1, 5, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(TableSeating::seatPositionForChair(c.chair, c.own, c.chairs), c.position)
            << "chair " << c.chair << " own " << c.own << " of " << c.chairs;
}

TEST(TableScene, AFreshTableOffersEveryChairOfItsRoom) {
    // Nobody is seated, so every chair is empty. The expected lists also fix the order in which
    // the chairs are kept.
    for (int chairs : {9, 5}) {
        TableFixture f(chairs);
        std::vector<int> positions;
        for (const auto& chair : f.table->seats().emptyChairs()) positions.push_back(chair->screenPosition());
        std::vector<int> expected =
            chairs == 5 ? std::vector<int>{1, 3, 5, 6, 8} : std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
        EXPECT_EQ(positions, expected);
    }
}

TEST(TableScene, EnteringSendsOneJoinTheFrameAfterTheLayout) {
    // Both preferences get leftovers from an earlier table, so the checks at the end can tell that
    // entering resets them.
    Common::setUserDefaultStringValue("po_take_into_game_check_box", "true");
    Common::setUserDefaultStringValue("po_hand_history", "old hands");
    Stage stage;
    RecordingHost host;
    copyTableTheme("table.png");
    // The raw string holds two backslashes, which JSON reads as one, so the stored name is As\ha.
    // The join command must carry it as Asha, without the backslash.
    ApiFunctions::saveUserDetails(
        R"({"user_token":"tok","name":"As\\ha","chips_amount":"900","profile_image":"p.png"})");
    Common::roomChairCount = 5;
    Common::zoneName = "Holdem";
    Common::roomName = "Room 7";
    GamePlay* table = GamePlay::createScene();
    eng::Director::get().replaceScene(table);
    // Replacing the scene alone must not join, as the command waits for the layout. Three frames
    // then give a repeated join the time to show up in the count.
    EXPECT_EQ(host.last("joinRoom"), nullptr);
    stage.frames(3);

    ASSERT_NE(host.last("joinRoom"), nullptr);
    EXPECT_EQ(*host.last("joinRoom"), (HostCommand{{"funcName", "joinRoom"},
                                                   {"zoneName", "Holdem"},
                                                   {"roomName", "Room 7"},
                                                   {"userDisplayName", "Asha"},
                                                   {"userPic", "p.png"},
                                                   {"userMoney", "900"},
                                                   {"chairCount", "5"}}));
    int joins = 0;
    for (const auto& record : host.sent) joins += record.at("funcName") == "joinRoom";
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(Common::getUserDefaultStringValue("po_take_into_game_check_box", ""), "false");
    EXPECT_EQ(Common::getUserDefaultStringValue("po_hand_history", "x"), "");
    ASSERT_TRUE(table->chat().panel());
    EXPECT_FALSE(table->chat().panel()->isVisible());
}

TEST(TableScene, AResynchronisationShowsOneLoaderAndAsksTheHost) {
    TableFixture f;
    // The join from the fixture's first frame is dropped here, so the records at index 0 and 1
    // come from the resynchronisation.
    f.host.sent.clear();
    f.table->callGetGameCurrentState(0);
    f.table->callGetGameCurrentState(0);
    int loaders = 0;
    for (const auto& child : f.table->children()) loaders += child->name() == GamePlay::kLoaderName;
    EXPECT_EQ(loaders, 1);
    EXPECT_TRUE(sceneShows("Connecting..."));
    // The second call may send its own commands, so only a lower bound is checked. What counts is
    // the order of the first two: the login token goes out before the connection status is asked
    // for.
    ASSERT_GE(f.host.sent.size(), 2u);
    EXPECT_EQ(f.host.sent[0], (HostCommand{{"funcName", "setPref"}, {"key", "loginToken"}, {"value", "tok"}}));
    EXPECT_EQ(f.host.sent[1], (HostCommand{{"funcName", "getConnectionStatus"}}));
    f.table->removeGameConnectionLoader();
    f.stage.frames(1);
    EXPECT_EQ(f.named(GamePlay::kLoaderName), nullptr);
}

TEST(TableScene, TheBackKeyOpensTheTableMenuAndStays) {
    TableFixture f;
    f.stage.key(eng::Key::Back);
    f.stage.frames(15);
    EXPECT_NE(f.named("RIGHT_MENU_LAYER"), nullptr);
    EXPECT_EQ(eng::Director::get().runningScene(), f.table);
}

TEST(TableScene, BackOpensTheMenuOverTheConnectionLoaderAndNoneUnderABlocker) {
    enum class Over { Loader, Blocker, HiddenBlocker };
    struct Case {
        Over over;
        bool menu;
    } cases[] = {{Over::Loader, true}, {Over::Blocker, false}, {Over::HiddenBlocker, true}};
    for (const Case& c : cases) {
        TableFixture f;
        if (c.over == Over::Loader) {
            f.table->showGameConnectionLoader();
        } else {
            auto* blocker = DisableLayer::overVisibleArea(false, nullptr);
            // The hidden blocker is still a child of the table, so the case shows that visibility
            // decides whether the back key is blocked, not mere presence.
            blocker->setVisible(c.over != Over::HiddenBlocker);
            f.table->addChild(blocker, 500);
        }
        f.stage.frames(1);
        f.stage.key(eng::Key::Back);
        f.stage.frames(15);
        eng::Node* menu = f.named("RIGHT_MENU_LAYER");
        EXPECT_EQ(menu != nullptr, c.menu) << static_cast<int>(c.over);
        if (menu && c.over == Over::Loader) {
            // Drawn after the loader, so touched before it: its buttons lead away from a connection that never
            // answers.
            const auto& children = f.table->children();
            // Siblings are drawn in the order of the child list, so comparing the two iterators
            // tells which node lies on top. The inner c is a child and hides the case of the same
            // name.
            const auto at = [&](const eng::Node* node) {
                return std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == node; });
            };
            EXPECT_GT(at(menu), at(f.named(GamePlay::kLoaderName)));
        }
    }
}

TEST(TableScene, ThePotCountsTowardItsTotalWithoutOvershooting) {
    TableFixture f;
    f.table->pot().playAnimationOfTableAmount(1234);
    EXPECT_EQ(f.table->pot().frame()->opacity(), 255);
    int frames = 0;
    // The limit of 100 frames ends the loop if the counter gets stuck. The exact 38 below pins the
    // speed of the count, so a change to its step or to the frame length shows up there.
    while (f.table->pot().shown() != 1234 && frames < 100) {
        f.stage.frames(1);
        ++frames;
        ASSERT_LE(f.table->pot().shown(), 1234);
    }
    EXPECT_EQ(frames, 38);
    EXPECT_TRUE(f.stage.showsIn(f.table->pot().frame(), Common::convertNumberIntoNumberString(1234, true)));

    // A pot of 0 hides the frame at once, while the number behind it still needs frames to run
    // down from 1234.
    f.table->pot().playAnimationOfTableAmount(0);
    EXPECT_EQ(f.table->pot().frame()->opacity(), 0);
    f.stage.frames(60);
    EXPECT_EQ(f.table->pot().shown(), 0);
}

TEST(TableScene, CommunityCardsTakeTheirSlotsAndOnlyNewStreetsRefreshTheHand) {
    Common::setUserDefaultIntegerValue("po_showhint", 1);
    TableFixture f;
    // Four raises move the chip picture away from 0, so the flop's reset of it can be seen.
    for (int raise = 0; raise < 4; ++raise) f.table->pot().countRaise();
    ASSERT_EQ(f.table->pot().betChipPicture(), 4);
    f.table->board().callBackShowTableCards(
        {{"tableCards", "s_14,h_10,d_13"}, {"tableCardPos", "1"}, {"bestType", "0"}});
    EXPECT_EQ(f.table->pot().betChipPicture(), 0);
    f.table->board().callBackShowTableCards({{"tableCards", "c_5"}, {"tableCardPos", "0"}, {"bestType", "3"}});
    EXPECT_EQ(f.table->board().ownHandRank(), 0);  // position 0 lays the card only
    EXPECT_EQ(shownHandName(f.stage), 0);
    f.table->board().callBackShowTableCards({{"tableCardPos", "2"}, {"bestType", "3"}});
    // Of the three codes only c_7 can be read, and the record before brought no cards at all, so
    // the board holds 3 + 1 + 1 = 5.
    f.table->board().callBackShowTableCards({{"tableCards", "x_99,c_7,blank"}, {"tableCardPos", "3"}});
    ASSERT_EQ(f.table->board().communityCards().size(), 5u);

    const auto& cards = f.table->board().communityCards();
    // Slots lie one scaled card width apart, starting at a third of the felt's width. The river is
    // the fifth slot, so c_7 belongs at left + 4 * width even though an unreadable code stands
    // before it.
    float width = cards[0]->contentSize().width * cards[0]->scaleX();
    float left = 0.33f * f.table->felt().picture()->contentSize().width;
    EXPECT_NEAR(cards[0]->position().x, left, 0.5f);
    EXPECT_NEAR(cards[3]->position().x, left, 0.5f);              // position 0 starts at slot 0
    EXPECT_NEAR(cards[4]->position().x, left + 4 * width, 0.5f);  // the river's slot: bad codes take none
    // A card is on the board as soon as it is laid but is shown only when its turn comes, so
    // position and count can be checked before visibility.
    EXPECT_FALSE(cards[1]->isVisible());
    f.stage.wait(1.3f);
    EXPECT_TRUE(cards[2]->isVisible());
    EXPECT_NEAR(cards[2]->scaleX() * cards[2]->contentSize().height, 170, 1);

    // This record has a street, a type and best cards together, so it names the hand, fills the
    // badge and marks cards. The card at index 3 is c_5, which is not in the list, and gets no
    // border.
    f.table->board().callBackShowTableCards(
        {{"tableCards", "d_2"}, {"tableCardPos", "2"}, {"bestType", "3"}, {"bestCards", "S_14,d_13,h_10"}});
    EXPECT_EQ(shownHandName(f.stage), 3) << "the banner names the own hand";
    ASSERT_TRUE(shownRankBadge(f.stage));
    EXPECT_TRUE(f.stage.showsIn(shownRankBadge(f.stage), "3"));
    EXPECT_TRUE(cards[0]->cardBorder()->isVisible());  // "S_14" matches "s_14" in any case
    EXPECT_FALSE(cards[3]->cardBorder()->isVisible());
}

TEST(TableScene, ABatchOrHandTypeNoBoardHoldsReadsAsAMissingKey) {
    Common::setUserDefaultIntegerValue("po_showhint", 1);
    TableFixture f;
    f.table->board().callBackShowTableCards({{"tableCards", "s_14,h_10,d_13"}, {"tableCardPos", "1"}});
    std::string sixty = "c_2";
    for (int i = 1; i < 60; ++i) sixty += ",c_2";
    f.table->board().callBackShowTableCards({{"gameOverCards", sixty}});
    // A batch that does not fit is refused whole. Three readable cards starting at the river would
    // need slots 4 to 6, so none is laid and the count stays at 3, not 4.
    f.table->board().callBackShowTableCards({{"tableCards", "c_3,c_4,c_5"}, {"tableCardPos", "3"}});
    EXPECT_EQ(f.table->board().communityCards().size(), 3u);

    // 99999999999 cut to an int is 1215752191, no hand type at all.
    f.table->board().callBackShowTableCards(
        {{"tableCards", "d_2"}, {"tableCardPos", "2"}, {"bestType", "99999999999"}, {"bestCards", "s_14"}});
    // The card is still laid; only the type that cannot be used is dropped, so a bad bestType does
    // not cost the board its street.
    EXPECT_EQ(f.table->board().communityCards().size(), 4u);
    EXPECT_EQ(f.table->board().ownHandRank(), 0);
    EXPECT_EQ(shownHandName(f.stage), 0);
    f.table->board().callBackShowTableCards({{"tableCards", "d_3"}, {"tableCardPos", "3"}, {"bestType", "10"}});
    EXPECT_EQ(f.table->board().ownHandRank(), 0);
    EXPECT_EQ(shownHandName(f.stage), 0);
    EXPECT_FALSE(shownRankBadge(f.stage));
}

TEST(TableScene, ShowdownCardsFollowTheBoardAndHighCardsMarkNothing) {
    Common::setUserDefaultIntegerValue("po_showhint", 1);
    TableFixture f;
    f.table->board().callBackShowTableCards({{"tableCards", "s_14,h_10,d_13"}, {"tableCardPos", "1"}});
    f.table->board().callBackShowTableCards(
        {{"gameOverCards", "c_2,c_3"}, {"tableCards", "h_2"}, {"tableCardPos", "2"}});
    // When a record has both keys, gameOverCards wins: 3 + 2 = 5 cards, and the fourth is c_2, so
    // h_2 was not laid.
    ASSERT_EQ(f.table->board().communityCards().size(), 5u);
    EXPECT_EQ(f.table->board().communityCards()[3]->cardCode(), "c_2");

    f.table->board().showHighlighCards("s_14", 1, false, "");
    EXPECT_EQ(f.table->board().ownHandRank(), 0);
    EXPECT_EQ(shownHandName(f.stage), 0);
    f.table->board().showHighlighCards("s_14", 1, true, "");
    EXPECT_EQ(shownHandName(f.stage), 1) << "a high card is named at the end only";
    // The ace is on the board and was named in the call, yet type 1 draws no border even at the
    // end of the game.
    EXPECT_FALSE(f.table->board().communityCards()[0]->cardBorder()->isVisible());
    EXPECT_FALSE(shownRankBadge(f.stage));

    f.table->board().showHighlighCards("s_14,d_13", 2, true, "s_14,h_10,d_13,c_2,c_3");
    EXPECT_TRUE(f.table->board().communityCards()[0]->cardBorder()->isVisible());
    EXPECT_FALSE(f.table->board().communityCards()[0]->blackLayer()->isVisible());
    EXPECT_FALSE(shownRankBadge(f.stage));  // the badge keeps its value from play
    // Only the named card loses its mark. The king at index 2 was marked by the same call and has
    // to keep its border.
    f.table->board().removePreWinnerHighCard("s_14");
    EXPECT_FALSE(f.table->board().communityCards()[0]->cardBorder()->isVisible());
    EXPECT_TRUE(f.table->board().communityCards()[2]->cardBorder()->isVisible());
}

TEST(TableScene, TheDealFliesCardsToListedSeatsAndShowsTheOwnAtOnceFromASnapshot) {
    TableFixture f;
    Player* own = f.seat(3, true, "me");
    Player* listed = f.seat(5, false, "ravi");
    f.seat(7, false, "lena");
    std::size_t before = f.table->felt().picture()->childCount();
    // The list says RAVI for the token ravi, so the match ignores case. The own seat is not
    // listed, yet it gets the two cards straight away, and lena, also not listed, gets nothing.
    f.table->board().callBackDistributeCards(
        {{"usersList", "RAVI"}, {"cards", "h_14,c_13"}, {"animationDuration", "0"}});
    EXPECT_EQ(own->holeCards(), "h_14,c_13");
    EXPECT_EQ(f.table->felt().picture()->childCount(), before + 1);  // one card in the air, to Ravi only
    // The seat leaves while its card flies: the card lands on nothing and goes.
    f.table->seats().unseatPlayer(listed);
    // Half a second is longer than the flight, so the landing happens after the player has left
    // and must cope with an empty place.
    f.stage.wait(0.5f);
    // The seat gave its place back to its empty chair.
    EXPECT_EQ(f.table->felt().picture()->childCount(), before);
}

TEST(TableScene, AWatcherSeesCardsFlyToEveryListedSeat) {
    TableFixture f;
    f.seat(1, false, "a");
    // No seat is the user's own here, so nothing is shown directly and both listed seats get one
    // flying card each.
    f.seat(4, false, "b");
    std::size_t before = f.table->felt().picture()->childCount();
    f.table->board().callBackDistributeCards({{"usersList", "a,b"}, {"cards", ""}});
    EXPECT_EQ(f.table->felt().picture()->childCount(), before + 2);
    // The numbers subtracted are halves of the arguments: 100 of the width 200, 90 of 180 and 150
    // of the height 300. For seat position 1 the card ends at x 250 and y -20.
    eng::Vec2 to = TableBoard::dealtCardDestination(1, {100, 100}, {200, 300}, 180);
    EXPECT_FLOAT_EQ(to.x, 100 - 100 + 1.25f * 200);
    EXPECT_FLOAT_EQ(to.y, 100 - 90 - 150 + 0.4f * 300);
}

TEST(TableScene, ABuyInAskedByTheServerWaitsFiveSecondsOneAskedByTheUserOpensAtOnce) {
    TableFixture f;
    f.seat(3, true);
    f.table->buyIn().openTakeIntoGamePopUp(buyInRequest());
    // 4.8 and then 0.4 seconds more put the two checks on either side of the five-second wait.
    f.stage.wait(4.8f);
    EXPECT_EQ(f.named(GamePlay::kBuyInPopupName), nullptr);
    f.stage.wait(0.4f);
    auto* popup = dynamic_cast<TransferChipsPopUpLayer*>(f.named(GamePlay::kBuyInPopupName));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->popupType(), TransferChipsPopUpLayer::kFirstBuyIn);
    EXPECT_TRUE(f.table->buyIn().pending());

    // A second request while it shows only retypes it.
    f.table->buyIn().request();
    // The request() before it marks this opening as the user's own, so it acts within the next
    // frames. As a popup is already there, it changes type instead of getting a second one on top.
    f.table->buyIn().openTakeIntoGamePopUp(buyInRequest());
    f.table->buyIn().end();
    f.stage.frames(3);
    EXPECT_EQ(popup->popupType(), TransferChipsPopUpLayer::kRepeatBuyIn);
    int popups = 0;
    for (const auto& child : f.table->children()) popups += child->name() == GamePlay::kBuyInPopupName;
    EXPECT_EQ(popups, 1);

    // Answered at once, the popup does not come back when the retyping request's wait is over.
    popup->closePopup();
    // Longer than the five seconds, so a wait left over from the earlier request would have opened
    // the popup again by now.
    f.stage.wait(5.5f);
    EXPECT_EQ(f.named(GamePlay::kBuyInPopupName), nullptr);
    f.table->buyIn().request();
    f.table->buyIn().openTakeIntoGamePopUp(buyInRequest());
    f.stage.frames(2);
    auto* repeat = dynamic_cast<TransferChipsPopUpLayer*>(f.named(GamePlay::kBuyInPopupName));
    ASSERT_NE(repeat, nullptr);
    EXPECT_EQ(repeat->popupType(), TransferChipsPopUpLayer::kRepeatBuyIn);
}

TEST(TableScene, AutomaticReBuyBringsTheRoomMaximumWithoutAPopup) {
    TableFixture f;
    f.seat(3, true);
    Common::setUserDefaultStringValue("po_take_into_game_check_box", "true");
    // Two requests close together bring the chips once.
    f.table->buyIn().openTakeIntoGamePopUp(buyInRequest());
    f.stage.wait(1);
    f.table->buyIn().openTakeIntoGamePopUp(buyInRequest());
    // The waits would end at 5 and at 6 seconds, and 6.2 have passed, so a second command would
    // have been sent by now if the first request had not been replaced.
    f.stage.wait(5.2f);
    EXPECT_EQ(f.sentCount("setPlayerTableLimit"), 1);
    EXPECT_EQ(f.named(GamePlay::kBuyInPopupName), nullptr);
    ASSERT_NE(f.host.last("setPlayerTableLimit"), nullptr);
    // The amount is the room's maximum of 50000, not the 20000 chips the request says the user
    // has.
    EXPECT_EQ(*f.host.last("setPlayerTableLimit"),
              (HostCommand{
                  {"funcName", "setPlayerTableLimit"}, {"userTableLimitMoney", "50000"}, {"autoBuyOption", "true"}}));
    EXPECT_FALSE(f.table->buyIn().pending());
    // This key is not the one set above: it lacks the ending _box and is written by the re-buy
    // itself.
    EXPECT_EQ(Common::getUserDefaultStringValue("po_take_into_game_check", ""), "true");
}

TEST(TableScene, NoChipsAtAllShowsNotEnoughChipsAndLeavingTheSeatEndsThePendingBuyIn) {
    TableFixture f;
    Player* own = f.seat(3, true);
    // The default profile has no startup_benefit. With an offer left, a user without chips would
    // be sent to the casino's bonus and this popup would not appear.
    ASSERT_EQ(f.table->buyIn().extraFreeChipsOffersLeft(), 0);
    f.table->buyIn().openTakeIntoGamePopUp(buyInRequest("0", "0"));
    f.stage.wait(5.2f);
    EXPECT_NE(f.table->buyIn().notEnoughChipsPopup(), nullptr);
    EXPECT_TRUE(sceneShows("Not Enough Chips"));
    EXPECT_TRUE(f.table->buyIn().pending());

    // A request that comes while watching is ignored, before and after the wait.
    f.table->seats().setOwnPlayer(nullptr);
    // Giving up the own seat ends the pending buy-in at once, so the popup left over from it
    // cannot hold back later requests.
    EXPECT_FALSE(f.table->buyIn().pending());
    f.table->buyIn().openTakeIntoGamePopUp(buyInRequest());
    f.stage.wait(5.2f);
    EXPECT_EQ(f.named(GamePlay::kBuyInPopupName), nullptr);

    // The same player becomes the own one again, which shows that the ignored request did not
    // leave the buy-in stuck.
    f.table->seats().setOwnPlayer(own);
    f.table->buyIn().openTakeIntoGamePopUp(buyInRequest());
    f.stage.wait(5.2f);
    EXPECT_NE(f.named(GamePlay::kBuyInPopupName), nullptr);
}

/// A web API whose every transfer fails before a reply arrives.
class LostReplies final : public eng::HttpTransport {
public:
    // Atomic, so the count holds even when perform runs on another thread than the test.
    std::atomic<int> bonusAsked = 0;
    eng::HttpResponse perform(const eng::HttpRequest& request) override {
        // The body is optional, so it is checked before it is searched. Other requests fail as
        // well but are not counted.
        if (request.body && request.body->find("purpose=getStartupBenefit") != std::string::npos) ++bonusAsked;
        return reply(eng::HttpResponse::kNoStatus, "");
    }
};

TEST(TableScene, ALostCasinoBonusReplyLetsTheNextBuyInOpen) {
    TableFixture f(9, R"({"user_token":"tok","name":"Asha","startup_benefit":"2"})");
    f.seat(3, true);
    auto transport = std::make_shared<LostReplies>();
    eng::Http::get().setTransport(transport);
    // With synchronous transfers the failure is delivered during the wait below, with no worker
    // thread to wait for.
    eng::Http::get().setSynchronous(true);
    Common::setUserDefaultStringValue("po_php_api_base_url", "http://game.test/api");
    ASSERT_EQ(f.table->buyIn().extraFreeChipsOffersLeft(), 2);

    f.table->buyIn().openTakeIntoGamePopUp(buyInRequest("0", "0"));
    f.stage.wait(5.2f);
    EXPECT_EQ(transport->bonusAsked, 1) << "the casino's chips were asked for";
    // The failed reply has to end the pending step. If it stayed set, the second request would
    // never open its popup.
    EXPECT_FALSE(f.table->buyIn().pending());

    f.table->buyIn().openTakeIntoGamePopUp(buyInRequest());
    f.stage.wait(5.2f);
    EXPECT_NE(f.named(GamePlay::kBuyInPopupName), nullptr);
    // The Http object is shared by all tests, so it is shut down first and then gets its usual
    // mode back and lets go of this transport.
    eng::Http::get().shutdown();
    eng::Http::get().setSynchronous(false);
    eng::Http::get().setTransport(nullptr);
}

TEST(TableScene, DecliningTheCasinosBonusByBackLetsTheNextBuyInOpen) {
    TableFixture f;
    f.seat(3, true);
    f.table->buyIn().beginPrompt();  // the bonus answers a buy-in request
    f.table->buyIn().onCompleteGetNewUserFreeChipsCompleted(
        *eng::Json::parse(R"({"benefit_amount":"50000","remaining_counts":"4"})"));
    f.stage.frames(2);
    ASSERT_NE(f.table->buyIn().extraFreeChipsOffer(), nullptr);
    EXPECT_TRUE(sceneShows("5/5 BONUS FROM THE CASINO"));

    // The back key closes the offer rather than opening the table menu, and it must also end the
    // step begun above, or the request further down would be held back.
    f.stage.key(eng::Key::Back);
    f.stage.frames(2);
    EXPECT_EQ(f.table->buyIn().extraFreeChipsOffer(), nullptr);
    EXPECT_FALSE(f.table->buyIn().pending());
    EXPECT_EQ(f.sentCount("setPlayerTableLimit"), 0) << "declined, the bonus buys nothing in";
    f.table->buyIn().openTakeIntoGamePopUp(buyInRequest());
    f.stage.wait(5.2f);
    EXPECT_NE(f.named(GamePlay::kBuyInPopupName), nullptr);
}

TEST(TableScene, OnlyTheFirstOpenOverlaySlidesAwayAtTheOwnTurnAndComesBackCentred) {
    TableFixture f;
    f.seat(3, true);
    auto addOverlay = [&](const char* name) {
        auto* layer = eng::ColorLayer::create({0, 0, 0, 255}, {600, 400});
        layer->setPlacedByCorner(true);
        // The middle of the 2400 by 1080 view for a 600 by 400 layer placed by its corner: (2400 -
        // 600) / 2 = 900 and (1080 - 400) / 2 = 340.
        layer->setPosition(900, 340);
        layer->addTouchListener({.began = [](const eng::Touch&) { return true; }});
        f.table->addChild(layer, 0, name);
        return layer;
    };
    auto* friends = addOverlay("USER_FRIENDS_LAYER");
    auto* chipsShop = addOverlay(ChipsShopLayer::kLayerName);
    auto* store = addOverlay("STORE_LAYER");
    f.table->moveOutCurrentPopUpLayer();
    f.stage.wait(0.5f);
    // The store was added last and the friends layer first, so the choice does not follow the
    // order of adding. The friends layer, though open, does not move.
    EXPECT_EQ(f.table->slidOutOverlay(), "STORE_LAYER");
    // The view is 1080 high, so the layer's lower edge is above the top of the screen. Its
    // listeners are paused with it and must be resumed on the way back.
    EXPECT_GT(store->position().y, 1080);
    EXPECT_TRUE(store->listenersPaused());
    EXPECT_EQ(friends->position(), (eng::Vec2{900, 340}));

    f.table->moveInCurrentPopUpLayer();
    f.stage.wait(0.5f);
    EXPECT_FALSE(store->listenersPaused());
    EXPECT_NEAR(store->position().x, 900, 0.5f);
    EXPECT_NEAR(store->position().y, 340, 0.5f);

    // The chips shop is no overlay that slides: alone, it stays in place and takes touches through the turn.
    store->removeFromParent();
    friends->removeFromParent();
    f.table->moveOutCurrentPopUpLayer();
    f.stage.wait(0.5f);
    EXPECT_EQ(f.table->slidOutOverlay(), "");
    EXPECT_EQ(chipsShop->position(), (eng::Vec2{900, 340}));
    EXPECT_FALSE(chipsShop->listenersPaused());
}

TEST(TableScene, TheHandRankingsPanelLeavesAtTheTurnAndAFreshOneReturns) {
    TableFixture f;
    f.seat(3, true);
    f.table->showLeftCardLayer();
    f.stage.wait(0.3f);
    eng::Node* first = f.named(GamePlay::kHandRankingsName);
    ASSERT_NE(first, nullptr);
    // A Handle does not keep the panel alive, so it turns false when the panel is really gone. A
    // Ref would hold the panel and make the check impossible.
    eng::Handle<eng::Node> leaving(first);
    f.table->moveOutCurrentPopUpLayer();
    f.stage.wait(0.5f);
    EXPECT_FALSE(leaving);
    f.table->moveInCurrentPopUpLayer();
    f.stage.wait(0.3f);
    // The panel is looked up again because the first pointer is no longer valid after the panel
    // left.
    eng::Node* again = f.named(GamePlay::kHandRankingsName);
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(again->position().x, -5, 0.5f);  // a 2400 by 1080 view is wider than 1.8
}

TEST(TableScene, StandingUpMidTurnBringsTheSlidOverlayBack) {
    TableFixture f;
    f.seat(3, true);
    auto* store = eng::ColorLayer::create({0, 0, 0, 255}, {600, 400});
    store->setPlacedByCorner(true);
    f.table->addChild(store, 0, "STORE_LAYER");
    f.table->moveOutCurrentPopUpLayer();
    f.stage.wait(0.5f);
    // moveInCurrentPopUpLayer is not called here. Giving up the seat is what brings the overlay
    // back, since no later end of the turn would do it for a watcher.
    f.table->seats().setOwnPlayer(nullptr);
    f.stage.wait(0.5f);
    EXPECT_FALSE(store->listenersPaused());
    EXPECT_LT(store->position().y, 1080);
}

TEST(TableScene, TableChatReachesTheLogUnlessTheSenderIsBlocked) {
    TableFixture f;
    f.seat(3, true);
    Player* blocked = f.seat(5);
    blocked->updateTableChatStatus(true);
    f.seat(6);
    ASSERT_TRUE(f.table->chat().panel());
    auto message = [](const char* chair) {
        return HostEventRecord{
            {"chatUserName", "Ravi"}, {"chatTime", "10:02"}, {"chatMsg", "hi"}, {"chatUserChairId", chair}};
    };
    // The count is taken as a starting value because the log may already hold lines, and the later
    // checks are relative to it.
    std::size_t lines = f.table->chat().panel()->lines().size();
    f.table->chat().callBackShowChatMessage(message("5"));
    EXPECT_EQ(f.table->chat().panel()->lines().size(), lines);
    f.table->chat().callBackShowChatMessage(message("6"));
    f.table->chat().callBackShowChatMessage(message("2"));  // a watcher: no seat, still logged
    f.table->chat().callBackShowChatMessage({{"chatMsg", "no chair"}});
    EXPECT_EQ(f.table->chat().panel()->lines().size(), lines + 3);
    // The old count is the index of the first new line, which is the message from chair 6. It also
    // shows the format: name, time in brackets, text.
    EXPECT_EQ(f.table->chat().panel()->lines()[lines]->text(), "Ravi: [10:02] hi");
}

TEST(TableScene, AWatcherIsRefusedChatEmojiAndGifts) {
    struct Case {
        std::function<void(GamePlay&)> act;
        const char* message;
    } cases[] = {
        {[](GamePlay& t) { t.chat().showChatLayer(); }, "You have to sit at this table to send chat message."},
        {[](GamePlay& t) { t.chat().showAudioLayer(); }, "You have to sit at this table to send chat message."},
        {[](GamePlay& t) { t.menuItemClick(t.emojiPickerButton()); },
         "You have to sit at this table to send chat message."},
        {[](GamePlay& t) { t.showGiftLayer(4, "1"); }, "You have to sit at this table to send gifts."},
    };
    for (const Case& c : cases) {
        TableFixture f;
        c.act(*f.table);
        f.stage.frames(1);
        EXPECT_TRUE(sceneShows("Not a player"));
        EXPECT_TRUE(sceneShows(c.message));
        // The panel may not have been made at all, so it is checked for null before its visibility
        // is read.
        EXPECT_FALSE(f.table->chat().panel() && f.table->chat().panel()->isVisible());
        EXPECT_EQ(f.named("VOICE_LAYER"), nullptr);
        EXPECT_EQ(f.named("GIFT_LAYER"), nullptr);
    }
}

TEST(TableScene, TheVoiceButtonTogglesVoiceChatForASeatedUser) {
    TableFixture f;
    f.seat(3, true);
    f.table->chat().showAudioLayer();
    f.stage.frames(1);
    EXPECT_NE(f.named("VOICE_LAYER"), nullptr);
    // The same call closes the layer it opened, as it checks whether one is already there.
    f.table->chat().showAudioLayer();
    f.stage.frames(1);
    EXPECT_EQ(f.named("VOICE_LAYER"), nullptr);
}

TEST(TableScene, TheNewsBadgeCountsRequestsAndChats) {
    struct Case {
        int requests, chats;
        const char* shown;  // null: hidden
    } cases[] = {{0, 0, nullptr}, {0, 1, "1"}, {60, 40, "99+"}, {99, 0, "99"}, {-1, 0, nullptr}};
    // One table goes through all the cases, so the badge also has to disappear again after it was
    // shown. The two counts are added: 60 + 40 = 100 is over the limit and reads 99+, 99 still
    // reads as it is, and -1 hides the badge.
    TableFixture f;
    for (const Case& c : cases) {
        Common::totalNotifications = c.requests;
        Common::totalUnreadChatCounter = c.chats;
        f.table->updateUnreadChatCounter();
        eng::Node* badge = f.stage.find("chat/number_bg2.png");
        EXPECT_EQ(badge != nullptr, c.shown != nullptr) << c.requests << "+" << c.chats;
        if (c.shown) {
            EXPECT_TRUE(f.stage.showsIn(badge, c.shown)) << c.requests << "+" << c.chats;
        }
    }
}

TEST(TableScene, ASideShowBannerReplacesTheLastAndAnAnswerFadesAway) {
    TableFixture f;
    f.table->showSideShowMessage("Ravi has requested a sideshow", 1);
    ASSERT_TRUE(f.stage.shows("Ravi has requested a sideshow"));
    // The second banner must take the first one's place within a frame, not wait for it. Type 2,
    // an answer, then goes by itself within 2.2 seconds.
    f.table->showSideShowMessage("Ravi accepted Sideshow", 2);
    f.stage.frames(1);
    EXPECT_FALSE(f.stage.shows("Ravi has requested a sideshow"));
    ASSERT_TRUE(f.stage.shows("Ravi accepted Sideshow"));
    f.stage.wait(2.2f);
    EXPECT_FALSE(f.stage.shows("Ravi accepted Sideshow"));
}

TEST(TableScene, LeavingWhileWatchingTellsTheServerAndStandingUpDoesNothing) {
    TableFixture f;
    f.host.sent.clear();
    // There is no own player, so no command may be sent. The list was cleared before, so it has to
    // be empty here.
    f.table->seats().standOwnPlayerUp();
    EXPECT_TRUE(f.host.sent.empty());
    f.table->removeRaiseSliderLayer();  // none open: nothing
    f.table->openHomeScene();
    ASSERT_FALSE(f.host.sent.empty());
    // leaveRoom must be the first command, sent before the home scene takes over. The table
    // pointer is not used after this, as the scene is replaced within the next frames.
    EXPECT_EQ(f.host.sent[0], (HostCommand{{"funcName", "leaveRoom"}}));
    f.stage.frames(2);
    EXPECT_EQ(runningSceneName(), HomeScene::kSceneName);
}
