// The four events that decide which table the player enters, or that the tables are left altogether.

#include "core/app/AppUpdateScene.h"
#include "core/app/ConnectionScene.h"
#include "core/app/bridge/AndroidToCpp.h"
#include "core/chat/ChatLayer.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/home/HomeScene.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/social/FriendsRequestLayer.h"
#include "core/table/GamePlay.h"
#include "core/table/events/PlayerDisconnected.h"

namespace {

// Used when the record has no chair count or one outside 0 to kMaxChairs.
constexpr int kDefaultChairCount = 9;
constexpr int kPoker = 1;
constexpr int kTeenPatti = 2;

// A missing key is not an error here: it is compared as the kNotFound text that hostValue::text
// gives for it.
bool matches(const HostEventRecord& record, const char* key, const char* expected) {
    return Common::checkStringMatch(hostValue::text(record, key), expected);
}

/// Zone, room and minimum buy-in of the table about to be entered.
void takeTable(const HostEventRecord& record) {
    // These Common fields are how the choice of table reaches later code, such as
    // sitOnChosenChair(). Both callers fill them before they replace the scene, and that order
    // must stay.
    Common::roomName = hostValue::text(record, "roomName");
    Common::zoneName = hostValue::text(record, "zoneName");
    // The zone goes to the stored user defaults as well as to memory.
    Common::setUserDefaultStringValue("currentZoneName", Common::zoneName);
    Common::roomMinAmt = hostValue::text(record, "roomMinAmount");
    // For example "6" is taken as it stands when kMaxChairs allows it, while a missing value or
    // "-1" gives 9.
    Common::roomChairCount = hostValue::count(record, "chairCount", hostValue::kMaxChairs).value_or(kDefaultChairCount);
}

void showMessage(const char* message) {
    auto* popup =
        CustomPopUpLayer::create("", message, "OK", "", "", "", 1, CustomPopUpLayer::removePopUp, nullptr, nullptr);
    Common::showLayerOnScene(popup);
}

// Sends the zone, room and chair from Common, not from the reply that triggered it. takeTable()
// and the chair assignment in callBackUserDirectSit() must therefore have run before.
void sitOnChosenChair() {
    HostCommand record{{"funcName", "playerSitOnTable"},
                       {"zoneName", Common::zoneName},
                       {"roomName", Common::roomName},
                       {"chairId", std::to_string(Common::rooChiarId)}};
    CppToAndroid::callAndroidMethod("playerSitOnTable", record);
}

/// "TP_HUKUM" or "TP_CLASSIC" from a zone such as "Pro_hukum" or "250_teenpatti"; empty for neither.
std::string teenPattiVariantOfZone(const std::string& zone) {
    // The cut is at the first underscore: in "Pro_hukum" it is at index 3, so substr(4) leaves
    // "hukum". A name with a second underscore keeps it in the variant. A zone without an
    // underscore is compared whole.
    auto underscore = zone.find('_');
    std::string variant = underscore == std::string::npos ? zone : zone.substr(underscore + 1);
    if (Common::checkStringMatch(variant, "hukum")) return "TP_HUKUM";
    if (Common::checkStringMatch(variant, "teenpatti")) return "TP_CLASSIC";
    // The caller takes empty as no variant and leaves the stored GAME_TYPE as it was.
    return {};
}

// The message depends on where the player stands: without an open chat layer it speaks of the
// table, with one it speaks of the friend. An open friends-request layer shows its own popup
// instead.
void userNotPlaying() {
    auto* chat = childNamed<ChatLayer>(HomeScene::running(), "USER_CHAT_LAYER");
    if (!chat) {
        showMessage("Can't join this table");
        return;
    }
    if (auto* requests = childNamed<FriendsRequestLayer>(chat, "FriendsRequestLayer"))
        requests->showPlayerNotAvailPopUp();
    else
        showMessage("The friend who invited you is not playing on the table now");
}

}  // namespace

