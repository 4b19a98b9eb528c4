#pragma once
// The gift catalogue as the server charges it: each category's picture folder and its items' prices.

#include <cstdint>
#include <optional>
#include <string>

namespace srv {

struct GiftOffer {
    std::string picture;  ///< "Drinks/3.png": the name every client loads the gift's picture by
    std::int64_t price = 0;
    bool flipped = true;  ///< whether the picture may be mirrored at seats on one side
};

/// The gift of a category ("1" to "13") and an item ("1" upwards); nothing for ids outside the catalogue.
std::optional<GiftOffer> giftOffer(int category, int item);

}  // namespace srv
