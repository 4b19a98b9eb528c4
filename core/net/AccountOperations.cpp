// Signing up, in and out, the signed-in user's details, the account-status check and the app-wide reads.
#include "core/common/Common.h"
#include "core/common/UpperHooks.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiForms.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using apiform::addDevice;
using apiform::operation;
using apiform::ownOperation;

namespace {

constexpr std::int64_t kUnknownToken = 401;  // the server's status code for a token it does not know

constexpr const char* kSignedOutRecord = "{\"user_token\":\"\"}";

// The account check: its popup record may ask for a popup; its chat partners go to the chat panel, if one shows.
ApiCallback accountStatusReply() {
    return onLoginResult(nullptr, [](const eng::Json& result) {
        eng::Json chatUsers = result["chatUsers"];
        if (!chatUsers.isArray()) return;
        if (const auto& show = upperHooks().showChatUsersOnline) show(chatUsers);
    });
}

}  // namespace

void ApiFunctions::sendSignInCall(Callback callback, const std::string& emailId, const std::string& password) {
    ApiForm form = operation("login", nullptr);
    addDevice(form);
    form.emplace("email_id", emailId);
    form.emplace("password", password);
    post(form, std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendSignUpCall(Callback callback, const std::string& emailId, const std::string& password,
                                  bool guest) {
    ApiForm form = operation("signUp", nullptr);
    addDevice(form);
    if (guest) {
        form.emplace("user_token", "");
    } else {
        form.emplace("email_id", emailId);
        form.emplace("password", password);
        form.emplace("user_token", getUserDetails("user_token", kTextMember));
    }
    post(form, std::move(callback), !guest, kQueued);
}

void ApiFunctions::sendGetUserDetailsCall(Callback callback, const std::string& requestUserToken, bool, bool showLoader,
                                          bool sendImmediate) {
    ApiForm form = ownOperation("userDetails", nullptr);
    addDevice(form);
    form.emplace("request_user_token", requestUserToken);
    post(form, std::move(callback), showLoader, sendImmediate);
}

namespace {

constexpr const char* kLoginClass = "Accounts\\Login";

const char* idKeyOf(ApiFunctions::SignInKind kind) {
    switch (kind) {
        case ApiFunctions::SignInKind::Facebook:
            return "fb_id";
        case ApiFunctions::SignInKind::Apple:
            return "ap_id";
        case ApiFunctions::SignInKind::Email:
            break;
    }
    return "email_id";
}

void addBlankProfile(ApiForm& form) {
    for (const char* key : {"dob", "gender", "location", "city", "country"}) form.emplace(key, "");
}

void addDeviceIds(ApiForm& form) {
    form.emplace("device_id", CppToAndroid::getDeviceUniqueId());
    form.emplace("device_token", CppToAndroid::getDeviceTokenUniqueId());
}

}  // namespace

void ApiFunctions::sendSocialSignInCall(Callback callback, SignInKind kind, const std::string& id,
                                        const std::string& name) {
    ApiForm form = operation("login", kLoginClass);
    form.emplace(idKeyOf(kind), id);
    form.emplace("name", name);
    form.emplace("guest_token", Common::getUserDefaultStringValue("po_guest_token", ""));
    addDeviceIds(form);
    addBlankProfile(form);
    if (kind == SignInKind::Facebook) form.emplace("app_version_code", "20");
    post(form, std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendRestoreAccountCall(Callback callback, const std::string& answer, SignInKind kind,
                                          const std::string& id, const std::string& name) {
    ApiForm form = operation("login", kLoginClass);
    form.emplace("guest_token", getUserDetails("user_token", kTextMember));
    form.emplace("restore_game", answer);
    addDeviceIds(form);
    form.emplace(idKeyOf(kind), id);
    form.emplace("name", kind == SignInKind::Facebook ? name : std::string());
    if (kind == SignInKind::Facebook) addBlankProfile(form);
    post(form, std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendForgotPasswordCall(Callback callback, const std::string& emailId) {
    ApiForm form = operation("forgotPassword", kLoginClass);
    form.emplace("email_id", emailId);
    post(form, std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendResetPasswordCall(Callback callback, const std::string& emailId, const std::string& otpCode,
                                         const std::string& newPassword, const std::string& requestKey) {
    ApiForm form = operation("resetPassword", kLoginClass);
    form.emplace("email_id", emailId);
    form.emplace("otpCode", otpCode);
    form.emplace("newPassword", newPassword);
    form.emplace("requestKey", requestKey);
    post(form, std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendSignOutCall(Callback callback) {
    post(ownOperation("logout", nullptr), std::move(callback), kLoader, kQueued);
}

void ApiFunctions::userLogoutSameId(eng::Node* sender) {
    post(ownOperation("logout", nullptr), signOutReply(), kLoader, kQueued);
    if (sender) sender->removeFromParent();
}

void ApiFunctions::sendUserAccountStatusCall() {
    std::string referralId = getUserDetails("user_referral_id", kTextMember);
    if (referralId.empty()) return;
    ApiForm form = operation("accountStatus", "Accounts\\Login");
    addDevice(form, apiform::RequestFrom::Left);
    form.emplace("global_app_version", TAVLIN_VERSION);
    form.emplace("user_referral_id", referralId);
    post(form, accountStatusReply(), kNoLoader, kQueued);
}

void ApiFunctions::sendGetAllGameImages(Callback callback, const std::string& versionId) {
    ApiForm form = operation("getAppResources", "Accounts\\Settings");
    form.emplace("screen_type", "hd");
    form.emplace("version_id", versionId);
    post(form, std::move(callback), kNoLoader, kQueued);
}

void ApiFunctions::checkCurrentAppVersion(Callback callback, const std::string& versionId) {
    ApiForm form = operation("getAppVersion", "Accounts\\Settings");
    form.emplace("version_id", versionId);
    post(form, std::move(callback), kNoLoader, kQueued);
}

void ApiFunctions::sendUserStatusUpdateRequest(Callback, const std::string&) {}

// A token the server no longer knows has no session left to end (a password reset elsewhere ends them all): the
// sign-out holds, where refusing it would keep the player signed in with a token the server refuses on every request.
ApiCallback ApiFunctions::signOutReply(std::function<void()> signedOut) {
    auto done = [signedOut = std::move(signedOut)](const ApiEnvelope&) {
        resetLoginState();
        if (signedOut) signedOut();
    };
    return onResult(nullptr, done).whenStatusCode(kUnknownToken, done);
}

void ApiFunctions::onSignOutRequestCompleted(const eng::HttpResponse& reply) {
    signOutReply()(reply);
}

void ApiFunctions::resetLoginState() {
    saveUserDetails(kSignedOutRecord);
    Common::setUserDefaultStringValue("po_is_user_logged_in", "false");
    Common::setUserDefaultStringValue("po_guest_token", "");
    Common::setUserDefaultStringValue("pd_is_show_signup_layer", "false");
    // The table invitations were the former user's; the next account must not see them.
    Common::setUserDefaultStringValue("po_table_invites", "");
    CppToAndroid::callUserKick();
}

void ApiFunctions::onUserAccountStatusRequestCompleted(const eng::HttpResponse& reply) {
    accountStatusReply()(reply);
}
