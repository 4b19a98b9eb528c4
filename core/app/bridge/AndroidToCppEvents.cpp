// The real-time events: one record each, routed by its "cmd" through the filters of its entry point.

#include <array>
#include <memory>
#include <string_view>

#include "core/app/ConnectionStatus.h"
#include "core/app/bridge/AndroidToCpp.h"
#include "core/chat/ShowPersonalChatMsg.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/economy/PurchaseVerify.h"
#include "core/home/events/PlayerUpdateBalance.h"
#include "core/home/events/ShowNotification.h"
#include "core/host/HostValues.h"
#include "core/social/ShowTableInvite.h"
#include "core/table/GamePlay.h"
#include "core/table/events/PlayerDisconnected.h"
#include "core/table/events/PlayerSatOut.h"
#include "core/table/events/PlayerSit.h"
#include "core/table/events/PlayerUpdateAmount.h"
#include "core/table/events/SendEmoji.h"
#include "core/table/events/SendGift.h"
#include "core/table/events/TurnChange.h"
#include "core/table/events/UpdateGameState.h"
#include "core/teenpatti/events/PlayerSeeCards.h"
#include "core/teenpatti/events/T_PlayerSideShow.h"
#include "core/teenpatti/events/T_TurnChange.h"

namespace {

constexpr int kTeenPatti = 2;

// Entries are plain function pointers that take the record by value, so the chosen one owns it.
struct Route {
    std::string_view command;
    void (*entry)(HostEventRecord);
};

// A route has room for the record alone, so the flag is fixed here: this command means that the
// host lost its own connection, not that another player left.
void userDisconnected(HostEventRecord record) {
    AndroidToCpp::playerDisconnectedCallBack(true, std::move(record));
}

// What arrives as a command happens now, hence live; a replayed side show has to call
// callBackSideShow directly with false.
void liveSideShow(HostEventRecord record) {
    AndroidToCpp::callBackSideShow(std::move(record), true);
}

// Compared byte for byte in this order; the first equal name wins.
const std::array<Route, 23> kRoutes{{
    {"connection", AndroidToCpp::connectionStatusCallBack},
    {"join-room", AndroidToCpp::joinRoomCallBack},
    {"user-sit", AndroidToCpp::playerSitCallBack},
    {"user-disconnected", userDisconnected},
    {"stand-up", AndroidToCpp::playerStandUpCallBack},
    {"leave-room", AndroidToCpp::playerLeaveRoomCallBack},
    {"turn-change", AndroidToCpp::playerTurnChangeCallBack},
    {"send-gift", AndroidToCpp::sendGiftCallBack},
    {"send-emoji", AndroidToCpp::sendEmojiCallBack},
    {"your-cards", AndroidToCpp::showPlayerCardCallBack},
    {"get-table-chat-msg", AndroidToCpp::showChatMessage},
    {"get-personal-chat-msg", AndroidToCpp::showPersonalChatMessage},
    {"get-user-balance", AndroidToCpp::callBackUserBalances},
    {"get-user-zone-and-room", AndroidToCpp::callBackUserZoneAndRoom},
    {"consume-purchase", AndroidToCpp::consumePurchaseWithVerify},
    {"sat-out", AndroidToCpp::playerSitOutCallBack},
    {"show-take-into-game", AndroidToCpp::showTakeIntoGamePopUp},
    {"play-update-balance-animation", AndroidToCpp::callBackUpdatePlayerTableAmount},
    {"show-notification", AndroidToCpp::callBackShowNotification},
    {"user-to-user-notification", AndroidToCpp::callBackShowNotification},
    {"see-cards", AndroidToCpp::callBackSeePlayerCards},
    {"side-show", liveSideShow},
    {"get-direct-chair", AndroidToCpp::callBackUserDirectSit},
}};

// Values carry cards, private chat and purchase records: only the command and the keys are logged.
void logEvent(const std::string& command, const HostEventRecord& record) {
    if (!Common::isShowLogs) return;
    Common::printCall("DEBUGG::cmd:1:%s", command.c_str());
    for (const auto& [key, value] : record) Common::printCall("DEBUGG::POKER ::KEY:%s", key.c_str());
}

}  // namespace

std::string AndroidToCpp::getValueForAKeyFromMap(const HostEventRecord& record, const std::string& key) {
    return hostValue::text(record, key);
}

void AndroidToCpp::callFromAndroid(HostEventRecord record) {
    // A record without "cmd" yields "NOT_FOUND", which equals no route, so it is dropped like an
    // unknown command.
    std::string command = getValueForAKeyFromMap(record, "cmd");
    // Logging comes before the loop because the matching route moves the record away.
    logEvent(command, record);
    for (const Route& route : kRoutes) {
        if (route.command == command) {
            // The whole record is passed on, "cmd" included, so an entry shared by two commands
            // can still tell them apart.
            route.entry(std::move(record));
            return;
        }
    }
}

