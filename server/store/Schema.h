#pragma once

#include <string_view>
#include <vector>

namespace srv {

/// The schema as a list of steps; the database's user_version counts the steps applied.
const std::vector<std::string_view>& schemaMigrations();

}  // namespace srv
