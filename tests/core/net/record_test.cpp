#include <sys/stat.h>

#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "tests/core/net/NetFixture.h"

using namespace nettest;

namespace {

class OwnProfileRecord : public NetTest {
protected:
    static std::string stored() { return Common::getUserDefaultStringValue("po_user_details", ""); }
    /// What a caller saves of a reply's "result".
    static void saveResult(const std::string& result) {
        ApiFunctions::saveUserDetails(ApiFunctions::convertJsonObjectToString(*eng::Json::parse(result)));
    }
};

constexpr int kText = ApiFunctions::kTextMember;
constexpr int kArray = ApiFunctions::kArrayMember;

}  // namespace

TEST_F(OwnProfileRecord, KeepsOnlyTextMembersAndArraysOfFlatRecords) {
    saveResult(R"({"user_token":"tok","chips_amount":1500,"referral_id":"R1","hide_dob":true,"about":null,)"
               R"("place":{"city":"Oslo"},"friends":[{"id":5,"online_status":"1"},{"id":5.7},{},"x",7,)"
               R"({"big":4294967296123,"flag":false,"nested":{"a":1}}],"name":"Ann"})");
    EXPECT_EQ(stored(), R"({"user_token":"tok","referral_id":"R1",)"
                        R"("friends":[{"id":5,"online_status":"1"},{"id":5},{"big":4294967296123}],"name":"Ann"})");
    EXPECT_EQ(ApiFunctions::getUserDetails("chips_amount", kText), "");
    saveResult(R"({"user_token":"tok","chips_amount":"1500"})");
    EXPECT_EQ(ApiFunctions::getUserDetails("chips_amount", kText), "1500");
}

