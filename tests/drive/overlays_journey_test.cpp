// What a seated player does at the table besides betting, by taps: chat, gifts, emoji, the hand history and
// the way back to the lobby.

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "core/chat/ChatLayer.h"
#include "core/chat/PersonalChatLayer.h"
#include "core/common/Common.h"
#include "core/common/MessageBadge.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/UserProfileLayer.h"
#include "core/table/GamePlay.h"
#include "core/table/overlays/GamePlayChatLayer.h"
#include "core/table/overlays/GiftItemDetailsLayer.h"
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
    app.tap(Target::picture("poker_playNow.png"));
    app.expectScene(GamePlay::kSceneName, 10);
    app.expect(Target::text("PLAY"), 30);
    app.tap(Target::text("PLAY"));
    app.expect(Target::text("Your chips balance will be updated in next round."), 2);
    app.tap(Target::text("OK"));
    EXPECT_TRUE(app.waitUntil(20, [] {
        return GamePlay::runningTable() && GamePlay::runningTable()->seats().ownPlayer() &&
               GamePlay::runningTable()->seats().ownPlayer()->tableChips() > 0;
    }));
    return GamePlay::runningTable() ? GamePlay::runningTable()->seats().ownPlayer() : nullptr;
}

/// Whether the colour of a layer that covers the window stands anywhere over what the window shows.
bool tableObscuredBy(const eng::ColorLayer& layer) {
    const auto& director = eng::Director::get();
    const eng::Rect view{director.visibleOrigin(), director.visibleSize()};
    const eng::Rect drawn = layer.worldTransform().applyToRect(layer.drawnRect());
    return drawn.minX() < view.maxX() && view.minX() < drawn.maxX() && drawn.minY() < view.maxY() &&
           view.minY() < drawn.maxY();
}

}  // namespace

TEST(OverlaysJourney, TypedAndReadyMadeChatReachTheSeatAndTheLog) {
    Driver app({.home = true});
    Player* own = seatedWithChips(app);
    ASSERT_TRUE(own);
    app.tap(Target::picture("gameplayIcon/chatIcon.png"));
    app.wait(0.3);
    GamePlayChatLayer* chat = GamePlay::runningTable()->chat().panel();
    ASSERT_TRUE(chat && chat->isVisible());
    const eng::Vec2 box = chat->textBox()->worldBox().center();
    app.tap(Target::at(box.x, box.y));
    app.type("hello table");
    app.key(eng::Key::Enter);
    ASSERT_TRUE(app.waitUntil(3, [&] { return chat->lines().size() == 1; }));
    EXPECT_NE(std::string(chat->lines()[0]->text()).find("hello table"), std::string::npos);
    EXPECT_FALSE(chat->isVisible());
    EXPECT_TRUE(shows(app, "hello table"));  // the bubble at the own seat

    app.tap(Target::picture("gameplayIcon/chatIcon.png"));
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
    const auto seats = static_cast<std::int64_t>(GamePlay::runningTable()->seats().seatedPlayers().size());
    app.tap(Target::text("$30"));
    app.wait(0.3);
    const std::string forAll = "For all:$" + std::to_string(30 * seats);
    app.tap(Target::text(forAll));
    EXPECT_FALSE(GamePlay::runningTable()->childByName(GiftLayer::kNodeName));
    // Every seat shows the coffee once the server has charged the wallet.
    ASSERT_TRUE(app.waitUntil(
        3, [] { return GamePlay::runningTable()->seats().seatedPlayers().front()->giftPicture() == "Drinks/1.png"; }));
    for (const auto& seat : GamePlay::runningTable()->seats().seatedPlayers())
        EXPECT_EQ(seat->giftPicture(), "Drinks/1.png");
    // The server charges for the seats it holds, which may include a player whose seat is still on its way.
    const auto* held = server.tables().table(Common::roomName);
    ASSERT_TRUE(held);
    const auto serverSeats = static_cast<std::int64_t>(held->seats().players().size());
    EXPECT_GE(serverSeats, seats);
    EXPECT_EQ(server.ledger().balance(user), before - 30 * serverSeats);

    app.tap(Target::picture("gameplayIcon/menuIcon.png"));
    app.wait(0.7);
    app.tap(Target::picture("creator/GameMenu/history.png"));
    ASSERT_TRUE(GamePlay::runningTable()->childByName(HandHistoryLayer::kNodeName));
    app.key(eng::Key::Back);
    app.wait(0.7);
    EXPECT_FALSE(GamePlay::runningTable()->childByName(HandHistoryLayer::kNodeName));
    if (!shows(app, "creator/GameMenu/lobby.png")) app.tap(Target::picture("gameplayIcon/menuIcon.png"));
    app.wait(0.7);
    app.tap(Target::picture("creator/GameMenu/lobby.png"));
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
        {"home", [](Driver& app) { app.tap(Target::picture("newsDots.png")); }},
        {"lobby",
         [](Driver& app) {
             app.tap(Target::picture("poker_lobby.png"));
             app.expectScene(GameTableSelectionScene::kSceneName, 10);
             app.wait(1);
             app.tap(Target::picture("LobbyScreen/new/left upper butten 2.png"));
         }},
        {"table",
         [](Driver& app) {
             ASSERT_TRUE(seatedWithChips(app));
             app.tap(Target::picture("gameplayIcon/newsIcon.png"));
         }},
    };
    for (const Place& place : places) {
        Driver app({.home = true});
        // A newcomer finds a friend request waiting.
        ASSERT_TRUE(app.waitUntil(10, [] { return messageBadgeCount() > 0; })) << place.where;
        place.openColumn(app);
        app.expect(Target::picture("more-icon3.png"), 2);
        app.wait(1);  // the icons settle, and the layout watch looks at the open column over the screen
        eng::Node* badge = app.find(Target::picture("chat/number_bg2.png"));
        ASSERT_TRUE(badge) << place.where;
        ASSERT_FALSE(badge->children().empty()) << place.where;
        auto* count = dynamic_cast<eng::Label*>(badge->children().front().get());
        ASSERT_TRUE(count) << place.where;
        EXPECT_EQ(std::string(count->text()), badgeText(messageBadgeCount())) << place.where;
    }
}

