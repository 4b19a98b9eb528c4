// Signing up, in and out, the signed-in user's details, the account-status check and the app-wide reads.
#include "core/common/Common.h"
#include "core/common/UpperHooks.h"
#include "core/common/widgets/CustomResponsePopup.h"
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

constexpr long kOk = 200;
constexpr std::int64_t kUnknownToken = 401;  // the server's status code for a token it does not know

constexpr const char* kSignedOutRecord = "{\"user_token\":\"\"}";

// A token the server no longer knows has no session left to end (a password reset elsewhere ends them all): the
// sign-out holds, where refusing it would keep the player signed in with a token the server refuses on every request.
bool sessionAlreadyEnded(const std::string& body) {
    auto reply = eng::Json::parse(body);
    return reply && (*reply)["status"].integer() != 1 && (*reply)["statusCode"].integer() == kUnknownToken;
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

void ApiFunctions::sendSignOutCall(Callback callback) {
    post(ownOperation("logout", nullptr), std::move(callback), kLoader, kQueued);
}

void ApiFunctions::userLogoutSameId(eng::Node* sender) {
    post(ownOperation("logout", nullptr), onSignOutRequestCompleted, kLoader, kQueued);
    if (sender) sender->removeFromParent();
}

void ApiFunctions::sendUserAccountStatusCall() {
    std::string referralId = getUserDetails("user_referral_id", kTextMember);
    if (referralId.empty()) return;
    ApiForm form = operation("accountStatus", "Accounts\\Login");
    addDevice(form, apiform::RequestFrom::Left);
    form.emplace("global_app_version", TAVLIN_VERSION);
    form.emplace("user_referral_id", referralId);
    post(form, onUserAccountStatusRequestCompleted, kNoLoader, kQueued);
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

void ApiFunctions::onSignOutRequestCompleted(const eng::HttpResponse& reply) {
    const std::string body = getResponseDataIntoChar(reply);
    if (!sessionAlreadyEnded(body) && !checkResponseDataValid(body)) return;
    resetLoginState();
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
    if (reply.code != kOk) return;
    auto parsed = eng::Json::parse(getResponseDataIntoChar(reply));
    if (!parsed) return;
    eng::Json response = (*parsed)["response"];
    if (!response.exists()) return;
    if (!Common::isResponseEnableCall(response)) {
        Common::showLayerOnScene(CustomResponsePopup::create(response));
        return;
    }
    eng::Json chatUsers = (*parsed)["result"]["chatUsers"];
    if (!chatUsers.isArray()) return;
    if (const auto& show = upperHooks().showChatUsersOnline) show(chatUsers);
}
