#include <optional>

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include "server/api/Credentials.h"
#include "server/api/Handlers.h"

// A reset is a request key, which the reply hands to the asking device, and a one-time code, which reaches the
// account's holder only through the outbox. Both are stored as hashes; the code works once, for a short time and
// for a few tries, and a new request replaces the earlier one.

namespace srv::api {

namespace {

constexpr int kCodeDigits = 6;
constexpr std::int64_t kLifetimeSeconds = 15 * 60;
constexpr int kTries = 5;
constexpr std::size_t kKeyBytes = 32;

struct PendingReset {
    UserId user;
    std::string codeHash;
    std::int64_t expiresAt;
    int triesLeft;
};

std::string newCode(Random& random) {
    std::string code;
    for (int i = 0; i < kCodeDigits; ++i) code += static_cast<char>('0' + random.below(10));
    return code;
}

OutboxMessage resetMessage(const std::string& to, const std::string& code) {
    return {to, "Your Tavlin password reset code",
            fmt::format("Someone asked to reset the password of the Tavlin account for this address.\n\n"
                        "The code is {}\n\n"
                        "It works once, for {} minutes. If you did not ask for it, ignore this message: "
                        "your password stays as it is.\n",
                        code, kLifetimeSeconds / 60)};
}

/// The device writes a backslash before each slash of the key.
std::string unescapedKey(std::string key) {
    for (std::size_t at = key.find("\\/"); at != std::string::npos; at = key.find("\\/", at + 1)) key.erase(at, 1);
    return key;
}

std::optional<PendingReset> findReset(ApiContext& context, const std::string& key) {
    SQLite::Statement query(
        context.db.sql(), "SELECT user_id, code_hash, expires_at, tries_left FROM password_resets WHERE key_hash = ?");
    query.bind(1, tokenHash(key));
    if (!query.executeStep()) return std::nullopt;
    return PendingReset{query.getColumn(0).getInt64(), query.getColumn(1).getString(), query.getColumn(2).getInt64(),
                        query.getColumn(3).getInt()};
}

void dropResets(ApiContext& context, UserId user) {
    SQLite::Statement drop(context.db.sql(), "DELETE FROM password_resets WHERE user_id = ?");
    drop.bind(1, user);
    drop.exec();
}

[[noreturn]] void refuseSpent() {
    throw Refusal(kBadRequest, "Reset expired", "This reset code no longer works. Please ask for a new code.");
}

/// A wrong code costs one try; this is the one change a refused reset makes.
[[noreturn]] void refuseWrongCode(ApiContext& context, const std::string& key, int triesLeft) {
    SQLite::Statement spend(context.db.sql(),
                            "UPDATE password_resets SET tries_left = tries_left - 1 WHERE key_hash = ?");
    spend.bind(1, tokenHash(key));
    spend.exec();
    const int left = triesLeft - 1;
    if (left <= 0) {
        throw Refusal(kUnauthorised, "Wrong code",
                      "The code is wrong, and this reset has no tries left. Please ask for a new code.");
    }
    throw Refusal(kUnauthorised, "Wrong code",
                  fmt::format("The code is wrong. {} {} left.", left, left == 1 ? "try" : "tries"));
}

bool isCode(const std::string& code) {
    return code.size() == kCodeDigits && code.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

boost::json::value forgotPassword(ApiContext& context, const ApiRequest& request) {
    const std::string email = request.text("email_id");
    checkEmail(email);
    const auto user = context.users.userForEmail(email);
    if (!user) throw Refusal(kNotFound, "Unknown e-mail", "No account uses this e-mail address.");
    const std::string key = context.random.hex(kKeyBytes);
    context.db.transaction([&] {
        dropResets(context, *user);
        const std::string code = newCode(context.random);
        SQLite::Statement insert(context.db.sql(),
                                 "INSERT INTO password_resets (key_hash, user_id, code_hash, expires_at, tries_left) "
                                 "VALUES (?, ?, ?, ?, ?)");
        insert.bind(1, tokenHash(key));
        insert.bind(2, *user);
        insert.bind(3, hashPassword(code));
        insert.bind(4, context.clock.seconds() + kLifetimeSeconds);
        insert.bind(5, kTries);
        insert.exec();
        // Last, so that a message is only sent for a reset that is stored.
        context.outbox.send(resetMessage(context.users.email(*user), code), context.clock.seconds());
    });
    return boost::json::object{{"security_key", key}};
}

boost::json::value resetPassword(ApiContext& context, const ApiRequest& request) {
    const std::string password = request.text("newPassword");
    checkPassword(password);
    const std::string key = unescapedKey(request.text("requestKey"));
    const auto reset = findReset(context, key);
    const auto holder = context.users.userForEmail(request.text("email_id"));
    if (!reset || !holder || *holder != reset->user) refuseSpent();
    if (context.clock.seconds() >= reset->expiresAt || reset->triesLeft <= 0) refuseSpent();
    const std::string code = request.text("otpCode");
    if (!isCode(code) || !passwordMatches(reset->codeHash, code)) refuseWrongCode(context, key, reset->triesLeft);
    context.db.transaction([&] {
        context.users.setCredentials(reset->user, context.users.email(reset->user), password);
        dropResets(context, reset->user);
        // Whoever knew the old password is signed out with it.
        context.users.closeAllSessions(reset->user);
    });
    return boost::json::object();
}

}  // namespace srv::api
