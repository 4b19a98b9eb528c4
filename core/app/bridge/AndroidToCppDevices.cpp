// Device-service results from the host, each handed to the screen that waits for it; a result with
// no such screen showing is dropped. The own location and the push action are also kept process-wide.

#include "core/account/UserSignUpPanels.h"
#include "core/app/ConnectionScene.h"
#include "core/app/bridge/AndroidToCpp.h"
#include "core/chat/ChatLayer.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/common/UpperHooks.h"
#include "core/economy/DailyBonusLayer.h"
#include "core/economy/FreeChipsPopUp.h"
#include "core/economy/StoreLayer.h"
#include "core/home/HomeScene.h"
#include "core/home/ScreenShotLayer.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/EditSelfProfileLayer.h"
#include "core/profile/SelfProfileLayer.h"
#include "core/profile/UserSwipeScene.h"
#include "core/social/UserSearchLayer.h"
#include "core/table/GamePlay.h"
#include "core/table/overlays/GamePlayVoiceLayer.h"

namespace {

constexpr int kTextMember = 4;

// Callers name the field first, while updateUserDetails takes the value first.
void updateProfileField(const char* key, const std::string& value) {
    ApiFunctions::updateUserDetails(value, key, kTextMember);
}

/// The profile editor over the older own-profile screen when it exists, else over the profile screen.
EditSelfProfileLayer* profileEditor(bool olderScreenFirst) {
    HomeScene* home = HomeScene::running();
    if (!home) return nullptr;
    // When the older screen is open it decides alone: if it has no editor the result is null, and
    // the newer profile screen is not tried.
    eng::Node* holder = olderScreenFirst ? childNamed(home, "SELF_DETAILS_LAYER") : nullptr;
    if (!holder) holder = childNamed(home, "USER_DETAILS_LAYER");
    return childNamed<EditSelfProfileLayer>(holder, "EDIT_SELF_DETAILS_LAYER");
}

// The portrait design is the same size with its sides swapped, 1080 by 2400.
constexpr eng::Size kLandscapeDesign{2400, 1080};

void useView(eng::Size frame, eng::Size design) {
    // A frame with a zero or negative side leaves the window as it is; the design size is set in
    // either case.
    if (frame.width > 0 && frame.height > 0) eng::Director::get().setWindowSize(frame);
    eng::Director::get().setDesignSize(design);
}

FreeChipsPopUp* freeChipsPopup() {
    return childNamed<FreeChipsPopUp>(runningHomeLobbyOrTable(), "FREE_CHIPS_POPUP");
}

/// Location results reach the people search when the friends screen is open, else the profile editor.
template <class Search, class Editor, class Panel>
void routeLocation(bool olderScreenFirst, Search toSearch, Editor toEditor, Panel toPanel) {
    // Exactly one branch is taken. The sign-up panels are asked only when no home scene is
    // running, so a home screen without a taker ends the search.
    if (HomeScene* home = HomeScene::running()) {
        if (eng::Node* friends = childNamed(home, "USER_FRIENDS_LAYER")) {
            if (auto* search = childNamed<UserSearchLayer>(friends, "USER_SEARCH_LAYER")) toSearch(*search);
            // Returns even when the search layer is not open: an open friends screen keeps the
            // result from the profile editor.
            return;
        }
        if (auto* editor = profileEditor(olderScreenFirst)) toEditor(*editor);
        return;
    }
    if (auto* signUp = UserSignUpPanels::running())
        if (auto* panel = signUp->locationPanel()) toPanel(*panel);
}

// The home picture is refreshed first, whatever lies above it. Over it, the older own-profile
// screen comes first: its editor if open, else the profile itself with both picture and gallery.
// Only without that screen is the editor of the newer profile asked. Sign-up gets its turn when no
// home scene runs.
void refreshPhotoScreens() {
    if (auto* home = HomeScene::running()) {
        home->updateProfileImage();
        if (eng::Node* older = childNamed(home, "SELF_DETAILS_LAYER")) {
            if (auto* editor = childNamed<EditSelfProfileLayer>(older, "EDIT_SELF_DETAILS_LAYER")) {
                editor->onImageUploadCallBack();
            } else if (auto* profile = dynamic_cast<SelfProfileLayer*>(older)) {
                profile->updateProfileImage();
                profile->updateGalleryImages();
            }
        } else if (auto* editor = profileEditor(false)) {
            editor->onImageUploadCallBack();
        }
        return;
    }
    if (auto* signUp = UserSignUpPanels::running())
        if (auto* panel = signUp->profilePanel()) panel->updateProfileImage();
}

// The screens that change the own photos through the web API cannot see the router; they answer it through this.
[[maybe_unused]] const bool kHooksSet = [] {
    // The constant exists only so that this assignment runs during static initialisation. The
    // fixed kind "profile_image" and status "1" pass the first test of
    // callBackUserImageUploadResponse, so photos changed through the web API take the same path as
    // an upload reported by the host.
    upperHooks().ownPhotosChanged = [](const std::string& images, const std::string& faceAreas) {
        AndroidToCpp::callBackUserImageUploadResponse("profile_image", "1", "", images, faceAreas);
    };
    return true;
}();

}  // namespace

