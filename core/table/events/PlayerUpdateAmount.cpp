/*
 * Applies a changed table amount to the player's seat, at once or after a delay counted in steps;
 * both paths end in playAnimationAndSetValues.
 */
#include "core/table/events/PlayerUpdateAmount.h"

#include "core/common/Common.h"
#include "core/host/CppToAndroid.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "core/table/events/TableSeats.h"
#include "engine/action/Action.h"

namespace {
constexpr float kSecondsPerDelayStep = 2.0f;
}  // namespace

void PlayerUpdateAmount::playerUpdateAmount(HostEventRecord record) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    std::int64_t steps = hostValue::integer(record, "delayMultiplier").value_or(0);
    if (steps == 0) {
        playAnimationAndSetValues(record);
        return;
    }
    // The action keeps its own copy of the record, because the parameter is gone once this method
    // returns. A delayMultiplier of 3 waits 2.0 * 3 = 6 seconds.
    table->run(eng::sequence(eng::delay(kSecondsPerDelayStep * float(steps)),
                             eng::call([record] { PlayerUpdateAmount().playAnimationAndSetValues(record); })));
}

void PlayerUpdateAmount::playAnimationAndSetValues(const HostEventRecord& record) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    std::int64_t newAmount = hostValue::chips(record, "newTableAmount").value_or(0);
    // Both amounts lie within the ledger's range, so their difference cannot overflow.
    std::int64_t difference = newAmount - hostValue::chips(record, "oldTableAmount").value_or(0);
    int chair = hostValue::chair(record, "chairId").value_or(0);
    // The seat is looked up when the change is applied, not when the event arrives, so a chair
    // empty by then ends the update.
    Player* seat = table->seats().playerOnChair(chair);
    if (!seat) return;
    seat->updatePlayerTableBalance(newAmount);
    // Chips brought to the own seat left the wallet: the own record follows the server's balance.
    if (seat == table->seats().ownPlayer()) CppToAndroid::callUserGetBalance(true);
    // The sign gives the direction: 500 to 800 passes 300, 800 to 500 passes -300.
    seat->showStackChange(difference);
}
