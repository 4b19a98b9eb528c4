// E-mail sign-in with the restore-game choice, account creation, the forgot-password request, and the
// login completion that every way into an account ends in.
#include <string_view>

#include "core/account/LoginLayer.h"
#include "core/account/LoginReply.h"
#include "core/account/OtpScene.h"
#include "core/app/ConnectionScene.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/ui/EditBox.h"

namespace {

// Counted with size(), so in bytes: a letter that takes two bytes counts twice towards the 8.
constexpr std::size_t kMinPasswordBytes = 8;
constexpr int kResetPageZ = 1000;
constexpr int kSignedIn = 1;

// A box the layout did not supply reads as empty text, so the form checks treat it like a field
// the user left blank.
std::string textOf(const eng::Handle<eng::EditBox>& box) {
    return box ? box->text() : std::string();
}

// Plain ranges instead of isalnum keep the answer independent of the locale, and a byte outside
// ASCII is simply not a word byte.
bool isWordByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

/// The length of the run of word bytes at the start of text.
std::size_t wordRun(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && isWordByte(text[length])) ++length;
    return length;
}

/// Word bytes, then at most one dot followed by word bytes or nothing: "ana", "ana.", "first.last".
bool isLocalPart(std::string_view text) {
    // Traced on "first.last": head is 5, the dot goes, and the remaining run of 4 equals the
    // remaining size. "ana." leaves nothing after the dot, and 0 equals 0. "a.b.c" fails, because
    // after the first dot the run is 1 but three bytes remain.
    const std::size_t head = wordRun(text);
    if (head == 0) return false;
    text.remove_prefix(head);
    if (text.empty()) return true;
    if (text.front() != '.') return false;
    text.remove_prefix(1);
    return wordRun(text) == text.size();
}

/// Two or more runs of word bytes, each dot between two of them: "mail.com", "mail.example.com".
bool isDomain(std::string_view text) {
    // Each turn takes one label and the dot behind it. "mail.com" ends with labels at 2 and
    // passes, while "mail" ends at 1 and fails. "mail." and "a..b" fail on the next turn, where
    // the label has length 0.
    int labels = 0;
    for (;;) {
        const std::size_t label = wordRun(text);
        if (label == 0) return false;
        ++labels;
        text.remove_prefix(label);
        if (text.empty()) return labels >= 2;
        if (text.front() != '.') return false;
        text.remove_prefix(1);
    }
}

}  // namespace

bool LoginLayer::is_email_valid(const std::string& text) {
    // One pass over the text, however long: word bytes are ASCII letters, digits and the underscore.
    const std::size_t at = text.find('@');
    // The split is at the first '@'. A second one lands in the domain, where it is neither a word
    // byte nor a dot, so the address is refused. An '@' at the very end leaves an empty domain,
    // which isDomain also refuses.
    if (at == std::string::npos) return false;
    const std::string_view whole(text);
    return isLocalPart(whole.substr(0, at)) && isDomain(whole.substr(at + 1));
}

// ---- e-mail sign-in ----

void LoginLayer::doSignIn(eng::Node*) {
    // Kept in a member and not a local, since postRestore sends it as the account's id if the
    // server answers with the restore question.
    signInEmailText = textOf(signInEmail);
    std::string password = textOf(signInPassword);
    // One alert serves all three cases; the null message leaves the text that the layout gave it.
    if (signInEmailText.empty() || !is_email_valid(signInEmailText) || password.empty()) {
        showAlert(signInPage.get(), nullptr);
        return;
    }
    ApiFunctions().sendSignInCall(
        onLoginResult(this, [this](const ApiEnvelope& reply) { onSignInRequestCompleted(reply); }).logged("Sign In"),
        signInEmailText, password);
}

void LoginLayer::onSignInRequestCompleted(const ApiEnvelope& reply) {
    // Status 1 alone is not enough to sign in: signsIn() must agree too, otherwise the reply is
    // shown as a refusal. The restore status opens the choice, and any other status shows the
    // page's own alert.
    if (reply.status == kSignedIn) {
        if (reply.signsIn()) {
            completeLogin(reply.result, Completion::SignIn);
        } else {
            login::showRefusal(reply);
        }
    } else if (reply.status == login::kAsksToRestore) {
        showRestoreChoice(reply);
    } else {
        showAlert(signInPage.get(), nullptr);
    }
}

