/*
 * Checks the form of e-mail addresses and passwords, returning quietly when they pass and throwing
 * a Refusal with a message for the player when they do not.
 */
#include "server/api/Credentials.h"

#include <algorithm>

#include <fmt/format.h>

#include "server/api/ApiRequest.h"

namespace srv::api {

namespace {
constexpr std::size_t kMinPassword = 8;
constexpr std::size_t kMaxPassword = 128;
constexpr std::size_t kMaxEmail = 254;

bool looksLikeEmail(const std::string& email) {
    const auto at = email.find('@');
    const bool printable =
        std::all_of(email.begin(), email.end(), [](unsigned char c) { return c > ' ' && c != 0x7f; });
    return printable && email.size() <= kMaxEmail && at != std::string::npos && at > 0 &&
           email.find('.', at) != std::string::npos && email.back() != '.';
}
}  // namespace

void checkEmail(const std::string& email) {
    if (!looksLikeEmail(email)) throw Refusal(kBadRequest, "Invalid e-mail", "Please enter a valid e-mail address.");
}

void checkPassword(const std::string& password) {
    if (password.size() < kMinPassword || password.size() > kMaxPassword) {
        throw Refusal(kBadRequest, "Invalid password",
                      fmt::format("A password has {} to {} characters.", kMinPassword, kMaxPassword));
    }
}

}  // namespace srv::api
