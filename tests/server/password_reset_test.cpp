/*
 * Follows a forgotten password from the request for a code to the new sign-in, with the refusals
 * on the way. The fixture makes one member; newReset() returns the key from the reply, lastCode()
 * reads the code from the outbox, and reset() needs both together with the address. Since each
 * request replaces the reset before it, key and code must come from the same request. Expiry and
 * limits are tested by advancing the fixture's clock, and resetState() shows whether a refusal has
 * changed anything stored.
 */
#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include <unistd.h>

#include "ServerFixture.h"

namespace srv::testing {
namespace {

// Mixed case on purpose: the account is stored under the lower-case form, which resetState() looks
// up, and other spellings must find it too.
constexpr const char* kEmail = "Mia@Example.com";
constexpr const char* kOldPassword = "old password";
constexpr const char* kNewPassword = "new password";

// Returns the first run of exactly six digits standing as a word of its own, or an empty string.
// "Code 123456." gives "123456", while "1234567" gives nothing because the word boundaries do not
// fit.
std::string codeIn(const std::string& body) {
    std::smatch match;
    if (!std::regex_search(body, match, std::regex(R"(\b(\d{6})\b)"))) return {};
    return match[1];
}

/// A member with an e-mail address and a password, and the reset machinery around it.
class PasswordReset : public ServerTest {
protected:
    // Takes a configuration so that a derived fixture can choose the data folder before the
    // backend is built. The checks here are EXPECT and not ASSERT, as a fatal assertion returns
    // from its function and cannot be used in a constructor.
    explicit PasswordReset(ServerConfig config = {}) : ServerTest(std::move(config)) {
        const std::string guest = guestToken();
        const auto created = call({{"purpose", "signUp"},
                                   {"user_token", guest},
                                   {"email_id", kEmail},
                                   {"password", kOldPassword},
                                   {"device_id", "device-1"}});
        EXPECT_EQ(created.at("status").as_int64(), 1);
        session = text(created.at("result").as_object(), "user_token");
    }

    // Calls the API directly because the limits depend on the network address, which is a separate
    // argument of handle() and no field of the request.
    boost::json::object askForCode(const std::string& email = kEmail, const std::string& address = {}) {
        return boost::json::parse(
                   backend.api().handle(
                       {{"purpose", "forgotPassword"}, {"class_name", "Accounts\\Login"}, {"email_id", email}},
                       address))
            .as_object();
    }
    /// The key of a new reset; its code is the last message's.
    std::string newReset() {
        // Fails the running test if the request is refused, so a test calling this often must stay
        // within the hourly number of codes.
        const auto reply = askForCode();
        EXPECT_EQ(reply.at("status").as_int64(), 1) << boost::json::serialize(reply);
        return text(reply.at("result").as_object(), "security_key");
    }
    // Empty when the outbox keeps nothing in memory, which is also so when messages are written to
    // files.
    std::string lastCode() const {
        const auto& kept = backend.outbox().kept();
        return kept.empty() ? std::string() : codeIn(kept.back().body);
    }
    boost::json::object reset(const std::string& key, const std::string& code, const std::string& password,
                              const std::string& email = kEmail) {
        return call({{"purpose", "resetPassword"},
                     {"class_name", "Accounts\\Login"},
                     {"email_id", email},
                     {"otpCode", code},
                     {"newPassword", password},
                     {"requestKey", key}});
    }
    std::int64_t signIn(const std::string& password) {
        return call({{"purpose", "login"}, {"email_id", kEmail}, {"password", password}}).at("status").as_int64();
    }
    // Joins the general state with the password hash and with the tries and expiry of each reset,
    // so even one spent try changes the text. GROUP_CONCAT over no rows gives NULL, which COALESCE
    // turns into an empty string.
    std::string resetState() {
        auto& sql = backend.database().sql();
        return storedState() +
               sql.execAndGet("SELECT password_hash FROM users WHERE email = 'mia@example.com'").getString() + "|" +
               sql.execAndGet("SELECT COALESCE(GROUP_CONCAT(tries_left || expires_at), '') FROM password_resets")
                   .getString();
    }

