#pragma once
// Sample scenes of the action bar's faces and the raise panel, for the screen catalogue.

namespace eng {
class Scene;
}

namespace drive {

/// The turn buttons: Fold, Call with its amount, Raise.
eng::Scene* turnButtonsSample();
/// The turn buttons when a call takes the whole stack: All In, and a dimmed Raise.
eng::Scene* allInButtonsSample();
/// The pre-action check boxes with Check/Fold ticked.
eng::Scene* checkBoxesSample();
/// The waiting line across the bar.
eng::Scene* waitingBarSample();
/// The raise panel at 35 % of a range, the half-pot button greyed.
eng::Scene* raiseSliderSample();

}  // namespace drive
