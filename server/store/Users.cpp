/*
 * Stores accounts and their sessions, and turns tokens, public ids and e-mail addresses back into
 * user ids. Creating an account draws its two public codes; opening a session draws a token, hands
 * it to the caller and keeps its hash, and later lookups hash the presented token again to find
 * the row. Passwords take another path, through libsodium's salted hash, and are compared by
 * verification instead of by a query. Lookups that find nothing answer with an empty optional, an
 * empty string, false or Guest rather than an exception.
 */
#include "server/store/Users.h"

#include <array>
#include <stdexcept>

#include <SQLiteCpp/Statement.h>
#include <sodium.h>

namespace srv {

namespace {
// As hex this makes a token of 64 characters, the length userForToken insists on.
constexpr std::size_t kTokenBytes = 32;
constexpr std::size_t kPublicIdLength = 10;
constexpr std::size_t kReferralLength = 8;
// Lower case only, so that ids that differ only in case cannot both exist.
constexpr const char* kPublicIdAlphabet = "abcdefghijkmnpqrstuvwxyz23456789";
// Both alphabets hold 32 characters, which gives 32^8 (2^40) referral codes and 32^10 (2^50)
// public ids, so a draw seldom meets a code already taken.
constexpr const char* kReferralAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

const char* kindName(UserKind kind) {
    switch (kind) {
        case UserKind::Guest:
            return "guest";
        case UserKind::Member:
            return "member";
        case UserKind::House:
            return "house";
    }
    return "guest";
}
}  // namespace

// The hash has neither salt nor key, so the same token gives the same text each time and can be
// looked up by equality. That suits long random tokens, not passwords.
std::string tokenHash(const std::string& token) {
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    // sodium_bin2hex also writes a closing NUL, so the buffer has one character more than the
    // digits, and pop_back takes it off again.
    std::string text(digest.size() * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), digest.data(), digest.size());
    text.pop_back();
    return text;
}

// Each call draws a new salt, so hashing the same password twice gives different strings; compare
// with passwordMatches, never with ==. The result carries its salt and cost settings within it.
std::string hashPassword(const std::string& password) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    std::array<char, crypto_pwhash_STRBYTES> out{};
    if (crypto_pwhash_str(out.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("out of memory while hashing a password");
    }
    return out.data();
}

bool passwordMatches(const std::string& hash, const std::string& password) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    // The salt and cost are read from the stored string, so hashes made with older limits still
    // verify after the limits in hashPassword change.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

// Draws codes until one is not in the table. The column name goes into the SQL as text, because a
// name cannot be bound, so it must be a fixed name from the code and never input.
std::string Users::uniqueCode(const char* column, std::size_t length, const char* alphabet) {
    const std::string_view letters(alphabet);
    while (true) {
        std::string code;
        for (std::size_t i = 0; i < length; ++i)
            code += letters[random.below(static_cast<std::uint32_t>(letters.size()))];
        SQLite::Statement query(db.sql(), std::string("SELECT 1 FROM users WHERE ") + column + " = ?");
        query.bind(1, code);
        if (!query.executeStep()) return code;
    }
}