void AndroidToCpp::joinRoomCallBack(HostEventRecord record) {
    // Just the keys are logged; the values stay out of the log.
    for (const auto& [key, ignored] : record) Common::printCall("DEBUGG::join-room ::KEY:%s", key.c_str());
    // The key is optional. Without it Common::isChairFound keeps its former value and the join
    // goes on.
    if (record.contains("isChairFound")) {
        Common::isChairFound = hostValue::text(record, "isChairFound");
        if (Common::checkStringMatch(Common::isChairFound, "false")) {
            // Without a chair the player goes back to the table list, and the return keeps the
            // code below from sitting or asking for the game state.
            replaceRunningScene(GameTableSelectionScene::createScene());
            return;
        }
    }
    // The rest needs the table scene that callBackUserDirectSit() or callBackUserZoneAndRoom()
    // opened; if the player has left it by now, the reply is ignored.
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    // With a chair chosen beforehand the seat is requested at once. Otherwise the table first asks
    // for the current state of the game.
    if (Common::isSitDirectChair)
        sitOnChosenChair();
    else
        table->callGetGameCurrentState(0);
}

// Answers a request to sit at a table directly. A refusal ends at the home scene's popup; a grant
// fills the Common table fields and opens the table, and the seat itself is asked for later, in
// joinRoomCallBack().
void AndroidToCpp::callBackUserDirectSit(HostEventRecord record) {
    if (!matches(record, "canSit", "true")) {
        // A refused play-now must not sit a later friend join on this stale chair.
        Common::isSitDirectChair = false;
        if (auto* home = HomeScene::running())
            home->noMoneyPopUpCall(hostValue::text(record, "errorMessage"), hostValue::text(record, "errorTitle"),
                                   "getChips");
        return;
    }
    // Must come before the game checks, because isProTable is worked out from the Common::zoneName
    // set here.
    takeTable(record);
    std::string game = hostValue::text(record, "gameType");
    if (Common::checkStringMatch(game, "POKER")) {
        Common::gameType = kPoker;
        Common::isProTable = Common::checkStringMatch(Common::zoneName, "Pro");
    } else if (Common::checkStringMatch(game, "TP_HUKUM") || Common::checkStringMatch(game, "TP_CLASSIC")) {
        Common::gameType = kTeenPatti;
        // For this game both pro zones count, and the variant is kept in the zone name after
        // "Pro_"; for poker the zone is compared with plain "Pro".
        Common::isProTable = Common::checkStringMatch(Common::zoneName, "Pro_hukum") ||
                             Common::checkStringMatch(Common::zoneName, "Pro_teenpatti");
        Common::setUserDefaultStringValue("GAME_TYPE", game);
    }
    // Valid chairs start at 1, so 0 cannot be mistaken for a real one. It stands for a missing or
    // out-of-range chair.
    Common::rooChiarId = hostValue::chair(record, "chairID").value_or(0);
    replaceRunningScene(GamePlay::createScene());
}

// Follows another user to a table. The game names differ from those in callBackUserDirectSit():
// "TeenPatti" does not tell the variant, so it is derived from the zone, and "250_teenpatti"
// stores "TP_CLASSIC".
void AndroidToCpp::callBackUserZoneAndRoom(HostEventRecord record) {
    if (!matches(record, "isPlaying", "true")) {
        userNotPlaying();
        return;
    }
    takeTable(record);
    std::string game = hostValue::text(record, "gameType");
    if (Common::checkStringMatch(game, "Poker")) {
        Common::gameType = kPoker;
    } else if (Common::checkStringMatch(game, "TeenPatti")) {
        Common::gameType = kTeenPatti;
        std::string variant = teenPattiVariantOfZone(Common::zoneName);
        if (!variant.empty()) Common::setUserDefaultStringValue("GAME_TYPE", variant);
    }
    replaceRunningScene(GamePlay::createScene());
}

// Covers two cases: another player's loss is passed on with its record, while the own loss ignores
// the record and goes back to the connection scene.
void AndroidToCpp::playerDisconnectedCallBack(bool ownConnectionLost, HostEventRecord record) {
    if (!ownConnectionLost) {
        PlayerDisconnected().playerDisconnected(std::move(record));
        return;
    }
    Common::printCall("DEBUGG::user-disconnected");
    // The update gate stays: connecting again would bypass it.
    if (AppUpdateScene::running()) return;
    replaceRunningScene(ConnectionScene::createScene());
}
