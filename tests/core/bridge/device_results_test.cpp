/*
 * Feeds device results such as a location, a video offer, a photo upload or a turn of the screen
 * straight into the static callbacks of AndroidToCpp, then checks what changed in Common, in the
 * stored user details or on the running scene. Each test builds a Stage first and then puts up the
 * scene that should be running when the callback arrives, because several callbacks act only on
 * certain scenes. Where a scene change is expected, stage.frames() has to run before the scene's
 * name is read.
 */
#include <gtest/gtest.h>

#include "core/app/ConnectionScene.h"
#include "core/app/bridge/AndroidToCpp.h"
#include "core/common/Common.h"
#include "core/economy/FreeChipsPopUp.h"
#include "core/home/HomeScene.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/UserSwipeScene.h"
#include "core/table/GamePlay.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/support/Stage.h"

namespace {

/// The rewarded-video popup with its label and watch button.
class FreeChips : public FreeChipsPopUp {
public:
    FreeChips() {
        // The label keeps this first text until a callback writes to it, which is how the table
        // test can tell that no loading text arrived.
        label = eng::Label::create("", "", 30);
        addChild(label.get());
        storedWatchButton = eng::Node::create();
        addChild(storedWatchButton.get());
    }
};

// Adds the popup under the node name "FREE_CHIPS_POPUP". The reward name set here is the "2K" that
// the offer texts are expected to contain.
FreeChips* openFreeChips(eng::Scene* scene) {
    auto* popup = eng::Node::make<FreeChips>();
    popup->rewardName = "2K";
    scene->addChild(popup, 0, "FREE_CHIPS_POPUP");
    return popup;
}

}  // namespace

TEST(DeviceResults, TheCurrentPlaceIsKeptOnAnySceneLongitudeFirst) {
    Stage stage;
    showScene<GameTableSelectionScene>(GameTableSelectionScene::kSceneName);
    // All four arguments are strings, so swapped coordinates would still compile. The two
    // different numbers catch that: the third argument, 73.85, must land in the longitude and the
    // fourth, 18.52, in the latitude.
    AndroidToCpp::callBackCurrentLocation("India", "Pune", "73.85", "18.52");
    EXPECT_EQ(Common::selfUserCountry, "India");
    EXPECT_EQ(Common::selfUserCity, "Pune");
    EXPECT_EQ(Common::selfUserLongitude, "73.85");
    EXPECT_EQ(Common::selfUserLatitude, "18.52");
}

TEST(DeviceResults, ThePushActionWaitsForTheHomeScreen) {
    Stage stage;
    showScene<ConnectionScene>(ConnectionScene::kSceneName);
    AndroidToCpp::callBackGetNotificationType("chat", "u-17");
    EXPECT_EQ(Common::fcmActionType, "chat");
    EXPECT_EQ(Common::fcmUserId, "u-17");
}

// The calls build on one another and their order matters: loading hides the button, a failed load
// changes the text, the first offer brings the button back, and a second offer on the same popup
// gets a different text.
TEST(DeviceResults, TheRewardedVideoTextsFollowItsLoadingAndOffers) {
    Stage stage;
    auto* popup = openFreeChips(showScene<HomeScene>(HomeScene::kSceneName));
    AndroidToCpp::callBackLoadingCompleted("true");
    EXPECT_EQ(popup->watchAndEarnLabel()->text(), "Your video is being loaded. Please wait a moment...");
    EXPECT_FALSE(popup->watchButton()->isVisible());
    // Here "no" stands for a value other than "true", and it is taken as no video being available.
    AndroidToCpp::callBackLoadingCompleted("no");
    EXPECT_EQ(popup->watchAndEarnLabel()->text(), "Reward video not available. Please try again after few seconds...");
    AndroidToCpp::callBackOpenRewardCompleted();
    EXPECT_EQ(popup->watchAndEarnLabel()->text(), "Watch a short video and earn 2K chips!");
    EXPECT_TRUE(popup->watchButton()->isVisible());
    AndroidToCpp::callBackOpenRewardCompleted();
    EXPECT_EQ(popup->watchAndEarnLabel()->text(), "Want even MORE CHIPS? Watch another short video and earn 2K chips!");
}

TEST(DeviceResults, TheLoadingTextShowsOnlyOnTheHomeScreenAndOffersAlsoAtTheTable) {
    Stage stage;
    // The popup is the same as on the home screen; only the running scene differs, so the scene
    // alone decides that the loading text is left out while the offer still gets through.
    auto* popup = openFreeChips(showScene<GamePlay>(GamePlay::kSceneName));
    AndroidToCpp::callBackLoadingCompleted("true");
    EXPECT_EQ(popup->watchAndEarnLabel()->text(), "");
    AndroidToCpp::callBackOpenRewardCompleted();
    EXPECT_EQ(popup->watchAndEarnLabel()->text(), "Watch a short video and earn 2K chips!");
}

