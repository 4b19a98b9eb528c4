// Getting chips as a player would: a pack bought in the shop, a rewarded video watched, each credited by the
// server exactly once and shown as the server counts it.
#include <limits>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/common/OfferDetail.h"
#include "core/common/widgets/CountDownLayer.h"
#include "core/economy/ChipsShopLayer.h"
#include "core/economy/FreeChipsPanel.h"
#include "core/economy/FreeChipsPopUp.h"
#include "core/economy/ReferralLayers.h"
#include "core/economy/StoreLayer.h"
#include "core/net/ApiFunctions.h"
#include "core/table/GamePlay.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "server/Backend.h"
#include "tools/drive/Driver.h"

namespace {

using drive::Driver;
using drive::Target;

/// The app after its first start: signed up as a guest and linked to the game server.
struct SignedUpApp {
    SignedUpApp() {
        for (int second = 0; second < 60 && token().empty(); ++second) app.wait(1);
        app.wait(2);
    }
    static std::string token() { return ApiFunctions::getUserDetails("user_token", 4); }
    std::int64_t serverBalance() { return app.server().ledger().balance(*app.server().users().userForToken(token())); }

    Driver app;
};

TEST(Economy, APackBoughtInTheShopIsCreditedOnceAndTheShopShowsTheServersBalance) {
    SignedUpApp player;
    ASSERT_FALSE(SignedUpApp::token().empty());
    const std::int64_t before = player.serverBalance();

    player.app.open("chips-shop");  // over the lobby
    player.app.tap(Target::text("$1"));
    player.app.expect(Target::text("Purchase complete"), 10);
    const std::int64_t after = player.serverBalance();
    EXPECT_EQ(after, before + 3000000 * 2);  // the double-chips offer runs all day

    auto* shop =
        dynamic_cast<ChipsShopLayer*>(eng::Director::get().runningScene()->childByName(ChipsShopLayer::kLayerName));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->balanceLabel()->text(), Common::convertNumberIntoNumberString(after, true, 1));

    // The popup goes with OK; nothing more is credited however long the app runs.
    player.app.tap(Target::text("OK"));
    player.app.wait(5);
    EXPECT_EQ(player.serverBalance(), after);
}

TEST(Economy, OnceTheOffersCountdownHasRunOutTheShopShowsWhatTheServerCredits) {
    Driver app({.home = true});
    app.wait(1);
    ASSERT_TRUE(OfferDetail::offerDetail) << "the connecting scene fetched the offers";
    // The banner's countdown runs out: it stops, and leaves no time in the offer records.
    std::vector<eng::Node*> countdowns;
    const auto collect = [&](const auto& self, eng::Node* node) -> void {
        if (dynamic_cast<CountDownLayer*>(node)) countdowns.push_back(node);
        for (const auto& child : node->children()) self(self, child.get());
    };
    collect(collect, eng::Director::get().runningScene());
    ASSERT_FALSE(countdowns.empty());
    for (eng::Node* countdown : countdowns) countdown->removeFromParent();
    for (OfferDetailInfo& offer : *OfferDetail::offerDetail) offer.remainingSeconds = 0;
    const auto balance = [&] {
        return app.server().ledger().balance(*app.server().users().userForToken(SignedUpApp::token()));
    };
    const std::int64_t before = balance();

    // The offer's banner takes turns with the referral one: a tap on the other opens the referral popup.
    for (int tries = 0; tries < 6 && !ChipsShopLayer::isLayerOpen; ++tries) {
        app.tap(Target::picture("http://127.0.0.1:47800/up/uploads/special_offers/double-chips.png"));
        app.wait(1);
        if (!ChipsShopLayer::isLayerOpen) app.key(eng::Key::Back);
    }
    ASSERT_TRUE(ChipsShopLayer::isLayerOpen);
    app.expect(Target::text("6.0M"), 5);  // pack 1, 3,000,000 chips under the double-chips offer
    app.tap(Target::text("$1"));
    app.expect(Target::text("Purchase complete"), 10);
    EXPECT_EQ(balance(), before + 6'000'000);
}

