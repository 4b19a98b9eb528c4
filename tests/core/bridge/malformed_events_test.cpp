/*
 * Floods AndroidToCpp with empty, missing and out-of-range input, first with no scene and then on
 * four different screens. sendEverythingMalformed holds the whole batch, and the one test repeats
 * it per screen, running frames after each so that delayed work happens too. The main demand is
 * that nothing crashes along the way.
 */
#include <gtest/gtest.h>

#include "core/account/UserSignUpPanels.h"
#include "core/app/bridge/AndroidToCpp.h"
#include "core/common/Common.h"
#include "core/home/HomeScene.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/table/GamePlay.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/support/Stage.h"

namespace {

/// Every event, list and result with no keys or odd values, as a careless host might send them.
void sendEverythingMalformed() {
    // The commands come from the dispatcher's own list, so a newly routed one is covered without a
    // change here.
    for (const std::string_view routed : AndroidToCpp::routedCommands()) {
        // A string is built because a view need not end in a null character, which c_str()
        // guarantees.
        const std::string command(routed);
        AndroidToCpp::callFromAndroid(event(command.c_str()));
        AndroidToCpp::callFromAndroid(
            event(command.c_str(), {{"chairId", "-1x"}, {"chairCount", ""}, {"chairID", "99999999999"}}));
    }
    // This record does not even name a command.
    AndroidToCpp::callFromAndroid({});
    AndroidToCpp::callFromAndroidMapsArray({}, {});
    AndroidToCpp::callFromAndroidArrayMap({{}, {{}}});
    AndroidToCpp::callFromAndroidArrayMapDetails({{}}, "game-over");
    AndroidToCpp::callFromAndroidArrayMapDetails({}, "getLobbies");
    AndroidToCpp::callBackAppUpdateInfo({{"url", ""}}, {{"start_date", " "}, {"alert_date", "--"}},
                                        {{"app_version", ""}});
    AndroidToCpp::callBackUserImageUploadResponse("", "", "", "", "");
    AndroidToCpp::callBackBirthdayDate("", "", "", "");
    AndroidToCpp::callBackSearchLocation("", "", "", "", "", "");
    AndroidToCpp::callBackCurrentLocation("", "", "", "");
    AndroidToCpp::callBackDenyLocation();
    AndroidToCpp::callbackVoiceText("");
    AndroidToCpp::callBackSpeechText("");
    AndroidToCpp::callbackScreenShot("", "");
    AndroidToCpp::callBackLoadingCompleted("");
    AndroidToCpp::callBackOpenRewardCompleted();
    AndroidToCpp::callBackForRewardCompleted();
    AndroidToCpp::callBackOrientationInfo("");
}

}  // namespace

TEST(MalformedEvents, NoSceneOrAnyScreenSurvivesThemAll) {
    Stage stage;
    RecordingHost host;
    // Resetting the director takes the running scene away, so the first batch meets no scene at
    // all. A new Stage is then built before scenes are shown.
    eng::Director::get().reset();
    sendEverythingMalformed();  // nothing runs at all
    Stage again;
    showScene<HomeScene>(HomeScene::kSceneName);
    sendEverythingMalformed();
    again.frames(2);
    showScene<GameTableSelectionScene>(GameTableSelectionScene::kSceneName);
    sendEverythingMalformed();
    again.frames(2);
    showScene<GamePlay>(GamePlay::kSceneName);
    // With the flag set, the batch also reaches the seat handling that depends on a direct sit.
    Common::isSitDirectChair = true;
    sendEverythingMalformed();
    again.frames(2);
    showScene<UserSignUpPanels>(UserSignUpPanels::kSceneName);
    sendEverythingMalformed();
    again.frames(2);
    // Events may have changed the scene, so only the existence of a running one is required, not
    // its name.
    EXPECT_TRUE(eng::Director::get().runningScene());
}
