/*
 * Tracks which chairs are taken, by whom and with how many chips. Two orders hold it together: the
 * chair numbers are sorted once on construction, and seated players are kept in chair order by the
 * way take inserts them. Searches and clockwise steps depend on both. Pointers from find and
 * atChair point into the seated list, so they must not be kept across a call that seats someone or
 * stands someone up.
 */
#include "server/tables/Seating.h"

#include <algorithm>
#include <numeric>

namespace srv {

Seating::Seating(std::vector<int> chairs, BuyInLimits limits) : chairNumbers(std::move(chairs)), buyIn(limits) {
    // The binary searches in take and stepsBetween, and the walk in nextChair, need ascending
    // numbers whatever order the caller passed.
    std::ranges::sort(chairNumbers);
}

std::vector<int> Seating::chairsOfRoom(int chairCount) {
    if (chairCount == 5) return {1, 3, 5, 6, 8};
    // A negative count is raised to 0, since the cast would otherwise turn it into a huge size. A
    // count of 9 gives chairs 1 to 9.
    std::vector<int> chairs(static_cast<std::size_t>(std::max(chairCount, 0)));
    std::iota(chairs.begin(), chairs.end(), 1);
    return chairs;
}

SeatRefusal Seating::sit(UserId user, int chair, std::int64_t amount) {
    // The amount is checked before the chair is taken, so a refused buy-in leaves nobody seated.
    // The test against 0 still matters when the least buy-in is 0.
    if (amount <= 0 || amount < buyIn.least) return SeatRefusal::TooFewChips;
    if (amount > buyIn.most) return SeatRefusal::TooManyChips;
    const SeatRefusal refusal = take(user, chair);
    if (refusal == SeatRefusal::None) find(user)->stack = amount;
    return refusal;
}

SeatRefusal Seating::take(UserId user, int chair) {
    if (!std::ranges::binary_search(chairNumbers, chair)) return SeatRefusal::NoSuchChair;
    if (atChair(chair)) return SeatRefusal::ChairTaken;
    // A seated player can't switch chairs directly; he has to stand up first.
    if (find(user)) return SeatRefusal::AlreadySeated;
    // Finds the first player on a higher chair and inserts before him: with 1 and 5 taken, chair 3
    // goes between them.
    const auto place = std::ranges::find_if(seated, [chair](const SeatedPlayer& p) { return p.chair > chair; });
    seated.insert(place, SeatedPlayer{user, chair, 0, false});
    watchers.erase(user);
    return SeatRefusal::None;
}

// Nothing means the user was not seated, while 0 means he sat there without chips. He does not
// become a watcher again by standing up.
std::optional<std::int64_t> Seating::standUp(UserId user) {
    const auto place = std::ranges::find(seated, user, &SeatedPlayer::user);
    if (place == seated.end()) return std::nullopt;
    const std::int64_t chips = place->stack;
    seated.erase(place);
    return chips;
}

SeatRefusal Seating::addChips(UserId user, std::int64_t amount) {
    SeatedPlayer* player = find(user);
    if (!player) return SeatRefusal::NotSeated;
    if (amount <= 0) return SeatRefusal::TooFewChips;
    // Only the upper limit applies to the resulting stack: with a most of 1000 and 900 in front of
    // him, 100 is accepted and 101 refused. The least buy-in is not asked of a top-up.
    if (player->stack + amount > buyIn.most) return SeatRefusal::TooManyChips;
    player->stack += amount;
    return SeatRefusal::None;
}

SeatedPlayer* Seating::atChair(int chair) {
    const auto place = std::ranges::find(seated, chair, &SeatedPlayer::chair);
    return place == seated.end() ? nullptr : &*place;
}

const SeatedPlayer* Seating::atChair(int chair) const {
    return const_cast<Seating*>(this)->atChair(chair);
}

SeatedPlayer* Seating::find(UserId user) {
    const auto place = std::ranges::find(seated, user, &SeatedPlayer::user);
    return place == seated.end() ? nullptr : &*place;
}

const SeatedPlayer* Seating::find(UserId user) const {
    return const_cast<Seating*>(this)->find(user);
}

std::vector<int> Seating::freeChairs() const {
    std::vector<int> free;
    for (int chair : chairNumbers) {
        if (!atChair(chair)) free.push_back(chair);
    }
    return free;
}

// Counts empty chairs too, and needs a layout with at least one chair. In a five-chair room, 6 to
// 1 is index 3 to index 0: -3 % 5 is -3 in C++, adding 5 gives 2, the steps over 8 to 1.
int Seating::stepsBetween(int from, int chair) const {
    const auto indexOf = [this](int number) {
        return static_cast<int>(std::ranges::lower_bound(chairNumbers, number) - chairNumbers.begin());
    };
    const int count = static_cast<int>(chairNumbers.size());
    return ((indexOf(chair) - indexOf(from)) % count + count) % count;
}

std::int64_t Seating::chipsOnChairs() const {
    std::int64_t chips = 0;
    for (const auto& player : seated) chips += player.stack;
    return chips;
}

}  // namespace srv
