#pragma once
// Sample scenes of the profile screens, for the screen catalogue.

namespace eng {
class Scene;
}

namespace drive {

/// Another player's profile over home: location, where he lives and comes from, about text, two options.
eng::Scene* profileOtherSample();
/// The own profile over home, with the statistics and Edit buttons.
eng::Scene* profileOwnSample();
/// A profile of a player whom the viewer blocked: the Cancel/Unblock popup of a bookmark tap.
eng::Scene* profileBlockedSample();
/// The More menu over a profile: Block, Report, Share.
eng::Scene* profileMoreSample();
/// The block confirmation over the More menu.
eng::Scene* blockConfirmSample();
/// The report popup with its four reasons.
eng::Scene* reportSample();
/// The own statistics alone over the own profile: Texas Hold'em first.
eng::Scene* statsOwnSample();
/// The own statistics beside another player's over his profile.
eng::Scene* statsCompareSample();
/// The older own-profile page: header, ID, summary, place, gallery strip, View, Edit and description.
eng::Scene* selfProfileSample();
/// The update info popup asking for country and city.
eng::Scene* updateLocationSample();
/// The update info popup asking for the gender.
eng::Scene* updateGenderSample();
/// The settings' list of blocked players, three rows.
eng::Scene* blockedListSample();
/// The own profile with three photos, and the gallery viewer open on the second.
eng::Scene* galleryViewerSample();
/// The gallery viewer with its delete confirmation.
eng::Scene* galleryDeleteSample();
/// The earlier report dialog, drawn in code.
eng::Scene* olderReportSample();
/// The portrait swipe scene with a stack of three user cards and its side indicators.
eng::Scene* userSwipeSample();

}  // namespace drive
