/*
 * Checks that form bodies survive encoding and decoding, and that malformed escapes are refused.
 */
#include <gtest/gtest.h>

#include "server/Form.h"

namespace srv {
namespace {

TEST(Form, BlanksArriveAsPlusOrAsPercentTwenty) {
    const auto form = decodeForm("about=big+blind%20ante&name=A%2BB");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->at("about"), "big blind ante");
    // An escaped plus stays a plus; only a bare one becomes a blank.
    EXPECT_EQ(form->at("name"), "A+B");
}

TEST(Form, ReadsWhatTheClientWrites) {
    const Form sent = {{"class_name", "Accounts\\Settings"},
                       {"about", "line one\nline two & more = less, 100%"},
                       {"name", "Zoë 🂡"},
                       {"empty", ""}};
    EXPECT_EQ(decodeForm(encodeForm(sent)), sent);
    EXPECT_EQ(encodeForm({{"class_name", "Accounts\\Settings"}}), "class_name=Accounts%5CSettings");
}

TEST(Form, TheFirstValueOfARepeatedKeyStays) {
    const auto form = decodeForm("user_token=first&user_token=second&&flag");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->at("user_token"), "first");
    // The empty piece between the two ampersands is passed over, and a key without an equals sign
    // gets an empty value.
    EXPECT_EQ(form->at("flag"), "");
}

TEST(Form, BrokenEscapesAreRefused) {
    // Covers escapes cut short and digits that are not hexadecimal, in keys as in values.
    for (const char* body : {"a=%", "a=%2", "a=%zz", "%g0=1"}) EXPECT_FALSE(decodeForm(body)) << body;
}

}  // namespace
}  // namespace srv
