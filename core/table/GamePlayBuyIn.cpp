// The buy-in: the waiting rule, the buy-in popup, the automatic re-buy, and "Not Enough Chips" with the
// casino's extra free chips.
#include <cstdlib>
#include <limits>
#include <string>

#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/economy/ExtraFreeChipsLayer.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostRecords.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/table/GamePlay.h"
#include "core/table/overlays/TransferChipsPopUpLayer.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"

namespace {

// Takes a host request for chips through one waiting step to a buy-in popup, an automatic re-buy
// at the room's maximum, or the out-of-chips path. callBackTakeIntoGamePopup may hold the request
// back first, openTakeIntoGamePopUp fixes the popup type and schedules the step, and
// takeIntoGameStep decides from the player's total chips. The step calls beginBuyInPrompt before
// it decides; the re-buy, a popup that can't be created and a refused or lost free-chips offer
// call endBuyInPrompt. The free-chips reply stores an amount, which usergetExtraFreeChips later
// buys in with.
constexpr float kServerAskedWait = 5;
constexpr float kDelayedRequestWait = 2;
constexpr const char* kBuyInStepKey = "buyInStep";
constexpr const char* kDelayedRequestKey = "delayedBuyInRequest";
constexpr int kIdleHandsBeforeMovingOn = 2;

}  // namespace

// Dropping the request flag makes the next request count as the server's: first buy-in type and
// the 5 second wait.
void GamePlay::endBuyIn() {
    isBuyInRequested = false;
    endBuyInPrompt();
}

// Returns true on the call that reaches the limit. With the limit at 2, a count of 0 becomes 1 and
// gives false; at 1 the next call clears the count and gives true, so 2 is never stored.
bool GamePlay::countIdleBuyInHand() {
    if (idleBuyInHandCount + 1 >= kIdleHandsBeforeMovingOn) {
        clearIdleBuyInHands();
        return true;
    }
    ++idleBuyInHandCount;
    return false;
}

void GamePlay::openTakeIntoGamePopUp(HostEventRecord record) {
    if (!ownPlayer()) return;
    // Read once here and carried into the step as the type, so a change of the flag during the
    // wait does not alter a request already scheduled.
    bool askedByUser = isBuyInRequested;
    int type = askedByUser ? TransferChipsPopUpLayer::kRepeatBuyIn : TransferChipsPopUpLayer::kFirstBuyIn;
    // A request while the popup shows only retypes it: waiting on, it would open a second popup right after
    // the user answered the first.
    if (auto* open = dynamic_cast<TransferChipsPopUpLayer*>(buyInPopup())) {
        open->setPopupType(type);
        return;
    }
    // One step waits at a time; a newer request takes the place of one still waiting, so that two requests
    // close together never buy in twice.
    scheduleOnce(
        kBuyInStepKey, [this, record = std::move(record), type] { takeIntoGameStep(record, type); },
        askedByUser ? 0 : kServerAskedWait);
}

void GamePlay::takeIntoGameStep(const HostEventRecord& record, int type) {
    // Checked again because up to 5 seconds have passed since the request, and the player may have
    // left the seat or have a buy-in under way.
    if (!ownPlayer() || isBuyInPending) return;
    beginBuyInPrompt();
    std::string minimum = hostValue::text(record, "roomMinAmount");
    std::string maximum = hostValue::text(record, "roomMaxAmount");
    // Chips on hand and chips on the table count together: 300 and 200 give 500. A missing or
    // unreadable amount counts as 0.
    std::int64_t total = chips::add(hostValue::chips(record, "userChipsAmount").value_or(0),
                                    hostValue::chips(record, "userTableAmount").value_or(0));
    Common::printCall("the minimum playe amount..%s and max amount %s and playerTableamount %s ad totalAmount %lld",
                      minimum.c_str(), maximum.c_str(), hostValue::text(record, "userChipsAmount").c_str(),
                      static_cast<long long>(total));
    if (total < 1) {
        showNotEnoughPopup();
        return;
    }
    // Removed ahead of both branches, so the automatic re-buy leaves no old popup showing either.
    if (eng::Node* old = buyInPopup()) old->removeFromParent();
    bool autoRebuy =
        Common::checkStringMatch(Common::getUserDefaultStringValue("po_take_into_game_check_box", "false"), "true");
    // A repeat buy-in, which the user asked for, opens the popup even when the automatic box is
    // ticked.
    if (type == TransferChipsPopUpLayer::kFirstBuyIn && autoRebuy) {
        endBuyInPrompt();
        autoMaxMoneyAdd(hostValue::chips(maximum).value_or(0));
        return;
    }
    moveOutCurrentPopUpLayer();
    auto* popup = TransferChipsPopUpLayer::create(minimum, maximum, true, "", hostValue::text(record, "zoneName"),
                                                  std::to_string(total), type);
    if (!popup) {
        endBuyInPrompt();
        return;
    }
    // buyInPopup() finds the popup by the name given in addChild below; under another name a later
    // request would not see it and would schedule a second one.
    popup->setTag(kBuyInPopupTag);
    popup->setPlacedByCorner(true);
    addChild(popup, kLoaderZ, kBuyInPopupName);
}