TEST(DeviceResults, ResultsWithNoScreenWaitingAreDropped) {
    Stage stage;
    showScene("SOME_SCENE");
    AndroidToCpp::callBackUserImageUploadResponse("profile_image", "1", "", "p#g", "");
    AndroidToCpp::callBackBirthdayDate("1990", "March", "7", "2");
    AndroidToCpp::callBackSearchLocation("a", "b", "1", "2", "IN", "MH");
    AndroidToCpp::callBackDenyLocation();
    AndroidToCpp::callbackVoiceText("hi");
    AndroidToCpp::callBackSpeechText("hi");
    AndroidToCpp::callbackScreenShot("addToAlbum", "/tmp/x.png");
    AndroidToCpp::callBackForRewardCompleted();
    AndroidToCpp::callBackOrientationInfo("portrait");
    // Running frames gives a scene change or message that was put off a chance to appear, so the
    // two checks below would notice it.
    stage.frames();
    EXPECT_EQ(runningSceneName(), "SOME_SCENE");
    EXPECT_FALSE(sceneShows("Your photo has been saved."));
}

TEST(DeviceResults, TurningToPortraitOnTheHomeScreenOpensTheSwipeScene) {
    Stage stage;
    showScene<HomeScene>(HomeScene::kSceneName);
    // A landscape size is set by hand so the swap shows in numbers: portrait turns 2400 x 1080
    // into a width of 1080 and a height of 2400, and the later landscape call brings the width
    // back to 2400.
    Common::customVisibleSize = {2400, 1080};
    AndroidToCpp::callBackOrientationInfo("portrait");
    stage.frames();
    EXPECT_EQ(runningSceneName(), UserSwipeScene::kSceneName);
    EXPECT_EQ(eng::Director::get().designSize().width, 1080);
    EXPECT_EQ(eng::Director::get().windowSize().height, 2400);
    // By now the swipe scene is running, not the home scene. The width is read with no frame in
    // between, so the callback itself must change the design size.
    AndroidToCpp::callBackOrientationInfo("landScape");
    EXPECT_EQ(eng::Director::get().designSize().width, 2400);
}

TEST(DeviceResults, AnUploadStoresThePhotoTheGalleryAndItsFaceAreas) {
    Stage stage;
    showScene<HomeScene>(HomeScene::kSceneName);
    // Starting values differ from everything uploaded below, so each later check proves a write or
    // the lack of one.
    ApiFunctions::saveUserDetails(
        R"({"user_token":"t","profile_image":"old.png","gallery_images":"a,b","gallery_face_area":"kept"})");
    auto field = [](const char* key) { return ApiFunctions::getUserDetails(key, 4); };

    // The fourth argument is split at '#': the photo comes before it and the gallery list after
    // it. The face areas contain '#' as well, but they travel in their own argument and must be
    // stored whole.
    AndroidToCpp::callBackUserImageUploadResponse("profile_image", "1", "", "photo#g1,g2",
                                                  "x1:0#y1:0#x2:4#y2:4,x1:1#y1:1#x2:5#y2:5");
    EXPECT_EQ(field("profile_image"), "photo");
    EXPECT_EQ(field("gallery_images"), "g1,g2");
    EXPECT_EQ(field("gallery_face_area"), "x1:0#y1:0#x2:4#y2:4,x1:1#y1:1#x2:5#y2:5");

    // An empty part still overwrites: "#g3" clears the photo and sets the gallery to "g3", and
    // "solo#" does the reverse.
    AndroidToCpp::callBackUserImageUploadResponse("profile_image", "1", "", "#g3", "f");
    EXPECT_EQ(field("profile_image"), "");
    EXPECT_EQ(field("gallery_images"), "g3");
    AndroidToCpp::callBackUserImageUploadResponse("profile_image", "1", "", "solo#", "f");
    EXPECT_EQ(field("profile_image"), "solo");
    EXPECT_EQ(field("gallery_images"), "");

    // Neither call may store anything: the first has status "0", the second a type other than
    // "profile_image". The photo therefore stays "solo".
    AndroidToCpp::callBackUserImageUploadResponse("profile_image", "0", "", "other#x", "g");
    AndroidToCpp::callBackUserImageUploadResponse("cover_image", "1", "", "other#x", "g");
    EXPECT_EQ(field("profile_image"), "solo");

    // When both parts are empty, the photo and the gallery are cleared but the face areas are not
    // replaced, so "f" from the earlier upload remains.
    AndroidToCpp::callBackUserImageUploadResponse("profile_image", "1", "", "#", "ignored");
    EXPECT_EQ(field("profile_image"), "");
    EXPECT_EQ(field("gallery_images"), "");
    EXPECT_EQ(field("gallery_face_area"), "f");
}