TEST(Economy, AWatchedVideoPaysItsRewardAndTheTitleSaysSo) {
    SignedUpApp player;
    const std::int64_t before = player.serverBalance();

    player.app.open("free-chips");
    player.app.expect(Target::text("WATCH VIDEO"), 5);
    player.app.tap(Target::text("WATCH VIDEO"));
    player.app.expect(Target::text("You Earned 40000 Chips!"), 10);
    player.app.wait(3);
    EXPECT_EQ(player.serverBalance(), before + 40000);
    EXPECT_EQ(ApiFunctions::getUserDetails("chips_amount", 4), std::to_string(before + 40000));
}

/// The first node under node, itself included, that shows picture.
eng::Node* showing(eng::Node* node, const std::string& picture) {
    if (node->describe().picture == picture) return node;
    for (const auto& child : node->children())
        if (eng::Node* found = showing(child.get(), picture)) return found;
    return nullptr;
}

// A balance of nineteen digits and a reward named as long: the bubble's count and the title shrink to stay on
// their pictures (the layout watch fails the journey on a text that runs off its picture).
TEST(Economy, AHugeBalanceAndRewardStayOnTheFreeChipsBubbleAndPanel) {
    constexpr const char* kHuge = "9223372036854775807";
    Driver app({.home = true});
    app.setReplyFilter([](const eng::HttpRequest& request, eng::HttpResponse& response) {
        if (!request.body || request.body->find("purpose=getRewardsList") == std::string::npos) return;
        const std::string name = R"("reward_name":")";
        const auto at = response.body.find(name);
        if (at == std::string::npos) return;
        const auto end = response.body.find('"', at + name.size());
        response.body.replace(at + name.size(), end - at - name.size(), kHuge);
    });
    app.event(std::string(R"({"cmd":"get-user-balance","userChips":")") + kHuge + R"(","userTableChips":"0"})");
    app.wait(1);
    app.tap(Target::picture("poker_FreeChips.png"));
    app.expect(Target::text("WATCH VIDEO"), 5);
    app.tap(Target::text("WATCH VIDEO"));
    app.expect(Target::text(std::string("You Earned ") + kHuge + " Chips!"), 10);
    app.wait(1);  // the bubble is in, counting

    eng::Node* popup = eng::Director::get().runningScene()->childByName(FreeChipsPopUp::kLayerName);
    ASSERT_TRUE(popup);
    eng::Node* bubble = showing(popup, "chatLayer/text_bubble.png");
    ASSERT_TRUE(bubble);
    const eng::Label* count = nullptr;
    for (const auto& child : bubble->children())
        if (auto* label = dynamic_cast<const eng::Label*>(child.get())) count = label;
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text().rfind("$", 0), 0u) << count->text();
    const eng::Rect shown = count->worldTransform().applyToRect(count->textBox());
    EXPECT_LE(shown.maxX(), bubble->worldBox().maxX()) << count->text();
    EXPECT_LT(count->renderedFontSize(), count->fontSize());
    EXPECT_TRUE(app.findings().empty());
}

}  // namespace

TEST(Economy, TheDailyBonusIsClaimedOnceAndOnceMoreForAVideo) {
    SignedUpApp player;
    Driver& app = player.app;
    app.open("daily-bonus");
    app.expect(Target::text("CLAIM"), 10);
    const std::int64_t before = player.serverBalance();

    app.tap(Target::text("CLAIM"));
    app.expect(Target::text("MORE CHIPS?"), 10);
    EXPECT_EQ(player.serverBalance(), before + 25000);
    EXPECT_EQ(ApiFunctions::getUserDetails("chips_amount", 4), std::to_string(before + 25000));

    // The cell's second claim plays a video first; the server pays for the watched one only.
    app.tap(Target::text("WATCH"));
    app.wait(6);
    EXPECT_EQ(player.serverBalance(), before + 50000);
    EXPECT_EQ(app.find(Target::text("WATCH")), nullptr) << "the day is done for today";
    EXPECT_NE(app.find(Target::text("CLAIMED")), nullptr);
}

