#pragma once

#include <cstdint>
#include <string>

namespace srv {

/// A plain PNG of one colour, for table art the asset build has not made yet.
std::string placeholderPng(int width, int height, std::uint32_t rgba);

}  // namespace srv
