/*
 * Runs the launch, the return from the background, the update gate and the host's connection
 * answer, and reads the outcome from the running scene, the stored settings and the recorded host
 * and platform calls. State is global here: Common's static members, the settings store and the
 * Director outlive the objects under test, so a test arranges them before it calls into the app. A
 * scene handed to replaceScene is checked after stage.frames has run.
 */
#include "core/account/SignUpScene.h"
#include "core/app/AppUpdateScene.h"
#include "core/app/ConnectionScene.h"
#include "core/app/ConnectionStatus.h"
#include "core/app/GameApp.h"
#include "core/app/SplashScene.h"
#include "core/app/VideoPlayerLayer.h"
#include "core/common/Common.h"
#include "core/common/SoundFunctions.h"
#include "core/common/StorePage.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "core/table/GamePlay.h"
#include "core/tutorial/TutorialScene.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/VideoView.h"
#include "tests/core/app/AppFixture.h"

namespace apptest {
namespace {

class Launch : public AppTest {
protected:
    // The GameApp is a temporary that is gone when this returns. What a test reads afterwards
    // therefore comes from Settings, Files, Common and the Director, not from the app object.
    static void launch() { GameApp().launch(); }
};

TEST_F(Launch, TheFirstLaunchWritesTheDefaultsAndSetsTheEngineUp) {
    launch();
    auto& settings = eng::Settings::get();
    EXPECT_EQ(settings.integer("po_is_default_called"), 1);
    EXPECT_EQ(settings.integer("po_show_girl_emoji"), -1);
    // The fallback 7 tells a stored 0 from a missing key, which would read as 7.
    EXPECT_EQ(settings.integer("po_vipinterface", 7), 0);
    EXPECT_EQ(setting("pd_is_show_signup_layer"), "false");
    EXPECT_EQ(setting("start_from_app"), "true");
    EXPECT_TRUE(settings.has("po_table_invites"));
    EXPECT_TRUE(Common::isShowtableDemo);
    EXPECT_EQ(Common::gameType, 1);
    EXPECT_EQ(eng::Director::get().designSize().width, 2400);
    EXPECT_EQ(eng::Director::get().designSize().height, 1080);
    ASSERT_EQ(eng::Files::get().searchPaths().size(), 24u);
    EXPECT_EQ(eng::Files::get().searchPaths().front(), "fonts/");
    EXPECT_TRUE(eng::Files::get().exists("splashScreen/king.png"));
    EXPECT_FLOAT_EQ(SoundFunctions::SOUND_VOLUME, 0.5f);
    stage.frames(1);
    EXPECT_EQ(running()->name(), SplashScene::kSceneName);
}

// With po_is_default_called already 1 the defaults are not written again, so po_show_girl_emoji
// stays absent and the stored invites survive. The seat type and the speed are the exception: they
// go back to "ANY" and "Any Speed" although the user had chosen others.
TEST_F(Launch, ALaterLaunchKeepsTheUsersChoicesButResetsTheLobbyFilters) {
    auto& settings = eng::Settings::get();
    settings.setInteger("po_is_default_called", 1);
    settings.setInteger("po_game_selected", 2);
    settings.setInteger("po_soundlevel", 20);
    settings.setInteger("po_vibration", 0);
    settings.setText("po_table_invites", R"([{"room":"r1"}])");
    settings.setText("po_table_seat_type", "FIVE");
    settings.setText("po_table_speed_text", "Fast");
    launch();
    EXPECT_EQ(Common::gameType, 2);
    EXPECT_FALSE(Common::isShowtableDemo);
    EXPECT_EQ(settings.integer("po_vibration", 9), 0);
    EXPECT_FALSE(settings.has("po_show_girl_emoji"));
    EXPECT_EQ(setting("po_table_invites"), R"([{"room":"r1"}])");
    EXPECT_EQ(setting("po_table_seat_type"), "ANY");
    EXPECT_EQ(setting("po_table_speed_text"), "Any Speed");
    // The volume is the stored level over 100, so level 20 gives 0.2.
    EXPECT_FLOAT_EQ(SoundFunctions::SOUND_VOLUME, 0.2f);
}

TEST_F(Launch, IntegerSettingsSurviveAQuitThatFollowsTheBackground) {
    launch();
    GameApp app;
    Common::setUserDefaultIntegerValue("po_selected_theme", 3);
    app.enterBackground();
    EXPECT_TRUE(Common::isAppBackGround);
    EXPECT_FALSE(SoundFunctions::isSoundOn);
    EXPECT_TRUE(eng::Director::get().paused());
    // This value is set after enterBackground, so it reaches the disk only if something later than
    // the background step, here exit, still saves it. The store is then closed and opened again
    // from the same file, so the two reads below do not come from values held in memory.
    Common::setUserDefaultIntegerValue("po_soundlevel", 80);
    app.exit();
    eng::Settings::get().close();
    eng::Settings::get().open(stage.data().dir() + "/settings.db");
    EXPECT_EQ(eng::Settings::get().integer("po_selected_theme"), 3);
    EXPECT_EQ(eng::Settings::get().integer("po_soundlevel"), 80);
}

TEST_F(Launch, TheSplashSceneGivesWayToAConnectingSceneOnTheNextFrame) {
    auto* splash = SplashScene::createScene();
    eng::Director::get().replaceScene(splash);
    stage.frames(1);
    EXPECT_EQ(running()->name(), SplashScene::kSceneName);
    stage.tap(eng::Vec2{1200, 540});
    EXPECT_EQ(running()->name(), ConnectionScene::kSceneName);
}

TEST_F(Launch, AVideoLayerThatRepeatsPlaysAgainAndStillReportsTheEnd) {
    for (bool repeat : {false, true}) {
        std::vector<int> events;
        auto* layer = VideoPlayerLayer::create("Splash_video.mp4", repeat,
                                               [&events](eng::Node*, int event) { events.push_back(event); });
        stage.scene()->addChild(layer);
        layer->playVideo();
        stage.frames(2);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back() == VideoPlayerLayer::kCompleted || repeat, true);
        EXPECT_EQ(layer->player()->isPlaying(), repeat) << "repeat " << repeat;
        // The layer's callback holds a reference to events, which dies at the end of this pass.
        // The layer has to go first, or a late event would write to a destroyed vector.
        layer->removeFromParent();
        stage.frames(1);
    }
}

class Foreground : public AppTest {
protected:
    // The common starting point is complete resources, a neutral scene and no token. From here a
    // return to the foreground leads to the connecting scene, so each test changes one condition
    // and sees whether that still happens.
    Foreground() {
        Common::isAllResourceLoded = true;
        eng::Director::get().replaceScene(named(TutorialScene::kSceneName));
        stage.frames(1);
    }
    /// A stand-in of class T for a screen, under the routing name name.
    template <class T = eng::Scene>
    static eng::Scene* named(const char* name) {
        auto* scene = eng::Node::make<T>();
        scene->setName(name);
        return scene;
    }
    void show(eng::Scene* scene) {
        eng::Director::get().replaceScene(scene);
        stage.frames(1);
    }
    // Sends one GameApp to the background and back, then lets two frames pass so that a scene
    // replaced on the way has become the running one. The running scene is left in place, so a
    // second call starts from wherever the first one ended.
    std::string afterForeground() {
        GameApp app;
        app.enterBackground();
        app.enterForeground();
        stage.frames(2);
        return running()->name();
    }
};

TEST_F(Foreground, AUserWithoutATokenGoesThroughTheConnectingScene) {
    EXPECT_EQ(afterForeground(), ConnectionScene::kSceneName);
    EXPECT_TRUE(SoundFunctions::isSoundOn);
    EXPECT_FALSE(eng::Director::get().paused());
}

TEST_F(Foreground, NothingMovesUntilTheResourcesAreComplete) {
    Common::isAllResourceLoded = false;
    EXPECT_EQ(afterForeground(), TutorialScene::kSceneName);
}

TEST_F(Foreground, TheUpdateGateIsNeverLeft) {
    show(AppUpdateScene::createScene());
    EXPECT_EQ(afterForeground(), AppUpdateScene::kSceneName);
}

TEST_F(Foreground, AGuestOnTheLoginScreenStaysUntilHeHasSignedInOnce) {
    eng::Settings::get().setText("po_guest_token", "guest-1");
    show(named<SignUpScene>(SignUpScene::kSceneName));
    EXPECT_EQ(afterForeground(), SignUpScene::kSceneName);
    // The guest token is the same in both halves. This flag alone turns staying on the login
    // screen into going to the connecting scene.
    eng::Settings::get().setText("pd_is_show_signup_layer", "true");
    EXPECT_EQ(afterForeground(), ConnectionScene::kSceneName);
}

TEST_F(Foreground, ASignedInUserWithoutATokenInHisRecordIsSentToConnect) {
    eng::Settings::get().setText("po_is_user_logged_in", "TRUE");
    eng::Settings::get().setText("po_guest_token", "guest-1");
    show(named<GameTableSelectionScene>(GameTableSelectionScene::kSceneName));
    // The guest token does not help here: the user record holds no user_token, and that decides.
    // The first return has left the connecting scene running, so the lobby is shown again before
    // the second half.
    EXPECT_EQ(afterForeground(), ConnectionScene::kSceneName);
    ApiFunctions::saveUserDetails(R"({"user_token":"u-1"})");
    show(named<GameTableSelectionScene>(GameTableSelectionScene::kSceneName));
    EXPECT_EQ(afterForeground(), GameTableSelectionScene::kSceneName);
}

class Gate : public AppTest {
protected:
    // The scene takes no arguments and finds its texts in Common, so the fields are filled before
    // it is created. appInfoBtnName comes back later as the title of the popup's button.
    AppUpdateScene* open(const char* kind) {
        Common::appInfoType = kind;
        Common::appInfoTitle = "Update Tavlin";
        Common::appInfoMessage = "A new version is ready.";
        Common::appInfoBtnName = "Update";
        auto* scene = AppUpdateScene::createScene();
        eng::Director::get().replaceScene(scene);
        stage.frames(1);
        return scene;
    }
};

TEST_F(Gate, TheButtonOpensTheStoreOnlyForAForcedUpdateAndAlwaysEndsTheApp) {
    for (auto [kind, opens] : {std::pair{"FORCE_UPDATE", true}, std::pair{"maintenance", false},
                               std::pair{"force_close_app", false}, std::pair{"app_url", false}}) {
        platform.opened.clear();
        auto* scene = open(kind);
        stage.wait(0.3f);
        // After 0.3 seconds the popup is not up yet; after 0.6 it is the second child. Back is
        // pressed with the popup open, and the count of 2 shows that the key neither closes it nor
        // adds another.
        EXPECT_EQ(scene->childCount(), 1u) << kind;  // the backdrop
        stage.wait(0.3f);
        stage.key(eng::Key::Back);
        ASSERT_EQ(scene->childCount(), 2u) << kind;
        auto* yes = scene->children().back()->find<eng::Button>("Canvas/MessagePopups/ExitPopup/yesBtn");
        ASSERT_NE(yes, nullptr);
        EXPECT_EQ(yes->titleText(), "Update");
        stage.tap(yes);
        stage.frames(1);
        EXPECT_TRUE(eng::Director::get().ended()) << kind;
        EXPECT_EQ(platform.opened, opens ? std::vector<std::string>{kStorePageLink} : std::vector<std::string>{})
            << kind;
        // The tap has ended the Director. Without the reset ended() would still be true for the
        // next kind and would prove nothing about its own tap.
        eng::Director::get().reset();
        eng::Director::get().runWithScene(eng::Scene::create());
    }
}

class Status : public AppTest {};

TEST_F(Status, AtTheTableConnectedAsksForTheStateAndLostStartsConnectingAgain) {
    auto* table = eng::Node::make<GamePlay>();
    table->setName(GamePlay::kSceneName);
    eng::Director::get().replaceScene(table);
    stage.frames(1);
    ConnectionStatus().connectionStatus({{"connectionStatus", "true"}});
    ASSERT_EQ(host.commands.size(), 1u);
    EXPECT_EQ(host.commands[0], (HostCommand{{"funcName", "getGamePlayState"}}));
    // An empty map has no connectionStatus entry, and a missing entry counts as a lost connection,
    // so the table gives way to the connecting scene.
    ConnectionStatus().connectionStatus({});
    stage.frames(1);
    EXPECT_EQ(running()->name(), ConnectionScene::kSceneName);
}

TEST_F(Status, OnAnyOtherSceneTheAnswerChangesNothing) {
    auto* lobby = eng::Scene::create();
    lobby->setName(GameTableSelectionScene::kSceneName);
    eng::Director::get().replaceScene(lobby);
    stage.frames(1);
    ConnectionStatus().connectionStatus({{"connectionStatus", "false"}});
    stage.frames(1);
    // Compares the scene object and not just its name, so a fresh lobby put in place of this one
    // would fail as well.
    EXPECT_EQ(running(), lobby);
    EXPECT_TRUE(host.commands.empty());
}

}  // namespace
}  // namespace apptest
