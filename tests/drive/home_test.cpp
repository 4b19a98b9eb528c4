// The home screen as a signed-up player meets it, against the local server in the process.

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/home/HomeScene.h"
#include "core/home/NotificationCalculator.h"
#include "core/net/ApiFunctions.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "tools/drive/Driver.h"

namespace {

using drive::Driver;
using drive::Target;

Driver::Options atHome() {
    Driver::Options options;
    options.home = true;
    return options;
}

HomeScene* home() {
    return dynamic_cast<HomeScene*>(eng::Director::get().runningScene());
}

std::string stored(const char* key) {
    return ApiFunctions::getUserDetails(key, ApiFunctions::kTextMember);
}

bool showsPicture(const Driver& app, const std::string& picture) {
    for (const std::string& line : app.tree())
        if (line.find("\"picture\":\"" + picture + "\"") != std::string::npos) return true;
    return false;
}

TEST(Home, ShowsTheSignedUpPlayersFirstNameAndChips) {
    Driver app(atHome());
    app.expect(Target::text("Asha"));
    long long chips = Common::convertStringValueInt(stored("chips_amount"));
    ASSERT_GT(chips, 0);
    app.expect(Target::text(Common::convertNumberIntoNumberString(chips, true, 1)));
    app.wait(2);
    EXPECT_EQ(eng::Director::get().runningScene()->name(), "HOME_SCENE");
}

TEST(Home, TheLiveBalanceCountsTableChipsAndKeepsWhatTheEventLeftOut) {
    Driver app(atHome());
    app.event(R"({"cmd":"get-user-balance","userChips":"5000000000","userTableChips":"250",)"
              R"("totalUsersOnline":"7","userSessionId":"s-1"})");
    app.wait(0.1);
    EXPECT_EQ(stored("chips_amount"), "5000000250");
    EXPECT_EQ(home()->chipsLabel()->text(), Common::convertNumberIntoNumberString(5000000250LL, true, 1));
    EXPECT_EQ(Common::getUserDefaultIntegerValue("po_online_player_count", 0), 7);

    // A record without the amounts or the session leaves the stored ones alone.
    app.event(R"({"cmd":"get-user-balance","totalUsersOnline":"9"})");
    app.wait(0.1);
    EXPECT_EQ(stored("chips_amount"), "5000000250");
    EXPECT_EQ(stored("session_id"), "s-1");
    EXPECT_EQ(Common::getUserDefaultIntegerValue("po_online_player_count", 0), 9);
}

TEST(Home, TheGameSwitchChangesTheArtAndIsStored) {
    Driver app(atHome());
    ASSERT_TRUE(showsPicture(app, "poker_playNow.png"));
    app.tap(Target::text("selectedGamePoker.png"));
    app.wait(0.2);
    EXPECT_EQ(Common::gameType, 2);
    EXPECT_EQ(Common::getUserDefaultIntegerValue("po_game_selected", 0), 2);
    for (const char* picture : {"teen_playNow.png", "teen_lobby.png", "teen_FreeChips.png"})
        EXPECT_TRUE(showsPicture(app, picture)) << picture;
    app.tap(Target::text("selectedGameTeenPatti.png"));
    app.wait(0.2);
    EXPECT_EQ(Common::gameType, 1);
    EXPECT_TRUE(showsPicture(app, "poker_playNow.png"));
}

TEST(Home, TheLobbyButtonOpensTheLobbyOfTheSelectedGame) {
    Driver app(atHome());
    app.tap(Target::text("poker_lobby.png"));
    EXPECT_TRUE(home()->isLobbyRequested);
    EXPECT_TRUE(home()->loaderNode());
    app.expectScene("LOBBY_SCENE", 5);
}

int popupsTitled(const Driver& app, const std::string& title) {
    int popups = 0;
    for (const std::string& line : app.tree())
        if (line.find("\"text\":\"" + title + "\"") != std::string::npos) ++popups;
    return popups;
}

TEST(Home, AnUnreachableServerOffersRetryOnceAtATime) {
    Driver app(atHome());
    for (int i = 0; i < 3; ++i) {
        app.event(R"({"cmd":"connection","connectionStatus":"false"})");
        app.wait(0.2);
        EXPECT_EQ(popupsTitled(app, "Unable To connect"), 1);
    }
    // Retry asks again; the server answers that it is there, which without a lobby request only lifts
    // the loader, so the home screen takes touches again.
    app.tap(Target::text("Retry"));
    app.wait(0.5);
    EXPECT_EQ(popupsTitled(app, "Unable To connect"), 0);
    EXPECT_FALSE(home()->loaderNode());
    EXPECT_EQ(eng::Director::get().runningScene()->name(), "HOME_SCENE");
}

TEST(Home, ATeenPattiChooserThatCannotBeBuiltLeavesHomeUsable) {
    Driver app(atHome());
    app.tap(Target::text("selectedGamePoker.png"));
    app.tap(Target::text("teen_lobby.png"));
    app.wait(0.5);
    if (eng::Director::get().runningScene()->name() != "HOME_SCENE") GTEST_SKIP() << "the chooser is built";
    EXPECT_FALSE(home()->loaderNode());
}

TEST(Home, TheFirstPlayNowGoesToTheSmallestStakesAndAsksForAChair) {
    Driver app(atHome());
    ASSERT_EQ(Common::getUserDefaultStringValue("pd_is_show_game_play_popup", "false"), "false");
    app.tap(Target::text("poker_playNow.png"));
    EXPECT_TRUE(Common::isSitDirectChair);
    EXPECT_EQ(Common::getUserDefaultStringValue("pd_is_show_game_play_popup", "false"), "true");
}

TEST(Home, TheBadgesShowFriendRequestsAndStoredInvitationsTogether) {
    Driver app(atHome());
    app.wait(1);
    // The server's newcomer has two friend requests waiting.
    ASSERT_TRUE(home()->messagesBadge()->isVisible());
    EXPECT_EQ(NotificationCalculator::totalPandingCount, 2);
    Common::setUserDefaultStringValue("po_table_invites", R"({"a":"1"},{"b":"2"})");
    NotificationCalculator().getTotalNotification();
    app.wait(0.5);
    EXPECT_EQ(NotificationCalculator::totalPandingCount, 4);
    app.expect(Target::text("4"), 1);
}

TEST(Home, BackOpensOneExitPopupWhoseNoClosesIt) {
    Driver app(atHome());
    app.key(eng::Key::Back);
    app.wait(0.1);
    eng::Node* first = home()->exitPopupNode();
    ASSERT_TRUE(first);
    app.key(eng::Key::Back);
    app.wait(0.1);
    EXPECT_EQ(home()->exitPopupNode(), first);
    app.tap(Target::text("noBtn"));
    app.wait(0.1);
    EXPECT_FALSE(home()->exitPopupNode());
    app.key(eng::Key::Back);
    app.wait(0.1);
    EXPECT_TRUE(home()->exitPopupNode());
}

TEST(HomeBadge, CountsUpTo99AndThenSays99Plus) {
    struct Case {
        int total;
        const char* text;
    };
    for (const Case& c : {Case{1, "1"}, Case{9, "9"}, Case{99, "99"}, Case{100, "99+"}, Case{250, "99+"}})
        EXPECT_EQ(HomeScene::badgeText(c.total), c.text) << c.total;
}

}  // namespace
