/*
 * Offers one rewarded video and plays the credit for it. Creation sends a request for the reward
 * list, and the layout is built only when that reply succeeds; then the device is asked whether a
 * video is ready. After the video, callBackRewardCompleted claims the reward, and a credited reply
 * starts the bubble, the count-up and the coins, followed by a reload of the profile. The
 * isAnimating flag spans that effect and keeps the buttons and the back key from closing the popup
 * in the middle of it.
 */
#include "core/economy/FreeChipsPopUp.h"

#include <cstdlib>

#include <fmt/format.h>

#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/SoundFunctions.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/economy/ChipsEffects.h"
#include "core/economy/OwnBalance.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "engine/action/Action.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace {

constexpr int kRewardId = 1;
constexpr int kCredited = 200;
constexpr float kBubbleWidth = 700;
constexpr float kTitleShare = 0.75f;                         // of the panel's width
// On the 700 wide bubble this is the stretch from 315 to 665, which leaves the balance 350 units.
constexpr float kBalanceStart = 0.45f, kBalanceEnd = 0.95f;  // where the balance may stand, of the bubble's width
constexpr eng::Color3 kBubbleColour{0, 110, 153};
// The stay is counted from the same moment as the slide in, so the bubble stands still for 2.5 -
// 0.3 = 2.2 s and is gone after 2.9 s.
constexpr float kBubbleIn = 0.3f, kBubbleStay = 2.5f, kBubbleOut = 0.4f;
constexpr float kCountTick = 0.03f;
constexpr int kCountTicks = 50;  // the count-up takes 1.5 s whatever the reward
constexpr CoinBurst kShower{30, 0.05f, 0.25f};
constexpr const char* kLoading = "Your video is being loaded. Please wait a moment...";

}  // namespace

FreeChipsPopUp* FreeChipsPopUp::create() {
    auto* popup = make<FreeChipsPopUp>();
    dimAsModal(popup);
    popup->setCoverVisibleArea(true);
    // While the reward effect plays the key does nothing; otherwise it closes the popup just as
    // the cross does.
    consumeBackKey(popup, [popup] {
        if (!popup->isAnimating) popup->removeLayer(nullptr);
    });
    popup->setName(kLayerName);
    popup->intializeVariables();
    popup->getRewardDetails();
    return popup;
}

FreeChipsPopUp::~FreeChipsPopUp() = default;

void FreeChipsPopUp::intializeVariables() {
    isAnimating = false;
    isFirstOffer = true;
    rewardName.clear();
}

void FreeChipsPopUp::getRewardDetails() {
    ApiFunctions().sendGetRewardDetailsListCall(
        onResult(this, [this](const ApiEnvelope& reply) { onRewardDetailsRequestComplete(reply); }));
}

// Any other status or an empty list leaves the layout unbuilt, and the widget handles stay null.
void FreeChipsPopUp::onRewardDetailsRequestComplete(const ApiEnvelope& reply) {
    if (reply.statusCode != kCredited) return;
    const eng::Json rewards = reply.result["reward_list"];
    if (rewards.empty()) return;
    rewardName = rewards.at(0)["reward_name"].text("0");
    // The layout comes before the two device calls, so that the label and the watch button exist
    // by the time the device answers.
    createComponents();
    CppToAndroid::setCallBackWatchVideo(1);
    CppToAndroid::checkRewardAvailable();
}

