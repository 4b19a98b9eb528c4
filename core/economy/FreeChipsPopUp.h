#pragma once
// Free chips for a rewarded video: the reward from the web API, a watch button once the device has a video
// ready, and when it was watched the reward credited, with a shower of coins into the counted-up balance.
// Node "FREE_CHIPS_POPUP".

#include <cstdint>
#include <string>

#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

struct ApiEnvelope;

class FreeChipsPopUp : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "FREE_CHIPS_POPUP";
    /// Unparented; the caller adds it.
    static FreeChipsPopUp* create();
    ~FreeChipsPopUp() override;

    /// The watch-and-earn label ("lblWatchAndEarn"); null until the layout is built.
    [[nodiscard]] eng::Label* watchAndEarnLabel() const { return label.get(); }
    [[nodiscard]] eng::Node* watchButton() const { return storedWatchButton.get(); }
    /// The reward's name from its details reply; empty until then.
    std::string rewardName;
    /// Set when the popup is made, cleared by the first offer text.
    bool isFirstOffer = true;

    /// The device reports the video as watched: the reward is claimed.
    void callBackRewardCompleted();
    void removeLayer(eng::Node* sender);
    [[nodiscard]] bool animating() const { return isAnimating; }

protected:
    eng::Handle<eng::Label> label;
    eng::Handle<eng::Node> storedWatchButton;

private:
    void intializeVariables();
    void getRewardDetails();
    void onRewardDetailsRequestComplete(const ApiEnvelope& reply);
    void createComponents();
    void clickOnButtons(eng::Node* sender);
    void onaddRewardChipsRequestComplete(const ApiEnvelope& reply);
    void performCoinAnimation(std::int64_t reward);
    void updateMoneyBalance(float dt);

    eng::Handle<eng::Label> titleLabel;
    eng::Handle<eng::Node> panel;  // "bg"
    eng::Handle<eng::NineSlice> balanceBubble;
    eng::Handle<eng::Label> balanceLabel;
    eng::Handle<eng::Sprite> storeIcon;
    bool isAnimating = false;
    std::int64_t countValue = 0, countTarget = 0, countStep = 0;
};
