#pragma once
// Sample scenes of the chips economy, for the screen catalogue.

#include <functional>

namespace eng {
class Scene;
}

namespace drive {

/// The chips shop with a balance, plain or with the double-chips offer on every pack.
eng::Scene* chipsShopSample(bool withOffer);
/// The daily bonus board over home, as a new player sees it: the first day due.
eng::Scene* dailyBonusSample();
/// The welcome popup of a first home screen, its title still showing.
eng::Scene* installBonusSample();
/// The casino's bonus for a player out of chips, as a table offers it.
eng::Scene* extraFreeChipsSample();
/// The referral screen on its Refer tab, or on its Redeem tab.
eng::Scene* referralSample(bool redeemTab);
/// The older referral screen with the friends who joined by the own code, or its code entry over it.
eng::Scene* referralRewardsSample(bool codeEntry);
/// The older store over a lobby, on its Chips tab or its Terms tab.
eng::Scene* olderStoreSample(bool terms);
/// The news panel's free-chips page.
eng::Scene* freeChipsPageSample();
/// Runs then as a player the driver's server knows: the app's own when it has signed up, else a new guest.
void asSignedUpPlayer(std::function<void()> then);
/// The free-chips popup once its reward is known and a video is ready.
eng::Scene* freeChipsSample();

}  // namespace drive
