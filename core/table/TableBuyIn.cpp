/*
 * Takes a buy-in request through a wait and a funds check to one of three ends: the amount popup,
 * an automatic re-buy sent to the host, or a screen for a user without chips.
 * openTakeIntoGamePopUp schedules the step, and takeIntoGameStep then claims isPending and chooses
 * the end. While isPending holds, later steps are dropped, so endPrompt has to run before another
 * can go through. autoMaxMoneyAdd runs it before sending the amount.
 */
#include "core/table/TableBuyIn.h"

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

constexpr float kServerAskedWait = 5;
constexpr float kDelayedRequestWait = 2;
constexpr const char* kBuyInStepKey = "buyInStep";
constexpr const char* kDelayedRequestKey = "delayedBuyInRequest";
constexpr int kIdleHandsBeforeMovingOn = 2;

}  // namespace

void TableBuyIn::reset() {
    isRequested = false;
    isPending = false;
    idleHandCount = 0;
    // A count that cannot be read becomes 0, so a shortage of chips then leads to the plain popup,
    // not to the free chips request.
    extraFreeChipsLeft =
        hostValue::count(ApiFunctions::getUserDetails("startup_benefit", 4), std::numeric_limits<int>::max())
            .value_or(0);
}

// Unlike endPrompt alone, this also drops the user's request; with isRequested still set, the next
// prompt would again open at once as a repeat buy-in.
void TableBuyIn::end() {
    isRequested = false;
    endPrompt();
}

bool TableBuyIn::countIdleHand() {
    // From 0, the first idle hand stores 1 and returns false; the second finds 1 + 1 >= 2, clears
    // the count and returns true.
    if (idleHandCount + 1 >= kIdleHandsBeforeMovingOn) {
        clearIdleHands();
        return true;
    }
    ++idleHandCount;
    return false;
}

void TableBuyIn::openTakeIntoGamePopUp(HostEventRecord record) {
    if (!scene.seats().ownPlayer()) return;
    // The type is fixed here and captured by the step, so a request() made during the 5 s wait
    // changes nothing until this method is called again.
    bool askedByUser = isRequested;
    int type = askedByUser ? TransferChipsPopUpLayer::kRepeatBuyIn : TransferChipsPopUpLayer::kFirstBuyIn;
    // A request while the popup shows only retypes it: waiting on, it would open a second popup right after
    // the user answered the first.
    if (auto* open = dynamic_cast<TransferChipsPopUpLayer*>(popup())) {
        open->setPopupType(type);
        return;
    }
    // One step waits at a time; a newer request takes the place of one still waiting, so that two requests
    // close together never buy in twice.
    scene.scheduleOnce(
        kBuyInStepKey, [this, record = std::move(record), type] { takeIntoGameStep(record, type); },
        askedByUser ? 0 : kServerAskedWait);
}

void TableBuyIn::takeIntoGameStep(const HostEventRecord& record, int type) {
    // Checked again because the own player may have left, or another prompt begun, during the
    // wait.
    if (!scene.seats().ownPlayer() || isPending) return;
    beginPrompt();
    std::string minimum = hostValue::text(record, "roomMinAmount");
    std::string maximum = hostValue::text(record, "roomMaxAmount");
    // Chips in hand and on the table count together: 300 and 200 give 500. An amount that cannot
    // be read counts as 0.
    std::int64_t total = chips::add(hostValue::chips(record, "userChipsAmount").value_or(0),
                                    hostValue::chips(record, "userTableAmount").value_or(0));
    Common::printCall("the minimum playe amount..%s and max amount %s and playerTableamount %s ad totalAmount %lld",
                      minimum.c_str(), maximum.c_str(), hostValue::text(record, "userChipsAmount").c_str(),
                      static_cast<long long>(total));
    if (total < 1) {
        showNotEnoughPopup();
        return;
    }
    if (eng::Node* old = popup()) old->removeFromParent();
    bool autoRebuy =
        Common::checkStringMatch(Common::getUserDefaultStringValue("po_take_into_game_check_box", "false"), "true");
    // Only a first buy-in is automatic. A user who asked for a repeat buy-in gets the popup even
    // with the box ticked.
    if (type == TransferChipsPopUpLayer::kFirstBuyIn && autoRebuy) {
        endPrompt();
        autoMaxMoneyAdd(hostValue::chips(maximum).value_or(0));
        return;
    }
    scene.moveOutCurrentPopUpLayer();
    auto* popup = TransferChipsPopUpLayer::create(minimum, maximum, true, "", hostValue::text(record, "zoneName"),
                                                  std::to_string(total), type);
    if (!popup) {
        // No popup is left to answer, so the prompt ends here; otherwise isPending would block the
        // following steps.
        endPrompt();
        return;
    }
    popup->setTag(GamePlay::kBuyInPopupTag);
    popup->setPlacedByCorner(true);
    scene.addChild(popup, GamePlay::kLoaderZ, GamePlay::kBuyInPopupName);
}

