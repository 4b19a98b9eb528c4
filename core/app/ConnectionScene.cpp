#include "core/app/ConnectionScene.h"

#include <cctype>
#include <cstdlib>
#include <utility>

#include "core/account/SignUpScene.h"
#include "core/account/UserSignUpPanels.h"
#include "core/app/ConnectionStatus.h"
#include "core/app/SplashScene.h"
#include "core/app/VideoPlayerLayer.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/OfferDetail.h"
#include "core/common/RunningScene.h"
#include "core/common/UpperHooks.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/CustomResponsePopup.h"
#include "core/common/widgets/UnableToConnectPopup.h"
#include "core/home/HomeScene.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kUnknownAccount = 401;  // the server's status code for a login token it does not know
constexpr float kPollSeconds = 5.0f;
constexpr float kLeaveDelay = 0.1f;

constexpr const char* kNotSet = "NOT_SET";

// The shared widgets and the web client start the connection over, and find this scene, through these, since
// they cannot see it.
[[maybe_unused]] const bool kHooksSet = [] {
    upperHooks().startOver = [] {
        if (eng::Scene* fresh = ConnectionScene::createScene()) eng::Director::get().replaceScene(fresh);
    };
    upperHooks().connectingScreen = []() -> eng::Node* { return runningSceneNamed(ConnectionScene::kSceneName); };
    return true;
}();

std::string ownToken() {
    return ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember);
}

bool profileIncomplete() {
    std::string dob = ApiFunctions::getUserDetails("dob", ApiFunctions::kTextMember);
    std::string gender = ApiFunctions::getUserDetails("gender", ApiFunctions::kTextMember);
    return dob.empty() || gender.empty() || Common::getDateFromString(dob).year <= 0;
}

}  // namespace

ConnectionScene::ConnectionScene() = default;

ConnectionScene* ConnectionScene::createScene() {
    auto* scene = make<ConnectionScene>();
    return scene->setUp() ? scene : nullptr;
}

ConnectionScene* ConnectionScene::running() {
    return runningSceneAs<ConnectionScene>(kSceneName);
}

// On this scene the web client hands on failed transfers and other statuses than 200 too. A failed transfer has
// the client's own popup, so only a reply with another status than 200 gets this scene's, whose "Retry" sends
// the step again.
template <class Reply>
Reply ConnectionScene::retryingOnFailure(Reply reply) {
    return std::move(reply).whenNotOk([this](long code) { offerRetry(code); });
}

void ConnectionScene::offerRetry(long code) {
    if (code != eng::HttpResponse::kNoStatus) showUnableToConnect(kRetryPopupTag, &ConnectionScene::retry);
}

ApiCallback ConnectionScene::accountReply(bool guestSignUp) {
    return retryingOnFailure(
        onLoginResult(this, [this, guestSignUp](const eng::Json& result) {
            acceptAccount(result, guestSignUp);
        }).whenPopupAsked([this, guestSignUp](const ApiEnvelope& reply) { showAccountPopup(reply, guestSignUp); }));
}

bool ConnectionScene::setUp() {
    leaveAllowed = false;
    dotCount = 1;
    rightHeartTimer = leftHeartTimer = nullptr;
    resourceVersion = "1";
    imagesQueued = filesQueued = filesSaved = 0;
    eng::Settings::get().setBoolean("All_Images_Download", Common::isAllResourceLoded);

    // Back does nothing here, and nothing under the scene hears a touch.
    consumeBackKey(this, {});
    claimAllTouches(this);
    setName(kSceneName);
    intializeVariables();
    connectionLostCount = 0;
    Common::setUserDefaultIntegerValue("po_selected_theme", 1);
    checkAppVersion();
    CppToAndroid::getNotificationPage();
    return true;
}

void ConnectionScene::intializeVariables() {
    videoLayer = nullptr;
    retryPopup = nullptr;
}