TEST(Economy, AFriendsCodeRedeemedWithTheRightSumIsAcceptedOnceThenRefused) {
    SignedUpApp player;
    srv::Backend& server = player.app.server();
    const auto friendReply = boost::json::parse(
        server.api().handle({{"purpose", "signUp"}, {"device_id", "friends-phone"}, {"user_token", ""}}));
    const std::string code(friendReply.at("result").at("referral_id").as_string());

    player.app.open("referral-redeem");
    auto* screen =
        dynamic_cast<Layer_ReferralCode*>(eng::Director::get().runningScene()->findPath("ADD_REFERRAL_LAYER"));
    ASSERT_NE(screen, nullptr);
    player.app.tap(Target::text("Friend's referral code"));
    player.app.type(code);
    player.app.tap(Target::text("?"));
    player.app.type(std::to_string(screen->getExpressionResult()));
    player.app.tap(Target::text("REDEEM"));
    player.app.expect(Target::text("Code accepted"), 10);
    player.app.tap(Target::text("OK"));

    player.app.tap(Target::text("REDEEM"));
    player.app.expect(Target::text("A referral code has already been used here."), 10);
}

TEST(Economy, AWrongSumPostsNothingAndTheThirdGivesANewOne) {
    SignedUpApp player;
    player.app.open("referral-redeem");
    auto* screen =
        dynamic_cast<Layer_ReferralCode*>(eng::Director::get().runningScene()->findPath("ADD_REFERRAL_LAYER"));
    ASSERT_NE(screen, nullptr);
    player.app.tap(Target::text("REDEEM"));
    player.app.expect(Target::text("Please Enter ReferralCode"), 2);
    player.app.tap(Target::text("Friend's referral code"));
    player.app.type("SOMECODE");
    const std::string wrong = std::to_string(screen->getExpressionResult() + 1);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        player.app.tap(Target::text(attempt == 1 ? "?" : wrong));
        if (attempt == 1) player.app.type(wrong);
        player.app.tap(Target::text("REDEEM"));
        player.app.expect(Target::text("resultent Expression is wrong"), 2);
    }
    player.app.tap(Target::text("REDEEM"));
    player.app.wait(1);
    EXPECT_EQ(player.app.find(Target::text("resultent Expression is wrong")), nullptr);
    EXPECT_NE(player.app.find(Target::text("?")), nullptr) << "the answer box was emptied";
}

TEST(Economy, TheVideoLadderPaysStepsOneToFiveThenWaitsFourHours) {
    Driver app;
    app.open("free-chips-page");
    auto* page = dynamic_cast<FreeChipsPanel*>(eng::Director::get().runningScene()->findPath("FREE_CHIPS_PANEL"));
    ASSERT_NE(page, nullptr);
    FreeChipsLadder& ladder = *page->ladder();
    auto& settings = eng::Settings::get();
    for (int step = 1; step <= 5; ++step) {
        ladder.callBackForRewardCompleted();
        EXPECT_EQ(settings.integer(FreeChipsLadder::kStepKey), 101 + step);
    }
    EXPECT_EQ(app.find(Target::text("Get Chips")), nullptr) << "the cooldown hides the button";
    EXPECT_NE(app.find(Target::text("Next reward start in 04:00:00")), nullptr);

    // Four hours later (a stamp from long ago) the ladder starts again.
    settings.setText(FreeChipsLadder::kStartKey, "1:0:0");
    ladder.spinTimer();
    EXPECT_EQ(settings.integer(FreeChipsLadder::kStepKey), 101);
    EXPECT_EQ(ladder.stepCode, 101);
    EXPECT_NE(app.find(Target::text("Get Chips")), nullptr);
    // A stamp without its three parts counts as empty, which ends any cooldown.
    settings.setText(FreeChipsLadder::kStartKey, "17:");
    EXPECT_GE(ladder.spinUpdateTimediff(), Common::TIME_TO_START_SPIN);
}

TEST(Economy, TheOlderStoreClosesAndItsTabsSwitchTheTerms) {
    Driver app;
    app.open("older-store");
    app.tap(Target::text("Terms"));
    app.expect(Target::text("Terms of Service"), 2);
    app.tap(Target::text("Chips"));
    app.wait(0.5);
    EXPECT_EQ(app.find(Target::text("Terms of Service")), nullptr);
    app.key(eng::Key::Back);
    app.wait(0.5);
    EXPECT_EQ(eng::Director::get().runningScene()->childByName(StoreLayer::kLayerName), nullptr);
}

