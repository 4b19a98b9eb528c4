#include "core/app/GameApp.h"

#include <utility>
#include <vector>

#include "core/account/SignUpScene.h"
#include "core/account/UserSignUpPanels.h"
#include "core/app/AppUpdateScene.h"
#include "core/app/ConnectionScene.h"
#include "core/app/SplashScene.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/common/SoundFunctions.h"
#include "core/home/HomeScene.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "core/table/GamePlay.h"
#include "engine/io/Audio.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kDefaultVolumeLevel = 50;
constexpr float kVolumeLevels = 100;

// Only the asset root itself may hold "splashScreen/..." and the other folders named by path: the
// files service looks there after these.
const std::vector<std::string> kSearchFolders = {
    "fonts",    "Cards",        "images", "Cards/Card_3", "audio",      "home",        "backgrounds", "Friends",
    "Settings", "skeletons",    "Login",  "store",        "DailyBonus", "UserProfile", "report",      "transferChips",
    "chat",     "inviteFriend", "Gifts",  "Lobby",        "Emoji",      "video",       "avatar",      "TeenPatti"};

/// The lobby starts every launch without a filter.
const std::vector<std::pair<const char*, const char*>> kLobbyFilters = {
    {"po_table_seat_type", "ANY"},  {"po_table_seat_text", "Any Seat"},   {"po_table_full_type", "SHOW"},
    {"po_table_full_text", "Show"}, {"po_table_speed_type", "ANY_SPEED"}, {"po_table_speed_text", "Any Speed"},
};

/// The first-run integers, in the order they are written.
const std::vector<std::pair<const char*, int>> kFirstRunNumbers = {
    {"po_selected_theme", 1},
    {"po_dailybonus", 1},
    {"po_gift", 1},
    {"po_invitetoatable", 1},
    {"po_message", 1},
    {"po_newfriends", 1},
    {"po_voicelevel", 50},
    {"po_soundlevel", 50},
    {"po_multiplescreen", 1},
    {"po_blockchat", 1},
    {"po_friendstatus", 1},
    {"po_displaygifts", 1},
    {"po_vipinterface", 0},
    {"po_vibration", 1},
    {"po_voicerecogition", 1},
    {"po_donotallowfriendrequest", 1},
    {"po_showhint", 1},
    {"po_show_girl_emoji", -1},
};

/// Scenes over which a signed-in return to the foreground leaves the user where he is.
bool keepsSignedInUser() {
    return HomeScene::running() || UserSignUpPanels::running() || ConnectionScene::running() ||
           GameTableSelectionScene::running();
}

void openServices() {
    auto& settings = eng::Settings::get();
    if (!settings.isOpen()) settings.open(eng::Files::get().writableDir() + GameApp::kSettingsFile);
    eng::Audio::get().open();
}

void writeLaunchSettings() {
    if (Common::getUserDefaultStringValue("po_table_invites", "").empty())
        Common::setUserDefaultStringValue("po_table_invites", "");
    Common::setUserDefaultStringValue("start_from_app", "true");
}

void resetLobbyFilters() {
    for (const auto& [key, value] : kLobbyFilters) Common::setUserDefaultStringValue(key, value);
}

void setSoundLevels() {
    SoundFunctions::isSoundOn = true;
    float music = float(Common::getUserDefaultIntegerValue("po_voicelevel", kDefaultVolumeLevel)) / kVolumeLevels;
    float effects = float(Common::getUserDefaultIntegerValue("po_soundlevel", kDefaultVolumeLevel)) / kVolumeLevels;
    SoundFunctions::setBackgroundVolume(music);
    SoundFunctions::setEffectVolume(effects);
}

void replaceWith(eng::Scene* scene) {
    replaceRunningScene(scene);
}

}  // namespace

std::vector<std::string> GameApp::firstPictures() {
    return ConnectionScene::splashPictures();
}

