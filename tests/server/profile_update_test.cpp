/*
 * Sends profile changes in the small groups the app's panels use, and single fields through
 * updateProfile, then reads them back with userDetails. One guest player, created for each test,
 * makes the changes, and change() adds his token to the form. Accepted values are checked as the
 * server answers them, which may differ from what was sent. For most refused ones the stored state
 * is compared with a copy taken beforehand, to show that nothing was written.
 */
#include "ServerFixture.h"

namespace srv::testing {
namespace {

class ProfileUpdates : public ServerTest {
protected:
    ProfileUpdates() : token(guestToken()) {}

    // The form is taken by value because the token is added to it. emplace leaves a user_token
    // that is already there alone.
    boost::json::object change(Form form) {
        form.emplace("user_token", token);
        return call(form);
    }
    // Reads the player's own profile, so details he hides from others still show here.
    std::string own(const char* member) {
        return text(call({{"purpose", "userDetails"}, {"user_token", token}}).at("result").as_object(), member);
    }

    std::string token;
};

TEST_F(ProfileUpdates, TheSignUpPanelsFillTheBasicDetails) {
    const auto reply = change({{"purpose", "updateUserDetails"},
                               {"class_name", "Accounts\\User"},
                               {"request_type", "basic_info"},
                               {"name", "Zoë O'Neil; DROP TABLE users"},
                               {"dob", "1990-02-28"},
                               {"hide_dob", "1"},
                               {"gender", "female"}});
    ASSERT_EQ(reply.at("status").as_int64(), 1) << boost::json::serialize(reply);
    EXPECT_EQ(text(reply.at("result").as_object(), "user_token"), token);
    // The quote, the semicolon and the accented letter must come back unchanged, which shows that
    // the name is handled as data and not as part of a statement.
    EXPECT_EQ(own("name"), "Zoë O'Neil; DROP TABLE users");
    EXPECT_EQ(own("dob"), "1990-02-28");
    // Stored as sent, answered as the app's exact word.
    EXPECT_EQ(own("gender"), "Female");
}

TEST_F(ProfileUpdates, TheSignUpPanelsFormsAreTakenAsTheySendThem) {
    // The name panel: an unpadded month and day, the flag written "No".
    ASSERT_EQ(change({{"purpose", "updateUserDetails"},
                      {"class_name", "Accounts\\User"},
                      {"request_type", "basic_info"},
                      {"name", "Mia"},
                      {"dob", "1990-3-5"},
                      {"hide_dob", "No"},
                      {"gender", "Male"}})
                  .at("status")
                  .as_int64(),
              1);
    // The date sent as 1990-3-5 is answered with month and day padded to two digits.
    EXPECT_EQ(own("dob"), "1990-03-05");
    EXPECT_EQ(own("hide_dob"), "0");
    // The gender panel: a gender from the longer list, orientation and relationship left empty.
    ASSERT_EQ(change({{"purpose", "updateUserDetails"},
                      {"class_name", "Accounts\\User"},
                      {"request_type", "relation_status_info"},
                      {"gender", "transGender"},
                      {"orientation", ""},
                      {"relationship_status", ""}})
                  .at("status")
                  .as_int64(),
              1);
    // This group carries a gender too, and it replaces the "Male" set by the name panel above. The
    // two empty fields do not cause a refusal.
    EXPECT_EQ(own("gender"), "transGender");
    // The location panel.
    ASSERT_EQ(change({{"purpose", "updateUserDetails"},
                      {"class_name", "Accounts\\User"},
                      {"request_type", "location_info"},
                      {"location_type", "static"},
                      {"latitude", "48.85"},
                      {"longitude", "2.35"},
                      {"city", "Paris"},
                      {"country", "France"},
                      {"hide_location", "No"},
                      {"hide_distance", "No"}})
                  .at("status")
                  .as_int64(),
              1);
    EXPECT_EQ(own("city"), "Paris");
    EXPECT_EQ(own("location_type"), "static");
}

// The name boxes take 100 characters, and the server takes all that they take.
TEST_F(ProfileUpdates, ANameHoldsAHundredCharactersInAnyScript) {
    const auto repeated = [](const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    };
    const auto basicInfo = [&](const std::string& name) {
        return change({{"purpose", "updateUserDetails"},
                       {"class_name", "Accounts\\User"},
                       {"request_type", "basic_info"},
                       {"name", name},
                       {"dob", "1990-02-28"},
                       {"hide_dob", "0"},
                       {"gender", "female"}});
    };
    // In UTF-8 these letters take 1, 2, 3, 3 and 4 bytes, so a hundred of them make 100 to 400
    // bytes. All must fit, which means the limit has to count characters and not bytes.
    for (const char* letter : {"a", "Ж", "ह", "語", "😀"}) {
        SCOPED_TRACE(letter);
        const std::string longest = repeated(letter, 100);
        ASSERT_EQ(basicInfo(longest).at("status").as_int64(), 1);
        EXPECT_EQ(own("name"), longest);
        // One letter more, 101 in all, is refused, and the name stored just before stays as it
        // was.
        EXPECT_EQ(basicInfo(longest + letter).at("status").as_int64(), 0);
        EXPECT_EQ(own("name"), longest);
    }
}

TEST_F(ProfileUpdates, OneBadDetailRefusesTheWholeChange) {
    const std::string name = own("name");
    // Taken before the first case and compared after every one, so a change left behind by a
    // refused form would show.
    const std::string before = storedState();
    struct Case {
        const char* what;
        Form form;
    };
    // Most forms carry otherwise usable values such as the name "New", so a partial write would be
    // noticed. 1990-02-30 has the right shape but no such day exists. Month and day without
    // padding are allowed elsewhere, so 90-3-5 stands for the short year and 1990-3- for the
    // absent day.
    const std::vector<Case> cases = {
        {"impossible date",
         {{"request_type", "basic_info"},
          {"name", "New"},
          {"dob", "1990-02-30"},
          {"hide_dob", "0"},
          {"gender", "male"}}},
        {"date in words",
         {{"request_type", "basic_info"},
          {"name", "New"},
          {"dob", "yesterday"},
          {"hide_dob", "0"},
          {"gender", "male"}}},
        {"month 13",
         {{"request_type", "basic_info"},
          {"name", "New"},
          {"dob", "1990-13-5"},
          {"hide_dob", "0"},
          {"gender", "male"}}},
        {"day missing",
         {{"request_type", "basic_info"}, {"name", "New"}, {"dob", "1990-3-"}, {"hide_dob", "0"}, {"gender", "male"}}},
        {"two-digit year",
         {{"request_type", "basic_info"}, {"name", "New"}, {"dob", "90-3-5"}, {"hide_dob", "0"}, {"gender", "male"}}},
        {"hide flag in words",
         {{"request_type", "basic_info"},
          {"name", "New"},
          {"dob", "1990-3-5"},
          {"hide_dob", "maybe"},
          {"gender", "m"}}},
        {"empty name",
         {{"request_type", "basic_info"}, {"name", ""}, {"dob", "1990-01-01"}, {"hide_dob", "0"}, {"gender", "male"}}},
        {"latitude off the globe",
         {{"request_type", "location_info"},
          {"location_type", "current"},
          {"latitude", "91"},
          {"longitude", "0"},
          {"city", "X"},
          {"country", "Y"},
          {"hide_location", "No"},
          {"hide_distance", "No"}}},
        {"flag not Yes or No",
         {{"request_type", "location_info"},
          {"location_type", "current"},
          {"latitude", "1"},
          {"longitude", "2"},
          {"city", "X"},
          {"country", "Y"},
          {"hide_location", "maybe"},
          {"hide_distance", "No"}}},
        {"unknown group", {{"request_type", "everything"}, {"name", "New"}}},
    };
    // Copied on purpose: the table is const, and the purpose shared by all the forms is added to
    // the copy.
    for (auto c : cases) {
        SCOPED_TRACE(c.what);
        c.form.emplace("purpose", "updateUserDetails");
        EXPECT_EQ(change(c.form).at("status").as_int64(), 0);
        EXPECT_EQ(storedState(), before);
        EXPECT_EQ(own("name"), name);
    }
    // The picture must not be a path that climbs out of its folder; a plain file name such as
    // emoji-1f98a.png is accepted in a later test.
    EXPECT_EQ(change({{"purpose", "updateProfile"}, {"profile_image", "../../etc/passwd"}}).at("status").as_int64(), 0);
    // A text of 5000 characters is more than the about field takes.
    EXPECT_EQ(change({{"purpose", "updateProfile"}, {"about", std::string(5000, 'a')}}).at("status").as_int64(), 0);
}

TEST_F(ProfileUpdates, TheConnectingScenesPlaceUpdateIsTaken) {
    // This form has no class_name, unlike those of the sign-up panels, and must be accepted all
    // the same.
    const auto reply = change({{"purpose", "updateUserDetails"},
                               {"request_type", "location_info"},
                               {"location_type", "current"},
                               {"latitude", "59.33"},
                               {"longitude", "18.06"},
                               {"city", "Stockholm"},
                               {"country", "Sweden"},
                               {"hide_location", "Yes"},
                               {"hide_distance", "No"}});
    ASSERT_EQ(reply.at("status").as_int64(), 1);
    EXPECT_EQ(own("city"), "Stockholm");
    // Others do not see where a player who hides the place is.
    const std::string viewer = guestToken();
    // A second guest asks by public id. The owner still reads his city above, while the stranger
    // gets an empty latitude because hide_location was sent as "Yes".
    const auto seen =
        call({{"purpose", "userDetails"}, {"user_token", viewer}, {"request_user_token", own("user_referral_id")}});
    EXPECT_EQ(text(seen.at("result").as_object(), "latitude"), "");
}

TEST_F(ProfileUpdates, SingleFieldsChangeAlone) {
    // The line break inside the text must be kept both when it is stored and when it is read back.
    ASSERT_EQ(change({{"purpose", "updateProfile"}, {"class_name", "Account"}, {"about", "Line one\nline two"}})
                  .at("status")
                  .as_int64(),
              1);
    EXPECT_EQ(own("about"), "Line one\nline two");
    EXPECT_EQ(change({{"purpose", "updateProfile"}, {"profile_image", "emoji-1f98a.png"}}).at("status").as_int64(), 1);
    // The bare file name comes back as a longer address, of which the test fixes just the end.
    EXPECT_TRUE(own("profile_image").ends_with("/up/uploads/avatars/emoji-1f98a.png")) << own("profile_image");
    // The update-info popup shows the reply's own title and message.
    const auto saved = change({{"purpose", "updateProfile"}, {"class_name", "Account"}, {"gender", "female"}});
    EXPECT_EQ(saved.at("messageTitle"), "Profile updated");
    EXPECT_EQ(saved.at("message"), "Your details have been saved.");
}

}  // namespace
}  // namespace srv::testing
