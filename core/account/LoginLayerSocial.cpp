// The social sign-in: the plugin logs the user in, answers the profile request, and the login form with
// the social id ends in the login completion, which also has the host upload the user's picture.
#include "core/account/LoginLayer.h"
#include "core/account/LoginReply.h"
#include "core/app/bridge/CppToAndroid.h"
#include "core/common/Common.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/net/ApiFunctions.h"
#include "core/net/CustomHttpRequest.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"

namespace {

constexpr const char* kProfileTag = "me_more";
constexpr const char* kProfileFields = "id,name,email,picture{url}";
constexpr const char* kPictureQuery = "width=700&height=700";
// No name from the social network equals this, so it tells a missing name apart.
constexpr const char* kNoName = "\x01no name\x01";

}  // namespace

void LoginLayer::SigninWithFacebookCall(eng::Node*) {
    facebookLoginCall();
}

void LoginLayer::facebookLoginCall() {
    SocialLogin& plugin = SocialLogin::current();
    if (plugin.isLoggedIn()) {
        getMyInfoCall();
        return;
    }
    plugin.login({"email"});
}

void LoginLayer::getMyInfoCall() {
    SocialLogin::current().api("me", "GET", {{"fields", kProfileFields}}, kProfileTag);
}

void LoginLayer::onLogin(bool, const std::string&) {}

void LoginLayer::onPermission(bool granted, const std::string& message) {
    Common::printCall("calling here that onPermission %s", message.c_str());
    if (granted) getMyInfoCall();
}

void LoginLayer::onFetchFriends(bool, const std::string&) {
    (void)SocialLogin::current().friends();
}

void LoginLayer::onGetUserInfo(const std::string&) {
    getMyInfoCall();
}

void LoginLayer::onAPI(const std::string&, const std::string& text) {
    Common::printCall("calling here that onAPI %s", text.c_str());
    auto answer = eng::Json::parse(text);
    std::string name = answer ? (*answer)["name"].text(kNoName) : kNoName;
    if (Common::checkStringMatch(name, kNoName)) {
        auto* popup =
            CustomPopUpLayer::create("Error", "Enable to connect with facebook please tryAgain", "OK", "",
                                     "SOrange-btn.png", "", 1, CustomPopUpLayer::removePopUp, nullptr, nullptr);
        popup->setBackEnableStatus(false);
        Common::showLayerOnScene(popup);
        return;
    }
    facebookId_ = (*answer)["id"].text();
    facebookName_ = name;
    facebookPicture_ = (*answer)["picture"]["data"]["url"].text();
    // The address made from the id gives the large picture, which the answer's own does not.
    facebookPicture_ = SocialLogin::current().pictureAddress(facebookId_, kPictureQuery);

    ApiForm form{{"app_version_code", "20"},
                 {"purpose", "login"},
                 {"class_name", "Accounts\\Login"},
                 {"fb_id", facebookId_},
                 {"name", facebookName_},
                 {"guest_token", Common::getUserDefaultStringValue("po_guest_token", "")},
                 {"device_id", CppToAndroid::getDeviceUniqueId()},
                 {"device_token", CppToAndroid::getDeviceTokenUniqueId()}};
    for (const char* key : {"dob", "gender", "location", "city", "country"}) form.emplace(key, "");
    std::make_shared<CustomHttpRequest>()->sendRequestToGetData(
        ApiFunctions::getApiBASEURL(), form,
        onReply(this, [this](const eng::HttpResponse& reply) { onFacebookCallRequestCompleted(reply); }), true, false);
}

// Bound to this layer: it lands whichever screen the layer lies over, and is dropped once the layer is gone.
void LoginLayer::onFacebookCallRequestCompleted(const eng::HttpResponse& reply) {
    auto body = login::acceptedBody(reply);
    if (!body) return;
    ApiFunctions::logReply("Facebook Login", ApiFunctions::getResponseDataIntoChar(reply));
    if (!login::signsIn(*body)) {
        login::showRefusal(*body);
        return;
    }
    completeLogin((*body)["result"], Completion::Facebook);
}

void LoginLayer::uploadFacebookProfile() {
    CppToAndroid::uploadFBPhoto(facebookPicture_,
                                ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember));
}
