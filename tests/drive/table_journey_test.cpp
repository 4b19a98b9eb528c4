// The Hold'em table as a player reaches it by taps, against the local server in the process.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/table/GamePlay.h"
#include "core/table/overlays/GiftLayer.h"
#include "core/table/overlays/RightMenuLayer.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "tools/drive/Driver.h"
#include "tools/screen/ScreenReader.h"

namespace {

using drive::Driver;
using drive::Target;

bool shows(const Driver& app, const char* text) {
    return app.find(Target::text(text)) != nullptr;
}

/// The action bar shows its turn face: Fold, Call or Check, Raise.
bool ownTurnShows(const Driver& app) {
    return shows(app, "gameplayIcon/raise.png");
}

/// Play Now, then PLAY in the buy-in popup, and OK to the note that the chips come with the next hand.
void buyInByPlayNow(Driver& app) {
    app.tap(Target::picture("poker_playNow.png"));
    app.expectScene(GamePlay::kSceneName, 10);
    app.expect(Target::text("PLAY"), 30);
    app.tap(Target::text("PLAY"));
    app.wait(0.5);
    if (shows(app, "OK")) app.tap(Target::text("OK"));
}

/// Calls, or checks where nothing is to call.
void callOrCheck(Driver& app) {
    app.tap(Target::picture(shows(app, "gameplayIcon/call.png") ? "gameplayIcon/call.png" : "gameplayIcon/check.png"));
}

}  // namespace

TEST(TableJourney, PlayNowBuysInSeatsTheUserAtTheBottomAndDealsAHand) {
    Driver app({.home = true});
    buyInByPlayNow(app);
    ASSERT_TRUE(
        app.waitUntil(20, [] { return GamePlay::runningTable() && GamePlay::runningTable()->seats().ownPlayer(); }));

    GamePlay* t = GamePlay::runningTable();
    Player* own = t->seats().ownPlayer();
    EXPECT_TRUE(t->seats().isOwnPlayerSeated());
    EXPECT_EQ(t->seats().seatPositionOf(own->serverChair()), 1);
    ASSERT_TRUE(app.waitUntil(6, [&] { return std::abs(own->position().x - t->seats().seatPlace(1).x) < 1; }));
    EXPECT_NEAR(own->position().y, t->seats().seatPlace(1).y, 1);
    EXPECT_EQ(t->childByName(GamePlay::kLoaderName), nullptr);

    ASSERT_TRUE(app.waitUntil(40, [&] { return bool(own->firstCard()); }));
    EXPECT_EQ(Common::splitString(own->holeCards(), ',').size(), 2u);

    // Call or check every own turn until the flop lies on the board; the pot then shows what it holds.
    int actions = 0;
    bool flop = app.waitUntil(120, [&] {
        if (ownTurnShows(app)) {
            app.wait(0.6);
            callOrCheck(app);
            ++actions;
            app.wait(0.3);
        }
        return t->board().communityCards().size() >= 3;
    });
    ASSERT_TRUE(flop);
    EXPECT_GE(actions, 1);
    EXPECT_EQ(t->pot().frame()->opacity(), 255);
    app.wait(3);
    EXPECT_EQ(t->pot().counter()->text(), Common::convertNumberIntoNumberString(t->pot().amount(), true));
    for (const auto& card : t->board().communityCards()) EXPECT_TRUE(CustomCardSprite::isCardCode(card->cardCode()));
}