std::vector<std::string_view> AndroidToCpp::routedCommands() {
    // The views point at string literals in kRoutes, so they stay valid for as long as the program
    // runs.
    std::vector<std::string_view> commands;
    for (const Route& route : kRoutes) commands.push_back(route.command);
    return commands;
}

void AndroidToCpp::connectionStatusCallBack(HostEventRecord record) {
    ConnectionStatus().connectionStatus(std::move(record));
}

void AndroidToCpp::playerSitCallBack(HostEventRecord record) {
    PlayerSit::arrive(std::move(record));
}

void AndroidToCpp::playerStandUpCallBack(HostEventRecord record) {
    // Standing up takes the same path as leaving the room, including the chance of being held
    // back.
    playerLeaveRoomCallBack(std::move(record));
}

void AndroidToCpp::playerLeaveRoomCallBack(HostEventRecord record) {
    // The lambda captures nothing and receives its record as an argument, so it can be run later,
    // after this method has returned.
    auto leave = [](HostEventRecord held) { PlayerDisconnected().playerDisconnected(std::move(held)); };
    // With a table showing, UpdateGameState may take the event over; true means it did, and
    // nothing more is done here. The record is not moved into this call because the line below
    // still needs it when the answer is false.
    if (GamePlay::runningTable() && UpdateGameState::holdSeatEvent(leave, record)) return;
    leave(std::move(record));
}

void AndroidToCpp::playerTurnChangeCallBack(HostEventRecord record) {
    // During a reconnect, turn changes are dropped, not queued; showPlayerCardCallBack does the
    // same with dealt cards.
    if (Common::isReconnectCall) return;
    // Teen Patti has its own turn handler; every other game type shares TurnChange.
    if (Common::isThisGameType(kTeenPatti))
        T_TurnChange().T_turnChange(std::move(record));
    else
        TurnChange().turnChange(std::move(record));
}

void AndroidToCpp::sendGiftCallBack(HostEventRecord record) {
    SendGift().sendGift(std::move(record));
}

void AndroidToCpp::sendEmojiCallBack(HostEventRecord record) {
    SendEmoji().sendEmoji(std::move(record));
}

void AndroidToCpp::showPlayerCardCallBack(HostEventRecord record) {
    if (Common::isReconnectCall) return;
    GamePlay* table = GamePlay::runningTable();
    // Cards go straight to the board of the running table, so without a table they are dropped.
    if (!table) return;
    Common::printCall("DEBUGG::your-cards");
    table->board().callBackDistributeCards(std::move(record));
}

void AndroidToCpp::showChatMessage(HostEventRecord record) {
    if (GamePlay* table = GamePlay::runningTable()) table->chat().callBackShowChatMessage(std::move(record));
}

void AndroidToCpp::showPersonalChatMessage(HostEventRecord record) {
    // Held by a shared pointer, unlike the temporary handlers around it, so the object can outlive
    // this call if work it starts keeps a reference. PurchaseVerify below is created the same way.
    std::make_shared<ShowPersonalChatMsg>()->showPersonalChatMsg(std::move(record));
}

void AndroidToCpp::callBackUserBalances(HostEventRecord record) {
    PlayerUpdateBalance().playerUpdateBalance(record);
}

void AndroidToCpp::consumePurchaseWithVerify(HostEventRecord record) {
    std::make_shared<PurchaseVerify>()->purchaseVerify(std::move(record));
}

void AndroidToCpp::playerSitOutCallBack(HostEventRecord record) {
    PlayerSatOut().playerSatOut(std::move(record));
}

void AndroidToCpp::showTakeIntoGamePopUp(HostEventRecord record) {
    // The buy-in popup belongs to the table, so the offer is dropped when no table is showing.
    if (GamePlay* table = GamePlay::runningTable()) table->buyIn().openTakeIntoGamePopUp(std::move(record));
}

void AndroidToCpp::callBackUpdatePlayerTableAmount(HostEventRecord record) {
    PlayerUpdateAmount().playerUpdateAmount(std::move(record));
}

void AndroidToCpp::callBackShowNotification(HostEventRecord record) {
    // Serves both "show-notification" and "user-to-user-notification".
    ShowNotification().showNotification(std::move(record));
}

void AndroidToCpp::callBackSeePlayerCards(HostEventRecord record) {
    PlayerSeeCards().T_playerSeeCards(std::move(record));
}

void AndroidToCpp::callBackSideShow(HostEventRecord record, bool live) {
    // The live flag is passed through unchanged; liveSideShow supplies true for the routed
    // command.
    T_PlayerSideShow().T_playerSideShow(std::move(record), live);
}

void AndroidToCpp::showInviteFriendOnTable(HostEventRecord record) {
    // No command in kRoutes leads here, so this entry is reached by a direct call and not through
    // callFromAndroid.
    ShowTableInvite().showTableInvite(std::move(record));
}