    // The login from the sign-up, kept to show that a completed reset ends sessions opened before
    // it.
    std::string session;
};

TEST_F(PasswordReset, TheCodeFromTheOutboxSetsANewPasswordOnce) {
    // Spelled unlike the sign-up, yet it finds the account; the message goes to the address as the
    // member wrote it.
    const auto asked = askForCode("mia@EXAMPLE.com");
    ASSERT_EQ(asked.at("status").as_int64(), 1) << boost::json::serialize(asked);
    const std::string key = text(asked.at("result").as_object(), "security_key");
    EXPECT_FALSE(key.empty());
    ASSERT_EQ(backend.outbox().kept().size(), 1u);
    const auto& message = backend.outbox().kept().back();
    EXPECT_EQ(message.to, kEmail);
    const std::string code = lastCode();
    ASSERT_EQ(code.size(), 6u) << message.body;
    // The code travels only through the outbox.
    EXPECT_EQ(boost::json::serialize(asked).find(code), std::string::npos);

    const auto done = reset(key, code, kNewPassword);
    ASSERT_EQ(done.at("status").as_int64(), 1) << boost::json::serialize(done);
    EXPECT_FALSE(text(done, "messageTitle").empty());
    EXPECT_FALSE(text(done, "message").empty());

    // Both sides are needed: the new password works and the old one no longer does.
    EXPECT_EQ(signIn(kOldPassword), 0);
    EXPECT_EQ(signIn(kNewPassword), 1);
    // The sessions opened with the old password have ended.
    EXPECT_EQ(call({{"purpose", "userDetails"}, {"user_token", session}}).at("status").as_int64(), 0);
    // Single use: the same key and code do nothing more.
    EXPECT_EQ(reset(key, code, "third password").at("status").as_int64(), 0);
    EXPECT_EQ(signIn(kNewPassword), 1);
}

TEST_F(PasswordReset, RefusedResetsChangeNothing) {
    const std::string key = newReset();
    const std::string code = lastCode();
    const std::string before = resetState();
    struct Case {
        const char* what;
        std::string key, code, password, email;
    };
    // Each case spoils one part and leaves the others right, so its refusal can only come from
    // that part. The passwords have 5 and 129 characters.
    const std::vector<Case> cases = {
        {"password too short", key, code, "short", kEmail},
        {"password too long", key, code, std::string(129, 'p'), kEmail},
        {"unknown key", std::string(64, 'a'), code, kNewPassword, kEmail},
        {"no key", "", code, kNewPassword, kEmail},
        {"key of another address", key, code, kNewPassword, "someone@example.com"},
        {"no address", key, code, kNewPassword, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reply = reset(c.key, c.code, c.password, c.email);
        EXPECT_EQ(reply.at("status").as_int64(), 0);
        EXPECT_FALSE(text(reply, "message").empty());
        // The text includes the tries left, so none of these refusals may use one up, not even
        // those with a wrong key.
        EXPECT_EQ(resetState(), before);
    }
    EXPECT_EQ(signIn(kOldPassword), 1);
    // After all that the reset still works, with every try left.
    EXPECT_EQ(reset(key, code, kNewPassword).at("status").as_int64(), 1);
}

TEST_F(PasswordReset, FiveWrongCodesSpendTheReset) {
    const std::string key = newReset();
    const std::string code = lastCode();
    // The code is random, so the guess must be chosen to differ: "000000", or "111111" should that
    // be the real one.
    const std::string wrongCode = code == "000000" ? "111111" : "000000";
    // Guesses of the wrong form count like any other. These four replies still speak of tries
    // left; the fifth wrong code below uses up the last, and after it even the right code is
    // refused.
    for (const std::string& wrong : {wrongCode, std::string("12345"), std::string("abcdef"), wrongCode}) {
        const auto reply = reset(key, wrong, kNewPassword);
        EXPECT_EQ(reply.at("status").as_int64(), 0);
        EXPECT_NE(text(reply, "message").find("left"), std::string::npos) << text(reply, "message");
    }
    EXPECT_EQ(reset(key, wrongCode, kNewPassword).at("status").as_int64(), 0);
    EXPECT_EQ(reset(key, code, kNewPassword).at("status").as_int64(), 0);
    EXPECT_EQ(signIn(kOldPassword), 1);
    EXPECT_EQ(signIn(kNewPassword), 0);
}

TEST_F(PasswordReset, ACodeExpiresAfterFifteenMinutes) {
    const std::string key = newReset();
    const std::string code = lastCode();
    // Exactly 15 minutes is already too late, while 14 minutes below is still in time.
    clock.advance(std::chrono::minutes(15));
    EXPECT_EQ(reset(key, code, kNewPassword).at("status").as_int64(), 0);
    EXPECT_EQ(signIn(kOldPassword), 1);

    const std::string fresh = newReset();
    clock.advance(std::chrono::minutes(14));
    EXPECT_EQ(reset(fresh, lastCode(), kNewPassword).at("status").as_int64(), 1);
}

TEST_F(PasswordReset, ANewRequestReplacesTheEarlierOne) {
    const std::string firstKey = newReset();
    const std::string firstCode = lastCode();
    // The first key is refused even with its own code, so asking again leaves one valid reset and
    // not two.
    const std::string secondKey = newReset();
    EXPECT_NE(firstKey, secondKey);
    EXPECT_EQ(reset(firstKey, firstCode, kNewPassword).at("status").as_int64(), 0);
    EXPECT_EQ(reset(secondKey, lastCode(), kNewPassword).at("status").as_int64(), 1);
}

TEST_F(PasswordReset, NoCodeForAnAddressWithoutAccount) {
    const std::string before = resetState();
    // In turn: a well-formed address nobody has, text that is no address, nothing, and one of more
    // than 300 characters.
    for (const std::string& email : {std::string("nobody@example.com"), std::string("not an address"), std::string(""),
                                     std::string(300, 'a') + "@example.com"}) {
        SCOPED_TRACE(email);
        const auto reply = askForCode(email);
        EXPECT_EQ(reply.at("status").as_int64(), 0);
        EXPECT_FALSE(text(reply, "message").empty());
    }
    EXPECT_EQ(resetState(), before);
    EXPECT_TRUE(backend.outbox().kept().empty());
}

// Codes are had a few an hour, for an account and from a network address; a request refused by a limit sends
// nothing and leaves the reset that there is as it was.
TEST_F(PasswordReset, CodesAskedForInARowAreRefusedOnceTheHoursAreUsed) {
    // Every request comes from another network address, so only the account's limit can be
    // reached. The minute between requests spreads them out, which the check on the passing hour
    // needs.
    for (int i = 0; i < kResetCodesPerAccount; ++i) {
        EXPECT_EQ(askForCode(kEmail, "10.0.0." + std::to_string(i)).at("status").as_int64(), 1);
        clock.advance(std::chrono::minutes(1));
    }
    const std::string before = resetState();
    // A long run shows that refusals do not wear the limit down: each is answered with 429 and
    // none sends a message.
    for (int i = 0; i < 200; ++i) {
        const auto refused = askForCode(kEmail, "10.0.1." + std::to_string(i % 250));
        ASSERT_EQ(refused.at("status").as_int64(), 0);
        ASSERT_EQ(refused.at("statusCode").as_int64(), 429) << boost::json::serialize(refused);
    }
    EXPECT_NE(text(askForCode(), "message").find("minutes"), std::string::npos);
    EXPECT_EQ(resetState(), before);
    EXPECT_EQ(backend.outbox().kept().size(), static_cast<std::size_t>(kResetCodesPerAccount));
    // An hour after the first, one more.
    clock.advance(std::chrono::minutes(60 - kResetCodesPerAccount));
    // The loop moved the clock one minute for each code, and the step above adds the rest of 60,
    // so the first code is now an hour old. Only that one has left the hour: one request passes
    // and the next is refused.
    EXPECT_EQ(askForCode(kEmail, "10.0.2.1").at("status").as_int64(), 1);
    EXPECT_EQ(askForCode(kEmail, "10.0.2.1").at("statusCode").as_int64(), 429);

    // One address asks about many addresses, with an account or without: its hour is used up as well, and
    // another address is still heard.
    const std::string member = "second@example.com";
    ASSERT_EQ(call({{"purpose", "signUp"}, {"email_id", member}, {"password", kOldPassword}}).at("status").as_int64(),
              1);
    // Addresses without an account are answered with 404, but each still counts against the
    // network address that asked.
    for (int i = 0; i < kResetRequestsPerAddress; ++i) {
        EXPECT_EQ(askForCode("nobody" + std::to_string(i) + "@example.com", "10.0.3.1").at("statusCode").as_int64(),
                  404);
    }
    // The second member has not asked for any code, so the refusal that follows can only be due to
    // the network address. From another one, the same request succeeds below.
    const std::size_t sent = backend.outbox().kept().size();
    const auto refused = askForCode(member, "10.0.3.1");
    EXPECT_EQ(refused.at("statusCode").as_int64(), 429) << boost::json::serialize(refused);
    // The answer is now 429 where the loop got 404, so a used-up limit comes before any word on
    // whether the account exists.
    EXPECT_EQ(askForCode("nobody@example.com", "10.0.3.1").at("statusCode").as_int64(), 429);
    EXPECT_EQ(backend.outbox().kept().size(), sent);
    EXPECT_EQ(askForCode(member, "10.0.3.2").at("status").as_int64(), 1);
}

// The tries of each code are not all: wrong codes count for the account over all its codes, as wrong passwords
// do for the login, and while it waits even the right code is refused.
TEST_F(PasswordReset, WrongCodesCountAcrossCodes) {
    // Gives a code sure to differ from the one passed in, whatever was drawn.
    const auto wrongFor = [](const std::string& code) { return code == "000000" ? "111111" : "000000"; };
    std::string key = newReset();
    // Three wrong codes here and one on the next key make four for the account. The fifth gets
    // 429, although it is only the second wrong code for that key.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(reset(key, wrongFor(lastCode()), kNewPassword).at("statusCode"), 401);
    key = newReset();  // fresh tries for this code, none for the account
    EXPECT_EQ(reset(key, wrongFor(lastCode()), kNewPassword).at("statusCode"), 401);
    const auto fifth = reset(key, wrongFor(lastCode()), kNewPassword);
    EXPECT_EQ(fifth.at("statusCode"), 429) << boost::json::serialize(fifth);
    // The third code within the hour, which the account's limit has to allow, or newReset() would
    // fail here. The key and code are right, so the refusal comes from the account's wait alone.
    key = newReset();
    const auto waiting = reset(key, lastCode(), kNewPassword);
    EXPECT_EQ(waiting.at("statusCode"), 429) << boost::json::serialize(waiting);
    EXPECT_NE(text(waiting, "message").find("15 minutes"), std::string::npos) << text(waiting, "message");
    EXPECT_EQ(signIn(kNewPassword), 0);
    // The wait counts from the last wrong code; then a new code works.
    clock.advance(std::chrono::minutes(15));
    // Two limits are in play: the 15 minutes end the wait after wrong codes, and this hour makes
    // room for another code.
    clock.advance(std::chrono::hours(1));  // and the hour of codes has passed
    key = newReset();
    EXPECT_EQ(reset(key, lastCode(), kNewPassword).at("status").as_int64(), 1);
    EXPECT_EQ(signIn(kNewPassword), 1);
}

// Only clears and names the folder. It runs while the base class is given its configuration, so
// old messages are gone before the backend starts.
std::filesystem::path outboxTestFolder() {
    auto folder = std::filesystem::temp_directory_path() / ("tavlin-outbox-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

class OutboxFiles : public PasswordReset {
protected:
    OutboxFiles() : PasswordReset(ServerConfig{.dataDir = outboxTestFolder()}) {}
    // The path is read from the backend, a member of a base class, which is still there while this
    // body runs.
    ~OutboxFiles() override { std::filesystem::remove_all(backend.config().dataDir); }
};

TEST_F(OutboxFiles, EachMessageIsAFileInTheDataFolder) {
    const std::string key = newReset();
    // The second request replaces the first reset, but the first message stays in the folder, so
    // two files are expected.
    newReset();
    const auto folder = backend.config().dataDir / "outbox";
    std::vector<std::string> bodies;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        bodies.push_back(text.str());
    }
    ASSERT_EQ(bodies.size(), 2u);
    // With a data folder the messages go to files and the list in memory stays empty.
    EXPECT_TRUE(backend.outbox().kept().empty());
    // A directory is read in no fixed order; sorting makes the run repeatable.
    std::sort(bodies.begin(), bodies.end());
    for (const auto& body : bodies) {
        EXPECT_TRUE(body.starts_with(std::string("To: ") + kEmail + "\n")) << body;
        EXPECT_EQ(codeIn(body).size(), 6u) << body;
    }
    // The stored code is a hash: no outbox code appears in the database.
    const std::string stored =
        backend.database().sql().execAndGet("SELECT GROUP_CONCAT(code_hash) FROM password_resets").getString();
    // The prefix names the hashing scheme. It shows that the column holds a hash, so that finding
    // no code in it below means something.
    EXPECT_TRUE(stored.starts_with("$argon2id$")) << stored;
    for (const auto& body : bodies) EXPECT_EQ(stored.find(codeIn(body)), std::string::npos);
}

}  // namespace
}  // namespace srv::testing
