// The reply log's redaction: no credential reaches the log, however long, and the rest of the body stays.
#include <string>

#include <gtest/gtest.h>

#include "core/net/ApiFunctions.h"

namespace {

TEST(ReplyLog, CredentialsAreBlankedAndTheRestStays) {
    struct Case {
        std::string body, logged;
    };
    const Case cases[] = {
        {R"({"user_token":"abc","chips":"5"})", R"({"user_token":"…","chips":"5"})"},
        {R"({"password" : "a\"b\\","newPassword":"c"})", R"({"password" : "…","newPassword":"…"})"},
        {R"({"result":{"security_key":"k","name":"Ann"}})", R"({"result":{"security_key":"…","name":"Ann"}})"},
        {R"({"user_token":5,"name":"user_token"})", R"({"user_token":5,"name":"user_token"})"},
        {R"({"user_token":"unterminated)", R"({"user_token":"unterminated)"},
        {"<html>502</html>", "<html>502</html>"},
    };
    for (const Case& c : cases) EXPECT_EQ(ApiFunctions::redacted(c.body), c.logged) << c.body;

    const std::string huge = R"({"user_token":")" + std::string(2'000'000, 'x') + R"(","a":"b"})";
    EXPECT_EQ(ApiFunctions::redacted(huge), R"({"user_token":"…","a":"b"})");
}

}  // namespace