// A new account starts with the column defaults, so it has 0 chips; starting chips have to come
// through the Ledger to leave a line.
UserId Users::create(UserKind kind, const std::string& deviceId, const std::string& name) {
    SQLite::Statement insert(
        db.sql(),
        "INSERT INTO users (public_id, referral_code, kind, device_id, name, created_at, last_seen) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, uniqueCode("public_id", kPublicIdLength, kPublicIdAlphabet));
    insert.bind(2, uniqueCode("referral_code", kReferralLength, kReferralAlphabet));
    insert.bind(3, kindName(kind));
    insert.bind(4, deviceId);
    insert.bind(5, name);
    insert.bind(6, clock.seconds());
    insert.bind(7, clock.seconds());
    insert.exec();
    return db.sql().getLastInsertRowid();
}

std::string Users::openSession(UserId user) {
    std::string token = random.hex(kTokenBytes);
    SQLite::Statement insert(db.sql(), "INSERT INTO sessions (token_hash, user_id, created_at) VALUES (?, ?, ?)");
    insert.bind(1, tokenHash(token));
    insert.bind(2, user);
    insert.bind(3, clock.seconds());
    insert.exec();
    return token;
}

void Users::closeSession(const std::string& token) {
    SQLite::Statement drop(db.sql(), "DELETE FROM sessions WHERE token_hash = ?");
    drop.bind(1, tokenHash(token));
    drop.exec();
}

void Users::closeAllSessions(UserId user) {
    SQLite::Statement drop(db.sql(), "DELETE FROM sessions WHERE user_id = ?");
    drop.bind(1, user);
    drop.exec();
}

std::optional<UserId> Users::userForToken(const std::string& token) {
    // A text of the wrong length cannot be a token, which saves the hash and the query.
    if (token.size() != kTokenBytes * 2) return std::nullopt;
    SQLite::Statement query(db.sql(), "SELECT user_id FROM sessions WHERE token_hash = ?");
    query.bind(1, tokenHash(token));
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getInt64();
}

std::optional<UserId> Users::userForPublicId(const std::string& publicId) {
    // The column's NOCASE collation applies here, so an id typed in capitals still finds its
    // player.
    SQLite::Statement query(db.sql(), "SELECT id FROM users WHERE public_id = ?");
    query.bind(1, publicId);
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getInt64();
}

std::optional<UserId> Users::userForEmail(const std::string& email) {
    SQLite::Statement query(db.sql(), "SELECT id FROM users WHERE email = ?");
    query.bind(1, email);
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getInt64();
}

std::string Users::publicId(UserId user) {
    SQLite::Statement query(db.sql(), "SELECT public_id FROM users WHERE id = ?");
    query.bind(1, user);
    return query.executeStep() ? query.getColumn(0).getString() : std::string();
}

std::string Users::email(UserId user) {
    SQLite::Statement query(db.sql(), "SELECT COALESCE(email, '') FROM users WHERE id = ?");
    query.bind(1, user);
    return query.executeStep() ? query.getColumn(0).getString() : std::string();
}

bool Users::setCredentials(UserId user, const std::string& email, const std::string& password) {
    const auto holder = userForEmail(email);
    // The holder may be the user himself, so setting a new password under the same address is
    // allowed.
    if (holder && *holder != user) return false;
    SQLite::Statement update(db.sql(), "UPDATE users SET email = ?, password_hash = ?, kind = 'member' WHERE id = ?");
    update.bind(1, email);
    update.bind(2, hashPassword(password));
    update.bind(3, user);
    update.exec();
    return true;
}

bool Users::checkPassword(UserId user, const std::string& password) {
    // An account without a password gives no row and so fails like an unknown user.
    SQLite::Statement query(db.sql(), "SELECT password_hash FROM users WHERE id = ? AND password_hash IS NOT NULL");
    query.bind(1, user);
    if (!query.executeStep()) return false;
    return passwordMatches(query.getColumn(0).getString(), password);
}

UserKind Users::kind(UserId user) {
    SQLite::Statement query(db.sql(), "SELECT kind FROM users WHERE id = ?");
    query.bind(1, user);
    if (!query.executeStep()) return UserKind::Guest;
    const std::string name = query.getColumn(0).getString();
    return name == "house" ? UserKind::House : name == "member" ? UserKind::Member : UserKind::Guest;
}

void Users::touch(UserId user) {
    SQLite::Statement update(db.sql(), "UPDATE users SET last_seen = ? WHERE id = ?");
    update.bind(1, clock.seconds());
    update.bind(2, user);
    update.exec();
}

int Users::count() {
    return db.sql().execAndGet("SELECT COUNT(*) FROM users").getInt();
}

int Users::alwaysOnlineCount() {
    return db.sql().execAndGet("SELECT COUNT(*) FROM users WHERE always_online != 0").getInt();
}

}  // namespace srv
