// The chips economy: the daily bonus, video rewards, the casino's bonus, purchases and referrals.
#include <chrono>

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include "server/api/Handlers.h"
#include "server/api/ProfileRecords.h"
#include "server/economy/Chips.h"

namespace srv::api {

namespace {

// Chips paid to the player who enters a code; the owner of the code gets chips::kReferralReward
// instead.
constexpr std::int64_t kRefereeGift = 50000;

// Groups the digits in threes for messages. Commas go in from the right, so the positions still to
// come do not shift: 1234567 becomes 1234,567 and then 1,234,567. Up to three digits stay as they
// are. The amount must not be negative, because a minus sign would be counted as a digit.
std::string chipsText(std::int64_t chips) {
    std::string digits = std::to_string(chips);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// An empty result means that the player has no row yet, so he has never claimed; dailyBoard and
// dueDay both take it in that form.
std::optional<chips::BonusState> bonusState(ApiContext& context, UserId user) {
    SQLite::Statement query(context.db.sql(),
                            "SELECT last_day, position, reclaimed FROM daily_bonus WHERE user_id = ?");
    query.bind(1, user);
    if (!query.executeStep()) return std::nullopt;
    return chips::BonusState{query.getColumn(0).getInt64(), query.getColumn(1).getInt(),
                             query.getColumn(2).getInt() != 0};
}

// Keeps one row for each player. An existing row has all three columns overwritten, so callers
// must pass the whole state and not just the part that changed.
void saveBonusState(ApiContext& context, UserId user, const chips::BonusState& state) {
    SQLite::Statement write(context.db.sql(),
                            "INSERT INTO daily_bonus (user_id, last_day, position, reclaimed) VALUES (?, ?, ?, ?) "
                            "ON CONFLICT(user_id) DO UPDATE SET last_day = excluded.last_day, "
                            "position = excluded.position, reclaimed = excluded.reclaimed");
    write.bind(1, user);
    write.bind(2, state.lastDay);
    write.bind(3, state.position);
    write.bind(4, state.reclaimed ? 1 : 0);
    write.exec();
}

// Reads the bonus state and the balance afresh at each call, so a handler that has just paid must
// call it after the payment. Amounts and day numbers go out as strings.
boost::json::object bonusBoard(ApiContext& context, UserId user) {
    boost::json::array options;
    for (const auto& cell : chips::dailyBoard(bonusState(context, user), context.clock.seconds())) {
        options.push_back(boost::json::object{{"day_number", std::to_string(cell.day)},
                                              {"day_text", fmt::format("DAY {}", cell.day)},
                                              {"amount", std::to_string(cell.amount)},
                                              {"status", cell.status},
                                              {"button_text", cell.buttonText}});
    }
    return {{"daily_bonus_options", std::move(options)},
            {"chips_balance", std::to_string(context.ledger.balance(user))}};
}

void claimToday(ApiContext& context, UserId user, int day) {
    // Whole days since the clock's epoch. Claims are compared by this number, not by the hours
    // between them, so a late claim and an early one on the next day both count.
    const std::int64_t today = context.clock.seconds() / chips::kSecondsPerDay;
    // No due day means that today's claim has been made. Otherwise the day that the app names must
    // be the due one, so a board left open since an earlier day cannot claim another amount.
    const auto due = chips::dueDay(bonusState(context, user), today);
    if (!due) throw Refusal(kConflict, "Daily bonus", "Today's bonus has been claimed. Come back tomorrow!");
    if (day != *due) throw Refusal(kConflict, "Daily bonus", "That day's bonus cannot be claimed now.");
    // Board days count from 1 and the table from 0, so day 1 pays kDailyBonus[0]. The day must lie
    // between 1 and the table's size; claimDailyBonus asks for that range when it reads the
    // request.
    const std::int64_t amount = chips::kDailyBonus[static_cast<std::size_t>(day - 1)];
    // The claim and the payment belong to one transaction, so that a day is not marked without its
    // chips or paid without its mark.
    context.db.transaction([&] {
        // The false opens the second claim of this day, which claimAgain allows once.
        saveBonusState(context, user, {today, day, false});
        // The second number is the calendar day and not the length of the board: day 3 claimed on
        // day 20000 reads "day 3 of 20000".
        context.ledger.apply({Movement{user, amount, "daily bonus", fmt::format("day {} of {}", day, today)}});
    });
}

// Pays the amount of a day a second time, against a video. It leaves lastDay and position alone,
// so the second claim does not move the player along the board.
void claimAgain(ApiContext& context, UserId user, int day) {
    const std::int64_t today = context.clock.seconds() / chips::kSecondsPerDay;
    auto state = bonusState(context, user);
    // The test for a missing state must stay first, since the others read through it. The rest
    // require that the first claim was made today, for this same day, and has not been repeated.
    if (!state || state->lastDay != today || state->position != day || state->reclaimed) {
        throw Refusal(kConflict, "Daily bonus", "This bonus cannot be claimed again.");
    }
    const std::int64_t amount = chips::kDailyBonus[static_cast<std::size_t>(day - 1)];
    context.db.transaction([&] {
        state->reclaimed = true;
        saveBonusState(context, user, *state);
        // The mark is already written when the video turns out not to count. The refusal is
        // therefore thrown inside the callback, relying on the transaction to undo the mark, so
        // that the player can still claim after watching.
        if (!context.chips.payForVideo(user, amount, "daily bonus again")) {
            throw Refusal(kConflict, "Watch the video", "Watch the whole video to claim this day again.");
        }
    });
}

// House players are left out, so their codes get the same answer as a code that nobody has.
std::optional<UserId> userForReferralCode(ApiContext& context, const std::string& code) {
    SQLite::Statement query(context.db.sql(), "SELECT id FROM users WHERE referral_code = ? AND kind != 'house'");
    query.bind(1, code);
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getInt64();
}

/// Whether the player, or a device that he names or that made his account, has been referred before.
bool hasBeenReferred(ApiContext& context, UserId user, const std::string& deviceId) {
    SQLite::Statement query(context.db.sql(),
                            "SELECT 1 FROM referrals WHERE referee_id = ?1 OR (device_id != '' AND (device_id = ?2 OR "
                            "device_id = (SELECT device_id FROM users WHERE id = ?1)))");
    // The numbered parameters let two values fill three places: the player's id is used both for
    // the referee and to look up the device stored with his account.
    query.bind(1, user);
    query.bind(2, deviceId);
    return query.executeStep();
}

/// The referral rewards paid to the referrer within the last window of kReferralsPerReferrer.
int referralsOfLate(ApiContext& context, UserId referrer) {
    SQLite::Statement query(context.db.sql(),
                            "SELECT COUNT(*) FROM referrals WHERE referrer_id = ? AND created_at > ?");
    query.bind(1, referrer);
    // The bound itself is outside the window. With a window of 3600 seconds and the clock at
    // 10000, a referral made at 6400 no longer counts and one made at 6401 does.
    query.bind(2, context.clock.seconds() - kReferralsPerReferrer.window.count());
    // COUNT yields one row even when nothing matches, so the result of the step needs no check.
    query.executeStep();
    return query.getColumn(0).getInt();
}

// Writes Unix seconds as a UTC date and time. The day is split off first and the rest becomes the
// clock: 90061 is one day and 3661 seconds, which gives 1970-01-02 01:01:01.
std::string serverDate(std::int64_t seconds) {
    const auto time = std::chrono::sys_seconds{std::chrono::seconds(seconds)};
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{time - day};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

}  // namespace

boost::json::value dailyBonusOptions(ApiContext& context, const ApiRequest& request) {
    return bonusBoard(context, request.user());
}

boost::json::value claimDailyBonus(ApiContext& context, const ApiRequest& request) {
    // The upper bound follows the bonus table, so a longer or shorter table needs no change here.
    const int day = static_cast<int>(request.number("daily_bonus_day", 1, chips::kDailyBonus.size()));
    const std::string kind = request.text("claim_type");
    if (kind == "claim")
        claimToday(context, request.user(), day);
    else if (kind == "reclaim")
        claimAgain(context, request.user(), day);
    else
        throw Refusal(kBadRequest, "Daily bonus", "The claim could not be read.");
    // Built after the claim, so that it shows the new state and balance. The balance is then
    // repeated as chips_amount, the key under which the other paying handlers send it.
    boost::json::object board = bonusBoard(context, request.user());
    board["chips_amount"] = board["chips_balance"];
    return board;
}

// The id is what the app sends back as reward_id to addRewardChips. Name and value both carry the
// number of chips.
boost::json::value rewardsList(ApiContext&, const ApiRequest&) {
    boost::json::array rewards;
    for (const auto& reward : chips::kVideoRewards) {
        rewards.push_back(boost::json::object{{"id", std::to_string(reward.id)},
                                              {"reward_name", std::to_string(reward.chips)},
                                              {"reward_value", std::to_string(reward.chips)}});
    }
    return boost::json::object{{"reward_list", std::move(rewards)}};
}

boost::json::value addRewardChips(ApiContext& context, const ApiRequest& request) {
    // The request chooses only an id; the amount is looked up on the server. An unknown id is
    // refused before payForVideo is called.
    const auto chips = chips::videoReward(static_cast<int>(request.number("reward_id", 1, 1000)));
    if (!chips) throw Refusal(kNotFound, "Free chips", "That reward does not exist.");
    if (!context.chips.payForVideo(request.user(), *chips, "video reward")) {
        throw Refusal(kConflict, "Free chips", "Watch a whole video to earn free chips.");
    }
    context.reply.title = "Free Chips";
    context.reply.message = fmt::format("You earned {} chips. Enjoy!", chipsText(*chips));
    // Read after the payment, so the amount includes the reward.
    return boost::json::object{{"reward_value", std::to_string(*chips)},
                               {"chips_amount", std::to_string(context.ledger.balance(request.user()))}};
}

// Gives a fixed sum to a player who is low on chips, as long as his account has bonuses left. Both
// conditions are checked before anything is written.
boost::json::value startupBenefit(ApiContext& context, const ApiRequest& request) {
    const UserId user = request.user();
    SQLite::Statement left(context.db.sql(), "SELECT startup_benefits_left FROM users WHERE id = ?");
    left.bind(1, user);
    // The player's row must exist, since the count is read without checking that the step found
    // one.
    left.executeStep();
    const int remaining = left.getColumn(0).getInt();
    if (remaining <= 0) throw Refusal(kConflict, "Bonus from the casino", "The casino's bonuses have all been used.");
    // A balance equal to the bonus is already too high. The bonus thus goes to balances below it
    // and leaves them below twice its size.
    if (context.ledger.balance(user) >= chips::kStartupBenefit) {
        throw Refusal(kConflict, "Bonus from the casino",
                      "The casino's bonus is for players who have run out of chips.");
    }
    context.db.transaction([&] {
        SQLite::Statement use(context.db.sql(),
                              "UPDATE users SET startup_benefits_left = startup_benefits_left - 1 WHERE id = ?");
        use.bind(1, user);
        use.exec();
        // The last text is the count before this use, while the reply gives the count after it:
        // with 3 left, the movement says 3 and the reply says 2.
        context.ledger.apply({Movement{user, chips::kStartupBenefit, "casino bonus", std::to_string(remaining)}});
    });
    return boost::json::object{{"benefit_amount", std::to_string(chips::kStartupBenefit)},
                               {"remaining_counts", remaining - 1}};
}

// creditOrder decides and pays; this handler turns its verdict into a reply. Unknown throws, so
// the balance at the end is sent for the other two verdicts.
boost::json::value verifyPurchase(ApiContext& context, const ApiRequest& request) {
    const auto verification = context.chips.creditOrder(request.user(), request.text("orderId"));
    switch (verification.verdict) {
        case ChipsDesk::Verdict::Credited:
            context.reply = {"Purchase complete",
                             fmt::format("{} chips have been added to your balance.", chipsText(verification.chips)),
                             0};
            break;
        // An order sent again is answered as a success with its own code, so an app that repeats a
        // request after losing the reply still learns its balance.
        case ChipsDesk::Verdict::AlreadyCredited:
            context.reply = {"Purchase complete", "These chips were added to your balance before.", 201};
            break;
        case ChipsDesk::Verdict::Unknown:
            throw Refusal(kNotFound, "Purchase not verified", "This purchase could not be verified.");
    }
    return boost::json::object{{"chips_amount", std::to_string(context.ledger.balance(request.user()))}};
}

// Links the player to the owner of a code and pays both. The checks run from the code to the
// device to the referrer's limit, and nothing is written until all have passed.
boost::json::value applyForReferralBenefit(ApiContext& context, const ApiRequest& request) {
    const UserId user = request.user();
    const auto referrer = userForReferralCode(context, request.text("referral_code"));
    if (!referrer) throw Refusal(kNotFound, "Referral code", "No player has that referral code.");
    if (*referrer == user) throw Refusal(kConflict, "Referral code", "That is your own code. Share it with a friend!");
    // A device is referred once: the one that made the account, else the one the request names; neither may have
    // been referred before.
    const std::string named = request.text("device_id");
    SQLite::Statement own(context.db.sql(), "SELECT device_id FROM users WHERE id = ?");
    own.bind(1, user);
    std::string device = own.executeStep() ? own.getColumn(0).getString() : std::string();
    if (device.empty()) device = named;
    if (device.empty()) throw Refusal(kBadRequest, "Referral code", "The request did not name this device.");
    // Takes the device that the request names, not the one chosen above, because the query looks
    // up the account's device itself. This way both are checked.
    if (hasBeenReferred(context, user, named)) {
        throw Refusal(kConflict, "Referral code", "A referral code has already been used here.");
    }
    // The new referral is not yet in the count, hence the >=: if the most were 5, the fifth would
    // pass and the sixth would be refused.
    if (referralsOfLate(context, *referrer) >= kReferralsPerReferrer.most) {
        throw Refusal(kTooManyTries, "Referral code",
                      "This code has brought its rewards for today. Please try it again tomorrow.");
    }
    // The row is stored with collected already 1, because the referrer is paid here.
    // claimForReferralBenefit refuses such a row, which keeps the reward from being paid twice.
    context.db.transaction([&] {
        SQLite::Statement insert(
            context.db.sql(),
            "INSERT INTO referrals (referrer_id, referee_id, device_id, amount, collected, created_at) "
            "VALUES (?, ?, ?, ?, 1, ?)");
        insert.bind(1, *referrer);
        insert.bind(2, user);
        insert.bind(3, device);
        insert.bind(4, chips::kReferralReward);
        insert.bind(5, context.clock.seconds());
        insert.exec();
        // Both are paid at once: the app has no screen on which the referrer would collect.
        context.ledger.apply(
            {Movement{user, kRefereeGift, "referred", context.users.publicId(*referrer)},
             Movement{*referrer, chips::kReferralReward, "referral reward", context.users.publicId(user)}});
    });
    context.reply.title = "Code accepted";
    context.reply.message =
        fmt::format("You got {} free chips, and your friend can collect a reward.", chipsText(kRefereeGift));
    return boost::json::object();
}

boost::json::value referralsList(ApiContext& context, const ApiRequest& request) {
    const UserId user = request.user();
    // Newest first by id. The join takes name and picture from the referee, so a referral whose
    // referee has no user row is not listed.
    SQLite::Statement query(context.db.sql(),
                            "SELECT r.id, r.amount, r.collected, r.created_at, u.name, u.picture, u.public_id "
                            "FROM referrals r JOIN users u ON u.id = r.referee_id WHERE r.referrer_id = ? "
                            "ORDER BY r.id DESC");
    query.bind(1, user);
    boost::json::array list;
    while (query.executeStep()) {
        list.push_back(
            boost::json::object{{"referral_benefit_id", query.getColumn(0).getString()},
                                {"referrer_amount", query.getColumn(1).getString()},
                                {"collected", query.getColumn(2).getString()},
                                {"created", serverDate(query.getColumn(3).getInt64())},
                                {"name", query.getColumn(4).getString()},
                                {"profile_image", pictureAddress(context.config, query.getColumn(5).getString())},
                                {"user_referral_id", query.getColumn(6).getString()}});
    }
    SQLite::Statement code(context.db.sql(), "SELECT referral_code FROM users WHERE id = ?");
    code.bind(1, user);
    code.executeStep();
    return boost::json::object{{"referral_list", std::move(list)},
                               {"referral_code", code.getColumn(0).getString()},
                               {"referral_status", hasBeenReferred(context, user, "") ? "no" : "yes"}};
}

// Pays a referral row that is not yet collected. Reading, marking and paying share one
// transaction, so the check of the mark belongs to the same unit as the payment.
boost::json::value claimForReferralBenefit(ApiContext& context, const ApiRequest& request) {
    const UserId user = request.user();
    const std::int64_t id = request.number("referral_benefit_id", 1, INT64_MAX);
    context.db.transaction([&] {
        // The referrer is part of the search, so another player's reward is answered as not found
        // and its existence is not revealed.
        SQLite::Statement find(context.db.sql(),
                               "SELECT amount, collected FROM referrals WHERE id = ? AND referrer_id = ?");
        find.bind(1, id);
        find.bind(2, user);
        if (!find.executeStep()) throw Refusal(kNotFound, "Referral reward", "That reward could not be found.");
        if (find.getColumn(1).getInt() != 0) {
            throw Refusal(kConflict, "Referral reward", "This reward has been collected already.");
        }
        // The amount stored with the referral is paid, so a later change of kReferralReward does
        // not alter rewards already recorded.
        const std::int64_t amount = find.getColumn(0).getInt64();
        SQLite::Statement collect(context.db.sql(), "UPDATE referrals SET collected = 1 WHERE id = ?");
        collect.bind(1, id);
        collect.exec();
        context.ledger.apply({Movement{user, amount, "referral reward", std::to_string(id)}});
        context.reply.title = "Reward collected";
        context.reply.message = fmt::format("{} chips have been added to your balance.", chipsText(amount));
    });
    return boost::json::object{{"chips_amount", std::to_string(context.ledger.balance(user))}};
}

}  // namespace srv::api
