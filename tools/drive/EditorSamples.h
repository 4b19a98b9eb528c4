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
/// The editor with four photos in its gallery.
eng::Scene* profileEditorPhotosSample();
/// The same editor asking whether to delete the second photo.
eng::Scene* profileEditorPhotoDeleteSample();
/// An editor whose gallery holds ten photos, after an add was asked for: the limit's popup.
eng::Scene* profileEditorPhotoLimitSample();

}  // namespace drive
