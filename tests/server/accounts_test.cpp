/*
 * Checks how players come to have an account and a session: guest sign-up, turning a guest into a
 * member, password and social sign-in, and sign-out. The tests send forms through call() and judge
 * the JSON reply, and go to the database where the reply cannot show what was stored. Two kinds of
 * id run through them all: the secret token, which opens a session, and the public id, which stays
 * the same when a player signs in again. Refusals are mostly checked twice, by the reply and by an
 * unchanged storedState().
 */
#include "ServerFixture.h"
#include "server/store/Users.h"

namespace srv::testing {
namespace {

using namespace std::chrono_literals;

class Accounts : public ServerTest {};

// Every member of the own record that the client reads; it never adds one later.
const std::vector<const char*> kProfileMembers = {"user_token",
                                                  "user_referral_id",
                                                  "referral_id",
                                                  "session_id",
                                                  "name",
                                                  "email_id",
                                                  "gender",
                                                  "dob",
                                                  "hide_dob",
                                                  "profile_image",
                                                  "gallery_images",
                                                  "gallery_face_area",
                                                  "about",
                                                  "job_title",
                                                  "chips_amount",
                                                  "startup_benefit",
                                                  "location_type",
                                                  "city",
                                                  "country",
                                                  "latitude",
                                                  "longitude",
                                                  "hide_distance",
                                                  "university_name",
                                                  "from_city",
                                                  "from_country",
                                                  "from_country_code",
                                                  "from_latitude",
                                                  "from_longitude",
                                                  "live_city",
                                                  "live_country",
                                                  "live_country_code",
                                                  "live_latitude",
                                                  "live_longitude",
                                                  "fb_id",
                                                  "ap_id"};

// Follows a new client's first two requests, sign-up and then the own record, asked for with the
// same token as caller and as target.
TEST_F(Accounts, GuestSignUpThenUserDetailsGivesTheWholeOwnRecord) {
    const auto signUp = call({{"purpose", "signUp"},
                              {"device_id", "device-1"},
                              {"user_token", ""},
                              {"app_version_code", "20"},
                              {"device_type", "Android"}});
    EXPECT_EQ(signUp.at("status").as_int64(), 1);
    EXPECT_EQ(signUp.at("response").at("type"), "no_action");
    const std::string token = text(signUp.at("result").as_object(), "user_token");
    EXPECT_EQ(token.size(), 64u);

    const auto details = call({{"purpose", "userDetails"}, {"user_token", token}, {"request_user_token", token}});
    EXPECT_EQ(details.at("response").at("type"), "no_action");
    const auto& profile = details.at("result").as_object();
    // The check for presence is an ASSERT because at() throws on a missing member. The values must
    // be text, numbers included, which is why the chips go through stoll below.
    for (const char* member : kProfileMembers) {
        ASSERT_TRUE(profile.contains(member)) << member;
        EXPECT_TRUE(profile.at(member).is_string()) << member;
    }
    for (const char* strip : {"friends", "bookmarks", "online"}) EXPECT_TRUE(profile.at(strip).is_array()) << strip;
    EXPECT_EQ(text(profile, "user_token"), token);
    EXPECT_EQ(text(profile, "dob"), "0000-00-00");
    EXPECT_GT(std::stoll(text(profile, "chips_amount")), 0);
    // The public id is shown to other players, so it must differ from the token that signs its
    // owner in.
    EXPECT_NE(text(profile, "user_referral_id"), token);
}

// Two guests are needed here: one asks, and the other is looked up by public id, then by token.
TEST_F(Accounts, APublicIdNamesAPlayerButNeverSignsIn) {
    const std::string mine = guestToken();
    const auto other = signUpGuest();
    const std::string otherToken = text(other, "user_token");
    const std::string otherId = text(other, "user_referral_id");

    // Looked up by public id, the other player shows no token of theirs.
    const auto seen = call({{"purpose", "userDetails"}, {"user_token", mine}, {"request_user_token", otherId}});
    ASSERT_EQ(seen.at("status").as_int64(), 1);
    // The member is still called user_token, but for another player it holds the public id.
    EXPECT_EQ(text(seen.at("result").as_object(), "user_token"), otherId);
    // Searches the whole reply as text, so the token would be found under any member and at any
    // depth.
    EXPECT_EQ(std::string(boost::json::serialize(seen)).find(otherToken), std::string::npos);
    EXPECT_FALSE(seen.at("result").as_object().contains("email_id"));

    // Neither as the caller's token, in any letter case, nor as a target token.
    for (const std::string& forged : {otherId, std::string(otherId.size(), 'a'), otherToken.substr(0, 10)}) {
        // Three forgeries: the real public id, a text of the same length made of one lower-case
        // letter, and the first ten characters of a real token, which would pass if tokens were
        // compared by prefix.
        EXPECT_EQ(call({{"purpose", "userDetails"}, {"user_token", forged}}).at("status").as_int64(), 0) << forged;
    }
    // The caller is signed in properly here, so the refusal can come only from the target: another
    // player's secret token does not serve to look that player up.
    EXPECT_EQ(call({{"purpose", "userDetails"}, {"user_token", mine}, {"request_user_token", otherToken}})
                  .at("status")
                  .as_int64(),
              0);
}

TEST_F(Accounts, PasswordsAreStoredHashedAndCheckedOnSignIn) {
    const auto guestRecord = signUpGuest();
    const std::string guest = text(guestRecord, "user_token");
    const auto created = call(
        {{"purpose", "signUp"}, {"user_token", guest}, {"email_id", "Ada@Example.com"}, {"password", "correct horse"}});
    ASSERT_EQ(created.at("status").as_int64(), 1) << boost::json::serialize(created);
    const std::string stored = backend.database()
                                   .sql()
                                   .execAndGet("SELECT password_hash FROM users WHERE email = 'ada@example.com'")
                                   .getString();
    EXPECT_TRUE(stored.starts_with("$argon2id$")) << stored;
    EXPECT_EQ(stored.find("correct horse"), std::string::npos);

    // A wrong password or an unknown address: the sign-in page shows its own alert, so no popup comes.
    const std::string before = storedState();
    // One password differs in a single letter's case, one is empty, and one is right but sent with
    // an address that has no account. All three must get the same kind of reply.
    for (const auto& [email, password] : std::vector<std::pair<std::string, std::string>>{
             {"ada@example.com", "correct horsE"}, {"ada@example.com", ""}, {"bob@example.com", "correct horse"}}) {
        const auto wrong = call({{"purpose", "login"}, {"email_id", email}, {"password", password}});
        EXPECT_EQ(wrong.at("status").as_int64(), 0);
        EXPECT_EQ(wrong.at("response").at("type"), "no_action");
    }
    // Also shows that a failed sign-in opens no session, since the state counts the sessions.
    EXPECT_EQ(storedState(), before);

    // The address is in a third spelling, so it must be folded on sign-in as it was on sign-up.
    const auto right = call({{"purpose", "login"}, {"email_id", "ADA@example.com"}, {"password", "correct horse"}});
    ASSERT_EQ(right.at("status").as_int64(), 1);
    const auto& profile = right.at("result").as_object();
    EXPECT_NE(text(profile, "user_token"), guest);  // each sign-in is a session of its own
    EXPECT_EQ(text(profile, "user_referral_id"), text(guestRecord, "user_referral_id"));
    EXPECT_EQ(text(profile, "email_id"), "Ada@Example.com");
}

// The wait is counted from the fifth wrong password and belongs to one account. The virtual clock
// lets the test step through it to the half minute.
TEST_F(Accounts, FiveWrongPasswordsWithinAQuarterHourMakeTheAccountWait) {
    auto account = [&](const std::string& email) {
        // Each account starts from a guest of its own, whose token goes into the sign-up.
        // ASSERT_EQ may stand only in a function returning void, so the helper hands nothing back.
        const auto created = call(
            {{"purpose", "signUp"}, {"user_token", guestToken()}, {"email_id", email}, {"password", "correct horse"}});
        ASSERT_EQ(created.at("status").as_int64(), 1) << boost::json::serialize(created);
    };
    account("ada@example.com");
    account("bob@example.com");
    auto login = [&](const char* email, const char* password) {
        return call({{"purpose", "login"}, {"email_id", email}, {"password", password}});
    };
    // An ordinary failure: the same words whatever was wrong, and no popup.
    auto expectWrong = [&](const boost::json::object& reply) {
        EXPECT_EQ(reply.at("status").as_int64(), 0);
        EXPECT_EQ(reply.at("message"), "The e-mail address or the password is wrong.");
        EXPECT_EQ(reply.at("response").at("type"), "no_action");
    };
    auto expectWait = [&](const boost::json::object& reply, const std::string& wait) {
        EXPECT_EQ(reply.at("status").as_int64(), 0);
        EXPECT_EQ(reply.at("statusCode").as_int64(), 429);
        const std::string message(reply.at("message").as_string());
        // The words before the number matter: "5 minutes" alone would also be found in "15
        // minutes", but "try again in 5 minutes" would not.
        EXPECT_NE(message.find("try again in " + wait), std::string::npos) << message;
        // The sign-in page's own alert would not say why: the popup does.
        EXPECT_EQ(reply.at("response").at("type"), "popup");
        EXPECT_EQ(reply.at("response").at("message").as_string(), message);
    };

    // Four wrong, then a pause longer than the window: the fifth does not close the account.
    for (int i = 0; i < 4; ++i) expectWrong(login("ada@example.com", "wrong"));
    // The first four tries are now 16 minutes old, outside the quarter hour, so the next wrong one
    // counts as the first and the right password still works after it.
    clock.advance(16min);
    expectWrong(login("ada@example.com", "wrong"));
    // This success has to clear the count. Otherwise the wrong try just before it and the first
    // four of the loop below would make five within 8 minutes, and the loop's last try would meet
    // the wait instead of an ordinary refusal.
    ASSERT_EQ(login("ada@example.com", "correct horse").at("status").as_int64(), 1);

    // A right password forgets the wrong ones; five within the window close it, the right password too.
    for (int i = 0; i < 5; ++i) {
        // The wrong tries come 2, 4, 6, 8 and 10 minutes after the last sign-in, so the first and
        // the fifth are 8 minutes apart, well inside the window. The fifth itself still gets the
        // ordinary answer; the wait shows from the next try on.
        clock.advance(2min);
        expectWrong(login("ada@example.com", "wrong"));
    }
    expectWait(login("ada@example.com", "correct horse"), "15 minutes");
    // Ten of the fifteen minutes are gone, so five are left.
    clock.advance(10min);
    expectWait(login("ada@example.com", "wrong"), "5 minutes");                       // not counted: the wait stays
    EXPECT_EQ(login("bob@example.com", "correct horse").at("status").as_int64(), 1);  // another account signs in
    // Now 14 minutes 30 seconds have passed. The 30 seconds left are rounded up to one minute, and
    // the full stop in the expected text rules out "1 minutes".
    clock.advance(4min + 30s);
    expectWait(login("ada@example.com", "correct horse"), "1 minute.");
    // Exactly 15 minutes after the fifth wrong try the account is open again: the end of the wait
    // is no longer part of it.
    clock.advance(30s);
    ASSERT_EQ(login("ada@example.com", "correct horse").at("status").as_int64(), 1);
    // And it starts counting afresh.
    expectWrong(login("ada@example.com", "wrong"));
    EXPECT_EQ(login("ada@example.com", "correct horse").at("status").as_int64(), 1);
}

TEST_F(Accounts, TheRestoreFormIsNoWayAroundThePassword) {
    // The server never asks the restore question (a "status" 2 sign-in reply), so a restore form, which carries
    // an address and no password, signs nobody in.
    const std::string guest = guestToken();
    ASSERT_EQ(
        call({{"purpose", "signUp"}, {"user_token", guest}, {"email_id", "lee@example.com"}, {"password", "12345678"}})
            .at("status")
            .as_int64(),
        1);
    // The same address and password do sign in, so the refusals below cannot be blamed on a broken
    // account.
    const auto signIn = call(
        {{"purpose", "login"}, {"email_id", "lee@example.com"}, {"password", "12345678"}, {"device_id", "device-1"}});
    ASSERT_EQ(signIn.at("status").as_int64(), 1);
    // Taken after the sign-in, which opens a session of its own that the state counts.
    const std::string before = storedState();
    // Both answers are tried, each with the guest's valid token beside the address: neither the
    // answer nor the token may stand in for the password.
    for (const char* answer : {"yes", "no"}) {
        const auto restore = call({{"purpose", "login"},
                                   {"class_name", "Accounts\\Login"},
                                   {"email_id", "lee@example.com"},
                                   {"name", ""},
                                   {"guest_token", guest},
                                   {"restore_game", answer},
                                   {"device_id", "device-1"}});
        EXPECT_EQ(restore.at("status").as_int64(), 0) << answer;
        // as_object() throws on an array, so an empty list in place of an empty record would fail
        // here too.
        EXPECT_EQ(restore.at("result").as_object().size(), 0u);
    }
    EXPECT_EQ(storedState(), before);
}

TEST_F(Accounts, ANewGuestHasANameButNoGender) {
    // Guest entry goes on to the sign-up panels only while the gender is empty; the name panel sends the stored
    // name back when nothing is typed, and refuses quotes and slashes.
    for (int i = 0; i < 5; ++i) {
        const auto guest = signUpGuest();
        EXPECT_EQ(text(guest, "gender"), "");
        const std::string name = text(guest, "name");
        EXPECT_FALSE(name.empty());
        // The backslash is looked for as well as the slash; npos means that none of the three
        // characters occurs.
        EXPECT_EQ(name.find_first_of("\"/\\"), std::string::npos) << name;
    }
}

TEST_F(Accounts, AGuestWhoCreatesAnAccountKeepsTokenAndChips) {
    const auto guest = signUpGuest();
    const std::string token = text(guest, "user_token");
    const auto created =
        call({{"purpose", "signUp"}, {"user_token", token}, {"email_id", "kim@example.com"}, {"password", "12345678"}});
    ASSERT_EQ(created.at("status").as_int64(), 1);
    // The token stays valid through the change from guest to member, so the client need not sign
    // in again.
    EXPECT_EQ(text(created.at("result").as_object(), "user_token"), token);
    EXPECT_EQ(text(created.at("result").as_object(), "user_referral_id"), text(guest, "user_referral_id"));
    EXPECT_EQ(text(created.at("result").as_object(), "chips_amount"), text(guest, "chips_amount"));

    // The address now belongs to that account, also when the account itself asks again.
    const std::string before = storedState();
    // The empty token asks as a newcomer, the other as the account's owner. The address is in
    // capitals, so the check for a taken one must ignore case.
    for (const std::string& asker : {std::string(), token}) {
        const auto taken = call(
            {{"purpose", "signUp"}, {"user_token", asker}, {"email_id", "KIM@example.com"}, {"password", "87654321"}});
        EXPECT_EQ(taken.at("status").as_int64(), 0);
        // Unlike a wrong password, a taken address has to bring a popup.
        EXPECT_NE(taken.at("response").at("type"), "no_action");
    }
    EXPECT_EQ(storedState(), before);
}

// One network address makes at most kNewAccountsPerAddress.most accounts an hour, guests and members alike, so that
// one client can neither fill the database nor make himself referees without end.
TEST_F(Accounts, OneAddressMakesAFewNewAccountsAnHour) {
    // Goes through backend.answer() because the limit is kept by network address, which call()
    // does not pass. The extra text lands right after "user_token=", so it has to start with "&";
    // without it the token is empty and the request makes a new guest.
    auto signUp = [&](const char* from, const std::string& more = "") {
        const auto answer = backend.answer("POST", "/api", "purpose=signUp&device_id=d&user_token=" + more, from);
        return boost::json::parse(answer.body).as_object();
    };
    const auto players = [&] { return backend.database().sql().execAndGet("SELECT COUNT(*) FROM users").getInt(); };
    // Uses up the allowance exactly, so the very next sign-up from this address is the first one
    // over it.
    for (int i = 0; i < kNewAccountsPerAddress.most; ++i) ASSERT_EQ(signUp("10.0.0.7").at("status"), 1) << i;
    const int made = players();
    const auto refused = signUp("10.0.0.7");
    EXPECT_EQ(refused.at("status"), 0);
    EXPECT_EQ(refused.at("statusCode"), 429);
    EXPECT_EQ(refused.at("response").at("type"), "popup");
    EXPECT_EQ(signUp("10.0.0.7", "&email_id=new@example.com&password=long+enough").at("status"), 0)
        << "a new member counts as well";
    // Covers both refusals above, the guest's and the member's: neither left a row behind.
    EXPECT_EQ(players(), made);
    EXPECT_EQ(signUp("10.0.0.8").at("status"), 1) << "another address";
    // Time stood still during the sign-ups, so moving it by one window takes all of them to its
    // edge, where they no longer count.
    clock.advance(kNewAccountsPerAddress.window);
    EXPECT_EQ(signUp("10.0.0.7").at("status"), 1) << "an hour later";
}

TEST_F(Accounts, SignOutEndsOnlyThatSession) {
    const std::string token = guestToken();
    // Both guests sign up with the same device id, so ending one session must not go by the
    // device.
    const std::string other = guestToken();
    EXPECT_EQ(call({{"purpose", "logout"}, {"user_token", token}}).at("status").as_int64(), 1);
    EXPECT_EQ(call({{"purpose", "userDetails"}, {"user_token", token}}).at("status").as_int64(), 0);
    EXPECT_EQ(call({{"purpose", "userDetails"}, {"user_token", other}}).at("status").as_int64(), 1);
}

// The server issues the id first, and the sign-in then ties it to the guest whose token comes
// along. The public id proves that it is still the same player.
TEST_F(Accounts, TheLocalSocialSignInAdoptsTheGuestAndFindsItAgain) {
    const auto guest = signUpGuest();
    const auto issued = call({{"purpose", "localSocialIdentity"}});
    ASSERT_EQ(issued.at("status").as_int64(), 1);
    const std::string id = text(issued.at("result").as_object(), "id");
    ASSERT_EQ(id.size(), 32u);
    const Form social = {{"purpose", "login"},
                         {"class_name", "Accounts\\Login"},
                         {"fb_id", id},
                         {"name", "Robin"},
                         {"guest_token", text(guest, "user_token")}};
    const auto first = call(social);
    ASSERT_EQ(first.at("status").as_int64(), 1);
    EXPECT_EQ(text(first.at("result").as_object(), "user_referral_id"), text(guest, "user_referral_id"));
    EXPECT_EQ(text(first.at("result").as_object(), "name"), "Robin");
    // No name and no guest token this time: the id alone has to lead back to the player.
    const auto again = call({{"purpose", "login"}, {"fb_id", id}});
    EXPECT_EQ(text(again.at("result").as_object(), "user_referral_id"), text(guest, "user_referral_id"));
}

TEST_F(Accounts, ASocialIdThatThisServerDidNotIssueSignsNobodyIn) {
    const auto guest = signUpGuest();
    // The second id has the 32 characters of an issued one, so having the right form is not
    // enough: the server must know the id.
    for (const char* id : {"local-42", "0123456789abcdef0123456789abcdef"}) {
        const auto refused = call(
            {{"purpose", "login"}, {"fb_id", id}, {"name", "Mallory"}, {"guest_token", text(guest, "user_token")}});
        EXPECT_EQ(refused.at("status").as_int64(), 0) << id;
        EXPECT_NE(text(refused.at("response").as_object(), "type"), "no_action") << id;
    }
    // The guest's token went along with the refused sign-ins, so the guest's own record is read to
    // see that the name was not taken over.
    const auto still = call({{"purpose", "userDetails"},
                             {"user_token", text(guest, "user_token")},
                             {"request_user_token", text(guest, "user_token")}});
    EXPECT_NE(text(still.at("result").as_object(), "name"), "Mallory");
}

TEST(Passwords, HashesAreSaltedAndVerified) {
    const std::string first = hashPassword("secret password");
    // The same password hashed twice gives two texts, so hashes cannot be compared with each
    // other; a check has to go through passwordMatches.
    EXPECT_NE(first, hashPassword("secret password"));
    EXPECT_TRUE(passwordMatches(first, "secret password"));
    EXPECT_FALSE(passwordMatches(first, "secret passworD"));
    EXPECT_FALSE(passwordMatches(first, ""));
}

}  // namespace
}  // namespace srv::testing
