// A seat through a Hold'em turn: the turn start, the own action sent to the server, another seat's finished
// turn, the time-out and the bets shown at the seat.

#include <cstdlib>
#include <string>

#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/common/SoundFunctions.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostRecords.h"
#include "core/host/HostValues.h"
#include "core/table/ChipAmountLayer.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/Player.h"
#include "core/table/TurnActions.h"

namespace {

bool isRemote(const HostEventRecord& record) {
    return Common::getBoolFromString(hostValue::text(record, "isRemoteUser"));
}

void offerTurnButtons(int mode, const HostEventRecord& record) {
    if (auto* table = GamePlay::runningTable()) table->felt().offerTurnButtons(mode, record);
}

// Fold and every other code stay silent.
void playActionSound(int code) {
    switch (code) {
        case TurnAction::kCheck:
            SoundFunctions::playEffectSound("Check.mp3");
            break;
        case TurnAction::kCall:
            SoundFunctions::playEffectSound("Call New.mp3");
            break;
        case TurnAction::kRaise:
            SoundFunctions::playEffectSound("Raise.mp3");
            break;
        default:
            break;
    }
}

}  // namespace

// Runs for the own seat and for the others. The ring, the turn amount and the table cards are
// handled for both; the bell, the own cards and the turn buttons belong to the own turn only.
void Player::myTurnStart(HostEventRecord record) {
    bool remote = isRemote(record);
    // Shared by the whole table and overwritten at every turn start, with 0 when the record has no
    // amount. myTurnComplete reads it as the sum the own action puts in.
    Common::turnAmount = hostValue::chips(record, "callAmount").value_or(0);
    updateTurnTextLabel("");
    startTurnAnimation(record);
    auto* table = GamePlay::runningTable();
    if (remote) {
        // When another seat makes the first move, the own user is waiting, so gameStart offers the
        // actions to be chosen ahead.
        if (Common::checkStringMatch(hostValue::text(record, "prevTurnType"), "FIRST_MOVE")) gameStart(record);
    } else {
        // Only the own seat's turn makes way: a record that calls another seat the own one slides nothing away.
        if (table && table->seats().ownPlayer() == this) table->moveOutCurrentPopUpLayer();
        SoundFunctions::playEffectSound("My turn bell.mp3");
        if (darkOverlay) darkOverlay->setVisible(false);
        if (firstHoleCard) {
            // resetPlayerToStartNewGame hides the cards at FIRST_MOVE without removing them; this
            // makes them visible again.
            firstHoleCard->setVisible(true);
            if (secondHoleCard) secondHoleCard->setVisible(true);
        } else {
            CppToAndroid::callAndroidMethod("showToastMessage",
                                            {{"funcName", "showToastMessage"}, {"message", "Card are blank"}});
        }
        offerTurnButtons(GamePlayButtonsLayer::kTurnMode, record);
    }
    if (table) table->board().callBackShowTableCards(record);
}

// Called on the seat whose turn it is, but concerns the own one. A user without a seat gets no
// buttons.
void Player::gameStart(HostEventRecord record) {
    auto* table = GamePlay::runningTable();
    Player* own = table ? table->seats().ownPlayer() : nullptr;
    if (!own) return;
    // Actions are chosen ahead only in a hand the own seat plays; the Teen Patti bar keeps its own rule.
    if (!own->isDealtIn && !Common::isThisGameType(2)) return;
    table->felt().offerTurnButtons(GamePlayButtonsLayer::kCheckBoxMode, record);
}

