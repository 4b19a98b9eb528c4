// Teen Patti as a signed-up player reaches and plays it by taps, against the local server in the process.

#include <cstdlib>
#include <iostream>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "server/Backend.h"
#include "server/teenpatti/TeenPattiTable.h"
#include "tests/support/Environment.h"
#include "tools/drive/Driver.h"
#include "tools/drive/check/IntendedFindings.h"

namespace {

using drive::Driver;
using drive::Target;

srv::UserId ownUser(Driver& app) {
    const std::string publicId = ApiFunctions::getUserDetails("user_referral_id", ApiFunctions::kTextMember);
    return app.server().users().userForPublicId(publicId).value_or(0);
}

const srv::teenpatti::TeenPattiTable* ownTable(Driver& app) {
    const srv::UserId user = ownUser(app);
    for (const auto& table : app.server().tables().tables())
        if (table->isMember(user)) return dynamic_cast<const srv::teenpatti::TeenPattiTable*>(table.get());
    return nullptr;
}

std::int64_t allChips(Driver& app) {
    auto& sql = app.server().database().sql();
    return sql.execAndGet("SELECT SUM(chips) FROM users").getInt64() +
           sql.execAndGet("SELECT COALESCE(SUM(amount), 0) FROM table_chips").getInt64();
}

/// Home, Teen Patti, the variant, the lobby's PLAY and the buy-in: seated at a table of the variant.
void sitAtTeenPatti(Driver& app, const char* variant) {
    app.wait(1);
    app.tap(Target::picture("selectedGamePoker.png"));
    app.tap(Target::picture("teen_lobby.png"));
    app.expect(Target::text(variant), 5);
    app.tap(Target::text(variant));
    app.expectScene(GameTableSelectionScene::kSceneName, 10);
    app.wait(3);
    app.tap(Target::picture("LobbyScreen/new/play button.png"));
    app.expectScene(GamePlay::kSceneName, 10);
    app.expect(Target::text("PLAY"), 15);
    app.tap(Target::text("PLAY"));
    app.wait(1);
    // Bought in while a hand runs, the chips come at the next one: the notice is closed.
    if (app.find(Target::text("OK"))) app.tap(Target::text("OK"));
}

/// The first visible button of the own Teen Patti bar that this roll picks, tapped; false when none shows.
bool tapOwnButton(Driver& app, unsigned roll) {
    static const char* kChoices[][2] = {
        {"gameplayIcon/TPbutton/accept.png", "gameplayIcon/TPbutton/decling.png"},
        {"gameplayIcon/TPbutton/show.png", "gameplayIcon/TPbutton/chalGreen.png"},
        {"gameplayIcon/TPbutton/slideShow.png", "gameplayIcon/TPbutton/chalGreen.png"},
        {"gameplayIcon/TPbutton/seeCard.png", "gameplayIcon/TPbutton/blindRed.png"},
        {"gameplayIcon/TPbutton/pluseRed.png", "gameplayIcon/TPbutton/pluseGreen.png"},
    };
    for (const auto& pair : kChoices) {
        for (const char* picture : pair) {
            if (!app.find(Target::picture(picture))) continue;
            if (roll % 3 == 0 && app.find(Target::picture(pair[1]))) picture = pair[1];
            app.tap(Target::picture(picture));
            return true;
        }
    }
    if (app.find(Target::picture("gameplayIcon/TPbutton/pack.png")) && roll % 9 == 0) {
        app.tap(Target::picture("gameplayIcon/TPbutton/pack.png"));
        return true;
    }
    return false;
}

TEST(TeenPatti, HandsPlayedByTapsShowTheServersBalanceAndPotAndNeverMakeOrLoseAChip) {
    Driver app({.home = true});
    const std::int64_t chips = allChips(app);
    sitAtTeenPatti(app, "classic.png");
    const srv::teenpatti::TeenPattiTable* table = ownTable(app);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->room().gameType, "TP_CLASSIC");
    const srv::UserId user = ownUser(app);
    int hands = 0;
    int taps = 0;
    unsigned roll = 1;
    bool wasRunning = false;
    std::int64_t potBefore = -1;
    // A house player takes one to two seconds a move, so a hand lasts a minute or more of the table's clock; the
    // long run is asked for with TAVLIN_TEENPATTI_HANDS.
    const int wanted = countFromEnvironment("TAVLIN_TEENPATTI_HANDS", 20);
    for (int step = 0; step < 400 * wanted && hands < wanted; ++step) {
        app.wait(0.25);
        GamePlay* shown = GamePlay::runningTable();
        ASSERT_TRUE(shown) << "the table stays on screen";
        // The pot on screen is compared once the server's has kept still for a step, so that no event is on its way.
        const std::int64_t pot = table->isRunning() ? table->hand()->pot() : -1;
        if (pot >= 0 && pot == potBefore && table->hand()->lastMove()) {
            EXPECT_EQ(shown->pot().amount(), pot) << "in hand " << hands + 1;
        }
        potBefore = pot;
        if (table->isRunning() && tapOwnButton(app, roll++ * 7919)) {
            ++taps;
            potBefore = -1;
        }
        if (app.find(Target::text("PLAY"))) app.tap(Target::text("PLAY"));  // a buy-in offered again
        if (app.find(Target::text("OK"))) app.tap(Target::text("OK"));
        const bool running = table->isRunning();
        if (wasRunning && !running) {
            ++hands;
            // The result is shown entry by entry; then the own balance on screen is the server's.
            app.wait(2.0);
            const srv::SeatedPlayer* seated = table->seats().find(user);
            Player* own = shown->seats().ownPlayer();
            if (seated && own) {
                EXPECT_EQ(own->tableChips(), seated->stack) << "after hand " << hands;
            }
            EXPECT_EQ(allChips(app), chips) << "after hand " << hands;
            potBefore = -1;
        }
        wasRunning = table->isRunning();
    }
    std::cout << hands << " hands, " << taps << " taps\n";
    EXPECT_GE(hands, wanted);
    EXPECT_GT(taps, wanted);
    EXPECT_EQ(allChips(app), chips);
}

