// The profile editor's one-shot save as the editor sends it: the 25 values, flags it never changed
// written "NO", a birth date it never had written "--".

#include "ServerFixture.h"

namespace srv::testing {
namespace {

// Tests start from the full form of an untouched editor and override just the values they care
// about, then read the result back with own(). Both helpers use the token member, so replacing it
// makes them act as another player.
class ProfileEditorSave : public ServerTest {
protected:
    ProfileEditorSave() : token(guestToken()) {}

    // Fills the form in layers: empty texts for 21 keys, then the name, the unset date and the
    // three flags, then the test's changes. That makes the 25 values. The changes must come last,
    // because they are written with [] and so replace the defaults, as when a test sends a name
    // other than "Asha".
    Form save(std::map<std::string, std::string> changes) {
        Form form{{"purpose", "updateUserDetails"},
                  {"class_name", "Accounts\\User"},
                  {"request_type", "complete_update"},
                  {"user_token", token}};
        for (const char* key : {"dob",          "location_type",     "latitude",          "longitude",
                                "city",         "country",           "job_title",         "university_name",
                                "gender",       "from_latitude",     "from_longitude",    "from_city",
                                "from_country", "live_latitude",     "live_longitude",    "live_city",
                                "live_country", "live_country_code", "from_country_code", "live_state",
                                "from_state"})
            form.emplace(key, "");
        form["name"] = "Asha";
        form["dob"] = "--";
        for (const char* flag : {"hide_dob", "hide_location", "hide_distance"}) form[flag] = "NO";
        for (auto& [key, value] : changes) form[key] = value;
        return form;
    }
    // Without a request_user_token the server answers with the profile of the token's owner.
    std::string own(const char* member) {
        return text(call({{"purpose", "userDetails"}, {"user_token", token}}).at("result").as_object(), member);
    }

