/*
 * Runs the popup in which a user picks an amount of chips with a slider, either to take to the
 * table or to send to a friend. Both uses share one scene file with two halves; atTable picks the
 * half and what the confirm button does. Creation parses the limits first, then fills the chosen
 * half and builds the slider, whose percentage is turned into storedAmount, the value that is
 * sent. A buy-in goes to the host and closes at once, while a transfer waits for the server's
 * answer before it updates balances, notifies the receiver and closes. The popup type decides
 * whether closing touches the table's buy-in and seat.
 */
#include "core/table/overlays/TransferChipsPopUpLayer.h"

#include <algorithm>
#include <cctype>

#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/UserProfileLayer.h"
#include "core/table/GamePlay.h"
#include "engine/action/Action.h"
#include "engine/ui/Button.h"

namespace {

/// The stake that a zone's name begins with: Teen Patti's zones add their game ("250_teenpatti", "Pro_hukum"). A
/// request that names no zone is one of the table's own zone; empty when that is unknown too.
std::string stakeOfZone(std::string zone) {
    if (zone.empty() || Common::checkStringMatch(zone, kNotFound)) zone = Common::zoneName;
    // Without an underscore find gives npos and the whole name is kept: "250_teenpatti" becomes
    // "250", "50K" stays "50K".
    std::string stake = zone.substr(0, zone.find('_'));
    // Returned before the digit test, which it would fail, and without a currency sign.
    if (stake == "Pro") return stake;
    // A stake is an amount of chips ("250", "50K"); a zone that names none, or a negative one, shows no line.
    const bool amount = !stake.empty() && std::isdigit(static_cast<unsigned char>(stake.front()));
    return amount ? Common::addCurrency(stake) : "";
}

// The arrows and the check boxes both use tags 1 and 2; they don't clash because each pair has its
// own handler.
constexpr int kMinusTag = 1, kPlusTag = 2;
constexpr int kAutoBuyTag = 1, kBuyMaxTag = 2;
constexpr int kStartPercent = 50, kFullPercent = 100;
constexpr float kPlayTitleSize = 50;
constexpr float kInfoSeconds = 5;
constexpr float kBetsShare = 0.9f;  // of its picture's width, the most the bets line takes

constexpr const char* kAutoBuyKey = "po_take_into_game_check_box";
constexpr const char* kBuyMaxKey = "take_into_game_buy_max_check_box";
constexpr const char* kConfirmedKey = "po_take_into_game_check";
constexpr const char* kTicked = "creator/TakeInto/auto replay green.png";
constexpr const char* kUnticked = "creator/TakeInto/auto re buy.png";

std::string shortAmount(std::int64_t amount) {
    return Common::convertNumberIntoNumberString(amount, true);
}

// Ticks are kept as the texts "true" and "false"; a key that was never written counts as unticked.
bool settingTicked(const char* key) {
    return Common::checkStringMatch(Common::getUserDefaultStringValue(key, "false"), "true");
}

void showTick(eng::Node* box, bool ticked) {
    if (auto* button = dynamic_cast<eng::Button*>(box)) {
        const char* picture = ticked ? kTicked : kUnticked;
        button->loadPictures(picture, picture, picture);
    }
}

// Like showTick and onTapOf, this accepts a null node or one of another type and does nothing, so
// a scene file may lack the node.
void setText(eng::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<eng::Label*>(node)) label->setText(text);
}

void onTapOf(eng::Node* node, int tag, std::function<void(eng::Node*)> fn) {
    auto* button = dynamic_cast<eng::Button*>(node);
    if (!button) return;
    button->setTag(tag);
    button->onTap([fn = std::move(fn)](eng::Widget* sender) { fn(sender); });
}

/// The info popup after PLAY, which goes by itself after a while.
void showBalanceInfo() {
    auto* info = CustomPopUpLayer::create("Info", "Your chips balance will be updated in next round.", "OK", "", "", "",
                                          1, CustomPopUpLayer::removePopUp, nullptr, nullptr);
    // When the scene does not take the popup, it must be neither named nor timed.
    if (!Common::showLayerOnScene(info)) return;
    info->setName(TransferChipsPopUpLayer::kInfoName);
    info->run(eng::sequence(eng::delay(kInfoSeconds), eng::removeSelf()));
}

}  // namespace

TransferChipsPopUpLayer* TransferChipsPopUpLayer::create(const std::string& minAmount, const std::string& maxAmount,
                                                         bool atTable, const std::string& receiverToken,
                                                         const std::string& zoneName, const std::string& balance,
                                                         int popupType) {
    auto* popup = make<TransferChipsPopUpLayer>(popupType);
    if (!popup->init(minAmount, maxAmount, atTable, receiverToken, zoneName, balance)) return nullptr;
    return popup;
}

