#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "server/cards/Card.h"

namespace srv::poker {

using srv::Card;

/// The short form "Ah", "Td", "2c" (rank then suit), as hand records write them.
std::optional<Card> parseShortCard(std::string_view text);
/// A run of short forms without separators ("AhKd7c").
std::optional<std::vector<Card>> parseShortCards(std::string_view text);

}  // namespace srv::poker