    std::string token;
};

TEST_F(ProfileEditorSave, AnUntouchedEditorSaveIsTakenAndKeepsTheDateUnset) {
    const auto reply = call(save({}));
    ASSERT_EQ(reply.at("status").as_int64(), 1) << boost::json::serialize(reply);
    EXPECT_EQ(own("name"), "Asha");
    // The "--" sent by the editor reads back as the all-zero date, and a flag sent as "NO" reads
    // back as "0".
    EXPECT_EQ(own("dob"), "0000-00-00");
    EXPECT_EQ(own("hide_dob"), "0");
    EXPECT_EQ(own("hide_distance"), "0");
}

TEST_F(ProfileEditorSave, TheChangedDetailsAreStored) {
    const auto reply = call(save({{"dob", "1995-12-24"},
                                  {"hide_dob", "Yes"},
                                  {"job_title", " Dealer "},
                                  {"university_name", "Riverside"},
                                  {"gender", "Female"},
                                  {"city", "Pune"},
                                  {"country", "India"},
                                  {"latitude", "18.52"},
                                  {"longitude", "73.85"},
                                  {"hide_distance", "Yes"}}));
    ASSERT_EQ(reply.at("status").as_int64(), 1) << boost::json::serialize(reply);
    EXPECT_EQ(own("dob"), "1995-12-24");
    EXPECT_EQ(own("hide_dob"), "1");
    // The spaces around the job title must survive, so the value is kept as sent and not trimmed.
    EXPECT_EQ(own("job_title"), " Dealer ");
    EXPECT_EQ(own("university_name"), "Riverside");
    EXPECT_EQ(own("gender"), "Female");
    EXPECT_EQ(own("city"), "Pune");
    EXPECT_EQ(own("hide_distance"), "1");
}

// Each bad value travels with a valid new job title. If the server stored the good values before
// it met the bad one, "Changed" would show up in the profile. The bad ones include a month 13, a
// latitude beyond 90 and a control character.
TEST_F(ProfileEditorSave, ABadValueChangesNothing) {
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{{"dob", "1990-13-1"},
                                                                                     {"hide_location", "maybe"},
                                                                                     {"latitude", "91"},
                                                                                     {"name", ""},
                                                                                     {"university_name", "a\x01"}}) {
        const auto reply = call(save({{"job_title", "Changed"}, {key, value}}));
        EXPECT_EQ(reply.at("status").as_int64(), 0) << key << " " << boost::json::serialize(reply);
        EXPECT_NE(own("job_title"), "Changed") << key;
    }
}

TEST_F(ProfileEditorSave, AnotherPlayerSeesTheCityAndTheDistanceOnlyWhileNeitherIsHidden) {
    const std::string viewer = guestToken();
    const std::string self = token;
    // The distance needs a place for both players, so the token is swapped for a moment and save()
    // stores Pune for the viewer.
    token = viewer;
    ASSERT_EQ(call(save({{"city", "Pune"}, {"country", "India"}, {"latitude", "18.52"}, {"longitude", "73.85"}}))
                  .at("status")
                  .as_int64(),
              1);
    // The token has to be put back before the next line, or own() would give the viewer's public
    // id and he would be looking at himself.
    token = self;
    const std::string publicId = own("user_referral_id");
    auto seen = [&] {
        return call({{"purpose", "userDetails"}, {"user_token", viewer}, {"request_user_token", publicId}})
            .at("result")
            .as_object();
    };
    // The two flags as sent, followed by what the viewer must then see. Hiding the distance leaves
    // the location readable, but hiding the location empties both, even with hide_distance at
    // "No".
    struct Case {
        const char* hideLocation;
        const char* hideDistance;
        const char* location;
        const char* distance;
    };
    // Mumbai is about 120 km from Pune; between the two places' cells of the grid, 119.
    for (const Case& c : {Case{"No", "No", "Mumbai, India", "119"}, Case{"No", "Yes", "Mumbai, India", ""},
                          Case{"Yes", "No", "", ""}}) {
        // The save sends both flags in each round, so nothing set by the previous case carries
        // over.
        ASSERT_EQ(call(save({{"city", "Mumbai"},
                             {"country", "India"},
                             {"latitude", "19.0760"},
                             {"longitude", "72.8777"},
                             {"hide_location", c.hideLocation},
                             {"hide_distance", c.hideDistance}}))
                      .at("status")
                      .as_int64(),
                  1);
        const auto profile = seen();
        EXPECT_EQ(text(profile, "location"), c.location) << c.hideLocation << c.hideDistance;
        EXPECT_EQ(text(profile, "distance"), c.distance) << c.hideLocation << c.hideDistance;
    }
}

TEST_F(ProfileEditorSave, AnOptionChoiceIsStoredOnlyWhenTheServerOffersIt) {
    // The reply is kept in a local copy because first, below, refers into it. Taking the ids from
    // the server's own offer spares the test from knowing which features exist.
    const auto options = call({{"purpose", "getProfileOptions"}, {"user_token", token}}).at("result").as_array();
    ASSERT_FALSE(options.empty());
    const auto& first = options[0].as_object();
    const std::string feature = text(first.at("feature").as_object(), "id");
    const std::string choice = text(first.at("options").as_array().at(0).as_object(), "id");
    auto choose = [&](const std::string& f, const std::string& c) {
        return call({{"purpose", "updateUserDetails"},
                     {"class_name", "Accounts\\User"},
                     {"request_type", "profile_options"},
                     {"user_token", token},
                     {"feature_key", f},
                     {"option_key", c}})
            .at("status")
            .as_int64();
    };
    // The two refused calls get one half right each: a real feature with an unknown option, then
    // an unknown feature with a real option. Both halves together are accepted last.
    EXPECT_EQ(choose(feature, "not-an-option"), 0);
    EXPECT_EQ(choose("no-such-feature", choice), 0);
    ASSERT_EQ(choose(feature, choice), 1);
    const auto after = call({{"purpose", "getProfileOptions"}, {"user_token", token}}).at("result").as_array();
    // Reads the first entry again, so it counts on the server listing the features in the same
    // order as before.
    EXPECT_EQ(text(after[0].as_object().at("feature").as_object(), "choice"), choice);
}

}  // namespace
}  // namespace srv::testing
