// The list-shaped events: the table snapshot, the lobby lists and the hand result, which also moves
// on a player who leaves a buy-in, no-chips or free-chips screen open through two hand ends in a row.

#include <memory>

#include "core/app/bridge/AndroidToCpp.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/table/GamePlay.h"
#include "core/table/events/GameOver.h"
#include "core/table/events/UpdateGameState.h"
#include "core/table/overlays/TransferChipsPopUpLayer.h"
#include "core/teenpatti/events/T_GameOver.h"
#include "core/teenpatti/events/T_UpdateGameState.h"

namespace {

constexpr int kTeenPatti = 2;

/// A seat that was lost (stood up for missed turns, say) has no chips on the table.
std::int64_t ownTableChips(const GamePlay& table) {
    return table.seats().ownPlayer() ? table.seats().ownPlayer()->tableChips() : 0;
}

// Runs at each hand end, before the result is handled. The first of three screens found open
// decides what happens, and all three count on the same buyIn() counter, so moving from one screen
// to another does not start the count again.
void countHandEndOnTable(GamePlay& table) {
    if (auto* amount = childNamed<TransferChipsPopUpLayer>(&table, "TRANSFER_CHIPS_LAYER")) {
        // The transfer layer also opens for players who still have chips. With 500 on the table
        // and a popup other than kFirstBuyIn the player is not stuck and the count is cleared.
        // With a lost seat ownTableChips() gives 0, which counts as stuck.
        bool stuck = amount->popupType() == TransferChipsPopUpLayer::kFirstBuyIn || ownTableChips(table) <= 0;
        if (!stuck)
            table.buyIn().clearIdleHands();
        else if (table.buyIn().countIdleHand())
            amount->clickOnCloseBtn(nullptr);
    } else if (table.buyIn().notEnoughChipsPopup()) {
        // Here the seat is given up but the table stays open, while the free-chips branch below
        // leaves for the home scene.
        if (table.buyIn().countIdleHand()) table.seats().standOwnPlayerUp();
    } else if (table.buyIn().extraFreeChipsOffer()) {
        if (table.buyIn().countIdleHand()) table.openHomeScene();
    } else {
        // Clearing when none of the screens is open keeps the count to hand ends in a row: a
        // screen open at one hand end and closed at the next starts from nothing when it opens
        // again.
        table.buyIn().clearIdleHands();
    }
}

}  // namespace

// The handler is held by a temporary shared_ptr, which is released at the end of the statement. It
// lives longer only if the call itself takes a share of it.
void AndroidToCpp::callFromAndroidMapsArray(HostEventRecords users, HostEventRecords extras) {
    if (Common::isThisGameType(kTeenPatti))
        std::make_shared<T_UpdateGameState>()->T_updateGameState(std::move(users), std::move(extras));
    else
        std::make_shared<UpdateGameState>()->updateGameState(std::move(users), std::move(extras));
}

void AndroidToCpp::callFromAndroidArrayMap(LobbyTableList tables) {
    if (auto* lobby = GameTableSelectionScene::running()) lobby->callBackLobbyTablesData(std::move(tables));
}

// Two commands are known here. Records under another command are logged by name and dropped, as
// are lobby details that arrive while the lobby scene is not running.
void AndroidToCpp::callFromAndroidArrayMapDetails(HostEventRecords records, const std::string& command) {
    Common::printCall("DEBUGG::cmd:2:%s", command.c_str());
    if (Common::checkStringMatch(command, "game-over")) {
        gameOverCallBack(std::move(records));
    } else if (Common::checkStringMatch(command, "getLobbies")) {
        if (auto* lobby = GameTableSelectionScene::running()) lobby->callBackLobbyDetailsData(std::move(records));
    }
}

void AndroidToCpp::gameOverCallBack(HostEventRecords winners) {
    // During a reconnect the event is dropped whole: it neither counts as an idle hand nor reaches
    // a result handler.
    if (Common::isReconnectCall) return;
    // Counting needs a running table, but the result handler below is called without one too.
    if (auto* table = GamePlay::runningTable()) countHandEndOnTable(*table);
    if (Common::isThisGameType(kTeenPatti))
        std::make_shared<T_GameOver>()->T_gameOver(std::move(winners));
    else
        std::make_shared<GameOver>()->gameOver(std::move(winners));
}