void AndroidToCpp::callBackUserImageUploadResponse(const std::string& kind, const std::string& status,
                                                   const std::string&, const std::string& images,
                                                   const std::string& faceAreas) {
    // Another kind of upload or a status other than "1" changes neither the fields nor the
    // screens.
    if (!Common::checkStringMatch(status, "1") || !Common::checkStringMatch(kind, "profile_image")) return;
    // An empty text, the not-found marker and a lone "#" all mean that no picture is left, and
    // both picture fields are then emptied.
    bool usable = !images.empty() && images != kNotFound && images != "#";
    if (usable) {
        // The own picture stands before the "#", the gallery after it: "a.jpg#b.jpg" stores
        // "a.jpg" and "b.jpg". Without a "#", as in "a.jpg", the gallery becomes empty.
        auto parts = Common::splitString(images, '#');
        updateProfileField("profile_image", parts.empty() ? "" : parts[0]);
        updateProfileField("gallery_images", parts.size() > 1 ? parts[1] : "");
        updateProfileField("gallery_face_area", faceAreas);
    } else {
        updateProfileField("gallery_images", "");
        updateProfileField("profile_image", "");
    }
    // The refresh passes no pictures along, so the fields have to be updated before it.
    refreshPhotoScreens();
}

void AndroidToCpp::callBackBirthdayDate(const std::string& year, const std::string& month, const std::string& day,
                                        const std::string& monthIndex) {
    // Unlike routeLocation, a home scene without an open editor does not end the search here; the
    // sign-up panels are still asked.
    if (auto* editor = profileEditor(true)) {
        editor->getBirthDate(year, month, day, monthIndex);
    } else if (auto* signUp = UserSignUpPanels::running()) {
        signUp->getBirthDate(year, month, day, monthIndex);
    }
}

void AndroidToCpp::callBackSearchLocation(const std::string& country, const std::string& city,
                                          const std::string& longitude, const std::string& latitude,
                                          const std::string& countryCode, const std::string& state) {
    // The country code and the state go only to the profile editor; the people search and the
    // sign-up panel get the other four values.
    routeLocation(
        true, [&](UserSearchLayer& search) { search.getUserLocation(country, city, longitude, latitude); },
        [&](EditSelfProfileLayer& editor) {
            editor.getUserLocation(country, city, longitude, latitude, countryCode, state);
        },
        [&](Self_UserLocationPanel& panel) { panel.getUserLocation(country, city, longitude, latitude); });
}

void AndroidToCpp::callBackCurrentLocation(const std::string& country, const std::string& city,
                                           const std::string& longitude, const std::string& latitude) {
    // Stored before the routing, so the position is kept even when no screen takes it.
    // callBackSearchLocation leaves these values alone, because a place that was searched for is
    // not the own one.
    Common::selfUserCountry = country;
    Common::selfUserCity = city;
    Common::selfUserLongitude = longitude;
    Common::selfUserLatitude = latitude;
    routeLocation(
        true, [&](UserSearchLayer& search) { search.getUserCurrentLocation(country, city, longitude, latitude); },
        [&](EditSelfProfileLayer& editor) { editor.getUserCurrentLocation(country, city, longitude, latitude); },
        [&](Self_UserLocationPanel& panel) { panel.getUserCurrentLocation(country, city, longitude, latitude); });
}

void AndroidToCpp::callBackDenyLocation() {
    // With false, a denial looks for the editor only over the newer profile screen, while the two
    // location results above try the older one first.
    routeLocation(
        false, [](UserSearchLayer& search) { search.denyLocationCall(); },
        [](EditSelfProfileLayer& editor) { editor.denyLocationCall(); },
        [](Self_UserLocationPanel& panel) { panel.denyLocationCall(); });
}

void AndroidToCpp::callbackVoiceText(const std::string& text) {
    if (auto* voice = childNamed<GamePlayVoiceLayer>(GamePlay::runningTable(), "VOICE_LAYER"))
        voice->showVoiceText(text);
}

// The chat panel opens over the lobby and the table too; dictation reaches it wherever it is open.
void AndroidToCpp::callBackSpeechText(const std::string& text) {
    auto* chat = childNamed<ChatLayer>(runningHomeLobbyOrTable(), "USER_CHAT_LAYER");
    if (!chat) return;
    if (auto* conversation = chat->openConversation()) conversation->callBackSpeechToTextRecognization(text);
}

