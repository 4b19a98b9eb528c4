#pragma once
// The login screen: a first page (guest, social sign-in, the e-mail pages, terms and privacy), the
// e-mail sign-in page, the account creation page and the forgot-password popup, from
// "creator/LoginPanel.ccreator". Mode 1 is the login scene's only child; mode 2 lies over another
// screen, can be left, and has no guest entry. Every login ends in the same completion: the reply's
// profile is stored, the login state written and the host told with "kickUser".

#include <string>

#include "core/account/SocialLogin.h"
#include "engine/render/ColorLayer.h"
#include "engine/ui/EditBox.h"

struct ApiEnvelope;

namespace eng {
class Json;
struct HttpResponse;
}  // namespace eng

class LoginLayer : public eng::ColorLayer, public SocialLoginListener {
public:
    static constexpr const char* kNodeName = "LOGIN_LAYER";
    static constexpr int kFirstMode = 1, kOverScreenMode = 2;
    /// What the restore-game choice restores: the only kind this screen asks about is the e-mail sign-in.
    static constexpr int kRestoreFacebook = 1, kRestoreApple = 2, kRestoreEmail = 3;

    static LoginLayer* create(int mode);
    ~LoginLayer() override;

    // ---- pages (LoginLayerPages.cpp) ----
    void intializeVariables();
    void createComponents();
    void designLeftSide();
    void crateSignUpLayer();
    void crateLogInLayer();
    void showSignUpLayer(eng::Node* sender);
    void showSignInLayer(eng::Node* sender);
    void alreadyAccount(eng::Node* sender);
    void openForgotPasswordLayer(eng::Node* sender);
    void closeForgotPasswordLayer(eng::Node* sender);
    void termsOfServiceCall(eng::Node* sender);
    void privacyPolicyCall(eng::Node* sender);
    void backBtnCall(eng::Node* sender);
    void SigninWithGuestCall(eng::Node* sender);

    // ---- e-mail sign-in, creation and the reset request (LoginLayerEmail.cpp) ----
    void doSignIn(eng::Node* sender);
    void onSignInRequestCompleted(const ApiEnvelope& reply);
    void userUpdateYes(eng::Node* sender, int kind);
    void userUpdateNo(eng::Node* sender, int kind);
    void onuserUpdateNoCallRequestCompleted(const ApiEnvelope& reply);
    void doCreateAccount(eng::Node* sender);
    void onSignUpRequestCompleted(const ApiEnvelope& reply);
    void doResetPassword(eng::Node* sender);
    void onResetPasswordRequestCompleted(const eng::Json& result);
    /// The whole text is an e-mail address; more than 254 bytes never is.
    static bool is_email_valid(const std::string& text);

    // ---- the social sign-in (LoginLayerSocial.cpp) ----
    void SigninWithFacebookCall(eng::Node* sender);
    void facebookLoginCall();
    void getMyInfoCall();
    void onFacebookCallRequestCompleted(const ApiEnvelope& reply);
    void uploadFacebookProfile();
    /// Apple sign-in is not offered: its button stays hidden and does nothing.
    void SigninWithItunesCall(eng::Node* sender) { (void)sender; }
    void itunesDetails(const std::string& appleId, const std::string& unused, const std::string& name);
    void onItunesCallRequestCompleted(const ApiEnvelope& reply);
    void faceBookDetails(const std::string& id, const std::string& name, const std::string& unused);
    // The earlier picture upload: the downloaded picture is kept and posted as a multipart form.
    void onRequestImgCompleted(const eng::HttpResponse& reply);
    void imageDownload();
    static std::string getHTTPBodyParamsFromDictionary(const std::string& key, const std::string& value);

    // ---- guest sign-up and guest re-login, which no control starts (LoginLayerEmail.cpp) ----
    void callPlayAsGuest(eng::Node* sender);
    void onGetGuestUserDetailsComplete(const ApiEnvelope& reply);
    void onSignUpFirstRequestCompleted(const ApiEnvelope& reply);

    // ---- SocialLoginListener ----
    void onLogin(bool success, const std::string& message) override;
    void onSharedSuccess(const std::string&) override {}
    void onSharedFailed(const std::string&) override {}
    void onSharedCancel() override {}
    void onAPI(const std::string& tag, const std::string& text) override;
    void onPermission(bool granted, const std::string& message) override;
    void onFetchFriends(bool success, const std::string& message) override;
    void onRequestInvitableFriends(const std::string&) override {}
    void onInviteFriendsWithInviteIdsResult(bool, const std::string&) override {}
    void onInviteFriendsResult(bool, const std::string&) override {}
    void onGetUserInfo(const std::string& userId) override;

    // ---- what the reset page reads ----
    [[nodiscard]] const std::string& resetEmail() const { return storedResetEmail; }
    [[nodiscard]] const std::string& securityKey() const { return storedSecurityKey; }
    [[nodiscard]] int mode() const { return storedMode; }
    [[nodiscard]] bool isResetPopupOpen() const { return resetPopupOpen; }

    /// Which column of the login completion a reply takes.
    enum class Completion { SignIn, Facebook, Creation };
    /// The completion itself; result must hold a non-empty "user_token".
    void completeLogin(const eng::Json& result, Completion column);

private:
    void onBackKey();
    void showPage(eng::Node* page);
    /// The sign-in page's alert with its fixed text, or the creation page's with a message.
    void showAlert(eng::Node* page, const std::string* message);
    void showRestoreChoice(const ApiEnvelope& reply);
    void postRestore(int kind, const char* answer);
    void postFacebookForm();
    /// Steps 1, 2 and 4 of the completion: the buy-max choice, the emoji set and the own profile record.
    static void keepProfile(const eng::Json& result);

    int storedMode = kFirstMode;
    eng::Handle<eng::Node> firstPage, createPage, signInPage;
    eng::Handle<eng::ColorLayer> resetPopup;
    bool resetPopupOpen = false;
    bool guestSignUpPending = false;
    eng::Handle<eng::EditBox> signInEmail, signInPassword, createEmail, createPassword, createConfirm, resetEmailBox;
    std::string facebookId, facebookName, facebookPicture, appleId;
    std::string signInEmailText;
    std::string storedResetEmail;
    std::string storedSecurityKey;
};