void LoginLayer::showRestoreChoice(const ApiEnvelope& reply) {
    // The popup goes on the scene and not under this layer, so its buttons hold a handle and test
    // it when tapped rather than trusting a bare pointer.
    auto* popup = CustomPopUpLayer::create(
        reply.title.c_str(), reply.message.c_str(), "Yes", "No", "SGreen-btn.png", "SOrange-btn.png", 2,
        [layer = eng::Handle<LoginLayer>(this)](eng::Node* sender) {
            if (layer) layer->userUpdateYes(sender, kRestoreEmail);
        },
        [layer = eng::Handle<LoginLayer>(this)](eng::Node* sender) {
            if (layer) layer->userUpdateNo(sender, kRestoreEmail);
        },
        nullptr);
    popup->setBackEnableStatus(false);
    Common::showLayerOnScene(popup);
}

void LoginLayer::userUpdateYes(eng::Node*, int kind) {
    postRestore(kind, "yes");
}

void LoginLayer::userUpdateNo(eng::Node*, int kind) {
    postRestore(kind, "no");
}

void LoginLayer::postRestore(int kind, const char* answer) {
    using Kind = ApiFunctions::SignInKind;
    // A kind that is neither Facebook nor Apple counts as e-mail. The matching id was stored in
    // its member before the sign-in request went out, so it is still there when the user answers.
    const Kind which = kind == kRestoreFacebook ? Kind::Facebook : kind == kRestoreApple ? Kind::Apple : Kind::Email;
    const std::string& id = which == Kind::Facebook ? facebookId : which == Kind::Apple ? appleId : signInEmailText;
    ApiFunctions().sendRestoreAccountCall(
        // Only a reply that signs in does anything, and without a word: signsIn asks for an accepted one itself.
        onResult(this, [this](const ApiEnvelope& reply) { onuserUpdateNoCallRequestCompleted(reply); }).quietly(),
        answer, which, id, facebookName);
}

void LoginLayer::onuserUpdateNoCallRequestCompleted(const ApiEnvelope& reply) {
    // Both "yes" and "no" end here. Completing as SignIn keeps the token that was saved before as
    // the guest token.
    if (reply.signsIn()) completeLogin(reply.result, Completion::SignIn);
}

// ---- account creation ----

void LoginLayer::doCreateAccount(eng::Node*) {
    std::string email = textOf(createEmail);
    std::string password = textOf(createPassword);
    std::string confirmation = textOf(createConfirm);
    // The first failed check decides the message, so the order matters: an empty e-mail with a
    // short password reports only the e-mail, and the confirmation is compared only once the
    // password is long enough.
    const char* problem = nullptr;
    if (email.empty()) {
        problem = "Please enter email id.";
    } else if (!is_email_valid(email)) {
        problem = "Please enter valid email id.";
    } else if (password.empty()) {
        problem = "Please enter password.";
    } else if (password.size() < kMinPasswordBytes) {
        problem = "Password length must be 8 characters";
    } else if (confirmation != password) {
        problem = "Confirm password doesn't match";
    }
    if (problem) {
        // showAlert takes a pointer to a string, where null means "keep the layout's text", so the
        // literal is wrapped here.
        std::string message = problem;
        showAlert(createPage.get(), &message);
        return;
    }
    // Guest sign-up and this form share one reply handler, and completeLogin tells them apart by
    // this flag. If it stayed true from an earlier guest attempt, the new account would not be
    // marked as logged in.
    guestSignUpPending = false;
    ApiFunctions().sendSignUpCall(
        onLoginResult(this, [this](const ApiEnvelope& reply) { onSignUpRequestCompleted(reply); }).logged("Sign Up"),
        email, password, false);
}

void LoginLayer::onSignUpRequestCompleted(const ApiEnvelope& reply) {
    if (!reply.signsIn()) {
        login::showRefusal(reply);
        return;
    }
    completeLogin(reply.result, Completion::Creation);
}

// ---- the forgot-password request ----

