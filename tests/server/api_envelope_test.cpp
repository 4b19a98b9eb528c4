/*
 * Checks the form that replies share, whatever was asked: the status members, the refusal codes
 * and the popup record. Most tests send a broken request, hold the reply against expectRefusal()
 * and compare storedState() to see that nothing changed. The tests on size limits go through
 * backend.answer(), since the HTTP status counts there too, while the others call the API
 * directly. Limits are tried on both sides, just past them and within them.
 */
#include <functional>

#include "ServerFixture.h"
#include "server/Form.h"

namespace srv::testing {
namespace {

class Envelope : public ServerTest {};

// The status inside the JSON is 0 for every refusal, and the reason is told by statusCode. Message
// and title must not be empty, so that the client has something to show.
void expectRefusal(const boost::json::object& reply, std::int64_t statusCode) {
    EXPECT_EQ(reply.at("status").as_int64(), 0);
    EXPECT_EQ(reply.at("statusCode").as_int64(), statusCode);
    EXPECT_FALSE(reply.at("message").as_string().empty());
    EXPECT_FALSE(reply.at("messageTitle").as_string().empty());
}

// Uses getOffers, which needs no token, so the reply's form is checked without an account.
TEST_F(Envelope, SuccessCarriesEveryMember) {
    const auto reply = call({{"purpose", "getOffers"}, {"class_name", "Accounts\\Settings"}});
    EXPECT_TRUE(reply.at("status").is_int64());  // a number: the text "1" would read as a refusal
    EXPECT_EQ(reply.at("status").as_int64(), 1);
    EXPECT_EQ(reply.at("statusCode").as_int64(), 200);
    EXPECT_TRUE(reply.at("message").is_string());
    EXPECT_TRUE(reply.at("messageTitle").is_string());
    EXPECT_TRUE(reply.at("result").is_array());
    EXPECT_FALSE(reply.contains("response"));  // only login-type replies carry the popup record
}

TEST_F(Envelope, RefusalsChangeNothing) {
    const std::string token = guestToken();
    const std::string publicId =
        text(call({{"purpose", "userDetails"}, {"user_token", token}}).at("result").as_object(), "user_referral_id");
    // One broken request, with the code it must get and a name for the trace.
    struct Case {
        const char* what;
        Form form;
        std::int64_t statusCode;
    };
    // The codes fall into three groups: 404 for a purpose that is unknown or absent, 401 for a
    // token that opens no session, 400 for a bad value. The page numbers try what a loose parser
    // would let through: "1x" starts with a valid number, and the twenty nines do not fit in 64
    // bits.
    const std::vector<Case> cases = {
        {"unknown purpose", {{"purpose", "dropTables"}, {"user_token", token}}, 404},
        {"no purpose", {{"user_token", token}}, 404},
        {"bad token", {{"purpose", "logout"}, {"user_token", "0123456789abcdef"}}, 401},
        {"public id as token", {{"purpose", "logout"}, {"user_token", publicId}}, 401},
        {"no token",
         {{"purpose", "getUsersList"}, {"list_type", "online_list"}, {"page_index", "1"}, {"per_page_items", "9"}},
         401},
        {"page not a number",
         {{"purpose", "getUsersList"},
          {"user_token", token},
          {"list_type", "online_list"},
          {"page_index", "two"},
          {"per_page_items", "9"}},
         400},
        {"page zero",
         {{"purpose", "getUsersList"},
          {"user_token", token},
          {"list_type", "online_list"},
          {"page_index", "0"},
          {"per_page_items", "9"}},
         400},
        {"page with a tail",
         {{"purpose", "getUsersList"},
          {"user_token", token},
          {"list_type", "online_list"},
          {"page_index", "1x"},
          {"per_page_items", "9"}},
         400},
        {"page overflowing",
         {{"purpose", "getUsersList"},
          {"user_token", token},
          {"list_type", "online_list"},
          {"page_index", "99999999999999999999"},
          {"per_page_items", "9"}},
         400},
        {"negative page size",
         {{"purpose", "getUsersList"},
          {"user_token", token},
          {"list_type", "online_list"},
          {"page_index", "1"},
          {"per_page_items", "-9"}},
         400},
        {"unknown list",
         {{"purpose", "getUsersList"},
          {"user_token", token},
          {"list_type", "everyone"},
          {"page_index", "1"},
          {"per_page_items", "9"}},
         400},
        {"short password",
         {{"purpose", "signUp"}, {"user_token", token}, {"email_id", "a@b.example"}, {"password", "short"}},
         400},
        {"bad e-mail",
         {{"purpose", "signUp"}, {"user_token", token}, {"email_id", "nobody"}, {"password", "long enough"}},
         400},
    };
    const std::string before = storedState();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectRefusal(call(c.form), c.statusCode);
        // Compared after every case and not once at the end, so the trace names the request that
        // changed something.
        EXPECT_EQ(storedState(), before);
    }
    // The session survived the refused sign-out attempts.
    EXPECT_EQ(call({{"purpose", "userDetails"}, {"user_token", token}}).at("status").as_int64(), 1);
}

TEST_F(Envelope, OversizedAndMalformedBodiesAreRefusedUnread) {
    const std::string before = storedState();
    // The text before the filler is 25 characters long, so the body is 25 bytes over the limit.
    const std::string huge = "purpose=signUp&device_id=" + std::string(kMaxApiBody, 'x');
    auto reply = boost::json::parse(backend.api().handleBody(huge)).as_object();
    expectRefusal(reply, 413);
    // "%zz" is no valid escape, as z is not a hexadecimal digit. The body is short, so this
    // refusal is about its form and not its size.
    reply = boost::json::parse(backend.api().handleBody("purpose=signUp&device_id=%zz")).as_object();
    expectRefusal(reply, 400);
    EXPECT_EQ(storedState(), before);
}

// Whatever its size and whatever it asks, a body too large gets HTTP 413 and one JSON, which names the photo's
// limit too.
TEST_F(Envelope, EveryBodyTooLargeGetsTheSameAnswer) {
    const std::string token = guestToken();
    const std::string before = storedState();
    // The bodies run from a few bytes over the form's limit to twenty megabytes, and some name a
    // photo upload, which has a larger limit. A few are built so that the raw text and the decoded
    // form disagree on the purpose or the size.
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"a form just over its limit", "purpose=signUp&device_id=" + std::string(kMaxApiBody, 'x')},
        {"a form of a megabyte", "purpose=getOffers&x=" + std::string(1 << 20, 'x')},
        {"a form the size of a photo upload", "purpose=signUp&x=" + std::string(kMaxUploadBody - 100, 'x')},
        {"a form of twenty megabytes", "purpose=signUp&x=" + std::string(20 << 20, 'x')},
        {"a photo upload over its limit",
         "purpose=addGalleryImage&user_token=" + token + "&gallery_image=" + std::string(kMaxUploadBody, 'a')},
        {"a profile photo over its limit",
         "purpose=updateProfile&user_token=" + token + "&gallery_image=" + std::string(kMaxUploadBody, 'a')},
        // The raw text names a photo upload; the form, decoded, a guest's sign-up with a device id of megabytes.
        {"a sign-up hidden behind an encoded key",
         "purpos%65=signUp&purpose=addGalleryImage&user_token=&device_id=" + std::string(3 << 20, 'd')},
        {"a form whose escapes decode past its limit", "purpose=getOffers&x=" +
                                                           [] {
                                                               std::string escaped;
                                                               // Each "%41" is three bytes that decode to one
                                                               // letter. The loop runs kMaxApiBody + 1 times, so
                                                               // the decoded value alone is one character past the
                                                               // limit.
                                                               for (std::size_t i = 0; i <= kMaxApiBody; ++i)
                                                                   escaped += "%41";
                                                               return escaped;
                                                           }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const HttpAnswer answer = backend.answer("POST", "/api", c.body);
        EXPECT_EQ(answer.status, 413);
        EXPECT_EQ(answer.contentType, "application/json");
        // The whole body is compared, so the answer cannot vary with the operation or with the
        // size sent.
        EXPECT_EQ(answer.body, ApiServer::tooLargeReply());
    }
    const auto reply = boost::json::parse(ApiServer::tooLargeReply()).as_object();
    expectRefusal(reply, 413);
    EXPECT_NE(std::string(reply.at("message").as_string()).find("4 MB"), std::string::npos);
    EXPECT_EQ(storedState(), before);
    // A photo within its limit, and a form within its own, are read as usual.
    EXPECT_EQ(backend.answer("POST", "/api", "purpose=getOffers&x=" + std::string(kMaxApiBody - 100, 'x')).status, 200);
    // The photo is twice the form's limit and still has to pass, which shows that the two limits
    // are separate. Only the HTTP status is checked here, not the status inside the JSON.
    EXPECT_EQ(backend
                  .answer("POST", "/api",
                          "purpose=addGalleryImage&user_token=" + token +
                              "&gallery_image=" + std::string(kMaxApiBody * 2, 'a'))
                  .status,
              200);
}

