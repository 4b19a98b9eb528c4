#include "core/app/ConnectionStatus.h"

#include "core/app/ConnectionScene.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/home/HomeScene.h"
#include "core/home/NotificationCalculator.h"
#include "core/home/UnreadChatMessageCalculator.h"
#include "core/host/CppToAndroid.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "core/table/GamePlay.h"
#include "core/teenpatti/T_GameSelectionScene.h"

namespace {

constexpr int kTexasHoldem = 1;

void onHome(HomeScene& home, bool connected) {
    if (!connected) {
        home.showUserDisconnectedPopUp();
        return;
    }
    eng::Scene* lobby = nullptr;
    if (home.isLobbyRequested) {
        if (Common::gameType == kTexasHoldem) {
            CppToAndroid::setFireBaseScreen("LobbyScreen", "Poker");
            lobby = GameTableSelectionScene::createScene();
        } else {
            lobby = T_GameSelectionScene::createScene();
        }
    }
    // A connection that opens nothing must not leave the request's loader blocking the home screen.
    if (lobby)
        replaceRunningScene(lobby);
    else
        home.removeLoaderPopup();
}

void onTable(bool connected) {
    if (connected)
        CppToAndroid::callAndroidMethod("getGamePlayState", {{"funcName", "getGamePlayState"}});
    else
        replaceRunningScene(ConnectionScene::createScene());
}

}  // namespace

void ConnectionStatus::connectionStatus(std::map<std::string, std::string> event) {
    auto status = event.find("connectionStatus");
    bool connected = status != event.end() && Common::checkStringMatch(status->second, "true");
    recountBadges();
    if (!eng::Director::get().runningScene()) return;
    if (auto* home = HomeScene::running()) {
        onHome(*home, connected);
    } else if (auto* connecting = ConnectionScene::running()) {
        if (connected)
            connecting->openHomeScene();
        else
            connecting->showUserDisconnectedPopUp();
    } else if (GamePlay::runningTable()) {
        onTable(connected);
    }
}

void ConnectionStatus::requestConnection() {
    std::string token = ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember);
    CppToAndroid::callAndroidMethod("setPref", {{"funcName", "setPref"}, {"key", "loginToken"}, {"value", token}});
    CppToAndroid::callAndroidMethod("getConnectionStatus", {{"funcName", "getConnectionStatus"}});
}

void ConnectionStatus::recountBadges() {
    NotificationCalculator().getTotalNotification();
    UnreadChatMessageCalculator().getTotalChatCount();
}
