// The login screen against a web server that answers as each case says: what a player meets on its
// pages, what each reply may and may not change of the stored login state, and the back key.

#include <regex>
#include <string>
#include <vector>

#include "core/account/LoginLayer.h"
#include "core/account/OtpScene.h"
#include "core/account/SignUpScene.h"
#include "core/account/UserSignUpPanels.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/CustomResponsePopup.h"
#include "core/net/ApiFunctions.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "tests/core/app/AppFixture.h"

namespace apptest {
namespace {

// Drives the login layer by taps, typed text and direct calls, then checks the requests the fake
// server recorded, the stored settings and the commands the host received. The fixture first
// stores a guest account, open() puts a new layer into a new scene, and the helpers reach its
// widgets by path. A server answer has to be set before the tap that sends its request, because
// transfers are synchronous and the reply is handled during the frames that follow the tap. The
// email rule is checked apart from this, by static calls that need no layer.
constexpr const char* kGuestRecord = R"({"user_token":"guest-token","name":"Guest 1234","dob":"","gender":""})";

class Login : public AppTest {
protected:
    // Known starting values give the later checks their meaning: "guest-token" is the token a test
    // expects to survive or be replaced, and the flag starts as "false", so reading "true"
    // afterwards proves that the screen wrote it.
    Login() {
        setAddresses();
        ApiFunctions::saveUserDetails(kGuestRecord);
        eng::Settings::get().setText("pd_is_show_signup_layer", "false");
    }
    // Replaces the running scene, so a test may call it again in a loop and start from a new first
    // page. The scene is a plain one, neither home nor a login scene. The 0.1 s are six frames,
    // which let the scene change take effect before the first lookup.
    LoginLayer* open(int mode = LoginLayer::kFirstMode) {
        auto* scene = eng::Scene::create();
        layer = LoginLayer::create(mode);
        scene->addChild(layer);
        eng::Director::get().replaceScene(scene);
        run(0.1f);
        return layer.get();
    }
    // The Canvas has to be a grandchild of the layer. A child without one, or whose Canvas lacks
    // the path, is passed over, and null comes back when no child matches.
    eng::Node* find(const std::string& path) const {
        // The canvas hangs under the transparent blocker, the layer's first child.
        for (const auto& child : layer->children())
            if (eng::Node* canvas = child->childByName("Canvas"))
                if (eng::Node* found = canvas->findPath(path)) return found;
        return nullptr;
    }
    // A failed ASSERT leaves just this helper, not the test that called it, so the test goes on
    // after a wrong path and may report further failures. The same holds for tap().
    void type(const std::string& path, const std::string& text) {
        auto* box = dynamic_cast<eng::EditBox*>(find(path));
        ASSERT_TRUE(box) << path;
        box->setText(text);
    }
    // Runs six frames after the tap. run() waits for file writes and web replies before each
    // frame, so a request sent by the tap has normally been answered and handled when this
    // returns.
    void tap(const std::string& path) {
        eng::Node* target = find(path);
        ASSERT_TRUE(target) << path;
        stage.tap(target);
        run(0.1f);
    }
    // A path that leads nowhere counts as not shown.
    [[nodiscard]] bool shows(const std::string& path) const {
        eng::Node* n = find(path);
        return n && n->isVisible();
    }
    // Each page has its own alert under the same relative path, so the page name picks the label.
    // A missing label reads as an empty text.
    [[nodiscard]] std::string alertText(const char* page) const {
        auto* label = dynamic_cast<eng::Label*>(find(std::string("LoginPanel/") + page + "/imgAlert/txt"));
        return label ? label->text() : "";
    }
    // Looks among the direct children of the running scene, not under the layer, because these
    // popups are attached to the scene. The reset popup hangs under the layer and is asked for
    // through isResetPopupOpen().
    [[nodiscard]] static CustomPopUpLayer* popup() {
        for (const auto& child : running()->children())
            if (auto* found = dynamic_cast<CustomPopUpLayer*>(child.get())) return found;
        return nullptr;
    }
    // Has to start on the first page, since btnAlready is what leads to the email page. The login
    // reply must already be set on the server.
    void signIn(const std::string& email, const std::string& password) {
        tap("LoginPanel/FirstPage/btnAlready");
        type("LoginPanel/EmailLogin/editEmail", email);
        type("LoginPanel/EmailLogin/editPass", password);
        tap("LoginPanel/EmailLogin/btnLogin");
    }