TEST_F(OwnProfileRecord, ABalanceBelowZeroLeavesTheStoredOneAsItWas) {
    saveResult(R"({"user_token":"tok","chips_amount":"-1","name":"Ann"})");
    EXPECT_EQ(ApiFunctions::getUserDetails("chips_amount", kText), "0");
    EXPECT_EQ(ApiFunctions::getUserDetails("name", kText), "Ann");
    saveResult(R"({"user_token":"tok","chips_amount":"1500","name":"Ann"})");
    for (const char* impossible : {"-1", " -9223372036854775808", "-0.5"}) {
        ApiFunctions::updateUserDetails(impossible, "chips_amount", kText);
        EXPECT_EQ(ApiFunctions::getUserDetails("chips_amount", kText), "1500") << impossible;
        saveResult(std::string(R"({"user_token":"tok","chips_amount":")") + impossible + R"(","name":"Bo"})");
        EXPECT_EQ(ApiFunctions::getUserDetails("chips_amount", kText), "1500") << impossible;
        EXPECT_EQ(ApiFunctions::getUserDetails("name", kText), "Bo");
    }
    ApiFunctions::updateUserDetails("2500", "chips_amount", kText);
    EXPECT_EQ(ApiFunctions::getUserDetails("chips_amount", kText), "2500");
}

TEST_F(OwnProfileRecord, AwkwardTextsComeBackUnchangedAndTheRecordStaysReadable) {
    const std::string name = "Jo \"the \\ best\"\n\tUlf \xE2\x99\xA0";
    saveResult(R"({"user_token":"t","name":)" + eng::JsonWriter::quote(name) + "}");
    EXPECT_EQ(ApiFunctions::getUserDetails("name", kText), name);
    EXPECT_EQ(ApiFunctions::getUserDetails("user_token", kText), "t");
    EXPECT_NE(stored().find("\xE2\x99\xA0"), std::string::npos) << "non-ASCII text is written as it is";
}

TEST_F(OwnProfileRecord, ReadsByKindIgnoringCase) {
    saveResult(R"({"User_Token":"t","Friends":[{"id":1}],"name":"Ann"})");
    EXPECT_EQ(ApiFunctions::getUserDetails("user_token", kText), "t");
    EXPECT_EQ(ApiFunctions::getUserDetails("friends", kArray), R"([{"id":1}])");
    EXPECT_EQ(ApiFunctions::getUserDetails("friends", kText), "");
    EXPECT_EQ(ApiFunctions::getUserDetails("name", kArray), "[]");
    EXPECT_EQ(ApiFunctions::getUserDetails("bookmarks", kArray), "[]");
    EXPECT_EQ(ApiFunctions::getUserDetails("city", kText), "");
    EXPECT_EQ(ApiFunctions::getUserDetails("name", 3), "");
}

TEST_F(OwnProfileRecord, NoRecordReadsAsNoValues) {
    EXPECT_EQ(ApiFunctions::getUserDetails("user_token", kText), "");
    EXPECT_EQ(ApiFunctions::getUserDetails("friends", kArray), "[]");
    Common::setUserDefaultStringValue("po_user_details", "{broken");
    EXPECT_EQ(ApiFunctions::getUserDetails("user_token", kText), "");
    EXPECT_EQ(ApiFunctions::getUserDetails("friends", kArray), "[]");
}

TEST_F(OwnProfileRecord, TextThatIsNoObjectNeverReplacesTheRecord) {
    saveResult(R"({"user_token":"keep-me","name":"Ann"})");
    const std::string before = stored();
    for (const char* text : {"", "[]", "[{\"user_token\":\"x\"}]", "\"text\"", "12", "{broken"})
        ApiFunctions::saveUserDetails(text);
    // A reply with no "result" object gives the writer's empty text.
    ApiFunctions::saveUserDetails(ApiFunctions::convertJsonObjectToString(eng::Json()));
    ApiFunctions::saveUserDetails(ApiFunctions::convertJsonObjectToString(*eng::Json::parse("\"ok\"")));
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(ApiFunctions::getUserDetails("user_token", kText), "keep-me");
}

TEST_F(OwnProfileRecord, ASaveIsDurableAtOnceInAFileOnlyItsOwnerMayRead) {
    signIn("secret-token");
    eng::Settings::get().close();  // as a restart of the app would
    eng::Settings::get().open(stage.data().dir() + "/settings.db");
    EXPECT_EQ(ApiFunctions::getUserDetails("user_token", kText), "secret-token");
    struct stat info {};
    ASSERT_EQ(stat((stage.data().dir() + "/settings.db").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 077, 0u);
}

TEST_F(OwnProfileRecord, ATextUpdateChangesOneExistingMemberAndNeverAddsOne) {
    saveResult(R"({"user_token":"t","chips_amount":"10","friends":[{"id":1}],"name":"Ann"})");
    ApiFunctions::updateUserDetails("1500", "CHIPS_AMOUNT", kText);
    EXPECT_EQ(stored(), R"({"user_token":"t","chips_amount":"1500","friends":[{"id":1}],"name":"Ann"})");
    const std::string before = stored();
    ApiFunctions::updateUserDetails("x", "session_id", kText);
    ApiFunctions::updateUserDetails("x", "friends", kText);
    EXPECT_EQ(stored(), before);
}

TEST_F(OwnProfileRecord, AnArrayUpdateReplacesTheArrayOnly) {
    saveResult(R"({"user_token":"t","bookmarks":[{"id":1},{"id":2}],"friends":[{"id":1},{"id":2}]})");
    ApiFunctions::updateUserDetails("[]", "friends", kArray);
    EXPECT_EQ(ApiFunctions::getUserDetails("friends", kArray), "[]");
    EXPECT_EQ(ApiFunctions::getUserDetails("bookmarks", kArray), R"([{"id":1},{"id":2}])");
    ApiFunctions::updateUserDetails(R"([{"id":3,"name":"Bo"}])", "Bookmarks", kArray);
    EXPECT_EQ(ApiFunctions::getUserDetails("bookmarks", kArray), R"([{"id":3,"name":"Bo"}])");

    const std::string before = stored();
    ApiFunctions::updateUserDetails("[]", "online", kArray);         // no such member
    ApiFunctions::updateUserDetails("[{broken", "friends", kArray);  // would break the record
    EXPECT_EQ(stored(), before);
}

TEST_F(OwnProfileRecord, UpdatesWithoutARecordStoreNothing) {
    ApiFunctions::updateUserDetails("1500", "chips_amount", kText);
    ApiFunctions::updateUserDetails("[]", "friends", kArray);
    EXPECT_FALSE(eng::Settings::get().has("po_user_details"));
}

TEST_F(OwnProfileRecord, TheArrayWriterGivesBackWhatItStored) {
    saveResult(R"({"user_token":"t","online":[{"id":-3,"n":"a\"b"},{"id":12}]})");
    const std::string text = ApiFunctions::getUserDetails("online", kArray);
    EXPECT_EQ(ApiFunctions::convertJsonObjectArrayToString(*eng::Json::parse(text)), text);
    EXPECT_EQ(ApiFunctions::convertJsonObjectArrayToString(eng::Json()), "[]");
    EXPECT_EQ(ApiFunctions::convertJsonObjectToString(*eng::Json::parse(R"({"a":1})")), "{}");
}

TEST_F(OwnProfileRecord, SignedInMeansTheStoredWordTrueInAnyCase) {
    EXPECT_FALSE(ApiFunctions::isUserLoggedIn());
    for (const char* word : {"TRUE", "true", "True"}) {
        Common::setUserDefaultStringValue("po_is_user_logged_in", word);
        EXPECT_TRUE(ApiFunctions::isUserLoggedIn()) << word;
    }
    Common::setUserDefaultStringValue("po_is_user_logged_in", "yes");
    EXPECT_FALSE(ApiFunctions::isUserLoggedIn());
}

TEST_F(OwnProfileRecord, TheSelfUserIsTheOwnTokenInAnyCase) {
    signIn("AbC123");
    EXPECT_TRUE(ApiFunctions::getIsSelfUser("abc123"));
    EXPECT_FALSE(ApiFunctions::getIsSelfUser("abc124"));
    EXPECT_FALSE(ApiFunctions::getIsSelfUser(""));
    ApiFunctions::saveUserDetails(R"({"user_token":""})");
    EXPECT_TRUE(ApiFunctions::getIsSelfUser(""));
}