void ConnectionScene::checkAppVersion() {
    schedule("checkBaseUrl", [this](float dt) { checkBaseUrl(dt); });
    addVideo();
    schedule(
        "checkConnectionStatus", [this](float dt) { checkConnectionStatus(dt); }, kPollSeconds);
}

void ConnectionScene::checkBaseUrl(float) {
    std::string base = Common::getUserDefaultStringValue("po_php_api_base_url", kNotSet);
    std::string game = Common::getUserDefaultStringValue("po_php_api_game_url", kNotSet);
    if (Common::checkStringMatch(base, kNotSet) || Common::checkStringMatch(game, kNotSet)) return;
    unschedule("checkBaseUrl");
    getCurrentLocation();
    getOnlineImages();
    getOfferInformation();
}

void ConnectionScene::getCurrentLocation() {
    if (CppToAndroid::getLocationPermission() == 1) CppToAndroid::getUserCurrentLocation();
}

void ConnectionScene::getOfferInformation() {
    if (OfferDetail::offerDetail) return;
    OfferDetail::fetchOffers(this);
}

void ConnectionScene::waitForDownloading(float) {
    Common::isAllResourceLoded = eng::Settings::get().boolean("All_Images_Download", false);
    if (!Common::isAllResourceLoded || !leaveAllowed) return;
    unschedule("waitForDownloading");
    scheduleOnce(
        "moveToNextScreen", [this] { moveToNextScreen(0); }, kLeaveDelay);
}

void ConnectionScene::moveToNextScreen(float) {
    ConnectionStatus::recountBadges();
    std::string token = ownToken();
    if (token.empty()) {
        ApiFunctions().sendSignUpCall(accountReply(true), "", "", true);
    } else {
        ApiFunctions().sendGetUserDetailsCall(accountReply(false), token, false, false, false);
    }
}

// An accepted reply that lacks the profile must not replace the stored one: that loses the account.
void ConnectionScene::acceptAccount(const eng::Json& result, bool guestSignUp) {
    if (!result.isObject()) {
        showUnableToConnect(kRetryPopupTag, &ConnectionScene::retry);
        return;
    }
    ApiFunctions::saveUserDetails(ApiFunctions::convertJsonObjectToString(result));
    if (guestSignUp) Common::setUserDefaultStringValue("po_guest_token", ownToken());
    retryConnection(nullptr);
}

// The server's popup decides through its buttons; one that only closes it ("no_action", or Back) lets the
// sequence go on: with the profile the reply accepted, or else by asking for the account again.
void ConnectionScene::showAccountPopup(const ApiEnvelope& reply, bool guestSignUp) {
    bool forgotten = !guestSignUp && forgetUnknownAccount(reply);
    bool accepted = !forgotten && reply.accepted() && reply.result.isObject();
    removeVideo();
    auto* popup = CustomResponsePopup::create(reply.record);
    addChild(popup, Common::kAboveEverything);
    // The popup is this scene's child, so the scene outlives it.
    popup->onClosed([this, accepted, guestSignUp, result = accepted ? reply.result : eng::Json()] {
        if (accepted)
            acceptAccount(result, guestSignUp);
        else
            moveToNextScreen(0);
    });
}

// The server keeps only hashes of its tokens: after its data is gone it no longer knows the stored
// one and answers "Signed out". Such a device starts afresh as if signed out, and once the player has
// read the server's popup the account step signs it up again.
bool ConnectionScene::forgetUnknownAccount(const ApiEnvelope& reply) {
    if (reply.accepted() || reply.statusCode != kUnknownAccount) return false;
    ApiFunctions::resetLoginState();
    return true;
}

void ConnectionScene::retryConnection(eng::Node*) {
    ConnectionStatus::requestConnection();
}

