// The social sign-in: the plugin logs the user in, answers the profile request, and the login form with
// the social id ends in the login completion, which also has the host upload the user's picture.
#include <fmt/format.h>

#include "core/account/LoginLayer.h"
#include "core/account/LoginReply.h"
#include "core/common/Common.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"

namespace {

constexpr const char* kProfileTag = "me_more";
// The name decides whether onAPI accepts the answer, and the id identifies the account in the
// sign-in form, so both must stay in this list.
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
    // A session that is already open skips the plugin's login and goes straight to the profile
    // request.
    if (plugin.isLoggedIn()) {
        getMyInfoCall();
        return;
    }
    // This returns before the user has answered. The flow goes on in the listener methods: onLogin
    // does nothing, while onPermission and onGetUserInfo ask for the profile.
    plugin.login({"email"});
}

void LoginLayer::getMyInfoCall() {
    SocialLogin::current().api("me", "GET", {{"fields", kProfileFields}}, kProfileTag);
}

void LoginLayer::onLogin(bool, const std::string&) {}

void LoginLayer::onPermission(bool granted, const std::string& message) {
    Common::printCall("calling here that onPermission %s", message.c_str());
    // A refused permission ends the attempt quietly, leaving the login page as it was.
    if (granted) getMyInfoCall();
}

void LoginLayer::onFetchFriends(bool, const std::string&) {
    (void)SocialLogin::current().friends();
}

void LoginLayer::onGetUserInfo(const std::string&) {
    // The text passed in is not used; the profile is requested again with this screen's own field
    // list, so that onAPI is the place that reads it.
    getMyInfoCall();
}

void LoginLayer::onAPI(const std::string&, const std::string& text) {
    Common::printCall("calling here that onAPI %s", text.c_str());
    auto answer = eng::Json::parse(text);
    // Text that does not parse and an answer without a name both become kNoName. The return below
    // then covers the two cases, and that is what makes the later uses of *answer valid: they are
    // reached only when parsing succeeded.
    std::string name = answer ? (*answer)["name"].text(kNoName) : kNoName;
    if (Common::checkStringMatch(name, kNoName)) {
        auto* popup =
            CustomPopUpLayer::create("Error", "Enable to connect with facebook please tryAgain", "OK", "",
                                     "SOrange-btn.png", "", 1, CustomPopUpLayer::removePopUp, nullptr, nullptr);
        popup->setBackEnableStatus(false);
        Common::showLayerOnScene(popup);
        return;
    }
    facebookId = (*answer)["id"].text();
    facebookName = name;
    facebookPicture = (*answer)["picture"]["data"]["url"].text();
    // The address made from the id gives the large picture, which the answer's own does not.
    facebookPicture = SocialLogin::current().pictureAddress(facebookId, kPictureQuery);

    // The form carries only the id and the name. The picture address waits in its member until
    // completeLogin has the host upload it.
    postFacebookForm();
}

void LoginLayer::faceBookDetails(const std::string& id, const std::string& name, const std::string&) {
    // Takes the same road as onAPI for details that are handed in directly. The picture address is
    // again built from the id, and the third argument is ignored.
    facebookId = id;
    facebookName = name;
    facebookPicture = SocialLogin::current().pictureAddress(facebookId, kPictureQuery);
    postFacebookForm();
}

void LoginLayer::postFacebookForm() {
    ApiFunctions().sendSocialSignInCall(
        onLoginResult(this, [this](const ApiEnvelope& reply) { onFacebookCallRequestCompleted(reply); })
            .logged("Facebook Login"),
        ApiFunctions::SignInKind::Facebook, facebookId, facebookName);
}

// Bound to this layer: it lands whichever screen the layer lies over, and is dropped once the layer is gone.
void LoginLayer::onFacebookCallRequestCompleted(const ApiEnvelope& reply) {
    // A refusal leaves the saved profile and settings alone; only completeLogin changes them.
    if (!reply.signsIn()) {
        login::showRefusal(reply);
        return;
    }
    completeLogin(reply.result, Completion::Facebook);
}