bool TransferChipsPopUpLayer::init(const std::string& minAmount, const std::string& maxAmount, bool newAtTable,
                                   const std::string& newReceiverToken, const std::string& newZoneName,
                                   const std::string& newBalance) {
    dimAsModal(this);
    consumeBackKey(this, [this] { closePopup(); });
    claimAllTouches(this);
    setName(kNodeName);

    atTable = newAtTable;
    // The host sends amounts as text; one that can't be read counts as 0.
    minimum = hostValue::chips(minAmount).value_or(0);
    zoneName = newZoneName;
    balance = hostValue::chips(newBalance).value_or(0);
    // The upper end is whatever is lower, the room's maximum or what the user owns: a balance of
    // 3000 under a maximum of 5000 gives 3000. It needs balance to be set already, and it can fall
    // below minimum.
    top = std::min(balance, hostValue::chips(maxAmount).value_or(0));
    receiverToken = newReceiverToken;
    // Comes last because the layout reads the fields set above: atTable picks the half, and the
    // amounts are printed on it.
    return createComponents();
}

void TransferChipsPopUpLayer::onEnter() {
    // Over what the window shows, with the panel in its middle, wherever the opener stands: the table scene at the
    // world origin, or a profile at the visible origin, where the design's width put it off the middle at 16:9.
    coverVisibleAreaAround(this, childByName("Canvas"));
    ColorLayer::onEnter();
}

// Both halves have a "centerBox" with the same inner names, which lets one set of builders serve
// either use.
eng::Node* TransferChipsPopUpLayer::half() const {
    return panel ? panel->findPath(atTable ? "adMoney" : "transferMoney") : nullptr;
}

bool TransferChipsPopUpLayer::createComponents() {
    eng::Node* canvas = adoptCanvas(this, "creator/TakeIntoGame.ccreator");
    panel = canvas ? canvas->findPath("TakeIntoGame") : nullptr;
    if (!panel) return false;
    panel->setVisible(true);
    if (atTable)
        showAtTableHalf(panel.get());
    else
        showTransferHalf(panel.get());
    eng::Node* centreBox = half() ? half()->findPath("centerBox") : nullptr;
    // The centre box is required and create fails without it; a missing confirm button or arrow is
    // merely skipped.
    if (!centreBox) return false;
    // Must run before makeSlider, whose first update writes into the amount label found here.
    buildCentreBox(centreBox);
    makeSlider(centreBox);

    if (auto* play = centreBox->child<eng::Button>("btnPlay")) {
        play->setTitleText(atTable ? "PLAY" : "SEND");
        play->setTitleFontSize(kPlayTitleSize);
        play->onTap([this](eng::Widget* sender) { clickOnSendOrPlayBtn(sender); });
    }
    onTapOf(panel->findPath("btnBack"), 0, [this](eng::Node* sender) { clickOnCloseBtn(sender); });
    return true;
}

void TransferChipsPopUpLayer::showAtTableHalf(eng::Node* newPanel) {
    newPanel->findPath("adMoney")->setVisible(true);
    newPanel->findPath("transferMoney")->setVisible(false);
    const std::string stake = stakeOfZone(zoneName);
    eng::Node* bets = newPanel->findPath("adMoney/centerBox/imgArrowBox/lblBets");
    setText(bets, "Bets: " + stake);
    // An empty stake hides the whole line, so "Bets: " never shows without a value.
    if (bets) bets->setVisible(!stake.empty());
    // A stake of many digits, as a zone may name it, shrinks to stay on the line's picture.
    if (auto* line = dynamic_cast<eng::Label*>(bets); line && line->parent()) {
        // Shrinking needs a width to shrink to: on a picture 300 wide the text gets 270.
        line->setDimensions({kBetsShare * line->parent()->contentSize().width, 0});
        line->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
        line->setMaxLines(1);
        line->setOverflow(eng::Overflow::Shrink);
    }
    autoBuyBox = newPanel->findPath("adMoney/centerBox/btnAutoBuy");
    buyMaxBox = newPanel->findPath("adMoney/centerBox/btnBuyMax");
    onTapOf(autoBuyBox.get(), kAutoBuyTag, [this](eng::Node* sender) { onClickCheckBox(sender); });
    onTapOf(buyMaxBox.get(), kBuyMaxTag, [this](eng::Node* sender) { onClickCheckBox(sender); });
    refreshCheckBoxes();
}