bool GameApp::launch() {
    openServices();
    Common::isShowLogs = true;
    Common::isAppBackGround = false;
    Common::isShowedDemo = false;

    int selectedGame = Common::getUserDefaultIntegerValue("po_game_selected", 0);
    Common::printCall("DEBUGG::SELECTED GAME TYPE::%d", selectedGame);
    Common::gameType = selectedGame == 0 ? 1 : selectedGame;

    writeLaunchSettings();
    if (Common::getUserDefaultIntegerValue("po_is_default_called", 0) == 0) {
        Common::setUserDefaultIntegerValue("po_is_default_called", 1);
        Common::isShowtableDemo = true;
        setUserDefaultParameters();
    }
    resetLobbyFilters();
    setSoundLevels();

    eng::Files::get().setSearchPaths(kSearchFolders);
    auto& director = eng::Director::get();
    director.setDesignSize({kDesignWidth, kDesignHeight});
    Common::customVisibleSize = director.visibleSize();
    director.runWithScene(SplashScene::createScene());
    return true;
}

void GameApp::setUserDefaultParameters() {
    Common::setUserDefaultStringValue("pd_is_show_game_play_popup", "false");
    Common::setUserDefaultStringValue("pd_is_show_signup_layer", "false");
    for (const auto& [key, value] : kFirstRunNumbers) Common::setUserDefaultIntegerValue(key, value);
    Common::setUserDefaultStringValue("po_table_seat_type", "ANY");
    Common::setUserDefaultStringValue("po_table_seat_text", "Any Seat");
    Common::setUserDefaultStringValue("po_table_speed_type", "ANY_SPEED");
    Common::setUserDefaultStringValue("po_table_speed_text", "Any Speed");
    Common::setUserDefaultStringValue("po_table_full_type", "SHOW");
    Common::setUserDefaultStringValue("po_table_full_text", "Show");
}

// Integers reach the store's file only at a flush, so every way out of sight flushes.
void GameApp::enterBackground() {
    Common::isAppBackGround = true;
    eng::Director::get().setPaused(true);
    SoundFunctions::isSoundOn = false;
    eng::Settings::get().flush();
}

void GameApp::exit() {
    eng::Settings::get().flush();
}

void GameApp::enterForeground() {
    eng::TextureCache::get().clear();
    auto& director = eng::Director::get();
    director.setPaused(false);
    eng::Scene* scene = director.runningScene();
    std::string name = scene ? scene->name() : std::string();
    Common::printCall("DEBUGG::FOREGROUND ON %s", name.c_str());
    SoundFunctions::isSoundOn = true;
    if (!Common::isAllResourceLoded) return;
    // The update gate is a dead end: coming back never leads around it.
    if (AppUpdateScene::running()) return;
    if (GamePlay* table = GamePlay::runningTable()) {
        if (!Common::isAppBackGround) return;
        Common::isAppBackGround = false;
        table->callGetGameCurrentState(0);
        return;
    }
    chooseSceneAfterForeground();
}

void GameApp::chooseSceneAfterForeground() {
    std::string guestToken = Common::getUserDefaultStringValue("po_guest_token", "");
    std::string loggedIn = Common::getUserDefaultStringValue("po_is_user_logged_in", "false");
    std::string userToken = ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember);
    Common::printCall("DEBUGG::TOKENS READ, LOGGED IN %s", loggedIn.c_str());

    bool signedIn = Common::checkStringMatch(loggedIn, "true");
    const std::string& token = signedIn ? userToken : guestToken;
    bool onConnecting = ConnectionScene::running() != nullptr;
    if (token.empty()) {
        if (!onConnecting) replaceWith(ConnectionScene::createScene());
        return;
    }
    if (!signedIn && SignUpScene::running()) {
        if (Common::getUserDefaultStringValue("pd_is_show_signup_layer", "false") != "false")
            replaceWith(ConnectionScene::createScene());
        return;
    }
    if (!keepsSignedInUser()) replaceWith(HomeScene::createScene());
}