TEST(TableJourney, TheHandRankingsPanelMakesWayForTheOwnTurnAndComesBack) {
    Driver app({.home = true});
    buyInByPlayNow(app);
    ASSERT_TRUE(
        app.waitUntil(20, [] { return GamePlay::runningTable() && GamePlay::runningTable()->seats().ownPlayer(); }));
    GamePlay* t = GamePlay::runningTable();
    // Right after an own action, open the panel; at the next own turn it leaves, and after the action it returns.
    auto ownTurn = [&] { return ownTurnShows(app); };
    ASSERT_TRUE(app.waitUntil(90, ownTurn));
    app.wait(0.6);
    callOrCheck(app);
    ASSERT_TRUE(app.waitUntil(1, [&] { return !ownTurnShows(app); }));
    app.tap(Target::picture("gameplayIcon/hands.png"));
    app.wait(0.3);
    ASSERT_NE(t->childByName(GamePlay::kHandRankingsName), nullptr);
    ASSERT_TRUE(app.waitUntil(90, ownTurn));
    app.wait(0.6);
    EXPECT_EQ(t->childByName(GamePlay::kHandRankingsName), nullptr);
    EXPECT_EQ(t->slidOutOverlay(), GamePlay::kHandRankingsName);
    callOrCheck(app);
    app.wait(0.5);
    EXPECT_NE(t->childByName(GamePlay::kHandRankingsName), nullptr);
}

TEST(TableJourney, AWonPileLandsWithItsChipUnderTheWinnersSeatNotOverHerCardsOrHandName) {
    Driver app;
    app.open("table-showdown");
    // The pile leaves the pot with the winner's presentation and stays a second where it lands.
    app.wait(1.9);
    eng::Node* handName = app.find(Target::text("Three of a Kind"));
    eng::Node* pileAmount = app.find(Target::text("12.4K"));
    ASSERT_TRUE(handName && pileAmount);
    eng::Node* seat = handName->parent();
    eng::Node* chip = nullptr;
    for (const auto& child : pileAmount->parent()->children())
        if (screen::names(*child, "chips-blue.png")) chip = child.get();
    ASSERT_TRUE(chip);
    // The pile's large chip reaches over the seat's edge, so what it would hide there is drawn after it.
    ASSERT_TRUE(chip->worldBox().intersects(seat->worldBox()));
    std::vector<eng::Node*> order;
    screen::forEachShown([&](eng::Node& node) { order.push_back(&node); });
    const auto at = [&](const eng::Node* node) { return std::find(order.begin(), order.end(), node) - order.begin(); };
    EXPECT_LT(at(chip), at(seat));
    EXPECT_LT(at(chip), at(handName));
    int cards = 0;
    for (const auto& child : seat->children()) {
        if (!screen::names(*child, "Cards/Card_3/d_10.png")) continue;
        ++cards;
        EXPECT_LT(at(chip), at(child.get()));
    }
    EXPECT_EQ(cards, 1);
}

TEST(TableJourney, TheMenuDrawerEndsAtTheWindowsRightEdgeAtEveryShape) {
    for (eng::Size size : {eng::Size{1920, 1080}, eng::Size{2400, 1080}, eng::Size{2520, 1080}}) {
        Driver app({.size = size, .home = true});
        buyInByPlayNow(app);
        ASSERT_TRUE(app.waitUntil(
            20, [] { return GamePlay::runningTable() && GamePlay::runningTable()->seats().ownPlayer(); }));
        app.wait(1);
        if (shows(app, "OK")) app.tap(Target::text("OK"));
        app.tap(Target::picture("gameplayIcon/menuIcon.png"));
        app.wait(1);
        eng::Node* drawer = app.find(Target::text("GameMenu"));
        ASSERT_TRUE(drawer) << size.width << "x" << size.height;
        const eng::Director& director = eng::Director::get();
        const float left = director.visibleOrigin().x, right = left + director.visibleSize().width;
        const eng::Rect box = drawer->worldBox();
        EXPECT_NEAR(box.origin.x + box.size.width, right, 1) << size.width << "x" << size.height;
        EXPECT_GE(box.origin.x, left) << size.width << "x" << size.height;
        // What it draws reaches that edge and the window's top and foot too: no strip of the table's buttons
        // shows beyond its panel.
        const eng::Rect drawn = drawer->worldTransform().applyToRect(drawer->opaqueArea());
        EXPECT_GE(drawn.maxX(), right - 2) << size.width << "x" << size.height;
        EXPECT_GE(drawn.maxY(), director.visibleOrigin().y + director.visibleSize().height - 2);
        EXPECT_LE(drawn.minY(), director.visibleOrigin().y + 2);
        for (const char* item : {"btnExitLobby", "btnStandUp", "btnHandHistory", "btnSettings"}) {
            eng::Node* button = app.find(Target::text(item));
            ASSERT_TRUE(button) << item;
            EXPECT_LE(button->worldBox().origin.x + button->worldBox().size.width, right + 1) << item;
        }
        // The table's own buttons beside the drawer take no touch: a tap on a seat's gift button closes the
        // drawer and opens no gift store over it.
        app.tap(Target::picture("gift-icon.png"));
        app.wait(1);
        EXPECT_FALSE(app.find(Target::text("GameMenu"))) << size.width << "x" << size.height;
        EXPECT_FALSE(GamePlay::runningTable()->childByName(GiftLayer::kNodeName)) << size.width << "x" << size.height;
    }
}

