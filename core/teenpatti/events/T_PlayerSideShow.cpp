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
    return {{"turnAction", valueOf(record, "prevTurnType")},
            {"prevTurnText", valueOf(record, "prevTurnText")},
            {"prevUserTurnAmount", valueOf(record, "prevUserTurnAmount")},
            {"prevUserMoneyOnTableForThisRound", valueOf(record, "prevUserTurnAmount")},
            {"prevUserMoneyBalance", valueOf(record, "prevUserMoneyBalance")},
            {"isShowAnimation", "true"}};
}

}  // namespace

void T_PlayerSideShow::T_playerSideShow(HostEventRecord record, bool live) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    const auto requester = static_cast<int>(amountOf(record, "requesterChairID"));
    const auto requested = static_cast<int>(amountOf(record, "requestedChairID"));
    Common::printCall("DEBUGG::SIDE SHOW PLAYER CALL:: T_playerSideShow::%d,%d", requester, requested);
    applyTurnTime(record);
    HostEventRecord turn;
    if (live) {
        turn = requesterTurn(record);
        Common::printCall("DEBUGG::SIDE SHOW PREV PLAYER ITEMS:: T_playerSideShow::%s,%s,%s,%s,%s",
                          valueOf(record, "prevTurnType").c_str(), valueOf(record, "prevTurnText").c_str(),
                          valueOf(record, "prevUserTurnAmount").c_str(),
                          valueOf(record, "prevUserMoneyOnTableForThisRound").c_str(),
                          valueOf(record, "prevUserMoneyBalance").c_str());
    }
    for (const auto& seatRef : std::vector<eng::Ref<Player>>(table->seatedPlayers)) {
        Player* seat = seatRef.get();
        if (live && seat->chairId == requester) {
            table->showSideShowMessage(bannerName(*seat) + " has requested a sideshow", kRequestBanner);
            if (!seat->isSelfPlayer) seat->T_completeRemoteUserTurn(turn, seat);
            seat->T_showSparkLoader(record, seat, false);
        }
        if (seat->chairId != requested) continue;
        if (seat->isSelfPlayer) {
            seat->T_showSideShowLoader(record, seat, true);
            if (GamePlayButtonsLayer* bar = table->actionBar.get())
                bar->T_updateButtons(T_GamePlayButtonsLayer::kSideShowAnswerMode, record, "");
        } else {
            seat->T_showSparkLoader(record, seat, false);
        }
    }
}
