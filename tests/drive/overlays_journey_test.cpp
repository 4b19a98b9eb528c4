// What a seated player does at the table besides betting, by taps: chat, gifts, emoji, the hand history and
// the way back to the lobby.

#include <functional>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "core/table/GamePlay.h"
#include "core/table/overlays/GamePlayChatLayer.h"
#include "core/table/overlays/GiftLayer.h"
#include "core/table/overlays/HandHistoryLayer.h"
#include "core/table/overlays/MoreIconsLayer.h"
#include "core/table/overlays/TransferChipsPopUpLayer.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "server/Backend.h"
#include "tools/drive/Driver.h"

namespace {

using drive::Driver;
using drive::Target;

bool shows(const Driver& app, const char* text) {
    return app.find(Target::text(text)) != nullptr;
}

/// Play Now, PLAY in the buy-in popup, OK to the note; then waits until the seat holds the chips.
Player* seatedWithChips(Driver& app) {
    app.tap(Target::text("poker_playNow.png"));
    app.expectScene(GamePlay::kSceneName, 10);
    app.expect(Target::text("PLAY"), 30);
    app.tap(Target::text("PLAY"));
    app.expect(Target::text("Your chips balance will be updated in next round."), 2);
    app.tap(Target::text("OK"));
    EXPECT_TRUE(app.waitUntil(20, [] {
        return GamePlay::runningTable() && GamePlay::runningTable()->ownPlayer() &&
               GamePlay::runningTable()->ownPlayer()->tableChips() > 0;
    }));
    return GamePlay::runningTable() ? GamePlay::runningTable()->ownPlayer() : nullptr;
}

}  // namespace

TEST(OverlaysJourney, TypedAndReadyMadeChatReachTheSeatAndTheLog) {
    Driver app({.home = true});
    Player* own = seatedWithChips(app);
    ASSERT_TRUE(own);
    app.tap(Target::text("gameplayIcon/chatIcon.png"));
    app.wait(0.3);
    GamePlayChatLayer* chat = GamePlay::runningTable()->chatPanel();
    ASSERT_TRUE(chat && chat->isVisible());
    const eng::Vec2 box = chat->textBox()->worldBox().center();
    app.tap(Target::at(box.x, box.y));
    app.type("hello table");
    app.key(eng::Key::Enter);
    ASSERT_TRUE(app.waitUntil(3, [&] { return chat->lines().size() == 1; }));
    EXPECT_NE(std::string(chat->lines()[0]->text()).find("hello table"), std::string::npos);
    EXPECT_FALSE(chat->isVisible());
    EXPECT_TRUE(shows(app, "hello table"));  // the bubble at the own seat

    app.tap(Target::text("gameplayIcon/chatIcon.png"));
    app.wait(0.3);
    app.tap(Target::text("Nice hand!"));
    ASSERT_TRUE(app.waitUntil(3, [&] { return chat->lines().size() == 2; }));
    EXPECT_NE(std::string(chat->lines()[1]->text()).find("Nice hand!"), std::string::npos);
}

TEST(OverlaysJourney, AGiftForAllCostsItsPriceForEverySeatAndTheHistoryThenTheLobby) {
    Driver app({.home = true});
    Player* own = seatedWithChips(app);
    ASSERT_TRUE(own);
    srv::Backend& server = app.server();
    const srv::UserId user = *server.users().userForToken(ApiFunctions::getUserDetails("user_token", 4));
    const std::int64_t before = server.ledger().balance(user);
    GamePlay::runningTable()->showGiftLayer(own->serverChair(), "0");
    app.wait(0.3);
    ASSERT_TRUE(GamePlay::runningTable()->childByName(GiftLayer::kNodeName));
    const auto seats = static_cast<std::int64_t>(GamePlay::runningTable()->seatedPlayers().size());
    app.tap(Target::text("$30"));
    app.wait(0.3);
    const std::string forAll = "For all:$" + std::to_string(30 * seats);
    app.tap(Target::text(forAll));
    EXPECT_FALSE(GamePlay::runningTable()->childByName(GiftLayer::kNodeName));
    // Every seat shows the coffee once the server has charged the wallet.
    ASSERT_TRUE(app.waitUntil(
        3, [] { return GamePlay::runningTable()->seatedPlayers().front()->giftPicture() == "Drinks/1.png"; }));
    for (const auto& seat : GamePlay::runningTable()->seatedPlayers()) EXPECT_EQ(seat->giftPicture(), "Drinks/1.png");
    // The server charges for the seats it holds, which may include a player whose seat is still on its way.
    const auto* held = server.tables().table(Common::roomName);
    ASSERT_TRUE(held);
    const auto serverSeats = static_cast<std::int64_t>(held->seats().players().size());
    EXPECT_GE(serverSeats, seats);
    EXPECT_EQ(server.ledger().balance(user), before - 30 * serverSeats);

    app.tap(Target::text("gameplayIcon/menuIcon.png"));
    app.wait(0.7);
    app.tap(Target::text("creator/GameMenu/history.png"));
    ASSERT_TRUE(GamePlay::runningTable()->childByName(HandHistoryLayer::kNodeName));
    app.key(eng::Key::Back);
    app.wait(0.7);
    EXPECT_FALSE(GamePlay::runningTable()->childByName(HandHistoryLayer::kNodeName));
    if (!shows(app, "creator/GameMenu/lobby.png")) app.tap(Target::text("gameplayIcon/menuIcon.png"));
    app.wait(0.7);
    app.tap(Target::text("creator/GameMenu/lobby.png"));
    app.expectScene(GameTableSelectionScene::kSceneName, 5);
    app.wait(5);
    app.expectScene(GameTableSelectionScene::kSceneName, 1);
}

TEST(OverlaysJourney, TheQuickMenuColumnCountsWhatWaitsOnItsMessagesIcon) {
    struct Place {
        const char* where;
        std::function<void(Driver&)> openColumn;
    };
    const Place places[] = {
        {"home", [](Driver& app) { app.tap(Target::text("newsDots.png")); }},
        {"lobby",
         [](Driver& app) {
             app.tap(Target::text("poker_lobby.png"));
             app.expectScene(GameTableSelectionScene::kSceneName, 10);
             app.wait(1);
             app.tap(Target::text("LobbyScreen/new/left upper butten 2.png"));
         }},
        {"table",
         [](Driver& app) {
             ASSERT_TRUE(seatedWithChips(app));
             app.tap(Target::text("gameplayIcon/newsIcon.png"));
         }},
    };
    for (const Place& place : places) {
        Driver app({.home = true});
        // A newcomer finds a friend request waiting.
        ASSERT_TRUE(app.waitUntil(10, [] { return MoreIconsLayer::badgeCount() > 0; })) << place.where;
        place.openColumn(app);
        app.expect(Target::text("more-icon3.png"), 2);
        app.wait(1);  // the icons settle, and the layout watch looks at the open column over the screen
        eng::Node* badge = app.find(Target::text("chat/number_bg2.png"));
        ASSERT_TRUE(badge) << place.where;
        ASSERT_FALSE(badge->children().empty()) << place.where;
        auto* count = dynamic_cast<eng::Label*>(badge->children().front().get());
        ASSERT_TRUE(count) << place.where;
        EXPECT_EQ(std::string(count->text()), MoreIconsLayer::badgeText(MoreIconsLayer::badgeCount())) << place.where;
    }
}
