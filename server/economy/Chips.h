#pragma once
// What the house gives away and sells: the daily bonus board, the video rewards, the chip packs, the offers,
// the casino's bonus for a broke player and the referral reward. Pure rules; storage is the ChipsDesk's.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace srv::chips {

inline constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
inline constexpr std::int64_t kStartingChips = 500000;
inline constexpr std::int64_t kReferralReward = 5000000;
/// What a broke player is given at a table, at most five times.
inline constexpr std::int64_t kStartupBenefit = 100000;
inline constexpr int kStartupBenefits = 5;
/// A watched video pays only if it is claimed soon after.
inline constexpr std::int64_t kVideoClaimSeconds = 30 * 60;

/// The daily bonus: one cell a day, in a row of days; a missed day starts the row again.
inline constexpr std::array<std::int64_t, 7> kDailyBonus = {25000, 50000, 75000, 100000, 150000, 200000, 500000};

/// Where a player stands on the board: the position last claimed, on which day (days since the epoch, UTC).
struct BonusState {
    std::int64_t lastDay = 0;
    int position = 0;  // 1 to the board's length
    bool reclaimed = false;
};

struct BonusCell {
    int day = 0;
    std::int64_t amount = 0;
    std::string status;  // CLAIM CLAIMED RECLAIM CLAIM_TOMORROW COUNTDOWN WAIT
    std::string buttonText;
};

/// The position that can be claimed today, or nothing once today's claim is done.
std::optional<int> dueDay(const std::optional<BonusState>& state, std::int64_t today);
/// The board as the player sees it at `now` (seconds since the epoch).
std::vector<BonusCell> dailyBoard(const std::optional<BonusState>& state, std::int64_t now);

/// One rewarded-video reward; the first is what the free-chips popup promises.
struct VideoReward {
    int id;
    std::int64_t chips;
};
inline constexpr std::array<VideoReward, 5> kVideoRewards = {
    {{1, 40000}, {2, 50000}, {3, 60000}, {4, 80000}, {5, 100000}}};
std::optional<std::int64_t> videoReward(int id);

/// The shop's packs by item number, 1 to 7.
inline constexpr std::array<std::int64_t, 7> kPacks = {3000000,    15000000,   150000000,  500000000,
                                                       1500000000, 5000000000, 15000000000};
std::optional<std::int64_t> packChips(int item);

/// A promotion on the home screen's banners; "offer" multiplies the shop's packs until midnight (UTC), when the
/// next day's offer follows it: a client keeps counting an offer whose countdown has run out, and is right to.
struct Offer {
    int id;
    std::string_view type;
    std::string_view title;
    std::string_view benefit;  // the factor on a pack's chips, as the shop reads it
    std::string_view banner;   // below "up/uploads/special_offers/"; none for a referral banner
    std::string_view description;
    bool endsAtMidnight;
};
inline constexpr std::array<Offer, 2> kOffers = {{
    {1, "offer", "Double Chips", "2", "double-chips.png", "Every pack in the shop gives twice the chips, today only.",
     true},
    {2, "referrals", "Invite Friends", "1", "", "Invite a friend with your code and both of you get chips.", false},
}};
/// The factor the active chips offer puts on a pack.
double packFactor();

}  // namespace srv::chips