TEST(TableJourney, TheRaisePanelStandsClearOfTheMenuButtonTheTurnButtonsAndTheCallAmountAtEveryShape) {
    for (eng::Size size : {eng::Size{1920, 1080}, eng::Size{2400, 1080}, eng::Size{2520, 1080}}) {
        const std::string shape = fmt::format("{}x{}", size.width, size.height);
        Driver app({.size = size, .home = true});
        buyInByPlayNow(app);
        ASSERT_TRUE(app.waitUntil(120, [&] {
            if (shows(app, "OK")) app.tap(Target::text("OK"));
            return ownTurnShows(app);
        })) << shape;
        app.wait(0.6);
        app.tap(Target::picture("gameplayIcon/raise.png"));
        app.wait(1);
        eng::Node* panel = app.find(Target::picture("chipsSlider/raisePanel.png"));
        ASSERT_TRUE(panel) << shape;
        const eng::Rect box = panel->worldBox();
        const eng::Director& director = eng::Director::get();
        EXPECT_NEAR(box.maxX(), director.visibleOrigin().x + director.visibleSize().width, 1) << shape;
        // What the panel would half hide: a sliver of the menu button above it, of the turn buttons under its
        // foot, or of the amount to call beside it.
        std::vector<std::pair<std::string, const eng::Node*>> clear;
        for (const char* picture : {"gameplayIcon/menuIcon.png", "gameplayIcon/fold.png", "gameplayIcon/check.png",
                                    "gameplayIcon/call.png", "gameplayIcon/raise.png"}) {
            eng::Node* node = app.find(Target::text(picture));
            ASSERT_TRUE(node) << picture << " " << shape;
            clear.emplace_back(picture, node);
            for (const auto& child : node->children())
                if (screen::names(*child, "black-trans-textbg.png")) clear.emplace_back("the call amount", child.get());
        }
        for (const auto& [name, node] : clear) {
            const eng::Rect other = node->worldBox();
            const bool apart = other.maxX() <= box.minX() + 1 || other.minX() >= box.maxX() - 1 ||
                               other.maxY() <= box.minY() + 1 || other.minY() >= box.maxY() - 1;
            EXPECT_TRUE(apart) << shape << ": the panel " << box.origin.x << "," << box.origin.y << " "
                               << box.size.width << "x" << box.size.height << " meets " << name << " at "
                               << other.origin.x << "," << other.origin.y;
        }
    }
}

TEST(TableJourney, BackUnderTheConnectingLoaderOpensTheMenuOverItAsAWayOut) {
    Driver app({.home = true});
    buyInByPlayNow(app);
    ASSERT_TRUE(
        app.waitUntil(20, [] { return GamePlay::runningTable() && GamePlay::runningTable()->seats().ownPlayer(); }));
    app.wait(1);
    if (shows(app, "OK")) app.tap(Target::text("OK"));
    app.background();
    app.wait(2);
    app.foreground();
    ASSERT_TRUE(app.waitUntil(5, [&] { return shows(app, "Connecting..."); }));
    app.key(eng::Key::Back);
    app.wait(0.5);
    // Its buttons take the touch, not the loader under it.
    app.tap(Target::picture("creator/GameMenu/lobby.png"));
    app.expectScene(GameTableSelectionScene::kSceneName, 5);
}