void LoginLayer::doResetPassword(eng::Node*) {
    // Stored because OtpScene asks this layer for the address later, when the popup and its edit
    // box are gone.
    storedResetEmail = textOf(resetEmailBox);
    if (resetEmailBox) resetEmailBox->endEditing();
    if (storedResetEmail.empty()) {
        Common::showErrorMessage("Please enter email id.", "Error");
        return;
    }
    if (!is_email_valid(storedResetEmail)) {
        Common::showErrorMessage("Please enter valid email id.", "Error");
        return;
    }
    ApiFunctions().sendForgotPasswordCall(
        onResult(this, [this](const eng::Json& result) { onResetPasswordRequestCompleted(result); }), storedResetEmail);
}

void LoginLayer::onResetPasswordRequestCompleted(const eng::Json& result) {
    // The key must be in place before the OTP page can send its form, as that page reads it back
    // from this layer.
    storedSecurityKey = result["security_key"].text();
    closeForgotPasswordLayer(nullptr);
    // The page has to be a direct child of this layer: it finds the address and the key by casting
    // its parent to LoginLayer.
    if (auto* page = OtpScene::create()) addChild(page, kResetPageZ);
}

// ---- the login completion ----

void LoginLayer::keepProfile(const eng::Json& result) {
    Common::setUserDefaultStringValue("take_into_game_buy_max_check_box", "false");
    Common::setUserDefaultIntegerValue("po_show_girl_emoji", -1);
    ApiFunctions::saveUserDetails(ApiFunctions::convertJsonObjectToString(result));
}

void LoginLayer::completeLogin(const eng::Json& result, Completion column) {
    // Read before keepProfile, which saves the new account's details over the ones this token
    // comes from.
    std::string earlierToken = ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember);
    keepProfile(result);
    if (column == Completion::Creation) {
        // A guest gets a saved profile but no logged-in mark. A new account, guest or not, also
        // clears the kept guest token, while the other ways in store the earlier token there, so
        // that callPlayAsGuest can return to that account.
        if (!guestSignUpPending) Common::setUserDefaultStringValue("po_is_user_logged_in", "true");
        Common::setUserDefaultStringValue("po_guest_token", "");
    } else {
        Common::setUserDefaultStringValue("po_guest_token", earlierToken);
        Common::setUserDefaultStringValue("po_is_user_logged_in", "true");
    }
    // Runs after keepProfile because the upload reads the user token from the saved details, which
    // must already be the new account's.
    if (column == Completion::Facebook) uploadFacebookProfile();
    Common::setUserDefaultStringValue("pd_is_show_signup_layer", "true");
    CppToAndroid::callUserKick();
}

// ---- guest sign-up and re-login ----

void LoginLayer::callPlayAsGuest(eng::Node*) {
    std::string guestToken = Common::getUserDefaultStringValue("po_guest_token", "");
    // Without a kept token a new guest is signed up, with empty e-mail and password and the last
    // argument true. With one, that guest's details are fetched instead and no account is made.
    if (guestToken.empty()) {
        guestSignUpPending = true;
        ApiFunctions().sendSignUpCall(
            onLoginResult(this, [this](const ApiEnvelope& reply) { onSignUpRequestCompleted(reply); })
                .logged("Sign Up"),
            "", "", true);
        return;
    }
    ApiFunctions().sendGetUserDetailsCall(
        onResult(this, [this](const ApiEnvelope& reply) { onGetGuestUserDetailsComplete(reply); }), guestToken, true,
        false, false);
}

void LoginLayer::onGetGuestUserDetailsComplete(const ApiEnvelope& reply) {
    if (!reply.signsIn()) return;
    keepProfile(reply.result);
    // Over another screen the host call ends the step; otherwise the running scene is replaced by
    // the connection scene.
    if (storedMode == kOverScreenMode) {
        CppToAndroid::callUserKick();
        return;
    }
    Common::setUserDefaultStringValue("pd_is_show_signup_layer", "true");
    replaceRunningScene(ConnectionScene::createScene());
}

void LoginLayer::onSignUpFirstRequestCompleted(const ApiEnvelope& reply) {
    if (!reply.signsIn()) return;
    keepProfile(reply.result);
    // Here the new account's own token becomes the guest token, unlike in completeLogin, which
    // stores the earlier one.
    Common::setUserDefaultStringValue("po_guest_token", reply.result["user_token"].text());
    replaceRunningScene(ConnectionScene::createScene());
}
