#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "server/store/Ledger.h"

namespace srv {

/// The least and the most a player may have on the table when he sits or buys more.
struct BuyInLimits {
    std::int64_t least = 0;
    std::int64_t most = 0;
};

/// One player on a chair, with the chips he has in front of him.
struct SeatedPlayer {
    UserId user = 0;
    int chair = 0;
    std::int64_t stack = 0;
    bool away = false;  ///< disconnected, or gone quiet: the clock plays for him
};

enum class SeatRefusal { None, NoSuchChair, ChairTaken, AlreadySeated, NotSeated, TooFewChips, TooManyChips };

/// The chairs of a table of either game, who sits on them with how many chips, and who watches. Chairs are
/// numbered by the room's layout; "clockwise" is the order of the numbers, wrapping round.
class Seating {
public:
    Seating(std::vector<int> chairs, BuyInLimits limits);

    /// The chair numbers of a room with this many chairs: five-chair rooms use 1, 3, 5, 6 and 8.
    static std::vector<int> chairsOfRoom(int chairCount);

    SeatRefusal sit(UserId user, int chair, std::int64_t buyIn);
    /// Takes the chair with no chips yet: the buy-in follows.
    SeatRefusal take(UserId user, int chair);
    /// Frees the chair; the chips that were on it, for the wallet.
    std::optional<std::int64_t> standUp(UserId user);
    /// More chips for a seated player, up to the most the table allows.
    SeatRefusal addChips(UserId user, std::int64_t amount);

    void watch(UserId user) { watchers.insert(user); }
    void stopWatching(UserId user) { watchers.erase(user); }
    bool isWatching(UserId user) const { return watchers.contains(user); }
    const std::set<UserId>& watching() const { return watchers; }

    const std::vector<int>& chairs() const { return chairNumbers; }
    const BuyInLimits& limits() const { return buyIn; }
    SeatedPlayer* atChair(int chair);
    const SeatedPlayer* atChair(int chair) const;
    SeatedPlayer* find(UserId user);
    const SeatedPlayer* find(UserId user) const;
    /// Seated players in chair order.
    const std::vector<SeatedPlayer>& players() const { return seated; }
    std::vector<int> freeChairs() const;
    /// The next chair after `chair`, clockwise, whose player passes `wanted`; nothing when none does.
    template <typename Wanted>
    std::optional<int> nextChair(int chair, Wanted wanted) const;
    /// How many chairs clockwise from `from` to `chair` (0 for the same chair).
    int stepsBetween(int from, int chair) const;
    /// Chips on all chairs.
    std::int64_t chipsOnChairs() const;

private:
    std::vector<int> chairNumbers;
    BuyInLimits buyIn;
    std::vector<SeatedPlayer> seated;
    std::set<UserId> watchers;
};

template <typename Wanted>
std::optional<int> Seating::nextChair(int chair, Wanted wanted) const {
    const std::size_t count = chairNumbers.size();
    std::size_t from = 0;
    while (from < count && chairNumbers[from] <= chair) ++from;
    for (std::size_t step = 0; step < count; ++step) {
        const int candidate = chairNumbers[(from + step) % count];
        const SeatedPlayer* player = candidate == chair ? nullptr : atChair(candidate);
        if (player && wanted(*player)) return candidate;
    }
    return std::nullopt;
}

}  // namespace srv