void LoginLayer::uploadFacebookProfile() {
    CppToAndroid::uploadFBPhoto(facebookPicture, ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember));
}

// ---- Apple sign-in and the earlier picture upload, which nothing starts ----

void LoginLayer::itunesDetails(const std::string& newAppleId, const std::string&, const std::string& name) {
    appleId = newAppleId;
    ApiFunctions().sendSocialSignInCall(
        // Read by its "status" alone, which no popup precedes.
        onResult(this, [this](const ApiEnvelope& reply) { onItunesCallRequestCompleted(reply); }).anyStatus(),
        ApiFunctions::SignInKind::Apple, appleId, name);
}

void LoginLayer::onItunesCallRequestCompleted(const ApiEnvelope& reply) {
    if (reply.signsIn()) {
        // The old token is read before keepProfile saves the new details, in the same order as in
        // completeLogin.
        std::string earlierToken = ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember);
        keepProfile(reply.result);
        Common::setUserDefaultStringValue("po_guest_token", earlierToken);
        Common::setUserDefaultStringValue("po_is_user_logged_in", "true");
        // Here the setting depends on the mode, whereas completeLogin writes it every time.
        if (storedMode == kFirstMode) Common::setUserDefaultStringValue("pd_is_show_signup_layer", "true");
        CppToAndroid::callUserKick();
    } else if (reply.status == login::kAsksToRestore) {
        showRestoreChoice(reply);
    }
}

namespace {

// The request header names this boundary bare, each part starts with two dashes before it, and the
// closing line adds two more after it. All of them must use the same text, or the server cannot
// split the body.
constexpr const char* kBoundary = "---------------------------14737809831466499882746641449";
constexpr const char* kKeptPicture = "fb_profile_image.png";

}  // namespace

std::string LoginLayer::getHTTPBodyParamsFromDictionary(const std::string& key, const std::string& value) {
    // The line break in front belongs to the delimiter, so a value ends exactly where the next
    // part begins. The empty line separates the part's header from its value.
    return fmt::format("\r\n--{}\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}", kBoundary, key, value);
}

void LoginLayer::onRequestImgCompleted(const eng::HttpResponse& reply) {
    // Only a complete answer with content replaces the kept picture, and a failed write stops
    // before the upload.
    if (reply.code != 200 || reply.body.empty()) return;
    std::string path = eng::Files::get().writableDir() + kKeptPicture;
    if (!eng::Files::get().writeText(path, reply.body)) return;
    imageDownload();
}

void LoginLayer::imageDownload() {
    // Downloads nothing, whatever the name says: it reads the picture kept on disk and posts it.
    // With no such file nothing is sent.
    auto bytes = eng::Files::get().readText(eng::Files::get().writableDir() + kKeptPicture);
    if (!bytes) return;
    std::string body = getHTTPBodyParamsFromDictionary("purpose", "updateProfile") +
                       getHTTPBodyParamsFromDictionary("class_name", "") +
                       getHTTPBodyParamsFromDictionary(
                           "user_token", ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember));
    body += fmt::format(
        "\r\n--{}\r\nContent-Disposition: form-data; name=\"profile_image\";filetype=\"image/png\";"
        "filename=\"abc.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n",
        kBoundary);
    // The picture's bytes go in unchanged, between the empty line that ends the part's header and
    // the closing boundary.
    body += *bytes;
    body += fmt::format("\r\n--{}--\r\n", kBoundary);
    eng::HttpRequest request;
    request.method = eng::HttpRequest::Method::Post;
    request.url = Common::getUserDefaultStringValue("po_php_api_base_url", "NOT_SET");
    request.headers.push_back(fmt::format("Content-Type: multipart/form-data; boundary={}", kBoundary));
    request.body = std::move(body);
    request.tag = "UPLOAD FILE";
    // The reply is only logged and no member is touched, so a failed upload changes nothing on the
    // screen.
    eng::Http::get().send(this, std::move(request), [](const eng::HttpResponse& reply) {
        Common::printCall(" Response Code %li   ", reply.code);
        Common::printCall(reply.code == 200 ? "OK " : "failed ");
    });
}
