// From first launch to home through the login screen and the sign-up panels, against the local server in
// the process, by taps as a player makes them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include <boost/json.hpp>
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/account/SignUpScene.h"
#include "core/account/UserSignUpPanels.h"
#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "server/Backend.h"
#include "tools/drive/Driver.h"

namespace {

using drive::Driver;
using drive::Target;

/// A device's data folder that outlives one run of the app, as a phone's does; gone after the test.
struct DeviceFolder {
    // The process id keeps test processes running side by side apart, and the random number
    // separates folders made within one process. The path is initialised before the constructor's
    // body uses it.
    std::string path = (std::filesystem::temp_directory_path() /
                        ("tavlin-journey-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand())))
                           .string();
    DeviceFolder() { std::filesystem::create_directories(path); }
    ~DeviceFolder() {
        // The overload with an error code reports failure without throwing a filesystem error out
        // of the destructor. Tests declare the folder before the Driver, so the app is destroyed
        // first and the folder is removed after it.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// Callers pass shown words, picture paths and names such as btnCity alike.
Target text(const char* label) {
    return Target::text(label);
}

// Asks the server in this process directly, past the screens, so the tests see what was really
// stored. The user's own token serves both as the asker and as the user asked about. An answer of
// another shape makes at() or as_object() throw, which fails the test.
boost::json::object serverRecordOfOwnUser(Driver& app) {
    std::string token = ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember);
    auto answer =
        app.server().answer("POST", "/api", "purpose=userDetails&user_token=" + token + "&request_user_token=" + token);
    return boost::json::parse(answer.body).as_object().at("result").as_object();
}

// A missing key and a value that is not a string both read as empty text, so a number held by the
// record would look absent here.
std::string field(const boost::json::object& record, const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->value().is_string() ? std::string(it->value().as_string()) : std::string();
}

// The tap gives the field the focus, and Enter ends the editing so that the next tap starts from a
// closed field.
void typeInto(Driver& app, const char* field, const std::string& value) {
    app.tap(Target::text(field));
    app.type(value);
    app.key(eng::Key::Enter);
}

/// The newest reset code that the server's outbox holds.
std::string newestCode(const std::string& dataDir) {
    // Only files lying directly in a folder named outbox count. With equal write times the one
    // visited later wins, because the comparison is >=.
    std::filesystem::path newest;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir))
        if (entry.is_regular_file() && entry.path().parent_path().filename() == "outbox" &&
            (newest.empty() || std::filesystem::last_write_time(entry) >= std::filesystem::last_write_time(newest)))
            newest = entry.path();
    // If there was no such file the path is empty, the stream fails to open and the text stays
    // empty, so the caller gets an empty code instead of an exception.
    std::ifstream in(newest);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    std::smatch code;
    // The word boundaries demand exactly six digits standing alone: 123456 matches, while 1234567
    // does not. The first match in the file is taken.
    return std::regex_search(all, code, std::regex(R"(\b(\d{6})\b)")) ? code[1].str() : std::string();
}

TEST(AccountJourney, AFreshDeviceSignsUpAsAGuestAndTheNextLaunchGoesHome) {
    DeviceFolder device;
    const std::string& folder = device.path;
    {
        // The block ends the first run before the second Driver opens the same folder, as closing
        // and reopening the app would.
        Driver app({.dataDir = folder});
        app.expect(text("Play as Guest"), 60);
        app.tap(text("Play as Guest"));
        app.expect(text("GOT IT"), 5);
        app.tap(text("GOT IT"));
        app.tap(text("More"));
        app.tap(text("Agender"));
        app.tap(text("Day"));
        app.expect(text("Done"), 5);
        app.tap(text("Done"));
        app.expect(text("1995"), 5);  // the host's answer reaches the panel
        app.tap(text("CONTINUE"));
        app.expect(text("Add a photo"), 10);
        // This tap goes by position instead of by text, so a change of the photo panel's layout
        // can break it.
        app.tap(Target::at(1200, 540));
        app.tap(text("Choose a photo"));
        app.expect(text("server/avatars/emoji-1f42f.png"), 5);
        app.tap(text("server/avatars/emoji-1f42f.png"));
        app.wait(2);
        app.tap(text("DONE"));
        app.expect(text("Where do you play from?"), 10);
        app.tap(text("EditProfileImg/normalRedioBtn.png"));
        app.tap(text("btnCity"));
        app.expect(text("Berlin, Germany"), 5);
        app.tap(text("Berlin, Germany"));
        app.expect(text("Berlin"), 5);
        app.tap(text("CONTINUE"));
        app.expectScene(HomeScene::kSceneName, 20);

        // Reading the server's record shows that the choices left the device and were not merely
        // displayed.
        boost::json::object held = serverRecordOfOwnUser(app);
        EXPECT_EQ(field(held, "gender"), "Agender");
        EXPECT_EQ(field(held, "city"), "Berlin");
        EXPECT_EQ(field(held, "country"), "Germany");
        EXPECT_NE(field(held, "dob").substr(0, 4), "0000");
        EXPECT_FALSE(field(held, "profile_image").empty());
    }
    // No tap is made in this run: reaching home must follow from what the first run left in the
    // folder.
    Driver again({.dataDir = folder});
    again.expectScene(HomeScene::kSceneName, 60);
    EXPECT_EQ(eng::Settings::get().text("pd_is_show_signup_layer", ""), "true");
}

TEST(AccountJourney, AResetCodeFromTheOutboxSetsTheOnlyPasswordThatWorks) {
    DeviceFolder device;
    const std::string& folder = device.path;
    Driver app({.dataDir = folder});
    app.expect(text("Create an account"), 60);
    app.tap(text("Create an account"));
    typeInto(app, "editEmail", "ana@mail.example.com");
    typeInto(app, "editPass", "first-password");
    typeInto(app, "editConfirmPass", "first-password");
    app.tap(text("Create account"));
    app.expectScene(UserSignUpPanels::kSceneName, 30);
    EXPECT_EQ(eng::Settings::get().text("po_is_user_logged_in", ""), "true");

    // Signed out, the device meets the login screen again.
    ApiFunctions::resetLoginState();
    app.expectScene(SignUpScene::kSceneName, 30);
    app.tap(text("I already have an account"));
    app.tap(text("Forgot password?"));
    typeInto(app, "forgot_email_id", "ana@mail.example.com");
    app.tap(text("Send code"));
    app.expect(text("Save password"), 10);
    std::string code = newestCode(folder);
    // Stops here if no code was found, before an empty or partial one is typed into the form.
    ASSERT_EQ(code.size(), 6u);
    typeInto(app, "reset_otp", code);
    typeInto(app, "editPass", "second-password");
    typeInto(app, "editConfirmPass", "second-password");
    app.tap(text("Save password"));
    app.expect(text("Continue"), 10);
    app.tap(text("Continue"));
    app.expectScene(SignUpScene::kSceneName, 10);

    // Logs in by a direct request, so the outcome depends on the stored password alone and not on
    // the screen. The %40 is the @ of the address, encoded for a form body. Status 1 means
    // accepted and 0 refused.
    auto login = [&](const char* password) {
        auto answer = app.server().answer(
            "POST", "/api", std::string("purpose=login&email_id=ana%40mail.example.com&password=") + password);
        return boost::json::parse(answer.body).as_object().at("status").as_int64();
    };
    // The old password must fail as well as the new one work; otherwise a reset that merely added
    // a password would pass.
    EXPECT_EQ(login("first-password"), 0);
    EXPECT_EQ(login("second-password"), 1);
}

TEST(AccountJourney, TheSocialSignInMakesAnAccountWithThatPicture) {
    DeviceFolder device;
    Driver app({.dataDir = device.path});
    app.expect(text("Continue with Facebook"), 60);
    app.tap(text("Continue with Facebook"));
    app.expect(text("Continue"), 5);
    app.tap(text("Continue"));
    app.expectScene(UserSignUpPanels::kSceneName, 30);
    EXPECT_EQ(eng::Settings::get().text("po_is_user_logged_in", ""), "true");
    app.wait(2);
    boost::json::object held = serverRecordOfOwnUser(app);
    // The test types no name and picks no picture, so both must have come with the sign-in.
    EXPECT_FALSE(field(held, "profile_image").empty());
    EXPECT_FALSE(field(held, "name").empty());
}

}  // namespace

TEST(AccountJourney, AfterFiveWrongPasswordsTheLoginScreenSaysToWait) {
    DeviceFolder device;
    Driver app({.dataDir = device.path});
    app.expect(text("Create an account"), 60);
    app.tap(text("Create an account"));
    typeInto(app, "editEmail", "ida@mail.example.com");
    typeInto(app, "editPass", "right-password");
    typeInto(app, "editConfirmPass", "right-password");
    app.tap(text("Create account"));
    app.expectScene(UserSignUpPanels::kSceneName, 30);
    ApiFunctions::resetLoginState();
    app.expectScene(SignUpScene::kSceneName, 30);
    app.tap(text("I already have an account"));
    typeInto(app, "editEmail", "ida@mail.example.com");
    typeInto(app, "editPass", "wrong-password");
    // The field keeps its text between taps, so the same wrong password is sent five times.
    for (int i = 0; i < 5; ++i) {
        app.tap(text("btnLogin"));
        app.wait(2);
    }
    EXPECT_EQ(app.find(text("Too many tries")), nullptr);  // each wrong one met the page's own alert
    app.tap(text("editPass"));
    // One Backspace for each of the 14 characters of wrong-password; the count must change along
    // with that text.
    for (int i = 0; i < 14; ++i) app.key(eng::Key::Backspace);
    app.type("right-password");
    app.key(eng::Key::Enter);
    // This sixth attempt carries the right password and is still told to wait, which shows that
    // the limit holds whatever is typed.
    app.tap(text("btnLogin"));
    app.expect(text("Too many tries"), 10);
    app.expect(text("The password was wrong too many times. Please try again in 15 minutes."), 1);
    EXPECT_EQ(eng::Director::get().runningScene()->name(), SignUpScene::kSceneName);
}

// The server's data is gone while the device still holds its token: the connecting scene's requests are all
// refused alike, and the player reads that his session has ended once, then starts afresh.
TEST(AccountJourney, ADeviceWhoseAccountTheServerForgotIsToldOnceThatItsSessionEnded) {
    DeviceFolder device;
    {
        // This run only leaves a signed-in device folder behind, and its block closes the app
        // before the server's files are deleted.
        Driver app({.dataDir = device.path, .home = true});
        app.wait(1);
    }
    std::filesystem::remove_all(std::filesystem::path(device.path) / "server");
    Driver again({.dataDir = device.path});
    auto signedOutPopups = [&again] {
        int count = 0;
        // Matches the dumped line as raw text, so it relies on the order and spacing of the kind,
        // name and text fields in the tree's output.
        for (const auto& line : again.tree())
            if (line.find(R"("kind":"label","name":"exitLbl","text":"Signed out")") != std::string::npos) ++count;
        return count;
    };
    // The popup may be gone by the time the login screen is found, so each poll counts first and
    // keeps the highest number seen at one moment. Two popups stacked together would give 2, and
    // none at all would leave 0.
    int most = 0;
    ASSERT_TRUE(again.waitUntil(60, [&] {
        most = std::max(most, signedOutPopups());
        return again.find(text("Create an account")) != nullptr;
    }));
    EXPECT_EQ(most, 1);
}