void TransferChipsPopUpLayer::showTransferHalf(eng::Node* newPanel) {
    setText(newPanel->findPath("transferMoney/lblTitle"), "Transfer Chips");
    newPanel->findPath("adMoney")->setVisible(false);
    newPanel->findPath("transferMoney")->setVisible(true);
}

void TransferChipsPopUpLayer::buildCentreBox(eng::Node* centreBox) {
    amountLabel = centreBox->find<eng::Label>("imgArrowBox/lblAmount");
    setText(centreBox->findPath("lblMinAmount"), shortAmount(minimum));
    // Shows the capped upper end, so a user who owns less than the room's maximum sees the own
    // balance here.
    setText(centreBox->findPath("lblMaxAmount"), shortAmount(top));
    // Despite their node names, these two buttons don't jump to the ends; each moves the slider by
    // one percent.
    onTapOf(centreBox->findPath("btnMin"), kMinusTag,
            [this](eng::Node* sender) { clickOnIncreaseDecreaseBtn(sender); });
    onTapOf(centreBox->findPath("btnMax"), kPlusTag, [this](eng::Node* sender) { clickOnIncreaseDecreaseBtn(sender); });
    setText(centreBox->findPath("lblYourBal"), "Your balance: " + shortAmount(balance));
}

void TransferChipsPopUpLayer::makeSlider(eng::Node* centreBox) {
    auto* newSlider = eng::Slider::create("creator/TakeInto/blank bar.png", "creator/TakeInto/blue bar.png",
                                          "creator/TakeInto/slider.png");
    newSlider->setMaxPercent(kFullPercent);
    newSlider->setPercent(kStartPercent);
    // The scene file's node only marks the place; the real slider takes its position and it is
    // hidden.
    if (eng::Node* placeholder = centreBox->findPath("slider")) {
        newSlider->setPosition(placeholder->position());
        placeholder->setVisible(false);
    }
    centreBox->addChild(newSlider);
    // Stored before the first update, since percent() reads this handle and falls back to the
    // start value while it is empty.
    slider = newSlider;
    updateSlider();
    newSlider->onEvent([this](eng::Slider*, eng::SliderEvent event) {
        if (event == eng::SliderEvent::PercentChanged) updateSlider();
    });
}

int TransferChipsPopUpLayer::percent() const {
    return slider ? slider->percent() : kStartPercent;
}

// The two ends are taken directly, so 0 and 100 percent give exactly minimum and top before the
// cap. With a minimum of 1000 and a balance of 800, top is 800 as well; 0 percent gives 1000,
// which the cap cuts to 800, so the slider offers 800 wherever it stands.
void TransferChipsPopUpLayer::updateSlider() {
    const int p = percent();
    if (p <= 0)
        storedAmount = minimum;
    else if (p >= kFullPercent)
        storedAmount = top;
    else
        storedAmount = chips::between(minimum, top, p, kFullPercent);
    // Below the room minimum the range runs downwards; never offer more than the user owns.
    storedAmount = std::min(storedAmount, balance);
    if (amountLabel) amountLabel->setText(shortAmount(storedAmount));
}

void TransferChipsPopUpLayer::clickOnIncreaseDecreaseBtn(eng::Node* sender) {
    if (slider && sender) {
        const int p = slider->percent();
        // The checks keep the percentage within 0 to 100; at either end a further tap changes
        // nothing.
        if (sender->tag() == kMinusTag && p > 0) slider->setPercent(p - 1);
        if (sender->tag() == kPlusTag && p <= kFullPercent - 1) slider->setPercent(p + 1);
    }
    // Called directly, so the amount is right whether or not setPercent raises the change event.
    updateSlider();
}

// At most one box is ticked after a tap, though both may be off: with auto-buy ticked, a tap on
// buy-max clears it and ticks buy-max, and a second tap leaves both clear. A sender with another
// tag writes nothing.
void TransferChipsPopUpLayer::onClickCheckBox(eng::Node* sender) {
    if (!sender) return;
    auto flip = [](const char* key) { Common::setUserDefaultStringValue(key, settingTicked(key) ? "false" : "true"); };
    if (sender->tag() == kAutoBuyTag) {
        flip(kAutoBuyKey);
        Common::setUserDefaultStringValue(kBuyMaxKey, "false");
    } else if (sender->tag() == kBuyMaxTag) {
        flip(kBuyMaxKey);
        Common::setUserDefaultStringValue(kAutoBuyKey, "false");
    } else {
        return;
    }
    // Both boxes are redrawn, as a tap on one can clear the other.
    refreshCheckBoxes();
}

