/*
 * Plays a fixed chain of animations over the home screen. The title picture fades and its end
 * calls showClaimPanelCall, which lays out the coin, the amount and the claim button, still
 * invisible or at scale 0 where they are to grow. A tap on claim runs collectCoinAnimation, which
 * grows them, counts the amount up and sends the coins flying. When the coins are done,
 * showDailyBonusLayer passes control to the home scene and removes the popup.
 */
#include "core/economy/InstallBonusLayer.h"

#include <fmt/format.h>

#include "core/common/Modal.h"
#include "core/common/SoundFunctions.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/economy/ChipsEffects.h"
#include "core/home/HomeScene.h"
#include "engine/action/Action.h"
#include "engine/ui/Button.h"

namespace {

constexpr float kTitleWait = 0.7f, kTitleFade = 1.0f;
constexpr float kGrow = 1.5f;
constexpr float kCountStart = 0.6f;
constexpr float kCountTick = 0.03f;
constexpr CoinBurst kShower{30, 0.05f, 0.25f};
// Comes to 3.01 s. The 30 and 0.05 repeat the first two numbers of kShower, so a change to the
// shower has to be made here too.
constexpr float kHandOver = 0.01f + 30 * 0.05f + 1.5f;

}  // namespace

InstallBonusLayer* InstallBonusLayer::create() {
    auto* popup = make<InstallBonusLayer>();
    dimAsModal(popup);
    claimAllTouches(popup);
    popup->setName(kLayerName);
    popup->createComponents();
    return popup;
}

void InstallBonusLayer::createComponents() {
    auto* blocker = DisableLayer::create(contentSize(), false, nullptr);
    blocker->setOpacity(0);
    addChild(blocker);
    eng::Node* root = adoptCanvas(this, "creator/InstallBonus.ccreator");
    eng::Node* background = root ? root->child<eng::Node>("imageBg") : nullptr;
    if (!background) return;
    canvas = root;
    titleText = background->child<eng::Node>("txtTitle");
    coinPanel = background->child<eng::Node>("coinPanel");
    // Starts transparent and is faded in by showClaimPanelCall, once the title picture has gone.
    if (titleText) titleText->setOpacity(0);
    if (eng::Node* titleImage = background->child<eng::Node>("imgTitle")) {
        titleImage->setVisible(true);
        // The claim panel follows after 0.7 + 1.0 = 1.7 s.
        titleImage->run(eng::sequence(eng::delay(kTitleWait), eng::fadeOut(kTitleFade),
                                      eng::call([this] { showClaimPanelCall(); })));
    }
}

void InstallBonusLayer::showClaimPanelCall() {
    eng::Node* background = canvas ? canvas->child<eng::Node>("imageBg") : nullptr;
    if (!background || !coinPanel) return;
    coinPanel->setVisible(true);
    coinPanel->setOpacity(255);
    coinPanel->setScale(1);
    if (eng::Node* place = coinPanel->child<eng::Node>("imgCoin")) {
        // The layout's coin serves only as a position; a new sprite takes its place, starting at
        // scale 0 so that it can grow on the claim.
        place->setVisible(false);
        if (auto* coin = eng::Sprite::create("imgCoinImg.png")) {
            coin->setPosition(place->position());
            coin->setOpacity(0);
            coin->setScale(0);
            coinPanel->addChild(coin);
            coinImage = coin;
        }
    }
    if (titleText) titleText->run(eng::fadeIn(0.5f));
    if (auto* money = coinPanel->child<eng::Label>("lblMoney")) {
        money->setOpacity(0);
        money->setScale(0);
        amountLabel = money;
    }
    if (eng::Node* start = background->child<eng::Node>("imgTempCoin")) {
        // Shifts the point from which the coins will fly, since onClaimTap reads this node's
        // centre.
        start->setPositionY(start->position().y + 30);
    }
    if (auto* claim = background->child<eng::Button>("claimButton")) {
        claim->setVisible(true);
        // This pulse has no end of its own; onClaimTap has to stop it.
        claim->run(eng::forever(eng::sequence(eng::scaleTo(0.5f, 0.96f), eng::scaleTo(0.5f, 1))));
        claim->onTap([this] { onClaimTap(); });
    }
}

void InstallBonusLayer::onClaimTap() {
    eng::Node* background = canvas ? canvas->child<eng::Node>("imageBg") : nullptr;
    auto* claim = background ? background->child<eng::Button>("claimButton") : nullptr;
    if (!claim) return;
    // Disabled at once, because the button stays visible during its 3 s fade and a second tap
    // would start the count and the coins again.
    claim->setEnabled(false);
    claim->stopActions();
    // The pulse may have been stopped anywhere between 0.96 and 1, so the full size is put back.
    claim->setScale(1);
    claim->run(eng::fadeOut(3));
    if (titleText) titleText->setVisible(false);
    eng::Node* start = background->child<eng::Node>("imgTempCoin");
    if (!start || !coinImage) return;
    collectCoinAnimation(start->toWorld({start->contentSize().width / 2, start->contentSize().height / 2}),
                         coinImage->toWorld({coinImage->contentSize().width / 2, coinImage->contentSize().height / 2}));
}

void InstallBonusLayer::collectCoinAnimation(eng::Vec2 from, eng::Vec2 to) {
    SoundFunctions::playEffectSound("Daily bonus claimed.mp3");
    // Either handle may be null when its node was not in the layout; the other one still grows.
    for (eng::Node* grows : {static_cast<eng::Node*>(coinImage.get()), static_cast<eng::Node*>(amountLabel.get())}) {
        if (grows) grows->run(eng::spawn(eng::fadeTo(kGrow, 255), eng::scaleTo(kGrow, 1)));
    }
    // The count begins 0.6 s after the claim and needs 50 ticks of 0.03 s, ending near 2.1 s. The
    // popup leaves at about 0.6 + 3.01 = 3.61 s, so the full amount can be read for a while.
    run(eng::sequence(eng::delay(kCountStart), eng::call([this, from, to] {
                          schedule(
                              "updateMoneyBalance", [this](float dt) { updateMoneyBalance(dt); }, kCountTick);
                          flyCoins(this, toLocal(from), toLocal(to), kShower);
                          if (canvas) {
                              canvas->run(
                                  eng::sequence(eng::delay(kHandOver), eng::call([this] { showDailyBonusLayer(); })));
                          }
                      })));
}

void InstallBonusLayer::updateMoneyBalance(float) {
    if (shownAmount >= kTargetAmount) return unschedule("updateMoneyBalance");
    // There is no cut to the target here, so kStep must divide kTargetAmount: 10000 reaches 500000
    // in exactly 50 steps, while 30000 would end at 510000.
    shownAmount += kStep;
    if (amountLabel) amountLabel->setText(fmt::format("${}", shownAmount));
}

void InstallBonusLayer::showDailyBonusLayer() {
    // The parent is asked before the removal, which ends that link; under a parent that is not the
    // home scene the popup just closes.
    if (auto* home = dynamic_cast<HomeScene*>(parent())) home->dailyBonusPopupCall();
    removeFromParent();
}