TEST(Economy, ABrokePlayerAtTheTableIsOfferedTheCasinosBonusAndTakingItBuysIn) {
    Driver::Options options;
    options.home = true;
    Driver app(options);
    app.tap(Target::picture("poker_playNow.png"));
    app.expectScene(GamePlay::kSceneName, 10);
    app.expect(Target::text("PLAY"), 30);
    app.key(eng::Key::Back);  // leaves the buy-in unanswered

    // The player's chips are gone; the table asks again, as it does after a lost stack.
    srv::Backend& server = app.server();
    const auto user = *server.users().userForToken(ApiFunctions::getUserDetails("user_token", 4));
    server.ledger().apply({srv::Movement{user, -server.ledger().balance(user), "lost", ""}});
    app.event(R"({"cmd":"show-take-into-game","userChipsAmount":"0","roomMinAmount":"1000","roomMaxAmount":"50000",)"
              R"("zoneName":"1000","type":"1"})");
    app.expect(Target::text("5/5 BONUS FROM THE CASINO"), 10);
    app.tap(Target::text("TAKE THE CHIPS"));
    app.wait(3);
    EXPECT_EQ(app.find(Target::text("5/5 BONUS FROM THE CASINO")), nullptr);
    EXPECT_EQ(server.ledger().balance(user) + server.ledger().onAllTables(user), 100000)
        << "the casino's bonus was paid once, and went to the table or the wallet";
}

// The older referral screen takes every touch from the moment it opens; while its list has not come, or after the
// server refused it, it must still cover the whole window at every shape, and so must the code entry opened on it.
TEST(Economy, TheReferralRewardsAndTheirCodeEntryCoverTheWindowBeforeTheListComes) {
    Driver app({.home = true});
    app.setReplyFilter([](const eng::HttpRequest& request, eng::HttpResponse& response) {
        if (request.body.value_or("").find("purpose=referralsList") == std::string::npos) return;
        response.body = R"({"status":0,"message":"Try again later"})";
    });
    for (const char* screen : {"referral-rewards", "referral-code-entry"}) {
        app.open(screen);
        app.wait(2);
        ASSERT_TRUE(eng::Director::get().runningScene()->childByName(AddUserReferral::kLayerName)) << screen;
        for (const std::string& finding : app.check())
            EXPECT_EQ(finding.find("modal:"), std::string::npos) << screen << ": " << finding;
    }
}

// The own code as the server names it, however long, stays on one line inside its box on the older referral screen.
TEST(Economy, ALongReferralCodeStaysInsideItsBox) {
    const std::string code = "http://127.0.0.1:47800/../../../tavlin-escape.png" + std::string(300, '9');
    Driver app({.home = true});
    app.setReplyFilter([code](const eng::HttpRequest& request, eng::HttpResponse& response) {
        if (request.body.value_or("").find("purpose=referralsList") == std::string::npos) return;
        auto reply = boost::json::parse(response.body);
        if (!reply.is_object() || !reply.as_object().contains("result")) return;
        reply.at("result").as_object()["referral_code"] = code;
        response.body = boost::json::serialize(reply);
    });
    app.open("referral-rewards");
    app.wait(3);
    ASSERT_TRUE(app.find(Target::text("Your referral Code")));
    for (const std::string& finding : app.check())
        EXPECT_EQ(finding.find("tavlin-escape"), std::string::npos) << finding;
}

// A long list of friends brought scrolls within the gold border of the older referral screen's panel, its lowest
// rows cut at the border's inner edge, not on the border itself.
TEST(Economy, TheOlderReferralListScrollsWithinItsPanelsBorder) {
    Driver app({.home = true});
    app.setReplyFilter([](const eng::HttpRequest& request, eng::HttpResponse& response) {
        if (request.body.value_or("").find("purpose=referralsList") == std::string::npos) return;
        auto reply = boost::json::parse(response.body);
        if (!reply.is_object() || !reply.as_object().contains("result")) return;
        auto& list = reply.at("result").as_object()["referral_list"];
        if (!list.is_array() || list.as_array().empty()) return;
        const boost::json::value row = list.as_array().front();
        for (int n = 0; n < 30; ++n) list.as_array().push_back(row);
        response.body = boost::json::serialize(reply);
    });
    app.open("referral-rewards");
    app.wait(3);
    const eng::Node* banner = app.find(Target::text("YOUR BENEFITS"));
    ASSERT_TRUE(banner);
    const eng::Rect box = banner->worldBox();
    const eng::Vec2 onList{box.origin.x + box.size.width / 2, box.origin.y - 200};
    for (float drag : {0.0f, 37.0f, 61.0f}) {
        if (drag > 0) app.drag(onList, {onList.x, onList.y + drag});
        app.wait(1.5f);
        for (const std::string& finding : app.check())
            EXPECT_EQ(finding.find("referallpanelsbg"), std::string::npos)
                << "after a drag of " << drag << ": " << finding;
    }
}

