/*
 * Checks what the account calls send and what state their replies leave behind. Typically a test
 * prepares the transport's answer, makes the call, reads the recorded form, then runs frames and
 * looks at settings, host commands and scene children. The fixture makes HTTP synchronous, so a
 * request is recorded before the call returns, while its reply takes effect once frames run. Tests
 * therefore read the form first and the effects after.
 */
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/CustomResponsePopup.h"
#include "core/net/ShortMessageDetails.h"
#include "engine/io/Settings.h"
#include "tests/core/net/NetFixture.h"

using namespace nettest;

namespace {

class Accounts : public NetTest {
protected:
    // Starts signed in, with values in the guest token and sign-up flag that a sign-out must
    // visibly change. The base constructor has already installed the transport and host.
    Accounts() {
        signIn("TOK");
        Common::setUserDefaultStringValue("po_is_user_logged_in", "true");
        Common::setUserDefaultStringValue("po_guest_token", "guest-1");
        Common::setUserDefaultStringValue("pd_is_show_signup_layer", "true");
    }
    void answerWith(std::string body, long code = 200) {
        transport->answer = [code, body](const eng::HttpRequest&) { return reply(code, body); };
    }
    template <class T>
    int shown() {
        int count = 0;
        for (eng::Node* child : stage.scene()->children()) count += dynamic_cast<T*>(child) != nullptr;
        return count;
    }
    std::map<std::string, std::string> lastForm() {
        // The map drops the sending order and keeps the first value of a repeated key. Reading a
        // missing key with [] adds it as empty, so absence has to be tested with count().
        Pairs pairs = lastPairs();
        return {pairs.begin(), pairs.end()};
    }
};

}  // namespace

TEST_F(Accounts, AnAcceptedSignOutLeavesTheSignedOutStateAndSignsTheHostOut) {
    auto* button = eng::Node::create();
    stage.scene()->addChild(button);
    eng::Handle<eng::Node> sender(button);
    ApiFunctions::userLogoutSameId(button);
    EXPECT_EQ(lastForm(), (std::map<std::string, std::string>{{"purpose", "logout"}, {"user_token", "TOK"}}));
    stage.frames();
    EXPECT_FALSE(sender) << "the tapped node goes";
    EXPECT_EQ(Common::getUserDefaultStringValue("po_user_details", ""), R"({"user_token":""})");
    EXPECT_FALSE(ApiFunctions::isUserLoggedIn());
    EXPECT_EQ(Common::getUserDefaultStringValue("po_guest_token", "x"), "");
    EXPECT_EQ(Common::getUserDefaultStringValue("pd_is_show_signup_layer", ""), "false");
    ASSERT_EQ(host.commands.size(), 1u);
    EXPECT_EQ(host.commands[0], (HostCommand{{"funcName", "kickUser"}}));
    EXPECT_TRUE(ApiFunctions::getIsSelfUser(""));

    ApiFunctions().sendGetFriendsListCall({}, 1, 9, false, false);
    EXPECT_EQ(lastForm()["user_token"], "");
}

// The null sender shows that the call also works without a node to remove. Status 0 leaves token,
// login state and host untouched.
TEST_F(Accounts, ARefusedSignOutChangesNothingAndSaysWhy) {
    answerWith(R"({"status":0,"messageTitle":"Not now","message":"Try later"})");
    ApiFunctions::userLogoutSameId(nullptr);
    stage.frames();
    EXPECT_TRUE(ApiFunctions::isUserLoggedIn());
    EXPECT_EQ(ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember), "TOK");
    EXPECT_TRUE(host.commands.empty());
    EXPECT_EQ(shown<CustomPopUpLayer>(), 1);
}

