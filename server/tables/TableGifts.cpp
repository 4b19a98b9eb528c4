/*
 * Looks up a gift's picture path, price and mirroring from a fixed table built on first use.
 * Category and item ids both count from 1 and are positions in that table, so its order is part of
 * what clients and server agree on.
 */
#include "server/tables/TableGifts.h"

#include <vector>

namespace srv {

namespace {

struct Category {
    const char* folder;
    std::vector<std::int64_t> prices;  // by item, from item 1
    // Item numbers counted from 1, like the ids in the command, not indexes into prices.
    std::vector<int> unflipped;        // items whose picture must not be mirrored
};

// The position of a row is its category id: Drinks is 1 and Treasures 13. Moving a row or a price
// would charge existing ids for a different gift, so additions belong at the end.
const std::vector<Category>& categories() {
    static const std::vector<Category> table = {
        {"Drinks", {30, 50, 50, 50, 50, 50, 100, 100, 300, 500, 1000}, {2, 6}},
        {"Emoji", {100, 150}, {}},
        {"Flowers", {250, 300, 300, 300, 500, 500, 500}, {1}},
        {"Food", {30, 40, 50, 50, 50, 100, 100, 150, 200, 200, 200}, {2, 6}},
        {"Hats", {50, 50, 50, 100, 100}, {}},
        {"Hearts", {200, 200, 500, 1000, 2000, 2000, 2000, 3000, 5000, 5000, 50000}, {1, 2, 3, 11}},
        {"Lips", {200, 200, 200, 200, 300, 300}, {5, 6}},
        {"Pets", {50, 100, 100, 100, 100, 100, 100, 200}, {}},
        {"Rings", {400, 400, 500, 500, 500, 500, 500}, {3, 4}},
        {"Things", {10, 15, 20, 20, 40, 50, 50}, {1}},
        {"Tobacco", {20, 50, 100, 200, 200, 2000}, {}},
        {"Toys", {50, 50, 60, 100, 250}, {1, 3}},
        {"Treasures", {100, 200, 3000, 3000}, {}},
    };
    return table;
}

}  // namespace

std::optional<GiftOffer> giftOffer(int category, int item) {
    const auto& all = categories();
    // Both ids are checked before the subtraction below, where 0 would wrap to a huge index.
    if (category < 1 || category > static_cast<int>(all.size())) return std::nullopt;
    const Category& chosen = all[static_cast<std::size_t>(category) - 1];
    if (item < 1 || item > static_cast<int>(chosen.prices.size())) return std::nullopt;
    // Category 1, item 2 gives "Drinks/2.png" at a price of 50, and the loop then clears flipped
    // because 2 is in that row's list.
    GiftOffer offer{std::string(chosen.folder) + "/" + std::to_string(item) + ".png",
                    chosen.prices[static_cast<std::size_t>(item) - 1], true};
    for (const int each : chosen.unflipped)
        if (each == item) offer.flipped = false;
    return offer;
}

}  // namespace srv
