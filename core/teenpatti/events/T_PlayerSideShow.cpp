/*
 * Turns a side-show request record into what the table shows: a banner and timer for the
 * requester, then answer buttons or a timer for the seat that was asked. The live flag splits the
 * work. Live, a remote requester's stake is first finished like a turn; with live false the
 * requester's half is skipped and only the asked seat changes. The turn time is applied before
 * either loader starts.
 */
#include "core/teenpatti/events/T_PlayerSideShow.h"

#include "core/common/Common.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/Player.h"
#include "core/teenpatti/T_GamePlayButtonsLayer.h"
#include "core/teenpatti/TeenPattiRecords.h"

namespace {

using namespace TeenPattiRecord;

constexpr int kRequestBanner = 1;

/// The requester's stake shown like a finished turn: the pile holds this stake alone.
HostEventRecord requesterTurn(const HostEventRecord& record) {
    // With prevUserTurnAmount 200 both the turn amount and the round money become 200, even if the
    // record's own round field says 500.
    return {{"turnAction", hostValue::text(record, "prevTurnType")},
            {"prevTurnText", hostValue::text(record, "prevTurnText")},
            {"prevUserTurnAmount", hostValue::text(record, "prevUserTurnAmount")},
            {"prevUserMoneyOnTableForThisRound", hostValue::text(record, "prevUserTurnAmount")},
            {"prevUserMoneyBalance", hostValue::text(record, "prevUserMoneyBalance")},
            {"isShowAnimation", "true"}};
}

}  // namespace

void T_PlayerSideShow::T_playerSideShow(HostEventRecord record, bool live) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    const auto requester = hostValue::chair(record, "requesterChairID").value_or(0);
    const auto requested = hostValue::chair(record, "requestedChairID").value_or(0);
    Common::printCall("DEBUGG::SIDE SHOW PLAYER CALL:: T_playerSideShow::%d,%d", requester, requested);
    applyTurnTime(record);
    HostEventRecord turn;
    if (live) {
        turn = requesterTurn(record);
        Common::printCall("DEBUGG::SIDE SHOW PREV PLAYER ITEMS:: T_playerSideShow::%s,%s,%s,%s,%s",
                          hostValue::text(record, "prevTurnType").c_str(),
                          hostValue::text(record, "prevTurnText").c_str(),
                          hostValue::text(record, "prevUserTurnAmount").c_str(),
                          hostValue::text(record, "prevUserMoneyOnTableForThisRound").c_str(),
                          hostValue::text(record, "prevUserMoneyBalance").c_str());
    }
    // With live false the asker is null, so the banner, the finished turn and the requester's
    // timer all drop out together, and turn stays empty.
    if (const eng::Ref<Player> asker = live ? table->seats().playerOnChair(requester) : nullptr) {
        table->showSideShowMessage(bannerName(*asker) + " has requested a sideshow", kRequestBanner);
        if (!asker->isOwnSeat()) asker->T_completeRemoteUserTurn(turn, asker.get());
        asker->T_showSparkLoader(record, asker.get(), false);
    }
    const eng::Ref<Player> asked(table->seats().playerOnChair(requested));
    if (!asked) return;
    // Only the own seat can answer here, so it gets the answer buttons with its own kind of
    // loader; a remote seat just shows its time running.
    if (asked->isOwnSeat()) {
        asked->T_showSideShowLoader(record, asked.get(), true);
        table->felt().T_offerTurnButtons(T_GamePlayButtonsLayer::kSideShowAnswerMode, record);
    } else {
        asked->T_showSparkLoader(record, asked.get(), false);
    }
}
