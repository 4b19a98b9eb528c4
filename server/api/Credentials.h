#pragma once

#include <string>

namespace srv::api {

/// Refuses an address that cannot be an e-mail address (or is longer than 254 bytes).
void checkEmail(const std::string& email);
/// Refuses a password shorter than 8 or longer than 128 bytes.
void checkPassword(const std::string& password);

}  // namespace srv::api