TEST(TeenPatti, BackFromTheBackgroundMidHandTheTableIsRebuiltAsTheServerHasIt) {
    Driver app({.home = true});
    sitAtTeenPatti(app, "classic.png");
    const auto* table = ownTable(app);
    ASSERT_TRUE(table);
    const srv::UserId user = ownUser(app);
    for (int i = 0; i < 400 && !(table->isRunning() && table->hand()->player(table->seats().find(user)->chair)); ++i)
        app.wait(0.25);
    ASSERT_TRUE(table->isRunning());
    if (app.find(Target::picture("gameplayIcon/TPbutton/seeCard.png")))
        app.tap(Target::picture("gameplayIcon/TPbutton/seeCard.png"));
    app.wait(0.5);
    eng::Handle<Player> before(GamePlay::runningTable()->seats().ownPlayer());
    app.background();
    app.wait(4);
    app.foreground();
    app.wait(2);
    GamePlay* shown = GamePlay::runningTable();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(before) << "the seats were made anew from the snapshot";
    ASSERT_TRUE(table->isRunning()) << "the hand went on meanwhile and is still under way";
    EXPECT_EQ(shown->seats().seatedPlayers().size(), table->seats().players().size());
    EXPECT_EQ(shown->pot().amount(), table->hand()->pot());
    for (const srv::SeatedPlayer& seated : table->seats().players()) {
        Player* seat = shown->seats().playerOnChair(seated.chair);
        ASSERT_TRUE(seat) << "chair " << seated.chair;
        EXPECT_EQ(seat->tableChips(), seated.stack) << "chair " << seated.chair;
        const auto* player = table->hand()->player(seated.chair);
        if (player && !player->packed && seated.user != user) {
            EXPECT_EQ(static_cast<bool>(seat->seenBadgeLabel()), player->seen) << "chair " << seated.chair;
        }
    }
    const auto* own = table->hand()->player(table->seats().find(user)->chair);
    if (own && own->seen) {
        EXPECT_FALSE(shown->seats().ownPlayer()->isBlind());
    }
}

TEST(TeenPatti, HukumAsksForItsOwnZonesAndSeatsAtAHukumTable) {
    Driver app({.home = true});
    sitAtTeenPatti(app, "hukum.png");
    EXPECT_EQ(Common::getUserDefaultStringValue("GAME_TYPE", ""), "TP_HUKUM");
    const auto* table = ownTable(app);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->room().gameType, "TP_HUKUM");
    app.wait(20);
    EXPECT_TRUE(table->hand().has_value()) << "Hukum deals like Classic";
}

