#pragma once
// Sample scenes of the shared widgets, for the screen catalogue.

namespace eng {
class Scene;
}

namespace drive {

/// A server-defined popup with three buttons, or with two.
eng::Scene* serverPopupSample(bool threeButtons);
/// "Profile Saved!" over an empty screen.
eng::Scene* toastSample();
/// The stack of five reward cards.
eng::Scene* cardStackSample();
/// Check boxes, a drop-down, a switch, a text field, image buttons, a user strip, an offer countdown and a
/// blurred picture, side by side.
eng::Scene* widgetsSample();
/// Remote pictures (one served, one with no address), copyable message bubbles and the video layer.
eng::Scene* mediaSample();

}  // namespace drive