TEST_F(Accounts, TheAccountStatusCheckNeedsAReferralId) {
    ApiFunctions::sendUserAccountStatusCall();
    auto form = lastForm();
    EXPECT_EQ(form["purpose"], "accountStatus");
    EXPECT_EQ(form["class_name"], "Accounts\\Login");
    EXPECT_EQ(form["user_referral_id"], "ref-1");
    EXPECT_EQ(form["device_id"], kDeviceId);
    EXPECT_EQ(form["device_token"], kPushToken);
    EXPECT_EQ(form["device_type"], "Android");
    EXPECT_EQ(form["app_version_code"], "20");
    EXPECT_FALSE(form["global_app_version"].empty());
    EXPECT_EQ(form.count("request_from"), 0u);
    EXPECT_EQ(form.count("user_token"), 0u);
    // The eight keys read above are the whole form, so a ninth would fail here; count() adds no
    // key.
    EXPECT_EQ(form.size(), 8u);
    EXPECT_FALSE(sceneChild("LOADER_LAYER"));

    // Without this the first request would still be in the list. The second call sends nothing
    // because the new record has no user_referral_id.
    transport->clear();
    ApiFunctions::saveUserDetails(R"({"user_token":""})");
    ApiFunctions::sendUserAccountStatusCall();
    EXPECT_TRUE(sent().empty());
}

TEST_F(Accounts, AnAccountStatusReplyShowsOnlyThePopupItAsksFor) {
    struct Case {
        long code;
        const char* body;
        int popups;
    };
    // A popup takes both HTTP code 200 and a record of type popup: 500 and 201 show none with such
    // a record, while the last case shows one although its status is 0.
    const Case cases[] = {
        {200, R"({"status":1,"response":{"type":"no_action"},"result":{"chatUsers":[{"id":"1"}]}})", 0},
        {200, R"({"status":1,"result":{"chatUsers":[]}})", 0},
        {500, R"({"status":1,"response":{"type":"popup","title":"t"}})", 0},
        {201, R"({"status":1,"response":{"type":"popup","title":"t"}})", 0},
        {200, R"({"status":0,"response":{"type":"popup","title":"Banned","buttons":[{"text":"OK"}]}})", 1},
    };
    for (const Case& c : cases) {
        stage.scene()->removeAllChildren();
        ApiFunctions::onUserAccountStatusRequestCompleted(reply(c.code, c.body));
        stage.frames();
        EXPECT_EQ(shown<CustomResponsePopup>(), c.popups) << c.body;
        EXPECT_EQ(shown<CustomPopUpLayer>(), 0) << c.body;
    }
}

TEST_F(Accounts, AGuestSignUpSendsNoAccountAndAnEmptyToken) {
    ApiFunctions().sendSignUpCall({}, "a@b.c", "pw", true);
    auto form = lastForm();
    EXPECT_EQ(form.count("email_id"), 0u);
    EXPECT_EQ(form.count("password"), 0u);
    // Must come before the [] below, which would add a missing user_token as empty and let that
    // check pass.
    ASSERT_EQ(form.count("user_token"), 1u);
    EXPECT_EQ(form["user_token"], "");
}

TEST_F(Accounts, QuickChatTextsAreFetchedUntilAReplyBringsSome) {
    // The list is static, so an earlier test in the process may have filled it, and a filled list
    // stops the request.
    ShortMessageDetails::shortMessageDetails.reset();
    answerWith(R"({"status":1,"result":{"chat_messages":[]}})");
    ShortMessageDetails::getShortMessages();
    stage.frames();
    EXPECT_FALSE(ShortMessageDetails::shortMessageDetails);

    answerWith(R"({"status":0,"message":"later"})");
    ShortMessageDetails::getShortMessages();
    stage.frames();
    EXPECT_FALSE(ShortMessageDetails::shortMessageDetails);
    EXPECT_EQ(shown<CustomPopUpLayer>(), 1);

    answerWith(R"({"status":1,"result":{"chat_messages":["Nice hand!","Good luck"]}})");
    auto* screen = eng::Node::create();
    stage.scene()->addChild(screen);
    ShortMessageDetails::getShortMessages();
    screen->removeFromParent();  // the texts serve the process, not the screen that asked
    stage.frames();
    ASSERT_TRUE(ShortMessageDetails::shortMessageDetails);
    EXPECT_EQ(*ShortMessageDetails::shortMessageDetails, (std::vector<std::string>{"Nice hand!", "Good luck"}));
    EXPECT_EQ(sent().size(), 3u);

    // With the list filled, the count stays at three and the last form is still the third
    // request's.
    ShortMessageDetails::getShortMessages();
    EXPECT_EQ(sent().size(), 3u);
    auto form = lastForm();
    EXPECT_EQ(form, (std::map<std::string, std::string>{{"class_name", "Accounts\\Settings"},
                                                        {"purpose", "getChatPredefinedMessages"}}));
}