void Player::myTurnComplete(HostEventRecord record) {
    if (Common::isThisGameType(2)) {
        T_myTurnComplete(record, this);
        return;
    }
    // Only the own action goes on to the host below; a remote record reports a turn that is
    // already over.
    if (isRemote(record)) {
        completeRemoteUserTurn(record);
        return;
    }
    // Once the user has acted, the reminder for this turn must no longer go off.
    cancelVibration();
    int code = TurnAction::codeOf(hostValue::text(record, "turnAction"));
    stopTurnAnimation();
    updateTurnTextLabel(TurnAction::labelOf(code));
    // An action that puts no chips in reports 0, even though Common::turnAmount still holds the
    // amount to call.
    std::int64_t amount = TurnAction::putsChipsIn(code) ? Common::turnAmount : 0;
    CppToAndroid::callAndroidMethod("turnComplete", {{"funcName", "turnComplete"},
                                                     {"turnAction", TurnAction::textOf(code)},
                                                     {"turnAmount", std::to_string(amount)}});
    playActionSound(code);
    // A folded seat has nothing left to choose in this hand, so the bar turns to text; after any
    // other action it offers the choices made ahead.
    if (code == TurnAction::kFold) {
        setPlayerFold(false);
        offerTurnButtons(GamePlayButtonsLayer::kTextMode, {});
    } else {
        offerTurnButtons(GamePlayButtonsLayer::kCheckBoxMode, {});
    }
    // The new figures are worked out here without waiting for the server. With 200 put in, 300
    // already bet this round and a balance of 1000, the pile shows 500 and the balance becomes
    // 800.
    showCallAmountWithAnimation(code, amount, chips::add(amount, roundBetAmount), chips::left(tableBalance, amount));
    if (auto* table = GamePlay::runningTable()) {
        table->removeRaiseSliderLayer();
        // The counterpart of moveOutCurrentPopUpLayer in myTurnStart: an overlay that made way for
        // the turn comes back.
        table->moveInCurrentPopUpLayer();
    }
}

void Player::completeRemoteUserTurn(HostEventRecord record) {
    int code = TurnAction::codeOf(hostValue::text(record, "turnAction"));
    std::string text = hostValue::text(record, "prevTurnText");
    // The figures arrive finished in the record and are shown as they are, with nothing added up
    // here. A missing one counts as 0.
    std::int64_t amount = hostValue::chips(record, "prevUserTurnAmount").value_or(0);
    std::int64_t roundTotal = hostValue::chips(record, "prevUserMoneyOnTableForThisRound").value_or(0);
    std::int64_t balance = hostValue::chips(record, "prevUserMoneyBalance").value_or(0);
    // Stored before the own-seat check, so the own seat also takes over the reported round total,
    // but skips the sound, the animation and the label.
    roundBetAmount = roundTotal;
    if (isSelfPlayer) return;
    if (code == TurnAction::kFold)
        setPlayerFold(true);
    else
        playActionSound(code);
    showCallAmountWithAnimation(code, amount, roundTotal, balance);
    updateTurnTextLabel(text);
    stopTurnAnimation();
}

void Player::playerTurnTimerCompleted(HostEventRecord record) {
    // Time running out checks when the record says a check is possible and folds in every other
    // case, including when the value is missing.
    bool checkIsFree = Common::checkStringMatch(hostValue::text(record, "isShowCheckBtn"), "true");
    autoTurnActionCode = checkIsFree ? TurnAction::kCheck : TurnAction::kFold;
    // The turn completion may free this seat (a stand-up follows): keep it until the end.
    eng::Ref<Player> keep(this);
    myTurnComplete({{"isRemoteUser", "false"}, {"turnAction", TurnAction::textOf(autoTurnActionCode)}});
    auto* table = GamePlay::runningTable();
    if (!table) return;
    // The missed turn is counted after the action has been completed, and only while a table is
    // still running.
    table->seats().missTurn();
}

void Player::showCallAmountWithAnimation(int code, std::int64_t, std::int64_t roundTotal, std::int64_t newBalance) {
    if (TurnAction::putsChipsIn(code)) {
        // The raise is counted for the pot even when this seat has no bet pile to move.
        if (code == TurnAction::kRaise)
            if (auto* table = GamePlay::runningTable()) table->pot().countRaise();
        if (betChipPile) {
            showStakePile();
            betChipPile->playChipSpriteMoveAnimation({0.5f * contentSize().width, 0.08f * contentSize().height});
            betChipPile->updateChipAmount(roundTotal, false);
        }
        updatePlayerTableBalance(newBalance);
        return;
    }
    if (!betChipPile) return;
    // A fold or check leaves chips from earlier in the round lying there. Any other action without
    // chips hides the pile.
    bool keeps = betChipPile->isVisible() && (code == TurnAction::kFold || code == TurnAction::kCheck);
    if (!keeps) betChipPile->setVisible(false);
}

void Player::updatePlayerTableRoundAmount(bool, std::int64_t amount) {
    // Kept even without a pile to show it, as myTurnComplete adds the next bet to it.
    roundBetAmount = amount;
    if (!betChipPile) return;
    if (amount != 0)
        showStakePile();
    else
        betChipPile->setVisible(false);
    betChipPile->updateChipAmount(amount, false);
}
