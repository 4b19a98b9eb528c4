/*
 * Drives the chips economy through web requests and a player's real-time link together: a video or
 * purchase is reported over the link, then claimed by a form. The fixture signs in one guest, ties
 * a connection to his token and gathers the records pushed to it; the tests compare ledger
 * balances before and after. Rewards that need a video are refused until one has been reported, so
 * the order of the calls matters throughout. Time passes only where a test advances the clock.
 */
#include "ServerFixture.h"
#include "server/economy/Chips.h"
#include "server/hub/GameHub.h"

namespace srv::testing {
namespace {

using namespace std::chrono_literals;

/// A signed-in player whose device also holds the real-time link, as a phone does.
class HouseChips : public ServerTest {
protected:
    // The connection is opened first and then given the login token, which ties later reports over
    // it to this user. The handler keeps only events that hold a Record; other kinds of Event are
    // dropped.
    HouseChips() {
        token = guestToken();
        user = *backend.users().userForToken(token);
        device = backend.hub().open([this](const Event& event) {
            if (const auto* record = std::get_if<Record>(&event)) events.push_back(*record);
        });
        backend.hub().receive(device, {{"funcName", "setPref"}, {"key", "loginToken"}, {"value", token}});
    }

    // The form is taken by value, so the token goes into a copy and a const form such as `reclaim`
    // can be sent again unchanged.
    boost::json::object ask(Form form) {
        form["user_token"] = token;
        return call(form);
    }
    std::int64_t balance() { return backend.ledger().balance(user); }
    void watchVideo() { backend.hub().receive(device, {{"funcName", kVideoWatchedCommand}}); }
    // Returns the order id from the purchase event, or an empty string when no event came or the
    // last one was of another kind. Clearing the events first keeps an earlier order from being
    // taken for this one. The answer is read straight after receive(), so the event must be
    // delivered before that call returns.
    std::string buy(const std::string& item) {
        events.clear();
        backend.hub().receive(device, {{"funcName", kPurchaseCommand}, {"itemId", item}});
        return events.empty() || events.back().at("cmd") != kPurchaseMadeEvent ? "" : events.back().at("orderId");
    }
    // Days count from 1 while the array counts from 0: day 2 reads element 1. Day 0 must not be
    // passed, as the unsigned subtraction would wrap.
    static std::string status(const boost::json::object& board, std::size_t day) {
        return text(board.at("result").at("daily_bonus_options").as_array().at(day - 1).as_object(), "status");
    }
    /// Another player, on a device of their own.
    boost::json::object otherPlayer(const char* deviceId) {
        return call({{"purpose", "signUp"}, {"device_id", deviceId}, {"user_token", ""}}).at("result").as_object();
    }
    static bool accepted(const boost::json::object& reply) { return reply.at("status").as_int64() == 1; }