    eng::Handle<LoginLayer> layer;
};

TEST_F(Login, TheEmailRuleTakesWholeAddressesOnly) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"first.last@mail.example.com", true},
        {"ana@mail.com", true},
        {"ana@mailcom", false},
        {"@mail.com", false},
        {" ana@mail.com", false},
        {"ana@mail.com ", false},
        {"ana.@mail.com", true},
        {"ana..b@mail.com", false},
        {"a.b.c@mail.com", false},
        {"ana@mail..com", false},
        {"ana@mail.com.", false},
        {"ana@@mail.com", false},
        {"an\xc3\xa1@mail.com", false},
        // A few megabytes of text, read in one pass without a stack that grows with it.
        {std::string(4 << 20, 'a') + "@b.co", true},
        {"ana@" + std::string(4 << 20, 'b') + ".co", true},
        {std::string(4 << 20, 'a') + "@b", false},
        {"a@" + std::string(4 << 20, '.'), false},
    };
    // The cut to 40 bytes keeps a failure message readable when the text is megabytes long.
    for (const Case& c : cases) EXPECT_EQ(LoginLayer::is_email_valid(c.text), c.valid) << c.text.substr(0, 40);
}

TEST_F(Login, TheEmailRuleAcceptsExactlyWhatItsPatternMatches) {
    // Every text of up to six bytes over the bytes that matter to the pattern.
    const std::regex pattern(R"((\w+)(\.|_)?(\w*)@(\w+)(\.(\w+))+)", std::regex::ECMAScript);
    const std::string bytes = "a_.@-";
    std::vector<std::string> texts{""};
    // Each round extends the texts of the previous length, which lie from start to end. The first
    // round turns the empty text into 5 texts, the second turns those into 25, and after six
    // rounds there are 19531, the empty one included.
    for (std::size_t start = 0, length = 0; length < 6; ++length) {
        // Taken before the inner loop, because push_back makes the vector grow. Testing against
        // the live size would keep extending the new texts without end.
        const std::size_t end = texts.size();
        for (std::size_t i = start; i < end; ++i)
            for (char c : bytes) texts.push_back(texts[i] + c);
        start = end;
    }
    for (const std::string& text : texts)
        EXPECT_EQ(LoginLayer::is_email_valid(text), std::regex_match(text, pattern)) << text;
}

TEST_F(Login, CreationChecksItsFieldsInOrderAndComparesTheConfirmationExactly) {
    struct Case {
        const char *email, *password, *confirmation, *message;
    };
    // Each row gets past the checks of the rows above it and fails at the next one. "1234567" is
    // one character short of eight, and the last pair differs only in the case of its first
    // letter.
    const Case cases[] = {
        {"", "", "", "Please enter email id."},
        {"ana@mailcom", "password1", "password1", "Please enter valid email id."},
        {"ana@mail.com", "", "", "Please enter password."},
        {"ana@mail.com", "1234567", "1234567", "Password length must be 8 characters"},
        {"ana@mail.com", "Password1", "password1", "Confirm password doesn't match"},
    };
    open();
    tap("LoginPanel/FirstPage/btnNewAccount");
    // One page serves all rows, and each row overwrites the three fields. As the five messages
    // differ, an alert left over from the row before would fail the comparison.
    for (const Case& c : cases) {
        type("LoginPanel/CreateAccount/editEmail", c.email);
        type("LoginPanel/CreateAccount/editPass", c.password);
        type("LoginPanel/CreateAccount/editConfirmPass", c.confirmation);
        tap("LoginPanel/CreateAccount/btnLogin");
        EXPECT_EQ(alertText("CreateAccount"), c.message);
    }
    // Covers the five attempts together: a field that fails its check stops the creation before a
    // request goes out.
    EXPECT_TRUE(server->sentWith("signUp").empty());
}