void AndroidToCpp::callbackScreenShot(const std::string& action, const std::string&) {
    auto* popup = childNamed<ScreenShotLayer>(GamePlay::runningTable(), "SCREENSHOT_LAYER");
    if (!popup) return;
    // The popup closes for every action; only "addToAlbum" is followed by a message.
    popup->removeLayer(nullptr);
    if (Common::checkStringMatch(action, "addToAlbum")) ScreenShotLayer::showMessagePopUp("");
}

void AndroidToCpp::callBackGetNotificationType(const std::string& actionType, const std::string& userId) {
    // No screen is called here. The action and its user are only kept, and each new push
    // overwrites the pair before it.
    Common::fcmActionType = actionType;
    Common::fcmUserId = userId;
}

void AndroidToCpp::callBackLoadingCompleted(const std::string& loaded) {
    auto* popup = childNamed<FreeChipsPopUp>(HomeScene::running(), "FREE_CHIPS_POPUP");
    if (!popup || !popup->watchAndEarnLabel()) return;
    // Either answer hides the watch button: the video is still loading or there is none.
    // callBackOpenRewardCompleted shows the button again.
    popup->watchAndEarnLabel()->setText(Common::checkStringMatch(loaded, "true")
                                            ? "Your video is being loaded. Please wait a moment..."
                                            : "Reward video not available. Please try again after few seconds...");
    if (popup->watchButton()) popup->watchButton()->setVisible(false);
}

void AndroidToCpp::callBackOpenRewardCompleted() {
    FreeChipsPopUp* popup = freeChipsPopup();
    if (!popup || !popup->watchAndEarnLabel()) return;
    // The wording is chosen before the flag is cleared below. With the reward name "500" the first
    // call gives "Watch a short video and earn 500 chips!", and later calls on the same popup use
    // the "MORE CHIPS" text.
    std::string offer = popup->isFirstOffer ? "Watch a short video and earn "
                                            : "Want even MORE CHIPS? Watch another short video and earn ";
    popup->isFirstOffer = false;
    popup->watchAndEarnLabel()->setText(offer + popup->rewardName + " chips!");
    if (popup->watchButton()) popup->watchButton()->setVisible(true);
}

void AndroidToCpp::callBackForRewardCompleted() {
    if (auto* home = HomeScene::running()) {
        // Each return matters: one watched video goes to one taker, in the order chat, store,
        // daily bonus, free-chips popup. Over the lobby or a table only the popup is asked.
        if (auto* chat = childNamed<ChatLayer>(home, "USER_CHAT_LAYER")) return chat->giveReward();
        if (auto* store = childNamed<StoreLayer>(home, "STORE_LAYER")) return store->callBackForRewardCompleted();
        // The board takes a video only after its own reclaim tap asked for one; else the next screen does.
        auto* bonus = childNamed<DailyBonusLayer>(home->backgroundPicture(), "DAILY_BONUS_LAYER");
        if (bonus && bonus->waitsForVideo()) return bonus->rewardComplite();
    }
    if (FreeChipsPopUp* popup = freeChipsPopup()) popup->callBackRewardCompleted();
}

void AndroidToCpp::callBackUserAccountStatus() {
    ApiFunctions::sendUserAccountStatusCall();
}

// The view takes the frame of the recorded visible size, turned for portrait; the design fills it
// without borders, as at launch.
void AndroidToCpp::callBackOrientationInfo(const std::string& orientation) {
    eng::Size landscape = Common::customVisibleSize;
    // Each turn is accepted only from the scene it leaves, so a repeated report of the same
    // orientation does nothing. Both words are compared exactly, including the capital S in
    // "landScape".
    if (orientation == "landScape" && UserSwipeScene::running()) {
        // The view is set before the next scene is created, so that scene is built against the new
        // design size.
        useView(landscape, kLandscapeDesign);
        replaceRunningScene(ConnectionScene::createScene());
    } else if (orientation == "portrait" && HomeScene::running()) {
        // A recorded size of 1920 by 1080 gives a portrait frame of 1080 by 1920.
        useView({landscape.height, landscape.width}, {kLandscapeDesign.height, kLandscapeDesign.width});
        replaceRunningScene(UserSwipeScene::createScene());
    }
}

void AndroidToCpp::callBackUserFBLogin(const HostEventRecord&) {}

void AndroidToCpp::facebookDetails(const std::string&, const std::string&, const std::string&) {}

void AndroidToCpp::itunesLoginDetails(const std::string&, const std::string&, const std::string&) {}