void TableBuyIn::autoMaxMoneyAdd(std::int64_t amount) {
    endPrompt();
    // This key differs from the "po_take_into_game_check_box" key read below, so sending an amount
    // leaves the saved re-buy choice as it was.
    Common::setUserDefaultStringValue("po_take_into_game_check", "true");
    CppToAndroid::callAndroidMethod(
        "setPlayerTableLimit",
        {{"funcName", "setPlayerTableLimit"},
         {"userTableLimitMoney", std::to_string(amount)},
         {"autoBuyOption", Common::getUserDefaultStringValue("po_take_into_game_check_box", "false")}});
}

void TableBuyIn::showNotEnoughPopup() {
    // The prompt stays pending while the request runs; taking the offer ends it through
    // autoMaxMoneyAdd.
    if (extraFreeChipsLeft > 0) {
        // A refused or lost offer ends the buy-in, so that the next request is heard.
        auto closePrompt = [this] { endPrompt(); };
        ApiFunctions().getNewUserFreeChips(
            onResult(&scene, [this](const eng::Json& result) { onCompleteGetNewUserFreeChipsCompleted(result); })
                .whenRefused(closePrompt)
                .whenLost(closePrompt)
                .whileAwaited([] { return GamePlay::runningTable() != nullptr; }));
        return;
    }
    if (eng::Node* old = notEnoughChipsPopup()) old->removeFromParent();
    auto* popup = CustomPopUpLayer::create(
        "Not Enough Chips", "You don't have enough chips.", "Get Chips", "", "", "", 1,
        [this](eng::Node*) { scene.openHomeScene(); }, nullptr, nullptr);
    if (!popup) return;
    popup->setBackEnableStatus(false);
    Common::showLayerOnScene(popup);
    storedNotEnoughChipsPopup = popup;
}

void TableBuyIn::onCompleteGetNewUserFreeChipsCompleted(const eng::Json& result) {
    // The reply body is never logged: it is the user's own data.
    extraFreeChipsAmount = hostValue::chips(result["benefit_amount"].text("0")).value_or(0);
    // The reply's count replaces the one read at table entry, and so decides what the next
    // shortage of chips shows.
    extraFreeChipsLeft =
        hostValue::count(result["remaining_counts"].text("0"), std::numeric_limits<int>::max()).value_or(0);
    if (eng::Node* old = extraFreeChipsOffer()) old->removeFromParent();
    auto* offer = ExtraFreeChipsLayer::create();
    if (!offer) return;
    scene.addChild(offer, GamePlay::kLoaderZ, ExtraFreeChipsLayer::kLayerName);
    extraFreeChipsLayer = offer;
}

void TableBuyIn::usergetExtraFreeChips() {
    if (eng::Node* offer = extraFreeChipsOffer()) offer->removeFromParent();
    extraFreeChipsLayer = nullptr;
    autoMaxMoneyAdd(extraFreeChipsAmount);
}

void TableBuyIn::getNewUserFreeChips(eng::Node*) {
    usergetExtraFreeChips();
}

void TableBuyIn::callBackTakeIntoGamePopup(HostEventRecord record) {
    if (!Common::checkStringMatch(hostValue::text(record, "delayEnable"), "true")) {
        openTakeIntoGamePopUp(std::move(record));
        return;
    }
    // The usual wait follows this one: a server request opens after 2 + 5 = 7 s, a user's after 2
    // s. The separate key keeps a delayed request from replacing a step already waiting.
    scene.scheduleOnce(
        kDelayedRequestKey, [this, record = std::move(record)] { openTakeIntoGamePopUp(record); }, kDelayedRequestWait);
}

eng::Node* TableBuyIn::popup() const {
    // Found by name on the scene, so the popup must be added under this same name to be retyped or
    // replaced.
    return childNamed(&scene, GamePlay::kBuyInPopupName);
}