void ConnectionScene::openHomeScene() {
    Common::setUserDefaultStringValue("isSendConnectReq", "false");
    if (Common::getUserDefaultStringValue("pd_is_show_signup_layer", "false") == "false") {
        replaceRunningScene(SignUpScene::createScene());
        CppToAndroid::removeVideo();
        return;
    }
    if (profileIncomplete()) {
        replaceRunningScene(UserSignUpPanels::createScene());
        CppToAndroid::removeVideo();
        return;
    }
    updateUserLocation();
    // Every status is read here: a refusal's popup must come after this scene's "Retry".
    ApiFunctions().sendGetUserDetailsCall(
        retryingOnFailure(
            onResult(this, [this](const ApiEnvelope& reply) { onUserProfileUpdateCallBack(reply); }).anyStatus()),
        ownToken(), false, false, false);
}

void ConnectionScene::updateUserLocation() {
    if (Common::selfUserCountry.empty() && Common::selfUserCity.empty() && Common::selfUserLatitude.empty() &&
        Common::selfUserLongitude.empty())
        return;
    std::string locationType = ApiFunctions::getUserDetails("location_type", ApiFunctions::kTextMember);
    if (!locationType.empty() && locationType != "current") return;  // a place the user chose by hand
    ApiFunctions().sendLocationInfoUpdateRequest(
        onResult(this, [](const eng::Json&) { Common::printCall("DEBUGG::LOCATION UPDATE REPLY"); }).anyStatus(),
        "current", Common::selfUserLatitude, Common::selfUserLongitude, Common::selfUserCity, Common::selfUserCountry,
        ApiFunctions::storedHideFlag("hide_location"), ApiFunctions::storedHideFlag("hide_distance"), false);
}

void ConnectionScene::onUserProfileUpdateCallBack(const ApiEnvelope& reply) {
    Common::printCall("DEBUGG::PROFILE UPDATE REPLY");
    // A refusal's message shows above the scene's "Retry", which the player meets once he has read it: without
    // it the scene would wait for ever.
    if (!reply.accepted() || !reply.result.isObject()) {
        showUnableToConnect(kRetryPopupTag, &ConnectionScene::retry);
        if (!reply.accepted()) ApiFunctions::showRefusal(reply);
        return;
    }
    ApiFunctions::saveUserDetails(ApiFunctions::convertJsonObjectToString(reply.result));
    replaceRunningScene(HomeScene::createScene());
    CppToAndroid::removeVideo();
}

void ConnectionScene::checkConnectionStatus(float) {
    if (CppToAndroid::checkConnectionStatus() != "connectionLost") return;
    if (connectionLostCount == 1) {
        unschedule("checkConnectionStatus");
        openSplashScene();
        connectionLostCount = 0;
    } else {
        ++connectionLostCount;
    }
}

void ConnectionScene::showUnableToConnect(int tag, void (ConnectionScene::*onRetry)(eng::Node*)) {
    eng::Handle<CustomPopUpLayer>& held = tag == kRestartPopupTag ? restartPopup : retryPopup;
    if (held && childByTag(tag)) held->removeFromParent();
    removeVideo();
    auto* popup = UnableToConnectPopup::create([this, onRetry](eng::Node* sender) { (this->*onRetry)(sender); });
    popup->setAnchor({0, 0});
    addChild(popup, Common::kAboveEverything, tag);
    held = popup;
}

void ConnectionScene::openSplashScene() {
    showUnableToConnect(kRestartPopupTag, &ConnectionScene::clickOnsplashScene);
}

void ConnectionScene::showUserDisconnectedPopUp() {
    showUnableToConnect(kRetryPopupTag, &ConnectionScene::retryConnection);
}

void ConnectionScene::retry(eng::Node*) {
    if (retryPopup && childByTag(kRetryPopupTag)) retryPopup->removeFromParent();
    scheduleOnce(
        "moveToNextScreen", [this] { moveToNextScreen(0); }, 0);
}

void ConnectionScene::clickOnsplashScene(eng::Node*) {
    replaceRunningScene(SplashScene::createScene());
}

void ConnectionScene::removeVideo() {
    if (videoLayer) videoLayer->removeFromParent();
    videoLayer = nullptr;
}

void ConnectionScene::resumeVideo() {
    if (videoLayer)
        videoLayer->resumeVideo();
    else
        addVideo();
}
