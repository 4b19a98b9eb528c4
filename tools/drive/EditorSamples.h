#pragma once
// Sample scenes of the profile editor, for the screen catalogue.

namespace eng {
class Scene;
}

namespace drive {

/// The editor of a player with a name, birth date, about text, job and education, over home.
eng::Scene* profileEditorSample();
/// The same editor after a name with a slash was saved: the special-character popup.
eng::Scene* profileEditorErrorSample();
/// The same editor after an accepted save: the confirmation popup.
eng::Scene* profileEditorSavedSample();

}  // namespace drive