// The voice panel stands over the table's corner while it records; what the player opens meanwhile comes in front
// of the table whole, and the panel is back, still recording, once that closes.
TEST(OverlaysJourney, TheVoicePanelStepsAsideForTheGiftStoreAndTheInvitationsWhileItRecords) {
    Driver app({.home = true});
    ASSERT_TRUE(seatedWithChips(app));
    GamePlay* table = GamePlay::runningTable();
    app.tap(Target::picture("gameplayIcon/mic.png"));
    app.wait(0.5);
    const eng::Node* voice = table->childByName(GamePlay::kVoiceLayerName);
    ASSERT_TRUE(voice);
    EXPECT_TRUE(voice->isVisible());

    struct Opening {
        const char* button;
        const char* layer;
    } openings[] = {{"gift-icon.png", GiftLayer::kNodeName}, {"Add_Icon.png", "INVITE_FRIEND_LAYER"}};
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.layer);
        app.tap(Target::text(opening.button));
        app.wait(2);
        ASSERT_TRUE(table->childByName(opening.layer));
        ASSERT_EQ(table->childByName(GamePlay::kVoiceLayerName), voice);
        EXPECT_FALSE(voice->isVisible());
        EXPECT_FALSE(shows(app, "mic_icn.png"));
        app.key(eng::Key::Back);
        app.wait(0.5);
        EXPECT_FALSE(table->childByName(opening.layer));
        EXPECT_TRUE(voice->isVisible());
    }
}

// A conversation opened from the table's messages goes up out of the way of the own turn with the list it was
// opened from, and comes back with it over the list, whose buttons it hides.
TEST(OverlaysJourney, AConversationFromTheTablesMessagesMakesWayForTheOwnTurnWithItsList) {
    Driver app({.home = true});
    ASSERT_TRUE(seatedWithChips(app));
    GamePlay* table = GamePlay::runningTable();
    app.tap(Target::picture("gameplayIcon/newsIcon.png"));
    app.expect(Target::picture("more-icon3.png"), 2);
    app.wait(1);
    app.tap(Target::picture("more-icon3.png"));
    app.expect(Target::text("CHATS"), 3);
    app.tap(Target::text("CHATS"));
    app.expect(Target::text("NEW CHAT"), 3);
    app.tap(Target::text("NEW CHAT"));
    const auto friends = eng::Json::parse(ApiFunctions::getUserDetails("friends", ApiFunctions::kArrayMember));
    ASSERT_TRUE(friends && friends->size() > 0);
    const std::string token = friends->at(0)["user_token"].text();
    app.expect(Target::text(token), 3);
    app.tap(Target::text(token));
    auto* list = dynamic_cast<ChatLayer*>(table->childByName(ChatLayer::kNodeName));
    ASSERT_TRUE(list);
    ASSERT_TRUE(
        app.waitUntil(5, [&] { return list->openConversation() && list->openConversation()->historyLoaded(); }));

    // The own turn takes the list and its conversation above the window, colours and all, and its end brings them
    // back.
    const float height = eng::Director::get().visibleSize().height;
    ASSERT_TRUE(app.waitUntil(60, [&] { return list->position().y > height; }));
    app.wait(1);
    ASSERT_TRUE(list->openConversation());
    EXPECT_FALSE(tableObscuredBy(*list));
    EXPECT_FALSE(tableObscuredBy(*list->openConversation()));
    ASSERT_TRUE(app.waitUntil(60, [&] { return list->position().y < 1; }));
    app.wait(1);
    EXPECT_TRUE(list->openConversation());
}

