#pragma once
// The daily bonus board over the home screen: one cell a day as the server draws them, a claim for the day that
// is due, a second claim for a watched video, and a countdown to the next. Node "DAILY_BONUS_LAYER".

#include <string>

#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace eng {
class Json;
}  // namespace eng

class DailyBonusLayer : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "DAILY_BONUS_LAYER";
    /// Unparented; asks for the board at once.
    static DailyBonusLayer* create();

    /// A rewarded video was watched: claims the reclaim day again.
    void rewardComplite();
    /// Whether a reclaim tap asked for a video that has not been reported yet; only then is a watched video
    /// this popup's to take.
    [[nodiscard]] bool waitsForVideo() const { return reclaimDay != 0 && !videoTaken; }
    void removeLayer(eng::Node* sender);

    // Steps of the popup, in the order they happen.
    void intializeVariables();
    void getDailyBonusDetails();
    void onDailyBonusDetailsRequestCompleted(const eng::Json& result);
    void createComponents(const eng::Json& options);
    void drawDayOptions(const eng::Json& options, eng::Node* dayPanel);
    void resetDayOptions(const eng::Json& options, eng::Node* dayPanel);
    void onDailyBonusClaimRequestComplete(const eng::Json& result);
    void updateTime(float dt);
    /// Both points in world coordinates.
    void collectCoinAnimation(eng::Vec2 from, eng::Vec2 to);
    void claimDailyBonus(eng::Node* sender);
    void showCheckImage(eng::Node* sender);

private:
    void drawCell(const eng::Json& option, eng::Node* cell, bool firstDrawing);
    void giveStatusLook(const eng::Json& option, eng::Node* cell, bool firstDrawing);
    void showBalance();
    void onClaimTap(eng::Button* button);
    void onReclaimTap(eng::Button* button);

    std::string balanceText;
    eng::Handle<eng::Node> canvas;
    eng::Handle<eng::Node> dayPanel;
    eng::Handle<eng::Label> balanceLabel;
    eng::Handle<eng::Button> countdownButton;
    eng::Handle<eng::Label> countdownLabel;
    bool justClaimed = false;
    int claimedDay = 0;
    int reclaimDay = 0;
    bool videoTaken = false;
};
