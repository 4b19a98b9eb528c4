#pragma once
// The welcome popup of a new player's first home screen: a title, then a coin panel whose claim counts the
// starting chips up while coins fly in, and then the daily bonus check. It only shows the amount, which the
// server credited at sign-up. Node "INSTALL_BONUS_LAYER".

#include <cstdint>

#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

class InstallBonusLayer : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "INSTALL_BONUS_LAYER";
    static constexpr std::int64_t kTargetAmount = 500000;
    static constexpr std::int64_t kStep = 10000;

    /// Unparented; the home scene adds it to itself.
    static InstallBonusLayer* create();

    void showClaimPanelCall();
    /// Both points in world coordinates.
    void collectCoinAnimation(eng::Vec2 from, eng::Vec2 to);
    void updateMoneyBalance(float dt);
    void showDailyBonusLayer();

private:
    void createComponents();
    void onClaimTap();

    std::int64_t shownAmount = 0;
    eng::Handle<eng::Node> canvas;
    eng::Handle<eng::Node> titleText;
    eng::Handle<eng::Node> coinPanel;
    eng::Handle<eng::Label> amountLabel;
    eng::Handle<eng::Sprite> coinImage;
};