// A gift opened large in the store from a seat's gift button goes up out of the way of the own turn with the
// store, the popup still over the store's list, and comes back with it, to be bought.
TEST(OverlaysJourney, AGiftOpenInTheStoreMakesWayForTheOwnTurnWithTheStoreAndIsBoughtAfter) {
    Driver app({.home = true});
    ASSERT_TRUE(seatedWithChips(app));
    GamePlay* table = GamePlay::runningTable();
    app.tap(Target::picture("gift-icon.png"));
    app.wait(0.5);
    eng::Node* store = table->childByName(GiftLayer::kNodeName);
    ASSERT_TRUE(store);
    app.tap(Target::text("$30"));
    app.wait(0.5);
    const auto popupOpen = [&] {
        return std::any_of(store->children().begin(), store->children().end(),
                           [](const auto& child) { return dynamic_cast<GiftItemDetailsLayer*>(child.get()); });
    };
    ASSERT_TRUE(popupOpen());

    // Away for the turn, long enough for the watch to see the table settled under the turn's ring.
    const float height = eng::Director::get().visibleSize().height;
    ASSERT_TRUE(app.waitUntil(90, [&] { return store->position().y > height; }));
    app.wait(2);
    EXPECT_TRUE(popupOpen());
    EXPECT_FALSE(tableObscuredBy(*static_cast<eng::ColorLayer*>(store)));
    ASSERT_TRUE(app.waitUntil(60, [&] { return store->position().y < height / 2; }));
    app.wait(1);
    const auto& director = eng::Director::get();
    const eng::Rect box = store->worldBox();
    EXPECT_GE(box.minY(), director.visibleOrigin().y - 1);
    EXPECT_LE(box.maxY(), director.visibleOrigin().y + height + 1);
    ASSERT_TRUE(popupOpen());
    const auto seats = static_cast<std::int64_t>(table->seats().seatedPlayers().size());
    app.tap(Target::text("For all:$" + std::to_string(30 * seats)));
    EXPECT_FALSE(table->childByName(GiftLayer::kNodeName));
}

// The answer to a friend request made from a player's profile at the table dims the profile; when the own turn takes
// the profile up out of the way, the message and its dim go with it and the table is in plain view.
TEST(OverlaysJourney, AFriendRequestAnsweredOverAProfileMakesWayForTheOwnTurnWithIt) {
    Driver app({.home = true});
    ASSERT_TRUE(seatedWithChips(app));
    GamePlay* table = GamePlay::runningTable();
    const Player* other = nullptr;
    ASSERT_TRUE(app.waitUntil(20, [&] {
        for (const auto& seat : table->seats().seatedPlayers())
            if (!seat->isOwnSeat()) other = seat.get();
        return other != nullptr;
    }));
    const eng::Rect seat = other->worldBox();
    app.tap(Target::at(seat.center().x, seat.center().y));
    app.expect(Target::text("btnAddFriend"), 5);
    auto* profile = dynamic_cast<UserProfileLayer*>(table->childByName(UserProfileLayer::kNodeName));
    ASSERT_TRUE(profile);
    app.tap(Target::text("btnAddFriend"));
    // The answer comes as a message with the dim that covers the window.
    const eng::ColorLayer* message = nullptr;
    ASSERT_TRUE(app.waitUntil(5, [&] {
        for (const auto& child : profile->children())
            if (auto* layer = dynamic_cast<const eng::ColorLayer*>(child.get()); layer && layer->coversVisibleArea())
                message = layer;
        return message != nullptr;
    }));
    ASSERT_TRUE(tableObscuredBy(*message));

    const float height = eng::Director::get().visibleSize().height;
    ASSERT_TRUE(app.waitUntil(60, [&] { return profile->position().y > height; }));
    app.wait(1);
    EXPECT_FALSE(tableObscuredBy(*profile));
    EXPECT_FALSE(tableObscuredBy(*message));
    ASSERT_TRUE(app.waitUntil(60, [&] { return profile->position().y < height; }));
}