TEST_F(Login, ASignInCompletesAndKeepsTheGuestToken) {
    server->onPurpose("login", 200, accountReply("member-token"));
    open();
    signIn("ana@mail.com", "password1");

    ASSERT_EQ(server->sentWith("login").size(), 1u);
    EXPECT_EQ(server->sentWith("login")[0].form.at("password"), "password1");
    EXPECT_EQ(ApiFunctions::getUserDetails("user_token", 4), "member-token");
    // This was the user_token of the stored record until the reply replaced it, so it has to be
    // saved aside before the new record is written.
    EXPECT_EQ(setting("po_guest_token"), "guest-token");
    EXPECT_EQ(setting("po_is_user_logged_in"), "true");
    EXPECT_EQ(setting("pd_is_show_signup_layer"), "true");
    EXPECT_EQ(host.named("kickUser").size(), 1u);
}

TEST_F(Login, ARefusedOrIncompleteReplyChangesNoKey) {
    struct Case {
        const char* name;
        std::string body;
        bool alert;
    };
    const std::string refusedPopup = std::string(R"({"status":0,"message":"Suspended","messageTitle":"No",)") +
                                     R"("response":{"type":"popup","title":"No","message":"Suspended",)" +
                                     R"("buttons":[{"text":"OK","style":"go","action":"close"}]}})";
    // Success takes a status of 1, a non-empty user_token and a "response" record together. The
    // last row has the first two and still must change nothing. The page's own alert appears just
    // for the plain refusal; where the server describes a popup, the alert stays hidden.
    const Case cases[] = {
        {"wrong password", std::string(R"({"status":0,"message":"Wrong","messageTitle":"x",)") + kNoAction + "}", true},
        {"no result", std::string(R"({"status":1,"message":"","messageTitle":"",)") + kNoAction + "}", false},
        {"empty token", std::string(R"({"status":1,)") + kNoAction + R"(,"result":{"user_token":""}})", false},
        {"server popup", refusedPopup, false},
        {"no popup record", R"({"status":1,"result":{"user_token":"member-token"}})", false},
    };
    for (const Case& c : cases) {
        // Both values are put back before each case, so a key changed by one reply cannot be
        // mistaken for the work of the next. The sign-up flag is not reset, as no case may touch
        // it.
        eng::Settings::get().setText("po_is_user_logged_in", "false");
        ApiFunctions::saveUserDetails(kGuestRecord);
        server->onPurpose("login", 200, c.body);
        open();
        signIn("ana@mail.com", "password1");
        EXPECT_EQ(ApiFunctions::getUserDetails("user_token", 4), "guest-token") << c.name;
        EXPECT_EQ(setting("po_is_user_logged_in"), "false") << c.name;
        EXPECT_EQ(setting("pd_is_show_signup_layer"), "false") << c.name;
        EXPECT_EQ(shows("LoginPanel/EmailLogin/imgAlert"), c.alert) << c.name;
    }
    EXPECT_TRUE(host.named("kickUser").empty());
}

TEST_F(Login, CreationFromAGuestDeviceSignsInAndForgetsTheGuestToken) {
    // The reply carries the same token that the request sent, so the guest account itself becomes
    // the member account.
    server->onPurpose("signUp", 200, accountReply("guest-token"));
    open();
    tap("LoginPanel/FirstPage/btnNewAccount");
    type("LoginPanel/CreateAccount/editEmail", "ana@mail.com");
    type("LoginPanel/CreateAccount/editPass", "password1");
    type("LoginPanel/CreateAccount/editConfirmPass", "password1");
    tap("LoginPanel/CreateAccount/btnLogin");

    ASSERT_EQ(server->sentWith("signUp").size(), 1u);
    EXPECT_EQ(server->sentWith("signUp")[0].form.at("user_token"), "guest-token");
    // setting() falls back to an empty text, so a cleared key and an absent one both pass.
    EXPECT_EQ(setting("po_guest_token"), "");
    EXPECT_EQ(setting("po_is_user_logged_in"), "true");
    EXPECT_EQ(host.named("kickUser").size(), 1u);
}

