#include <algorithm>
#include <optional>
#include <vector>

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include "server/api/Credentials.h"
#include "server/api/Handlers.h"

// A reset is a request key, which the reply hands to the asking device, and a one-time code, which reaches the
// account's holder only through the outbox. Both are stored as hashes; the code works once, for a short time and
// for a few tries, and a new request replaces the earlier one. New codes are counted per account and requests per
// network address, so that neither the outbox nor the tries are had for the asking; wrong codes are counted per
// account over all its codes, as the login counts wrong passwords.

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

bool isCode(const std::string& code) {
    return code.size() == kCodeDigits && code.find_first_not_of("0123456789") == std::string::npos;
}

std::string minutesText(std::int64_t seconds) {
    const std::int64_t minutes = std::max<std::int64_t>(1, (seconds + 59) / 60);
    return fmt::format("{} minute{}", minutes, minutes == 1 ? "" : "s");
}

/// Seconds until the oldest of the last `most` moments that the query finds leaves the window; 0 when fewer than
/// `most` lie in it. The query takes the key as ?1 and the window's start as ?2, and lists moments newest first.
std::int64_t waitForWindow(ApiContext& context, const char* sql, const std::string& key, int most,
                           std::int64_t window) {
    const std::int64_t now = context.clock.seconds();
    SQLite::Statement query(context.db.sql(), sql);
    query.bind(1, key);
    query.bind(2, now - window);
    std::vector<std::int64_t> moments;
    while (query.executeStep()) moments.push_back(query.getColumn(0).getInt64());
    if (moments.size() < static_cast<std::size_t>(most)) return 0;
    return std::max<std::int64_t>(1, moments[static_cast<std::size_t>(most) - 1] + window - now);
}

void noteRequest(ApiContext& context, const std::string& address, std::optional<UserId> codeFor) {
    const std::int64_t now = context.clock.seconds();
    SQLite::Statement forget(context.db.sql(), "DELETE FROM reset_requests WHERE at <= ?");
    forget.bind(1, now - kResetWindowSeconds);
    forget.exec();
    SQLite::Statement note(context.db.sql(), "INSERT INTO reset_requests (address, user_id, at) VALUES (?, ?, ?)");
    note.bind(1, address);
    if (codeFor) note.bind(2, *codeFor);
    note.bind(3, now);
    note.exec();
}

/// Wrong codes for the account within the window, newest first.
std::vector<std::int64_t> recentWrongCodes(ApiContext& context, UserId user) {
    SQLite::Statement query(context.db.sql(),
                            "SELECT at FROM reset_failures WHERE user_id = ? AND at > ? ORDER BY at DESC LIMIT ?");
    query.bind(1, user);
    query.bind(2, context.clock.seconds() - kWrongResetCodeWindowSeconds - kWrongResetCodeWaitSeconds);
    query.bind(3, kMaxWrongResetCodes);
    std::vector<std::int64_t> moments;
    while (query.executeStep()) moments.push_back(query.getColumn(0).getInt64());
    return moments;
}

/// Seconds until the account takes a code again; 0 when it takes one now.
std::int64_t codeWait(ApiContext& context, UserId user) {
    const auto recent = recentWrongCodes(context, user);
    if (recent.size() < static_cast<std::size_t>(kMaxWrongResetCodes)) return 0;
    if (recent.front() - recent.back() > kWrongResetCodeWindowSeconds) return 0;
    return std::max<std::int64_t>(0, recent.front() + kWrongResetCodeWaitSeconds - context.clock.seconds());
}

/// A wrong code costs one try of its reset and counts against the account; this is the one change a refused
/// reset makes.
[[noreturn]] void refuseWrongCode(ApiContext& context, const std::string& key, const PendingReset& reset) {
    const std::int64_t now = context.clock.seconds();
    context.db.transaction([&] {
        SQLite::Statement spend(context.db.sql(),
                                "UPDATE password_resets SET tries_left = tries_left - 1 WHERE key_hash = ?");
        spend.bind(1, tokenHash(key));
        spend.exec();
        SQLite::Statement forget(context.db.sql(), "DELETE FROM reset_failures WHERE user_id = ? AND at < ?");
        forget.bind(1, reset.user);
        forget.bind(2, now - kWrongResetCodeWindowSeconds - kWrongResetCodeWaitSeconds);
        forget.exec();
        SQLite::Statement note(context.db.sql(), "INSERT INTO reset_failures (user_id, at) VALUES (?, ?)");
        note.bind(1, reset.user);
        note.bind(2, now);
        note.exec();
    });
    if (const std::int64_t wait = codeWait(context, reset.user); wait > 0) {
        throw Refusal(kTooManyTries, "Wrong code",
                      fmt::format("The code is wrong, too many times. Please try again in {}.", minutesText(wait)));
    }
    const int left = reset.triesLeft - 1;
    if (left <= 0) {
        throw Refusal(kUnauthorised, "Wrong code",
                      "The code is wrong, and this reset has no tries left. Please ask for a new code.");
    }
    throw Refusal(kUnauthorised, "Wrong code",
                  fmt::format("The code is wrong. {} {} left.", left, left == 1 ? "try" : "tries"));
}

}  // namespace

boost::json::value forgotPassword(ApiContext& context, const ApiRequest& request) {
    const std::string email = request.text("email_id");
    checkEmail(email);
    // Requests refused by a limit are not counted: waiting is enough to be heard again.
    if (const std::int64_t wait =
            waitForWindow(context, "SELECT at FROM reset_requests WHERE address = ?1 AND at > ?2 ORDER BY at DESC",
                          request.address, kResetRequestsPerAddress, kResetWindowSeconds)) {
        throw Refusal(
            kTooManyTries, "Too many requests",
            fmt::format("This device has asked for too many codes. Please try again in {}.", minutesText(wait)));
    }
    const auto user = context.users.userForEmail(email);
    if (!user) {
        noteRequest(context, request.address, std::nullopt);
        throw Refusal(kNotFound, "Unknown e-mail", "No account uses this e-mail address.");
    }
    if (const std::int64_t wait =
            waitForWindow(context, "SELECT at FROM reset_requests WHERE user_id = ?1 AND at > ?2 ORDER BY at DESC",
                          std::to_string(*user), kResetCodesPerAccount, kResetWindowSeconds)) {
        noteRequest(context, request.address, std::nullopt);
        throw Refusal(kTooManyTries, "Too many requests",
                      fmt::format("We have sent this address {} codes within the hour. Please use the last one, or "
                                  "try again in {}.",
                                  kResetCodesPerAccount, minutesText(wait)));
    }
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
        noteRequest(context, request.address, *user);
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
    // Tries while the account waits are neither checked nor counted.
    if (const std::int64_t wait = codeWait(context, reset->user); wait > 0) {
        throw Refusal(kTooManyTries, "Too many tries",
                      fmt::format("The code was wrong too many times. Please try again in {}.", minutesText(wait)));
    }
    const std::string code = request.text("otpCode");
    if (!isCode(code) || !passwordMatches(reset->codeHash, code)) refuseWrongCode(context, key, *reset);
    context.db.transaction([&] {
        context.users.setCredentials(reset->user, context.users.email(reset->user), password);
        dropResets(context, reset->user);
        SQLite::Statement forget(context.db.sql(), "DELETE FROM reset_failures WHERE user_id = ?");
        forget.bind(1, reset->user);
        forget.exec();
        // Whoever knew the old password is signed out with it.
        context.users.closeAllSessions(reset->user);
    });
    return boost::json::object();
}

}  // namespace srv::api