// The limit is that of the operation that runs: the purpose as the handler reads it, from the decoded form.
TEST_F(Envelope, TheLimitIsThatOfTheOperationTheDecodedFormNames) {
    const std::string token = guestToken();
    // A plain request behind a raw "purpose" that names a photo upload runs as what it is, under its own limit.
    auto answer = backend.answer("POST", "/api", "purpos%65=getOffers&purpose=addGalleryImage&user_token=" + token);
    // "%65" is the letter e, so the decoded form holds "purpose" twice and the first one,
    // getOffers, is what runs. A search of the raw text would find only the second.
    ASSERT_EQ(answer.status, 200);
    EXPECT_TRUE(boost::json::parse(answer.body).at("result").is_array()) << answer.body;  // the offers
    // A photo upload whose key is encoded is one all the same, and gets the photo's limit.
    answer = backend.answer(
        "POST", "/api",
        "purpos%65=addGalleryImage&user_token=" + token + "&gallery_image=" + std::string(kMaxApiBody * 2, 'a'));
    // The photo is twice the form's limit, so it would be refused if the encoded key hid the
    // purpose from the choice of limit.
    EXPECT_EQ(answer.status, 200) << answer.body;
    EXPECT_NE(answer.body, ApiServer::tooLargeReply());
}

// Each text that the server keeps has a length, and one beyond it is refused, saying so, and nothing is kept: never
// a text cut short.
TEST_F(Envelope, EveryStoredTextPastItsLengthIsRefusedAndNothingKept) {
    const auto guest = signUpGuest();
    const std::string token = text(guest, "user_token");
    // The new guest's record already lists players as online; the first of them serves as the
    // receiver of the chat message.
    const std::string house(guest.at("online").at(0).at("user_token").as_string());
    // The social sign-in takes only an id that the server issued, so one is fetched before the
    // cases are built.
    const std::string social(call({{"purpose", "localSocialIdentity"}}).at("result").at("id").as_string());
    // Repeats a piece of text and not a single char, since most of the pieces below take several
    // bytes in UTF-8.
    const auto repeated = [](const std::string& piece, std::size_t times) {
        std::string text;
        for (std::size_t i = 0; i < times; ++i) text += piece;
        return text;
    };
    const struct {
        const char* what;
        // The longest length still taken: one piece more must be refused.
        std::size_t most;
        // A std::function, because some of the lambdas capture the token or the id and others
        // capture nothing, and one member has to hold them all.
        std::function<Form(const std::string&)> form;
        // The limits on names and texts count characters and not bytes. With the emoji, which
        // takes four bytes, a name at its limit is four times as many bytes long and must still be
        // taken.
        std::string piece = "a";
    } cases[] = {
        {"a guest's device id", kMaxDeviceId,
         [](const std::string& text) {
             return Form{{"purpose", "signUp"}, {"user_token", ""}, {"device_id", text}};
         }},
        {"a member's device id", kMaxDeviceId,
         [](const std::string& text) {
             return Form{{"purpose", "signUp"},
                         {"email_id", "long@example.com"},
                         {"password", "a password"},
                         {"device_id", text}};
         }},
        {"a social account's name", kMaxNameCharacters,
         [&](const std::string& text) {
             return Form{{"purpose", "login"}, {"fb_id", social}, {"name", text}};
         },
         "語"},
        {"a name", kMaxNameCharacters,
         [&](const std::string& text) {
             return Form{{"purpose", "updateProfile"}, {"user_token", token}, {"name", text}};
         },
         "😀"},
        {"a job title", kMaxTextCharacters,
         [&](const std::string& text) {
             return Form{{"purpose", "updateUserDetails"},
                         {"user_token", token},
                         {"request_type", "job_info"},
                         {"job_title", text}};
         },
         "Ж"},
        {"a chat message", kMaxChatMessageCharacters,
         [&](const std::string& text) {
             return Form{{"purpose", "sendChatMessage"},
                         {"user_token", token},
                         {"friend_user_token", house},
                         {"message", text}};
         },
         "😀"},
        {"about", kMaxLongTextCharacters,
         [&](const std::string& text) {
             return Form{{"purpose", "updateProfile"}, {"user_token", token}, {"about", text}};
         },
         "ह"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, because the accepted request at the end of the one before may
        // have added a player or a session.
        const std::string before = storedState();
        // The text that is too long goes first. For the sign-ups this means that no account exists
        // yet, so the comparison below shows that none was made.
        const auto refused = call(c.form(repeated(c.piece, c.most + 1)));
        expectRefusal(refused, 400);
        EXPECT_NE(std::string(refused.at("message").as_string()).find("too long"), std::string::npos)
            << boost::json::serialize(refused);
        EXPECT_EQ(storedState(), before);
        const auto taken = call(c.form(repeated(c.piece, c.most)));
        EXPECT_EQ(taken.at("status").as_int64(), 1) << boost::json::serialize(taken);
    }
    // What was taken was kept whole.
    const auto device = backend.database().sql().execAndGet("SELECT MAX(LENGTH(device_id)) FROM users").getInt64();
    EXPECT_EQ(device, static_cast<std::int64_t>(kMaxDeviceId));
    const std::string about =
        backend.database().sql().execAndGet("SELECT about FROM users WHERE about LIKE 'ह%'").getString();
    // Compared inside EXPECT_TRUE so that a failure prints the number of bytes and not two very
    // long texts. Each letter takes three bytes, so the full text has three times
    // kMaxLongTextCharacters.
    EXPECT_TRUE(about == repeated("ह", kMaxLongTextCharacters)) << about.size() << " bytes";
}

TEST_F(Envelope, AStorageFaultIsARefusalInJson) {
    const std::string token = guestToken();
    // The table is dropped after the sign-up, so the session is sound and the fault comes up only
    // when the handler reads the friend requests.
    backend.database().sql().exec("DROP TABLE friend_requests");
    // The database error must end as an ordinary refusal with code 500: an exception leaving
    // call() would fail the test.
    expectRefusal(call({{"purpose", "getFriendshipRequestLists"}, {"user_token", token}}), 500);
}

TEST_F(Envelope, LoginTypeRefusalsCarryAPopupRecord) {
    // Account creation has no alert of its own for the server's reasons: the popup carries them.
    const auto reply =
        call({{"purpose", "signUp"}, {"user_token", ""}, {"email_id", "not an address"}, {"password", "whatever1"}});
    expectRefusal(reply, 400);
    const auto& popup = reply.at("response").as_object();
    EXPECT_NE(popup.at("type").as_string(), "no_action");
    // The popup repeats the reply's own message word for word, so the player reads the real
    // reason.
    EXPECT_EQ(popup.at("message"), reply.at("message"));
    // An ASSERT, since the next line reads the first button. That button's action is "no_action"
    // although the popup's own type must not be.
    ASSERT_EQ(popup.at("buttons").as_array().size(), 1u);
    EXPECT_EQ(popup.at("buttons").as_array()[0].at("action"), "no_action");
}

}  // namespace
}  // namespace srv::testing
