/*
 * Moves the table from one turn to the next, and resets it between hands. A turn change first
 * settles the past, which is the boot at the first move or else the finished turn, the side-show
 * answer and the loser's fold, and only then starts the next seat's turn. The running table is
 * looked up anew in each public method, and nothing happens without one. Seat loops walk a copy of
 * the seat list.
 */
#include "core/teenpatti/events/T_TurnChange.h"

#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "core/teenpatti/TeenPattiActions.h"
#include "core/teenpatti/TeenPattiRecords.h"
#include "core/teenpatti/events/T_CollectAmount.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

using namespace TeenPattiRecord;

constexpr float kBootCollectDelay = 0.002f;
constexpr int kAcceptedBanner = 2;
constexpr int kDeclinedBanner = 3;

std::vector<eng::Ref<Player>> seatsOf(const GamePlay& table) {
    return table.seats().seatedPlayers();  // a copy: a step may change the table's list
}

// Closes a side show. The requester's timer goes in any case, but the banner, label and the asked
// seat's timer need both a seat on the requested chair and an answer in the record.
void showSideShowOutcome(GamePlay& table, const HostEventRecord& record) {
    const auto requester = hostValue::chair(record, "requesterChairID").value_or(0);
    const auto requested = hostValue::chair(record, "requestedChairID").value_or(0);
    if (Player* asker = table.seats().playerOnChair(requester)) asker->T_removeSparkBar();
    const eng::Ref<Player> asked(table.seats().playerOnChair(requested));
    if (!asked || !record.contains("sideShowActionResponse")) return;
    Player& seat = *asked;
    // The answer goes from text to code to label, and the label alone decides: whatever does not
    // match "Accept" is announced as declined.
    const int code = TeenPattiAction::codeOf(hostValue::text(record, "sideShowActionResponse"));
    const std::string label = TeenPattiAction::labelOf(code);
    Common::printCall("the value of dbf fsjgb jfbgjkfs %d", code);
    const bool accepted = Common::checkStringMatch(label, "Accept");
    table.showSideShowMessage(bannerName(seat) + (accepted ? " accepted Sideshow" : " declined sideshow"),
                              accepted ? kAcceptedBanner : kDeclinedBanner);
    seat.updateTurnTextLabel(label);
    // Must mirror T_playerSideShow, which gives the own seat a side-show loader and a remote seat
    // a spark loader; each is taken down by its own call.
    if (seat.isOwnSeat()) {
        seat.T_removeSideShowProgressBar();
    } else {
        seat.T_removeSparkBar();
    }
}

}  // namespace

void T_TurnChange::T_turnChange(HostEventRecord record) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    table->felt().dimLogo(true);
    applyTurnTime(record);
    // The first move has no finished turn to show. Broke seats are marked before the boot is
    // taken, so the check sees the chips as they stood before it.
    if (matches(record, "prevTurnType", "FIRST_MOVE")) {
        T_setPlayerTableAmountAndCheckZero();
        T_setBlindAndAnteAmount(record);
    } else {
        if (Player* previous = seatOf(*table, record, "prevTurnChairId"))
            previous->T_completeRemoteUserTurn(record, previous);
        if (has(record, "requestedChairID")) showSideShowOutcome(*table, record);
        if (Player* loser = seatOf(*table, record, "sideShowLoserChairId"))
            loser->T_setPlayerFold(!loser->isOwnSeat(), loser);
    }
    // Null when no seat is on the named chair. The popup panel below still returns in that case,
    // because null differs from the own seat.
    Player* next = seatOf(*table, record, "turn_chairId");
    // A panel slid away for the own turn comes back once the turn passed on from the own seat, acted or not.
    if (Player* own = table->seats().ownPlayer();
        own && own == seatOf(*table, record, "prevTurnChairId") && next != own)
        table->moveInCurrentPopUpLayer();
    if (next) next->T_myTurnStart(record, next);
}

void T_TurnChange::T_setPlayerTableAmountAndCheckZero() {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    for (const auto& seat : seatsOf(*table)) {
        // Dimming is cleared first and put back only at zero: a seat with 500 chips ends up clear
        // and keeps its text, one with 0 ends up dimmed.
        if (seat->dimLayer()) seat->dimLayer()->setVisible(false);
        if (seat->tableChips() != 0) continue;
        if (seat->dimLayer()) seat->dimLayer()->setVisible(true);
        seat->updateTurnTextLabel("Sat Out");
    }
}

void T_TurnChange::T_setBlindAndAnteAmount(HostEventRecord record) {
    const std::int64_t boot = hostValue::chips(record, "bootAmount").value_or(0);
    const std::vector<std::string> payers = Common::splitString(hostValue::text(record, "bootPlayerChairIds"), ',');
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    // This flag is static and outlives the call, so the loop starts from false whatever an earlier
    // collection left behind.
    T_CollectAmount::TisCollectSoundPlay = false;
    for (const auto& seat : seatsOf(*table)) {
        // The chair number becomes text because the payers are pieces of a split string: with
        // "1,3" chairs 1 and 3 pay, and a seat on chair 2 keeps its round bet.
        if (!Common::checkValueIsAvailable(std::to_string(seat->serverChair()), payers)) continue;
        seat->setRoundBet(boot);
        seat->T_showCallAmountWithAnimation(TeenPattiAction::kChaal, boot, boot, chips::left(seat->tableChips(), boot),
                                            seat.get(), kBootCollectDelay, 1);
    }
    T_CollectAmount::TisCollectSoundPlay = false;
}

void T_TurnChange::T_resetGamePlay(HostEventRecord record) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    for (const auto& seat : seatsOf(*table)) seat->T_resetPlayerToStartNewGame(record, seat.get());
    table->board().clearHandMarks();
    table->pot().hideFrame();
    // A banner of the last hand never stays into the next.
    table->removeSideShowMessage();
}
