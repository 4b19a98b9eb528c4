#pragma once
// Sample scenes of the home screen and the settings screen, for the screen catalogue.

namespace eng {
class Scene;
}

namespace drive {

/// The home screen of a sample player with chips, no friends or bookmarks yet, and two waiting messages.
eng::Scene* homeSample();
/// The home screen with its exit popup, its no-money popup or its lost-connection popup.
eng::Scene* homeExitSample();
eng::Scene* homeNoMoneySample();
eng::Scene* homeDisconnectedSample();
/// The home screen as a table invitation's banner slides in.
eng::Scene* notificationSample();
/// The rate-us popup over home.
eng::Scene* rateUsSample();
/// The table's screenshot popup over a hand in play, with the picture of it.
eng::Scene* screenshotSample();
/// The settings screen over home on the Accounts, General or Support tab of an e-mail account.
eng::Scene* settingsAccountSample();
eng::Scene* settingsGeneralSample();
eng::Scene* settingsSupportSample();
/// The settings screen of a guest, and its page of what a guest account cannot do.
eng::Scene* settingsGuestSample();
eng::Scene* settingsGuestLimitSample();

}  // namespace drive
