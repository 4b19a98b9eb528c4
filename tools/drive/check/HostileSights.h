#pragma once
// What no answer of a server, however broken, may make the app show: an amount below zero (a sum that ran past
// the largest amount shows as one), or a seat of the table away from the table's nine places. The hostile peer
// looks for them after every step.

#include <optional>
#include <string>
#include <string_view>

namespace drive {

/// Whether a text reads as an amount below zero: "$-5", "-1,500", "-2.5K". A loss badge ("-$5K") is no such
/// amount.
bool readsAsNegativeAmount(std::string_view text);

/// The first visible amount (a text with a currency mark, or on a pile of chips) that reads as below zero, or the first
/// seat or empty chair of the running table that stands away from the nine places (or names a place that is not one of
/// them), or one of their texts that lies outside the window; what it is, in a line. Nothing when all is well.
std::optional<std::string> wrongSight();

}  // namespace drive