TEST_F(Login, TheBackKeyBelongsToTheScreenOnlyOverAnotherScreen) {
    open(LoginLayer::kOverScreenMode);
    EXPECT_FALSE(dynamic_cast<eng::Button*>(find("LoginPanel/FirstPage/btnGuest"))->isEnabled());
    EXPECT_TRUE(shows("LoginPanel/FirstPage/btnBack"));
    tap("LoginPanel/FirstPage/btnAlready");
    tap("LoginPanel/EmailLogin/btnForgotPass");
    ASSERT_TRUE(layer->isResetPopupOpen());
    // The first press is used up by the reset popup: it closes, the email page stays and the host
    // hears nothing. The second press, with no popup open, reaches the screen and sends kickUser.
    stage.key(eng::Key::Back);
    run(0.1f);
    EXPECT_FALSE(layer->isResetPopupOpen());
    EXPECT_TRUE(shows("LoginPanel/EmailLogin"));
    EXPECT_TRUE(host.named("kickUser").empty());

    stage.key(eng::Key::Back);
    run(0.1f);
    EXPECT_EQ(host.named("kickUser").size(), 1u);
    EXPECT_TRUE(layer);
}

// Over another screen the guest entry takes no tap, and its button must look so.
TEST_F(Login, PlayAsGuestLooksDisabledWhereItTakesNoTap) {
    // Returns the picture of the first visible child that has one, or an empty text. A button
    // holds a picture for more than one state, so hidden children must be skipped.
    auto shownPicture = [](eng::Node* button) {
        for (const auto& child : button->children())
            if (child->isVisible() && !child->describe().picture.empty()) return child->describe().picture;
        return std::string();
    };
    for (int mode : {LoginLayer::kFirstMode, LoginLayer::kOverScreenMode}) {
        open(mode);
        auto* guest = dynamic_cast<eng::Button*>(find("LoginPanel/FirstPage/btnGuest"));
        ASSERT_NE(guest, nullptr);
        const bool live = mode != LoginLayer::kOverScreenMode;
        EXPECT_EQ(guest->isEnabled(), live);
        EXPECT_EQ(shownPicture(guest), live ? "login_btn_guest.png" : "login_btn_disabled.png");
    }
}

TEST_F(Login, GuestEntryGoesToTheSignUpPanelsUntilBirthDateAndGenderAreKnown) {
    open();
    // The stored guest record has an empty birth date and gender, which is what sends the tap to
    // the panels.
    tap("LoginPanel/FirstPage/btnGuest");
    run(0.1f);
    EXPECT_EQ(running()->name(), UserSignUpPanels::kSceneName);
    EXPECT_EQ(setting("pd_is_show_signup_layer"), "true");
    // The fallback is 0, so reading -1 proves that the value was stored.
    EXPECT_EQ(eng::Settings::get().integer("po_show_girl_emoji", 0), -1);
}

TEST_F(Login, TheForgotPasswordReplyLaysTheResetPageOverTheSignInPage) {
    server->onPurpose("forgotPassword", 200,
                      R"({"status":1,"message":"","messageTitle":"","result":{"security_key":"a/b"}})");
    server->onPurpose("resetPassword", 200,
                      R"({"status":1,"message":"Your password is changed.","messageTitle":"Done","result":{}})");
    open();
    tap("LoginPanel/FirstPage/btnAlready");
    tap("LoginPanel/EmailLogin/btnForgotPass");
    ASSERT_TRUE(layer->isResetPopupOpen());
    // The popup was added last, so it is the layer's last child. Its Canvas lies one level deeper
    // than find() looks, hence the walk by hand through the front child.
    auto* popupCanvas = layer->children().back().get();
    auto* box = dynamic_cast<eng::EditBox*>(
        popupCanvas->children().front()->findPath("Canvas/ResetPasswordPopup/box/forgot_email_id"));
    ASSERT_TRUE(box);
    box->setText("ana@mail.com");
    stage.tap(popupCanvas->children().front()->findPath("Canvas/ResetPasswordPopup/box/btnLogin"));
    run(0.2f);
    EXPECT_FALSE(layer->isResetPopupOpen());
    EXPECT_TRUE(shows("LoginPanel/EmailLogin"));
    // The layer keeps the key as the server sent it, with its slash unescaped.
    EXPECT_EQ(layer->securityKey(), "a/b");
    EXPECT_EQ(layer->resetEmail(), "ana@mail.com");
}