    std::string token;
    UserId user = 0;
    ConnectionId device = 0;
    // Records pushed over the link, oldest first; buy() empties the list.
    std::vector<Record> events;
};

TEST_F(HouseChips, TheDailyBonusPaysOncePerDayAndOnceMoreForAWatchedVideo) {
    const auto board = ask({{"purpose", "getDailyBonusOptions"}});
    EXPECT_EQ(status(board, 1), "CLAIM");
    EXPECT_EQ(status(board, 2), "CLAIM_TOMORROW");
    const std::int64_t before = balance();

    const auto claim = ask({{"purpose", "claimDailyBonus"}, {"claim_type", "claim"}, {"daily_bonus_day", "1"}});
    ASSERT_TRUE(accepted(claim));
    EXPECT_EQ(balance(), before + chips::kDailyBonus[0]);
    // The reply carries the new balance, not the amount just paid.
    EXPECT_EQ(text(claim.at("result").as_object(), "chips_amount"), std::to_string(balance()));
    EXPECT_EQ(status(claim, 1), "RECLAIM");
    EXPECT_EQ(status(claim, 2), "COUNTDOWN");

    // Again, or the next day early: refused, and nothing paid.
    EXPECT_FALSE(accepted(ask({{"purpose", "claimDailyBonus"}, {"claim_type", "claim"}, {"daily_bonus_day", "1"}})));
    EXPECT_FALSE(accepted(ask({{"purpose", "claimDailyBonus"}, {"claim_type", "claim"}, {"daily_bonus_day", "2"}})));
    // The second claim wants a watched video, and takes it only once.
    const Form reclaim{{"purpose", "claimDailyBonus"}, {"claim_type", "reclaim"}, {"daily_bonus_day", "1"}};
    EXPECT_FALSE(accepted(ask(reclaim)));
    watchVideo();
    // Two reports come before a single claim, and the second reclaim below is still refused.
    watchVideo();
    EXPECT_TRUE(accepted(ask(reclaim)));
    EXPECT_FALSE(accepted(ask(reclaim)));
    // One bonus for the claim and one for the reclaim; the refused requests in between added
    // nothing.
    EXPECT_EQ(balance(), before + 2 * chips::kDailyBonus[0]);

    // The next day moves along the row; a missed day starts it again.
    clock.advance(24h);
    EXPECT_EQ(status(ask({{"purpose", "getDailyBonusOptions"}}), 2), "CLAIM");
    // Day 2 was offered but never claimed, and a further 48 hours leave a whole day missed, so day
    // 1 is on offer again.
    clock.advance(48h);
    EXPECT_EQ(status(ask({{"purpose", "getDailyBonusOptions"}}), 1), "CLAIM");
}

TEST_F(HouseChips, AVideoRewardIsPaidOnlyForAVideoWatchedAndOnlyOnce) {
    const Form reward{{"purpose", "addRewardChips"}, {"reward_id", "1"}};
    const std::int64_t before = balance();
    EXPECT_FALSE(accepted(ask(reward)));

    watchVideo();
    // Guards the call to back(), which is undefined on an empty vector.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().at("cmd"), kVideoNotedEvent);
    const auto paid = ask(reward);
    ASSERT_TRUE(accepted(paid));
    EXPECT_EQ(text(paid.at("result").as_object(), "reward_value"), "40000");
    EXPECT_EQ(text(paid, "message"), "You earned 40,000 chips. Enjoy!");
    EXPECT_FALSE(accepted(ask(reward)));

    // A video claimed long after it was watched pays nothing.
    watchVideo();
    // One second past the limit, so the reward fails on age alone: a video has just been reported,
    // as in the paid case above.
    clock.advance(std::chrono::seconds(chips::kVideoClaimSeconds + 1));
    EXPECT_FALSE(accepted(ask(reward)));
    // Just one of the four requests paid.
    EXPECT_EQ(balance(), before + 40000);
}

TEST_F(HouseChips, APurchaseIsCreditedOnceToItsBuyerWithTheOffer) {
    const std::string order = buy("1");
    ASSERT_FALSE(order.empty());
    // An item that cannot be bought yields no order, which buy() shows as an empty string.
    EXPECT_TRUE(buy("8").empty());
    // Read after the order is made, so the difference below is what verification credits.
    const std::int64_t before = balance();
    const Form verify{{"purpose", "verifyPurchase"}, {"cmd", "consume-purchase"}, {"itemId", "1"}, {"orderId", order}};

    // Someone else cannot claim the order.
    Form stranger = verify;
    stranger["user_token"] = text(otherPlayer("device-2"), "user_token");
    EXPECT_FALSE(accepted(call(stranger)));

    const auto first = ask(verify);
    ASSERT_TRUE(accepted(first));
    EXPECT_EQ(first.at("statusCode").as_int64(), 200);
    // The product is cut to a whole number of chips, and the same expression is used again below
    // to show that the repeat added nothing.
    EXPECT_EQ(balance(), before + static_cast<std::int64_t>(chips::kPacks[0] * chips::packFactor()));
    const auto again = ask(verify);
    EXPECT_TRUE(accepted(again));
    // A repeated verification still counts as accepted, but answers 201 where the crediting one
    // answered 200. A client may thus ask again without being paid twice.
    EXPECT_EQ(again.at("statusCode").as_int64(), 201);
    EXPECT_FALSE(accepted(ask({{"purpose", "verifyPurchase"}, {"orderId", "order-made-up"}})));
    EXPECT_EQ(balance(), before + static_cast<std::int64_t>(chips::kPacks[0] * chips::packFactor()));
}

TEST_F(HouseChips, TheCasinosBonusIsForABrokePlayerAndCountsDown) {
    const Form benefit{{"purpose", "getStartupBenefit"}};
    EXPECT_FALSE(accepted(ask(benefit)));  // still has the starting chips
    // A movement of minus the whole balance leaves exactly zero, which makes the player broke.
    backend.ledger().apply({Movement{user, -balance(), "lost", ""}});
    // The reply tells how many benefits are left after this one. Were kStartupBenefits 3, the
    // replies would say 2, 1 and 0, and the request after the loop would be refused.
    for (int left = chips::kStartupBenefits - 1; left >= 0; --left) {
        const auto reply = ask(benefit);
        ASSERT_TRUE(accepted(reply));
        EXPECT_EQ(reply.at("result").at("remaining_counts").as_int64(), left);
        EXPECT_EQ(text(reply.at("result").as_object(), "benefit_amount"), "100000");
        // The benefit just paid must be lost again, since a player who still has chips may be
        // refused, as the first request was.
        backend.ledger().apply({Movement{user, -balance(), "lost", ""}});
    }
    EXPECT_FALSE(accepted(ask(benefit)));
    EXPECT_EQ(balance(), 0);
}

TEST_F(HouseChips, AReferralCodeIsTakenOnceAndPaysBothPlayersOnce) {
    const auto friendRecord = otherPlayer("device-2");
    const std::string code = text(friendRecord, "referral_id");
    // The token comes from a sign-up just made, so the optional is expected to hold a user.
    const UserId referrer = *backend.users().userForToken(text(friendRecord, "user_token"));
    // A template with an empty code; each case copies it and fills in its own, so the cases differ
    // in the code alone.
    const Form own{{"purpose", "applyForReferralBenefit"}, {"referral_code", ""}, {"device_id", "device-9"}};

    Form mine = own;
    mine["referral_code"] = text(ask({{"purpose", "referralsList"}}).at("result").as_object(), "referral_code");
    // A player cannot refer himself.
    EXPECT_FALSE(accepted(ask(mine)));
    Form unknown = own;
    unknown["referral_code"] = "NOSUCHCODE";
    EXPECT_FALSE(accepted(ask(unknown)));

    Form theirs = own;
    theirs["referral_code"] = code;
    const std::int64_t before = balance();
    const std::int64_t referrerBefore = backend.ledger().balance(referrer);
    EXPECT_TRUE(accepted(ask(theirs)));
    EXPECT_FALSE(accepted(ask(theirs)));
    // The newcomer's gain is only checked to be positive, while the referrer's is checked to the
    // chip.
    EXPECT_GT(balance(), before);
    EXPECT_EQ(backend.ledger().balance(referrer), referrerBefore + chips::kReferralReward);

    // The referrer's list shows the reward as collected; collecting again pays nothing.
    Form list{{"purpose", "referralsList"}, {"user_token", text(friendRecord, "user_token")}};
    const auto rows = call(list).at("result").at("referral_list").as_array();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(text(rows[0].as_object(), "collected"), "1");
    const Form collect{{"purpose", "claimForReferralBenefit"},
                       {"referral_benefit_id", text(rows[0].as_object(), "referral_benefit_id")},
                       {"user_token", text(friendRecord, "user_token")}};
    // The reward was credited when the code was applied, so a separate claim has nothing left to
    // pay.
    EXPECT_FALSE(accepted(call(collect)));
    EXPECT_EQ(backend.ledger().balance(referrer), referrerBefore + chips::kReferralReward);
}

// One player hands his code to guest after guest. A device is referred once, whichever device the request names,
// and the referrer is paid at most kReferralsPerReferrer.most rewards a day.
TEST_F(HouseChips, AReferrerIsPaidOncePerDeviceAndAFewTimesADay) {
    const auto referrerRecord = otherPlayer("referrer-device");
    const UserId referrer = *backend.users().userForToken(text(referrerRecord, "user_token"));
    const std::int64_t before = backend.ledger().balance(referrer);
    // Signs up a guest on `device`, then applies the referrer's code with `named` as the device in
    // the form. The two can differ, which lets a request name another phone than the one its guest
    // signed up on.
    auto apply = [&](const std::string& device, const std::string& named) {
        const std::string guest = text(otherPlayer(device.c_str()), "user_token");
        return accepted(call({{"purpose", "applyForReferralBenefit"},
                              {"user_token", guest},
                              {"referral_code", text(referrerRecord, "referral_id")},
                              {"device_id", named}}));
    };
    ASSERT_TRUE(apply("phone-1", "phone-1"));
    EXPECT_FALSE(apply("phone-1", "phone-1")) << "a second guest on the same phone";
    EXPECT_FALSE(apply("phone-1", "phone-99")) << "the same phone naming another";
    EXPECT_FALSE(apply("phone-2", "phone-1")) << "another phone naming the first";
    EXPECT_FALSE(apply("", "")) << "no device at all";
    // Starts at 1 for phone-1, already paid. With a limit of 5 the loop would run four times, for
    // phone-102 to phone-105, and stop at five paid. Adding 100 keeps these names apart from
    // phone-2, used in a refused case above.
    int paid = 1;
    for (int phone = 2; paid < kReferralsPerReferrer.most; ++phone, ++paid) {
        ASSERT_TRUE(apply("phone-" + std::to_string(phone + 100), "phone-" + std::to_string(phone + 100))) << phone;
    }
    EXPECT_FALSE(apply("phone-500", "phone-500")) << "one more today";
    EXPECT_EQ(backend.ledger().balance(referrer), before + kReferralsPerReferrer.most * chips::kReferralReward);
    // A full window later the earlier rewards no longer count against the limit.
    clock.advance(kReferralsPerReferrer.window);
    EXPECT_TRUE(apply("phone-501", "phone-501")) << "the next day";
    EXPECT_EQ(backend.ledger().balance(referrer), before + (kReferralsPerReferrer.most + 1) * chips::kReferralReward);
}

TEST_F(HouseChips, OffersNameAChipsOfferWithAFactorAndAReferralBanner) {
    // Sent through call() and without a token, so the offers are readable before signing in.
    const auto offers = call({{"purpose", "getOffers"}}).at("result").as_array();
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(text(offers[0].as_object(), "banner_type"), "offer");
    EXPECT_EQ(text(offers[0].as_object(), "offer_benefit"), "2");
    EXPECT_FALSE(text(offers[0].as_object(), "time_diff").empty());
    EXPECT_EQ(text(offers[1].as_object(), "banner_type"), "referrals");
    // The home screen puts the banner's file name below the offers' folder itself.
    EXPECT_EQ(text(offers[0].as_object(), "banner_image"), "double-chips.png");
}

}  // namespace
}  // namespace srv::testing