// A profile opened from a seat stays in view when a changed turn record calls another seat the own one, and the
// layout watch finds nothing over the table meanwhile.
TEST(TableJourney, AProfileOpenedFromASeatStaysInViewWhenATurnRecordCallsAnotherSeatTheOwn) {
    Driver app({.home = true});
    buyInByPlayNow(app);
    ASSERT_TRUE(
        app.waitUntil(20, [] { return GamePlay::runningTable() && GamePlay::runningTable()->seats().ownPlayer(); }));
    GamePlay* t = GamePlay::runningTable();
    const Player* other = nullptr;
    ASSERT_TRUE(app.waitUntil(20, [&] {
        for (const auto& seat : t->seats().seatedPlayers())
            if (seat.get() != t->seats().ownPlayer()) other = seat.get();
        return other != nullptr;
    }));
    const eng::Rect avatar = other->avatarButton()->worldBox();
    app.tap(Target::at(avatar.midX(), avatar.midY()));
    ASSERT_TRUE(app.waitUntil(5, [&] { return t->childByName("USER_DETAILS_LAYER") != nullptr; }));
    app.event(fmt::format(R"({{"cmd":"turn-change","prevTurnType":"CALL","prevTurnChairId":"0",)"
                          R"("turn_chairId":"{}","isRemoteUser":"false"}})",
                          other->serverChair()));
    app.wait(1);
    eng::Node* profile = t->childByName("USER_DETAILS_LAYER");
    ASSERT_TRUE(profile);
    EXPECT_LT(profile->worldBox().minY(), eng::Director::get().visibleSize().height);
    EXPECT_TRUE(t->slidOutOverlay().empty());
    EXPECT_TRUE(app.check().empty());
}

// The one player left in a hand had put in nothing, so the result pays nobody: the table is still cleared for the
// next hand, when a winner's payout would have cleared it.
TEST(TableJourney, AResultThatPaysNobodyStillClearsTheTable) {
    Driver app;
    app.open("table-seated");
    GamePlay* t = GamePlay::runningTable();
    ASSERT_TRUE(t && t->seats().ownPlayer());
    ASSERT_FALSE(t->board().communityCards().empty());
    ASSERT_GT(t->pot().amount(), 0);
    ASSERT_TRUE(t->seats().ownPlayer()->firstCard());
    app.event(fmt::format(R"({{"list":[{{"cmd":"game-over","winnerChairID":"{}","winningAmount":"0",)"
                          R"("userIsFolded":"false","userIsPlaying":"true","showCards":"false","winnerHandCards":"",)"
                          R"("winnerBestCards":"","winnerBestFiveCards":"","winningHandText":"","winnerHandType":"",)"
                          R"("winnerUserName":"Asha","winningGameId":"t-1","gameOverCards":""}}]}})",
                          t->seats().ownPlayer()->serverChair()));
    ASSERT_TRUE(
        app.waitUntil(8, [&] { return t->board().communityCards().empty() && !t->seats().ownPlayer()->firstCard(); }));
    EXPECT_EQ(t->pot().amount(), 0);
    // The next hand is dealt as any other.
    app.event(R"({"cmd":"your-cards","usersList":"sample-player-1,sample-player-3","cards":"h_2,c_9"})");
    ASSERT_TRUE(app.waitUntil(5, [&] { return t->seats().ownPlayer()->firstCard() != nullptr; }));
    EXPECT_EQ(t->seats().ownPlayer()->holeCards(), "h_2,c_9");
    EXPECT_TRUE(app.findings().empty());
}