// The server rebuilds a hand in which Wei has looked at his cards, and Wei packs before the rebuilt table marks him
// SEEN half a second later: his thrown stack takes no badge, which would turn over his gift button and his lines,
// while Astrid, who looked and plays on, keeps hers.
TEST(TeenPatti, APackBeforeTheRebuiltTablesSeenMarkLeavesNoSeenOnTheThrownStack) {
    Driver app;
    app.open("tp-bar-seen");
    app.event(R"({"snapshot":{"users":[)"
              R"({"chairId":"2","isPlaying":"true","isRemoteUser":"true","isUserSeenCards":"true",)"
              R"("userDisplayName":"Astrid","userIsFolded":"false","userMoney":"2090000","userPublicToken":"astrid"},)"
              R"({"chairId":"8","isPlaying":"true","isRemoteUser":"true","isUserSeenCards":"true",)"
              R"("userDisplayName":"Wei","userIsFolded":"false","userMoney":"605000","userPublicToken":"wei"}],)"
              R"("extras":[{"gameStatus":"true","gameTurnTime":"30","tableAmount":"180000","turnTimer":"1.8",)"
              R"("turnUserIsRemote":"true","turn_chairId":"8"}]}})");
    app.wait(0.3);
    app.event(R"({"cmd":"turn-change","isRemoteUser":"true","prevTurnChairId":"8","prevTurnText":"Pack",)"
              R"("prevTurnType":"FOLD","turnAction":"FOLD","prevUserMoneyBalance":"605000","turn_chairId":"2"})");
    app.wait(2);
    GamePlay* table = GamePlay::runningTable();
    ASSERT_TRUE(table && table->seats().playerOnChair(2) && table->seats().playerOnChair(8));
    const eng::Label* astrid = table->seats().playerOnChair(2)->seenBadgeLabel();
    EXPECT_TRUE(astrid && astrid->isVisible());
    const eng::Label* wei = table->seats().playerOnChair(8)->seenBadgeLabel();
    EXPECT_FALSE(wei && wei->isVisible());
    for (const std::string& finding : app.check())
        if (!drive::intendedInScene(GamePlay::kSceneName, finding)) ADD_FAILURE() << finding;
}

}  // namespace

namespace {

// Seats that have looked at their cards and staked: their SEEN cards stand over their portraits, and their names and
// the "Chaal" of their turns stay in sight, where they sit and after the player takes another chair, which turns the
// table round them (the seats lay out their places anew): a seen stack had gone back beside its seat, where it lay
// over its own lines.
TEST(TeenPatti, ASeenBadgeLeavesTheSeatsNameAndTurnInSightWhenTheTableTurns) {
    Driver app;
    app.open("tp-bar-seen");
    GamePlay* table = GamePlay::runningTable();
    ASSERT_TRUE(table && table->seats().ownPlayer());
    std::vector<eng::Handle<Player>> seen;
    for (int chair = 2; chair <= 6; ++chair) {
        const std::string name = "Player " + std::to_string(chair);
        Player* seat = table->seats().seatPlayer(
            chair, {{"userMoney", "250000"}, {"userDisplayName", name}, {"userPublicToken", name}}, false);
        ASSERT_TRUE(seat);
        seat->T_showDistributeCards({}, seat);
        seat->T_callBackShowCards({{"isRemoteUser", "true"}}, seat);
        seat->updateTurnTextLabel("Chaal");
        seen.emplace_back(seat);
    }
    const auto seenInSight = [&](const char* when) {
        app.wait(1);
        for (const std::string& finding : app.check())
            if (!drive::intendedInScene(GamePlay::kSceneName, finding)) ADD_FAILURE() << when << ": " << finding;
        for (const auto& seat : seen) {
            ASSERT_TRUE(seat && seat->seenBadgeLabel());
            const eng::Vec2 badge = seat->seenBadgeLabel()->worldBox().center();
            EXPECT_TRUE(seat->worldBox().contains(badge)) << when << ": chair " << seat->serverChair();
        }
    };
    seenInSight("where they sat");

    table->seats().unseatPlayer(table->seats().ownPlayer());
    ASSERT_TRUE(table->seats().seatPlayer(
        8, {{"userMoney", "24000"}, {"userDisplayName", "Asha"}, {"userPublicToken", "Asha"}}, true));
    seenInSight("once the table turned");
}

}  // namespace
