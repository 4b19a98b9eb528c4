/*
 * Walks one new client through its whole first start in a single test, where each step feeds the
 * next. The listing gives the files to fetch, the sign-up gives the token for the later requests
 * and the link, and the version id from the first answer is sent back at the end. Requests and
 * link commands are direct calls into the backend, so a result can be checked as soon as the call
 * returns.
 */
#include "ServerFixture.h"
#include "wire/Wire.h"

namespace srv::testing {
namespace {

/// What a fresh install asks of the server, in the order the connecting scene asks it.
class StartUp : public ServerTest {
protected:
    boost::json::object post(const Form& form) {
        // The form is encoded as it would travel in a request body, so decoding it is tested too.
        // The 200 covers the transport alone; the status inside the JSON is left to each caller.
        const auto answer = backend.answer("POST", "http://127.0.0.1:47800/api", encodeForm(form));
        EXPECT_EQ(answer.status, 200);
        return boost::json::parse(answer.body).as_object();
    }
    static Form device(Form form) {
        // merge adds just the keys the form does not hold yet, so a value given by the caller wins
        // over the one listed here.
        form.merge(Form{{"app_version_code", "20"},
                        {"device_id", "desk-1"},
                        {"device_token", ""},
                        {"device_type", "Android"},
                        {"request_from", "home_screen"}});
        return form;
    }
};

TEST_F(StartUp, AFreshInstallDownloadsSignsUpAndConnects) {
    // Resources, and every file they list.
    const auto resources = post({{"class_name", "Accounts\\Settings"},
                                 {"purpose", "getAppResources"},
                                 {"screen_type", "hd"},
                                 {"version_id", "1"}});
    ASSERT_EQ(resources.at("status").as_int64(), 1);
    const std::string base = backend.config().publicBase;
    // The listing's name for a theme and its folder can differ: chair.png under "theme-1" is
    // fetched from up/uploads/resources_hd/theme1/chair.png. The public base has to end in a slash
    // for the joined address to work.
    for (const auto& [theme, folder] : {std::pair{"theme-1", "theme1/"}, std::pair{"pro-table", "pro-table/"}}) {
        for (const auto& art : resources.at("result").at("theme").at(theme).as_array()) {
            const std::string address =
                base + "up/uploads/resources_hd/" + folder + std::string(art.at("icon_name").as_string());
            EXPECT_EQ(backend.answer("POST", address, "").status, 200) << address;
        }
    }
    EXPECT_EQ(post({{"class_name", "Accounts\\Settings"}, {"purpose", "getOffers"}}).at("status").as_int64(), 1);

    // The guest account.
    const auto signUp = post(device({{"purpose", "signUp"}, {"user_token", ""}}));
    // Stops the test here when it fails, since all steps below need the account's token.
    ASSERT_EQ(signUp.at("response").at("type"), "no_action");
    const std::string token = text(signUp.at("result").as_object(), "user_token");

    // The badge recounts.
    EXPECT_EQ(post({{"class_name", "Account"}, {"purpose", "getFriendshipRequestLists"}, {"user_token", token}})
                  .at("status")
                  .as_int64(),
              1);
    EXPECT_EQ(post({{"class_name", "Accounts\\Chat"}, {"purpose", "getUserChatList"}, {"user_token", token}})
                  .at("status")
                  .as_int64(),
              1);

    // The real-time link.
    std::vector<Event> events;
    const auto link = backend.hub().open([&](const Event& event) { events.push_back(event); });
    backend.hub().receive(link, {{"funcName", "setPref"}, {"key", "loginToken"}, {"value", token}});
    backend.hub().receive(link, {{"funcName", "getConnectionStatus"}});
    // One event for two commands: setting the token is not answered, and the status has arrived by
    // the time receive returns.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::get<Record>(events[0]).at("connectionStatus"), "true");

    // The place, then the own record once more before home.
    EXPECT_EQ(post({{"city", "Pune"},
                    {"class_name", "Accounts\\User"},
                    {"country", "India"},
                    {"hide_distance", "No"},
                    {"hide_location", "No"},
                    {"latitude", "18.52"},
                    {"location_type", "current"},
                    {"longitude", "73.85"},
                    {"purpose", "updateUserDetails"},
                    {"request_type", "location_info"},
                    {"user_token", token}})
                  .at("status")
                  .as_int64(),
              1);
    // Both tokens are the client's own, so he asks for his own record, which must now hold the
    // city sent just before.
    const auto details =
        post(device({{"purpose", "userDetails"}, {"request_user_token", token}, {"user_token", token}}));
    EXPECT_EQ(details.at("response").at("type"), "no_action");
    EXPECT_EQ(text(details.at("result").as_object(), "city"), "Pune");

    // Later starts ask for the version they hold and download nothing.
    const auto again = post({{"purpose", "getAppResources"},
                             {"version_id", std::string(resources.at("result").at("version_id").as_string())}});
    // The version id goes back exactly as the first answer gave it, and the empty list shows the
    // server takes it as current.
    EXPECT_TRUE(again.at("result").at("theme").at("theme-1").as_array().empty());
}

}  // namespace
}  // namespace srv::testing
