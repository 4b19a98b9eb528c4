// The debug log of reply bodies, which must never carry a credential.
#include <array>
#include <string_view>

#include "core/common/Common.h"
#include "core/net/ApiFunctions.h"

namespace {

constexpr std::array<std::string_view, 4> kSecretKeys{"\"user_token\"", "\"password\"", "\"security_key\"",
                                                      "\"newPassword\""};
constexpr std::string_view kBlanks = " \t\r\n";

/// Where the JSON string that starts at from ends (one past its closing quote), or npos when none starts there.
std::size_t endOfString(std::string_view body, std::size_t from) {
    if (from >= body.size() || body[from] != '"') return std::string_view::npos;
    for (std::size_t i = from + 1; i < body.size(); ++i) {
        if (body[i] == '\\')
            ++i;
        else if (body[i] == '"')
            return i + 1;
    }
    return std::string_view::npos;
}

/// Where the value of a secret key that starts at `at` begins, or npos when no secret key starts there.
std::size_t secretValueAt(std::string_view body, std::size_t at) {
    for (std::string_view key : kSecretKeys) {
        if (body.substr(at, key.size()) != key) continue;
        std::size_t next = body.find_first_not_of(kBlanks, at + key.size());
        if (next == std::string_view::npos || body[next] != ':') return std::string_view::npos;
        next = body.find_first_not_of(kBlanks, next + 1);
        return next;
    }
    return std::string_view::npos;
}

}  // namespace

// Scanned by hand: a regular expression matcher recurses once a character and ran out of stack on a long value.
std::string ApiFunctions::redacted(const std::string& body) {
    std::string out;
    out.reserve(body.size());
    std::size_t i = 0;
    while (i < body.size()) {
        const std::size_t value = body[i] == '"' ? secretValueAt(body, i) : std::string_view::npos;
        const std::size_t end = value == std::string_view::npos ? value : endOfString(body, value);
        if (end == std::string_view::npos) {
            out += body[i++];
            continue;
        }
        out.append(body, i, value - i);
        out += "\"…\"";
        i = end;
    }
    return out;
}

void ApiFunctions::logReply(const char* what, const std::string& body) {
    Common::printCall("DEBUGG::rDATA %s response DATA::%s", what, redacted(body).c_str());
}
