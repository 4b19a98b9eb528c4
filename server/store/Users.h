#pragma once

#include <optional>
#include <string>

#include "server/Clock.h"
#include "server/Random.h"
#include "server/store/Database.h"
#include "server/store/Ledger.h"

namespace srv {

enum class UserKind { Guest, Member, House };

/// Accounts, their sign-in sessions and their public ids.
///
/// A login token is a bearer secret: only its hash is stored, and it is shown to nobody but its owner. Everyone
/// else sees the public id, which names a player and never signs anybody in.
class Users {
public:
    Users(Database& db, const Clock& clock, Random& random) : db(db), clock(clock), random(random) {}

    UserId create(UserKind kind, const std::string& deviceId, const std::string& name);
    /// A new login token for the user; the only time the token exists in the clear.
    std::string openSession(UserId user);
    void closeSession(const std::string& token);
    /// Signs the user out everywhere.
    void closeAllSessions(UserId user);
    std::optional<UserId> userForToken(const std::string& token);

    std::optional<UserId> userForPublicId(const std::string& publicId);
    std::optional<UserId> userForEmail(const std::string& email);
    std::string publicId(UserId user);
    /// The address as the account holds it; empty when it has none.
    std::string email(UserId user);

    /// Gives the account an e-mail address and a password; false when another account holds the address.
    bool setCredentials(UserId user, const std::string& email, const std::string& password);
    bool checkPassword(UserId user, const std::string& password);
    UserKind kind(UserId user);

    void touch(UserId user);
    int count();
    /// House players count as online whenever the server runs.
    int alwaysOnlineCount();

private:
    std::string uniqueCode(const char* column, std::size_t length, const char* alphabet);

    Database& db;
    const Clock& clock;
    Random& random;
};

/// The hash under which a token is stored.
std::string tokenHash(const std::string& token);
/// libsodium's password hash string (salted, memory-hard).
std::string hashPassword(const std::string& password);
bool passwordMatches(const std::string& hash, const std::string& password);

}  // namespace srv
