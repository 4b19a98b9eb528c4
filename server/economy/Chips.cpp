/*
 * Applies the rules of the daily bonus, video rewards and chip packs to constant tables, keeping
 * no state of its own. The board rests on dueDay: while a claim is due the cells lead up to it,
 * and afterwards they show the claimed day and a countdown to the next.
 */
#include "server/economy/Chips.h"

#include <charconv>

#include <fmt/format.h>

namespace srv::chips {

namespace {

constexpr int kBoardLength = static_cast<int>(kDailyBonus.size());

// Hours are not wrapped at a day, so 86400 seconds read "24:00:00".
std::string clockText(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// The day counts from 1 and must not exceed the board's length, as day - 1 indexes the bonus
// table.
BonusCell cell(int day, const char* status, std::string buttonText) {
    return BonusCell{day, kDailyBonus[static_cast<std::size_t>(day - 1)], status, std::move(buttonText)};
}

}  // namespace

std::optional<int> dueDay(const std::optional<BonusState>& state, std::int64_t today) {
    // With today at 100, a last claim on day 99 carries the row on, while one on day 98 starts it
    // again.
    if (!state || state->lastDay < today - 1) return 1;
    if (state->lastDay >= today) return std::nullopt;
    // Position 3 leads to 4, and the last position, 7, wraps round to 1.
    return state->position % kBoardLength + 1;
}

std::vector<BonusCell> dailyBoard(const std::optional<BonusState>& state, std::int64_t now) {
    const std::int64_t today = now / kSecondsPerDay;
    std::vector<BonusCell> board;
    if (const auto due = dueDay(state, today)) {
        for (int day = 1; day <= kBoardLength; ++day) {
            if (day < *due)
                board.push_back(cell(day, "CLAIMED", "CLAIMED"));
            else if (day == *due)
                board.push_back(cell(day, "CLAIM", "CLAIM"));
            else if (day == *due + 1)
                board.push_back(cell(day, "CLAIM_TOMORROW", "TOMORROW"));
            else
                board.push_back(cell(day, "WAIT", fmt::format("DAY {}", day)));
        }
        return board;
    }
    // Today's claim is done: it may be taken once more for a video, and the next one counts down to midnight.
    const int claimed = state->position;
    // The state holds a value here, since dueDay returns 1 without one. After day 7 the next day
    // is 1, which is why the loop tests for it before the days below the claimed one; otherwise
    // day 1 would read CLAIMED and no countdown would show.
    const int next = claimed % kBoardLength + 1;
    for (int day = 1; day <= kBoardLength; ++day) {
        if (day == claimed)
            board.push_back(state->reclaimed ? cell(day, "CLAIMED", "CLAIMED") : cell(day, "RECLAIM", "WATCH"));
        else if (day == next)
            board.push_back(cell(day, "COUNTDOWN", clockText(kSecondsPerDay - now % kSecondsPerDay)));
        else if (day < claimed)
            board.push_back(cell(day, "CLAIMED", "CLAIMED"));
        else
            board.push_back(cell(day, "WAIT", fmt::format("DAY {}", day)));
    }
    return board;
}

std::optional<std::int64_t> videoReward(int id) {
    for (const auto& reward : kVideoRewards) {
        if (reward.id == id) return reward.chips;
    }
    return std::nullopt;
}

std::optional<std::int64_t> packChips(int item) {
    // Checked before the cast, as item 0 would turn into a huge index.
    if (item < 1 || item > static_cast<int>(kPacks.size())) return std::nullopt;
    return kPacks[static_cast<std::size_t>(item - 1)];
}

double packFactor() {
    for (const auto& offer : kOffers) {
        if (offer.type != "offer") continue;
        // from_chars leaves the value untouched when it finds no number, so an unreadable benefit
        // counts as 1 and the packs keep their plain size.
        double factor = 1;
        std::from_chars(offer.benefit.data(), offer.benefit.data() + offer.benefit.size(), factor);
        return factor;
    }
    return 1;
}

}  // namespace srv::chips