void TransferChipsPopUpLayer::refreshCheckBoxes() {
    showTick(autoBuyBox.get(), settingTicked(kAutoBuyKey));
    showTick(buyMaxBox.get(), settingTicked(kBuyMaxKey));
}

void TransferChipsPopUpLayer::clickOnSendOrPlayBtn(eng::Node*) {
    if (atTable)
        confirmBuyIn();
    else
        confirmTransfer();
}

// Doesn't wait for an answer. The record takes storedAmount before the popup goes, and the info
// popup is put on the scene, so it doesn't depend on this one.
void TransferChipsPopUpLayer::confirmBuyIn() {
    Common::setUserDefaultStringValue(kConfirmedKey, "true");
    HostCommand record{{"funcName", "setPlayerTableLimit"},
                       {"userTableLimitMoney", std::to_string(storedAmount)},
                       {"autoBuyOption", Common::getUserDefaultStringValue(kAutoBuyKey, "false")}};
    CppToAndroid::callAndroidMethod("setPlayerTableLimit", record);
    closePopup();
    showBalanceInfo();
}

void TransferChipsPopUpLayer::confirmTransfer() {
    // Copied because the slider can still move while the request is under way; the notice must
    // name the amount that was requested.
    const std::int64_t sent = storedAmount;
    ApiFunctions().transferChipsToFriend(onResult(this,
                                                  [this, sent](const eng::Json& result) {
                                                      // closePopup has to be last: the two calls before it
                                                      // look at parent(), which is gone once the popup is
                                                      // removed.
                                                      onTransferChipsRequestCompleted(result);
                                                      notifyReceiver(sent);
                                                      closePopup();
                                                  }),
                                         receiverToken, std::to_string(sent));
}

// create doesn't take these ids, so the opener has to set them before the transfer completes for
// the notice to carry them.
void TransferChipsPopUpLayer::setReceiverIds(const std::string& referralId, const std::string& sessionId) {
    receiverReferralId = referralId;
    receiverSessionId = sessionId;
}

// The push goes out only once the server has moved the chips, and names the amount it moved.
void TransferChipsPopUpLayer::notifyReceiver(std::int64_t amount) {
    // A popup that has already been taken down sends no notice.
    if (!parent()) return;
    // The sender's own name, shortened to the first name, becomes the title in front of "sent you
    // some chips".
    std::string name = Common::descaped(ApiFunctions::getUserDetails("name", 4));
    CppToAndroid::sendNotificationToSpecificUser({{"image", ""},
                                                  {"chipsAmount", std::to_string(amount)},
                                                  {"friendReferralId", receiverReferralId},
                                                  {"friendSessionId", receiverSessionId},
                                                  {"typeOfNotification", "SEND_FRIEND_REQUEST"},
                                                  {"title", Common::getUserFirstName(name)},
                                                  {"text", "sent you some chips"}});
}

void TransferChipsPopUpLayer::onTransferChipsRequestCompleted(const eng::Json& result) {
    // The profile the transfer was opened from shows what the receiver holds now.
    if (auto* profile = dynamic_cast<UserProfileLayer*>(parent())) {
        profile->updateUserBalance(result["receiver_chips_balance"].text("0"));
    }
    const std::string ownBalance = result["chips_balance"].text("0");
    ApiFunctions::updateUserDetails(ownBalance, "chips_amount", 4);
    CppToAndroid::callUserGetBalance(true);
}

// Ends the running table's buy-in; does nothing when no table is running.
void TransferChipsPopUpLayer::clearTableBuyInFlags() {
    if (auto* table = GamePlay::runningTable()) table->buyIn().end();
}

void TransferChipsPopUpLayer::clickOnCloseBtn(eng::Node*) {
    // A transfer belongs to a profile: closing it leaves the table's seat and buy-in alone.
    if (storedPopupType != kTransfer) {
        clearTableBuyInFlags();
        auto* table = GamePlay::runningTable();
        if (Player* own = table ? table->seats().ownPlayer() : nullptr) {
            // Closing with the back button declines the buy-in. The player gives up the seat on a
            // first buy-in, whatever he holds, or when his table chips are below 1; someone
            // topping up with 500 still on the table stays seated.
            if (storedPopupType == kFirstBuyIn || own->tableChips() < 1) own->removePlayer("standUp");
        }
    }
    removeFromParent();
}

// The way out after confirming and for the back key: it ends the buy-in but, unlike
// clickOnCloseBtn, leaves the player in the seat.
void TransferChipsPopUpLayer::closePopup() {
    if (storedPopupType != kTransfer) clearTableBuyInFlags();
    removeFromParent();
}
