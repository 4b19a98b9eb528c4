#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include <boost/json/value.hpp>

#include "server/Allowance.h"
#include "server/Clock.h"
#include "server/Config.h"
#include "server/Form.h"
#include "server/Presence.h"
#include "server/Random.h"
#include "server/economy/ChipsDesk.h"
#include "server/files/Outbox.h"
#include "server/files/Pictures.h"
#include "server/store/Database.h"
#include "server/store/Ledger.h"
#include "server/store/Users.h"

namespace srv {

/// What every handler may use.
struct ApiContext {
    Database& db;
    Users& users;
    Ledger& ledger;
    const Presence& presence;
    const Clock& clock;
    Random& random;
    const ServerConfig& config;
    const Pictures& pictures;
    Outbox& outbox;
    ChipsDesk& chips;
    ApiAllowances& allowances;
    /// What this request's success says to the player, when the handler has more to say than its route.
    struct {
        std::string title, message;
        int statusCode = 0;  // 0: the usual 200
    } reply;
};

/// A handler's "no": the reply carries the title and the message, and nothing has changed.
class Refusal : public std::runtime_error {
public:
    Refusal(int statusCode, std::string title, const std::string& message)
        : std::runtime_error(message), statusCode(statusCode), title(std::move(title)) {}

    /// A refusal that the client explains with a text of its own (a login form's alert): the login-type
    /// envelope then carries no popup.
    Refusal& explainedByClient() {
        clientExplains = true;
        return *this;
    }

    int statusCode;
    std::string title;
    bool clientExplains = false;
};

/// The one refusal for a body too large, at whatever size, for whatever request, and wherever it is found: the
/// transport refuses the largest unread, before it knows whether they carry a photo, so it names both limits.
Refusal tooLarge();

inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorised = 401;
inline constexpr int kNotFound = 404;
inline constexpr int kConflict = 409;
inline constexpr int kTooLarge = 413;
inline constexpr int kTooManyTries = 429;
inline constexpr int kServerError = 500;

/// One decoded API request and, when its token was good, the player who sent it.
class ApiRequest {
public:
    ApiRequest(const Form& form, std::optional<UserId> caller, std::string address = {})
        : form(form), caller(caller), address(std::move(address)) {}

    /// The value of a key, empty when the key is missing.
    std::string text(const std::string& key) const;
    bool has(const std::string& key) const { return form.contains(key); }
    /// A whole decimal number in [low, high]; refuses anything else.
    std::int64_t number(const std::string& key, std::int64_t low, std::int64_t high) const;
    /// The caller; only routes that require a signed-in player call it.
    UserId user() const { return *caller; }
    std::string token() const { return text("user_token"); }

    const Form& form;
    const std::optional<UserId> caller;
    /// The network address the request came from; empty for a caller in this process.
    const std::string address;
};

using Handler = boost::json::value (*)(ApiContext&, const ApiRequest&);

}  // namespace srv