// Shared by the automatic re-buy and the free chips. The prompt is ended here as well because the
// free-chips path has not ended it on the way.
void GamePlay::autoMaxMoneyAdd(std::int64_t amount) {
    endBuyInPrompt();
    Common::setUserDefaultStringValue("po_take_into_game_check", "true");
    CppToAndroid::callAndroidMethod(
        "setPlayerTableLimit",
        {{"funcName", "setPlayerTableLimit"},
         {"userTableLimitMoney", std::to_string(amount)},
         {"autoBuyOption", Common::getUserDefaultStringValue("po_take_into_game_check_box", "false")}});
}

// While free offers are left, the server is asked for one and no popup opens; the popup is for a
// player with none left.
void GamePlay::showNotEnoughPopup() {
    if (extraFreeChipsLeft > 0) {
        // A refused or lost offer ends the buy-in, so that the next request is heard.
        auto endPrompt = [this] { endBuyInPrompt(); };
        ApiFunctions().getNewUserFreeChips(
            onResult(this, [this](const eng::Json& result) { onCompleteGetNewUserFreeChipsCompleted(result); })
                .whenRefused(endPrompt)
                .whenLost(endPrompt)
                .whileAwaited([] { return runningTable() != nullptr; }));
        return;
    }
    if (eng::Node* old = notEnoughChipsPopup()) old->removeFromParent();
    auto* popup = CustomPopUpLayer::create(
        "Not Enough Chips", "You don't have enough chips.", "Get Chips", "", "", "", 1,
        [this](eng::Node*) { openHomeScene(); }, nullptr, nullptr);
    if (!popup) return;
    popup->setBackEnableStatus(false);
    Common::showLayerOnScene(popup);
    storedNotEnoughChipsPopup = popup;
}

void GamePlay::onCompleteGetNewUserFreeChipsCompleted(const eng::Json& result) {
    // The reply body is never logged: it is the user's own data.
    extraFreeChipsAmount = hostValue::chips(result["benefit_amount"].text("0")).value_or(0);
    // A missing or unreadable count becomes 0, so the next shortage leads to the popup instead of
    // another offer.
    extraFreeChipsLeft =
        hostValue::count(result["remaining_counts"].text("0"), std::numeric_limits<int>::max()).value_or(0);
    if (eng::Node* old = extraFreeChipsOffer()) old->removeFromParent();
    auto* offer = ExtraFreeChipsLayer::create();
    if (!offer) return;
    addChild(offer, kLoaderZ, ExtraFreeChipsLayer::kLayerName);
    extraFreeChipsLayer = offer;
}

// Buys in with the amount kept from the last reply, so that reply must have been handled first.
void GamePlay::usergetExtraFreeChips() {
    if (eng::Node* offer = extraFreeChipsOffer()) offer->removeFromParent();
    extraFreeChipsLayer = nullptr;
    autoMaxMoneyAdd(extraFreeChipsAmount);
}

void GamePlay::getNewUserFreeChips(eng::Node*) {
    usergetExtraFreeChips();
}

void GamePlay::callBackTakeIntoGamePopup(HostEventRecord record) {
    if (!Common::checkStringMatch(hostValue::text(record, "delayEnable"), "true")) {
        openTakeIntoGamePopUp(std::move(record));
        return;
    }
    // The delay has its own key, so it does not displace a buy-in step already waiting until it
    // fires. For a server request the waits add up: 2 seconds here and 5 in openTakeIntoGamePopUp
    // make 7.
    scheduleOnce(
        kDelayedRequestKey, [this, record = std::move(record)] { openTakeIntoGamePopUp(record); }, kDelayedRequestWait);
}

eng::Node* GamePlay::buyInPopup() const {
    return childNamed(this, kBuyInPopupName);
}