TEST_F(Login, ASocialReplyCompletesOverAScreenThatIsNeitherHomeNorTheLoginScene) {
    server->onPurpose("login", 200, accountReply("social-token"));
    open(LoginLayer::kOverScreenMode);
    // Called directly, in place of a tap, with the account details as arguments; the first one
    // must arrive in the form as fb_id.
    layer->faceBookDetails("issued-id", "Robin", "");
    run(0.2f);
    EXPECT_EQ(ApiFunctions::getUserDetails("user_token", 4), "social-token");
    EXPECT_EQ(host.named("kickUser").size(), 1u);
    EXPECT_EQ(server->sentWith("login")[0].form.at("fb_id"), "issued-id");
}

TEST_F(Login, TheRestoreQuestionSendsTheAnswerWithoutAPassword) {
    // One purpose serves both steps, so the answer depends on the form: without restore_game it
    // returns status 2, which raises the question, and with it a refusal.
    server->onPurpose("login", [](const Sent& sent) {
        if (sent.form.count("restore_game")) return reply(200, R"({"status":0,"message":"","messageTitle":""})");
        return reply(200, std::string(R"({"status":2,"message":"Restore your game?","messageTitle":"Restore",)") +
                              kNoAction + "}");
    });
    open();
    signIn("ana@mail.com", "password1");
    CustomPopUpLayer* question = popup();
    ASSERT_TRUE(question);
    stage.tap(question->findPath("Canvas/MessagePopups/ExitPopup/yesBtn"));
    run(0.2f);
    auto sent = server->sentWith("login");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].form.at("restore_game"), "yes");
    EXPECT_EQ(sent[1].form.at("email_id"), "ana@mail.com");
    EXPECT_EQ(sent[1].form.at("guest_token"), "guest-token");
    EXPECT_EQ(sent[1].form.count("password"), 0u);
    // The fixture leaves this key unset, so the check rules out "true" instead of expecting
    // "false".
    EXPECT_NE(setting("po_is_user_logged_in"), "true");
    EXPECT_TRUE(popup());  // the question stays for another answer
}

TEST_F(Login, TheResetPageChecksItsFieldsAndEscapesEverySlashOfTheKey) {
    struct Case {
        const char *key, *sent;
    };
    // The literals are C++ escaped: "ab/c/d" becomes ab\/c\/d, with one backslash before each
    // slash. Two slashes show that the replacement does not stop at the first.
    for (const Case& c : {Case{"ab/c/d", "ab\\/c\\/d"}, Case{"plain", "plain"}, Case{"", ""}})
        EXPECT_EQ(OtpScene::escaped(c.key), c.sent);

    open();
    auto* page = OtpScene::create();
    layer->addChild(page, 1000);
    run(0.1f);
    // Hides the fixture's find(), which starts at the layer's children; this one starts at the
    // children of the reset page.
    auto find = [page](const std::string& path) {
        for (const auto& child : page->children())
            if (eng::Node* canvas = child->childByName("Canvas"))
                if (eng::Node* found = canvas->findPath("LoginPanel/ResetPassword/" + path)) return found;
        // The cast gives both return statements the type eng::Node*, which a lambda with a deduced
        // return type needs.
        return static_cast<eng::Node*>(nullptr);
    };
    // With the fields still empty, the OTP check answers first, in the page's own alert. The
    // mismatch further down is reported in a popup instead.
    stage.tap(find("btnLogin"));
    run(0.1f);
    auto* alert = dynamic_cast<eng::Label*>(find("imgAlert/txt"));
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(), "Please enter OTP.");
    dynamic_cast<eng::EditBox*>(find("reset_otp"))->setText("123456");
    dynamic_cast<eng::EditBox*>(find("editPass"))->setText("Password1");
    dynamic_cast<eng::EditBox*>(find("editConfirmPass"))->setText("password1");
    stage.tap(find("btnLogin"));
    run(0.1f);
    EXPECT_TRUE(popup());  // "Confirm password doesn't match": the case of a letter counts
    EXPECT_TRUE(server->sentWith("resetPassword").empty());
}

}  // namespace
}  // namespace apptest
