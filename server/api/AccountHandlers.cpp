#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include "server/Characters.h"
#include "server/api/Credentials.h"
#include "server/api/Handlers.h"
#include "server/api/ProfileRecords.h"
#include "server/economy/Chips.h"
#include "server/store/HousePlayers.h"

namespace srv::api {

namespace {

constexpr std::size_t kMaxSocialId = 128;
// This many wrong passwords for one account within the window close it to sign-ins for the wait, right
// password or not, so that a password cannot be guessed at speed.
constexpr int kMaxWrongPasswords = 5;
constexpr std::int64_t kWrongPasswordWindow = 15 * 60;  // seconds
constexpr std::int64_t kWrongPasswordWait = 15 * 60;    // seconds, from the last wrong password counted

std::string guestName(ApiContext& context) {
    constexpr std::uint32_t kGuestNumbers = 9000;
    return fmt::format("Guest {}", 1000 + context.random.below(kGuestNumbers));
}

/// A new account, which spends one of its network address's kNewAccountsPerAddress: one client cannot fill the
/// database with players, nor make himself referees without end. A caller in this process (the driver, a test)
/// names no address and is not counted.
UserId newPlayer(ApiContext& context, const ApiRequest& request, UserKind kind, const std::string& name) {
    if (!request.address.empty() && !context.allowances.newAccounts.take(request.address)) {
        const std::int64_t minutes = (context.allowances.newAccounts.wait(request.address) + 59) / 60;
        throw Refusal(kTooManyTries, "Too many new players",
                      fmt::format("Too many players were made from your network. Please try again in {} minute{}.",
                                  minutes, minutes == 1 ? "" : "s"));
    }
    const std::string deviceId = request.text("device_id");
    const UserId user = context.users.create(kind, deviceId, name);
    context.ledger.credit(user, chips::kStartingChips, "welcome");
    introduceHousePlayers(context.db, context.random, context.clock, user);
    welcomeGifts(context, user);
    return user;
}

/// Seconds until the account takes a password again; 0 when it takes one now.
std::int64_t signInWait(ApiContext& context, UserId user) {
    SQLite::Statement query(context.db.sql(),
                            "SELECT at FROM login_failures WHERE user_id = ? ORDER BY at DESC LIMIT ?");
    query.bind(1, user);
    query.bind(2, kMaxWrongPasswords);
    std::vector<std::int64_t> recent;
    while (query.executeStep()) recent.push_back(query.getColumn(0).getInt64());
    if (recent.size() < std::size_t(kMaxWrongPasswords)) return 0;
    if (recent.front() - recent.back() > kWrongPasswordWindow) return 0;
    return std::max<std::int64_t>(0, recent.front() + kWrongPasswordWait - context.clock.seconds());
}

void noteWrongPassword(ApiContext& context, UserId user) {
    const std::int64_t now = context.clock.seconds();
    SQLite::Statement forget(context.db.sql(), "DELETE FROM login_failures WHERE user_id = ? AND at < ?");
    forget.bind(1, user);
    forget.bind(2, now - kWrongPasswordWindow - kWrongPasswordWait);
    forget.exec();
    SQLite::Statement note(context.db.sql(), "INSERT INTO login_failures (user_id, at) VALUES (?, ?)");
    note.bind(1, user);
    note.bind(2, now);
    note.exec();
}

void forgetWrongPasswords(ApiContext& context, UserId user) {
    SQLite::Statement forget(context.db.sql(), "DELETE FROM login_failures WHERE user_id = ?");
    forget.bind(1, user);
    forget.exec();
}

boost::json::value signedIn(ApiContext& context, UserId user) {
    return ownProfile(context, user, context.users.openSession(user));
}

void setSocialId(ApiContext& context, UserId user, const char* column, const std::string& id, const std::string& name) {
    SQLite::Statement update(context.db.sql(),
                             std::string("UPDATE users SET kind = 'member', ") + column +
                                 " = ?1, name = CASE WHEN ?2 = '' THEN name ELSE ?2 END WHERE id = ?3");
    update.bind(1, id);
    update.bind(2, name);
    update.bind(3, user);
    update.exec();
}

std::optional<UserId> userForSocialId(ApiContext& context, const char* column, const std::string& id) {
    SQLite::Statement query(context.db.sql(), std::string("SELECT id FROM users WHERE ") + column + " = ?");
    query.bind(1, id);
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getInt64();
}

// The local social login: the desktop host plays the social network, and the id it sends proves nothing by
// itself, so only an id that this server issued to it signs in. A guest who signs in this way keeps the guest
// account and its chips.
boost::json::value socialLogin(ApiContext& context, const ApiRequest& request, const char* column) {
    const std::string id = request.text(column);
    if (id.empty() || id.size() > kMaxSocialId || id.find(',') != std::string::npos) {
        throw Refusal(kBadRequest, "Sign-in failed", "The social sign-in sent no usable id.");
    }
    const std::string name = request.text("name");
    if (name.size() > kMaxNameCharacters * 4 || characterCount(name) > kMaxNameCharacters) {
        throw Refusal(kBadRequest, "Sign-in failed",
                      fmt::format("The social account's name is too long: at most {} characters.", kMaxNameCharacters));
    }
    if (!isIssuedSocialId(context, id)) {
        throw Refusal(kUnauthorised, "Sign-in failed", "This social account is not known here. Please sign in again.");
    }
    std::optional<UserId> user = userForSocialId(context, column, id);
    context.db.transaction([&] {
        if (!user) {
            user = context.users.userForToken(request.text("guest_token"));
            if (!user || context.users.kind(*user) != UserKind::Guest) {
                user = newPlayer(context, request, UserKind::Member, guestName(context));
            }
            setSocialId(context, *user, column, id, name);
        }
    });
    return signedIn(context, *user);
}

}  // namespace

boost::json::value signUp(ApiContext& context, const ApiRequest& request) {
    const std::string email = request.text("email_id");
    const std::string password = request.text("password");
    if (email.empty() && password.empty()) {
        boost::json::value profile;
        context.db.transaction(
            [&] { profile = signedIn(context, newPlayer(context, request, UserKind::Guest, guestName(context))); });
        return profile;
    }
    checkEmail(email);
    checkPassword(password);
    // Even the holder's own request: creating it again would make a second account without the address.
    if (context.users.userForEmail(email)) {
        throw Refusal(kConflict, "E-mail in use", "An account with this e-mail address exists. Please sign in.");
    }
    if (request.caller && context.users.kind(request.user()) == UserKind::Guest) {
        // A guest who creates an account keeps the guest's chips and the current token.
        context.users.setCredentials(request.user(), email, password);
        return ownProfile(context, request.user(), request.token());
    }
    boost::json::value profile;
    context.db.transaction([&] {
        const UserId user = newPlayer(context, request, UserKind::Member, guestName(context));
        context.users.setCredentials(user, email, password);
        profile = signedIn(context, user);
    });
    return profile;
}

boost::json::value login(ApiContext& context, const ApiRequest& request) {
    if (request.has("fb_id")) return socialLogin(context, request, "fb_id");
    if (request.has("ap_id")) return socialLogin(context, request, "ap_id");
    const auto user = context.users.userForEmail(request.text("email_id"));
    if (user) {
        // Tries while the account waits are neither checked nor counted.
        if (const std::int64_t wait = signInWait(context, *user); wait > 0) {
            const std::int64_t minutes = (wait + 59) / 60;
            throw Refusal(kTooManyTries, "Too many tries",
                          fmt::format("The password was wrong too many times. Please try again in {} minute{}.",
                                      minutes, minutes == 1 ? "" : "s"));
        }
    }
    if (!user || !context.users.checkPassword(*user, request.text("password"))) {
        if (user) noteWrongPassword(context, *user);
        // The sign-in page shows its own alert for this.
        throw Refusal(kUnauthorised, "Sign-in failed", "The e-mail address or the password is wrong.")
            .explainedByClient();
    }
    forgetWrongPasswords(context, *user);
    return signedIn(context, *user);
}

boost::json::value logout(ApiContext& context, const ApiRequest& request) {
    context.users.closeSession(request.token());
    return boost::json::object();
}

boost::json::value accountStatus(ApiContext& context, const ApiRequest& request) {
    // The request names the player by public id and carries no login. Only the device the account was made on,
    // which knows its own id, hears whether its chat partners are online; anyone else learns nothing.
    boost::json::array partners;
    const auto user = context.users.userForPublicId(request.text("user_referral_id"));
    const std::string device = request.text("device_id");
    if (!user || device.empty()) return boost::json::object{{"chatUsers", std::move(partners)}};
    SQLite::Statement own(context.db.sql(), "SELECT 1 FROM users WHERE id = ? AND device_id = ?");
    own.bind(1, *user);
    own.bind(2, device);
    if (!own.executeStep()) return boost::json::object{{"chatUsers", std::move(partners)}};
    SQLite::Statement query(context.db.sql(),
                            "SELECT DISTINCT CASE WHEN from_id = ?1 THEN to_id ELSE from_id END FROM chat_messages "
                            "WHERE from_id = ?1 OR to_id = ?1");
    query.bind(1, *user);
    while (query.executeStep()) {
        const UserId other = query.getColumn(0).getInt64();
        partners.push_back(boost::json::object{{"id", context.users.publicId(other)},
                                               {"online_status", isOnline(context, other) ? "1" : "0"}});
    }
    return boost::json::object{{"chatUsers", std::move(partners)}};
}

}  // namespace srv::api