// A countdown cell counts the server's time down on its button. A time beyond what the button shows, two digits of
// hours, shows the most it holds and counts on from there; it had been cut short with dots and counted nothing.
TEST(Economy, ADailyBonusCountdownBeyondItsTwoDigitsOfHoursShowsTheMostItHolds) {
    struct Case {
        const char* given;
        const char* shown;
        const char* aSecondLater;
    };
    for (const Case& c : {Case{"596523:14:07", "99:59:59", "99:59:58"}, Case{"100:00:00", "99:59:59", "99:59:58"},
                          Case{"23:59:59", "23:59:59", "23:59:58"}}) {
        Driver app({.home = true});
        app.setReplyFilter(
            [given = std::string(c.given)](const eng::HttpRequest& request, eng::HttpResponse& response) {
                if (request.body.value_or("").find("purpose=getDailyBonusOptions") == std::string::npos) return;
                auto reply = boost::json::parse(response.body);
                auto& options = reply.at("result").at("daily_bonus_options").as_array();
                options.back().as_object()["status"] = "COUNTDOWN";
                options.back().as_object()["button_text"] = given;
                response.body = boost::json::serialize(reply);
            });
        app.open("daily-bonus");
        app.expect(Target::text(c.shown), 10);
        app.expect(Target::text(c.aSecondLater), 2);
        EXPECT_EQ(app.check(), std::vector<std::string>{}) << c.given;
    }
}

// The server names each day and its button: a name of many digits or a long path shrinks to stay on the day's
// bar and button rather than run over the next day (the layout watch fails the journey on a text off its picture).
TEST(Economy, LongDayNamesAndButtonTextsStayOnTheirDailyBonusCells) {
    const std::string endless(600, '[');
    for (const std::string& text :
         {std::string("9223372036854775807"), std::string("-9223372036854775808"),
          std::string("../../../../tavlin-escape.png"), std::string("CLAIM\nNOW\r\n\aPLEASE"), endless}) {
        Driver app({.home = true});
        app.setReplyFilter([text](const eng::HttpRequest& request, eng::HttpResponse& response) {
            if (request.body.value_or("").find("purpose=getDailyBonusOptions") == std::string::npos) return;
            auto reply = boost::json::parse(response.body);
            for (auto& option : reply.at("result").at("daily_bonus_options").as_array()) {
                option.as_object()["day_text"] = text;
                option.as_object()["button_text"] = text;
            }
            response.body = boost::json::serialize(reply);
        });
        app.open("daily-bonus");
        app.expect(Target::text("DAILY BONUS"), 10);
        app.wait(3);
        EXPECT_EQ(app.check(), std::vector<std::string>{}) << text;
    }
}

// The largest amount a day can give, in either unit system, stays on one line of its bar: in crores it reads
// "$922337214464.0Cr", which ran past the bar.
TEST(Economy, TheLargestDailyBonusAmountStaysOnItsBarInEitherUnits) {
    for (int units : {1, 2}) {
        SCOPED_TRACE(units == 1 ? "international units" : "Indian units");
        Driver app({.home = true});
        Common::setUserDefaultIntegerValue("curency_in", units);
        app.setReplyFilter([](const eng::HttpRequest& request, eng::HttpResponse& response) {
            if (request.body.value_or("").find("purpose=getDailyBonusOptions") == std::string::npos) return;
            auto reply = boost::json::parse(response.body);
            for (auto& option : reply.at("result").at("daily_bonus_options").as_array())
                option.as_object()["amount"] = "9223372036854775807";
            response.body = boost::json::serialize(reply);
        });
        app.open("daily-bonus");
        const std::string largest =
            Common::convertNumberIntoNumberString(std::numeric_limits<std::int64_t>::max(), true, 1);
        app.expect(Target::text(largest), 10);
        app.wait(2);
        for (const std::string& finding : app.check()) ADD_FAILURE() << finding;
    }
}