void FreeChipsPopUp::createComponents() {
    // The dim and the blocker both span the window, so no touch beside the design's part reaches the screen below.
    auto* blocker = DisableLayer::overVisibleArea(false, nullptr);
    // The blocker is there for the touches alone; the darkening comes from dimAsModal.
    blocker->setOpacity(0);
    addChild(blocker);

    eng::Node* canvas = adoptCanvas(this, "creator/FreeChips.ccreator");
    eng::Node* freeChips = canvas ? canvas->child<eng::Node>("freeChips") : nullptr;
    eng::Node* bg = freeChips ? freeChips->child<eng::Node>("bg") : nullptr;
    // Without the panel the rest is skipped, and performCoinAnimation later stops at its own null
    // check.
    if (!bg) return;
    panel = bg;

    // The balance bubble waits outside the panel's left edge until a reward is counted, out of sight: there it
    // would hang off the panel, and the window's side would cut it at 16:9.
    if (auto* bubble = eng::NineSlice::create("chatLayer/text_bubble.png")) {
        // The bubble takes a fixed width and twice the picture's own height; the nine-slice
        // stretches its middle and keeps the corners in shape.
        bubble->setContentSize({kBubbleWidth, 2 * bubble->contentSize().height});
        bubble->setColor(kBubbleColour);
        bubble->setPosition(-bg->contentSize().width, 0.9f * bg->contentSize().height);
        bubble->setVisible(false);
        bg->addChild(bubble);
        balanceBubble = bubble;
        if (auto* icon = eng::Sprite::create("gameplayIcon/storeIcon.png")) {
            icon->setPosition(0.3f * bubble->contentSize().width, 0.5f * bubble->contentSize().height);
            bubble->addChild(icon);
            storeIcon = icon;
        }
        auto* balance =
            Common::makeLabel(ApiFunctions::getUserDetails("chips_amount", 4).c_str(), "big_noodle_titling.ttf", 60, {},
                              {255, 255, 255}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
        // The left anchor puts the first digit at the start of the allowed stretch, whatever the
        // length of the amount.
        balance->setAnchor({0, 0.5f});
        balance->setPosition(kBalanceStart * bubble->contentSize().width, 0.5f * bubble->contentSize().height);
        // An amount of many digits shrinks to stay on the bubble rather than run off its end.
        balance->setDimensions({(kBalanceEnd - kBalanceStart) * bubble->contentSize().width, 0});
        balance->setAlignment(eng::HAlign::Left, eng::VAlign::Center);
        balance->setMaxLines(1);
        balance->setOverflow(eng::Overflow::Shrink);
        bubble->addChild(balance);
        balanceLabel = balance;
    }

    titleLabel = freeChips->child<eng::Label>("lblTitle");
    if (titleLabel) {
        // "You Earned " and a reward's name: a long one shrinks to stay on the panel, clear of the close button.
        titleLabel->setDimensions({kTitleShare * bg->contentSize().width, 0});
        titleLabel->setMaxLines(1);
        titleLabel->setOverflow(eng::Overflow::Shrink);
    }
    if (auto* watch = freeChips->child<eng::Label>("lblWatchAndEarn")) {
        // The label gets a box of 80% of the panel's width, so the long loading sentence wraps
        // inside it.
        watch->setDimensions({0.8f * bg->contentSize().width, bg->contentSize().height});
        watch->setText(kLoading);
        watch->setPositionY(watch->position().y + 20);
        label = watch;
    }
    for (const char* name : {"btnCross", "watchButton"}) {
        auto* button = freeChips->child<eng::Button>(name);
        if (!button) continue;
        button->onTap([this](eng::Widget* sender) { clickOnButtons(sender); });
        // Wrapped in a string_view to compare the characters; comparing two const char pointers
        // with == would compare addresses.
        if (std::string_view(name) == "watchButton") {
            // Stays hidden until a video is ready; the handle lets outside code reach the button
            // through watchButton().
            button->setVisible(false);
            storedWatchButton = button;
        }
    }
}

// Both buttons arrive here and are told apart by node name, so renaming them in the layout would
// break the taps.
void FreeChipsPopUp::clickOnButtons(eng::Node* sender) {
    if (isAnimating || !sender) return;
    if (sender->name() == "btnCross")
        removeLayer(sender);
    else if (sender->name() == "watchButton")
        CppToAndroid::rewardVideo();
}

// The reward is claimed first, and its effect plays only for the chips the server really credited.
void FreeChipsPopUp::callBackRewardCompleted() {
    ApiFunctions().sendAddRewardChipsCall(
        onResult(this, [this](const ApiEnvelope& reply) { onaddRewardChipsRequestComplete(reply); }), kRewardId);
}

void FreeChipsPopUp::onaddRewardChipsRequestComplete(const ApiEnvelope& reply) {
    if (reply.statusCode != kCredited) {
        Common::showLayerOnScene(CustomPopUpLayer::create(reply.title.c_str(), reply.message.c_str(), "OK", "",
                                                          "SGreen-btn.png", "", 1, CustomPopUpLayer::removePopUp,
                                                          nullptr, nullptr));
        return;
    }
    // Runs before the reload, so the count starts from the balance known before the new profile
    // arrives. A reply without a reward value counts as 0, and the amount then stays as it is.
    performCoinAnimation(hostValue::chips(reply.result["reward_value"]).value_or(0));
    if (titleLabel) titleLabel->setText("You Earned " + rewardName + " Chips!");
    reloadOwnProfileAndShowBalance();
}

void FreeChipsPopUp::performCoinAnimation(std::int64_t reward) {
    if (!balanceBubble || !panel) return;
    countValue = Common::getPlayerCurrentBalance();
    countTarget = chips::add(countValue, reward);
    // A reward of 25000 gives steps of 500 and 50 ticks. The minimum of 1 matters below 50, where
    // the division gives 0 and the count would never reach its target: a reward of 20 takes 20
    // ticks.
    countStep = std::max<std::int64_t>(1, reward / kCountTicks);
    if (balanceLabel) balanceLabel->setText(fmt::format("${}", countValue));

    const float panelWidth = panel->contentSize().width, panelHeight = panel->contentSize().height;
    // Ends what is left of an earlier run, whose slide out would otherwise hide the bubble during
    // this one.
    balanceBubble->stopActions();
    balanceBubble->setVisible(true);
    // Two sequences run side by side on the bubble: this one slides it in, the next waits, slides
    // it out and releases the lock.
    balanceBubble->run(
        eng::sequence(eng::call([this] { isAnimating = true; }), eng::moveTo(kBubbleIn, {0, 0.9f * panelHeight})));
    balanceBubble->run(eng::sequence(eng::delay(kBubbleStay),
                                     eng::moveTo(kBubbleOut, {-panelWidth, 0.9f * panelHeight}), eng::call([this] {
                                         isAnimating = false;
                                         if (balanceBubble) balanceBubble->setVisible(false);
                                     })));
    SoundFunctions::playEffectSound("Daily bonus claimed.mp3");
    // Set here as well as in the sequence, so taps are refused even before the first action step
    // has run.
    isAnimating = true;

    // Waits until the bubble has arrived, because the coins' target is taken from the icon inside
    // it; measured earlier, it would lie outside the panel. The count-up starts now and normally
    // ends near 1.8 s, before the bubble leaves at 2.5 s.
    run(eng::sequence(eng::delay(kBubbleIn), eng::call([this] {
                          schedule(
                              "updateMoneyBalance", [this](float dt) { updateMoneyBalance(dt); }, kCountTick);
                          // The icon's centre goes through world coordinates into this layer's
                          // own, since the coins are added here; without an icon they fly to the
                          // layer's origin.
                          eng::Vec2 target = storeIcon
                                                 ? toLocal(storeIcon->toWorld({storeIcon->contentSize().width / 2,
                                                                               storeIcon->contentSize().height / 2}))
                                                 : eng::Vec2{};
                          flyCoins(this, {0.5f * contentSize().width, 0.4f * contentSize().height}, target, kShower);
                      })));
}

void FreeChipsPopUp::updateMoneyBalance(float) {
    if (countValue >= countTarget) return unschedule("updateMoneyBalance");
    // The last step is cut to the target. A reward of 1030 has steps of 20, so 51 ticks add 1020
    // and the 52nd adds the remaining 10.
    countValue = std::min(countTarget, chips::add(countValue, countStep));
    if (balanceLabel) balanceLabel->setText(fmt::format("${}", countValue));
}

void FreeChipsPopUp::removeLayer(eng::Node*) {
    // Takes back the 1 set once the layout was built, before the popup leaves the scene.
    CppToAndroid::setCallBackWatchVideo(0);
    removeFromParent();
}
