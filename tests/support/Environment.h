#pragma once

#include <cstdint>

// What a long run asks of a test through the environment.

/// The positive whole number the variable `name` holds, or `otherwise` when it is unset or empty. Throws
/// std::invalid_argument for anything else, so that a mistyped count fails the run instead of shrinking it.
int countFromEnvironment(const char* name, int otherwise);

/// The seed the variable `name` holds, so that a run can be repeated; unset or empty, a fresh one drawn for this
/// run. Throws std::invalid_argument for anything but a whole number.
std::uint64_t seedFromEnvironment(const char* name);
