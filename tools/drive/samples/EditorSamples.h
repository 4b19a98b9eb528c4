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

enum class LocationSample {
    Section,            // a different location, Lisbon, with the distance hidden
    Waiting,            // the wait for the device's place, with the reason for asking access
    OtherPlaceRefused,  // the country button tapped while my location is selected
};
/// The editor scrolled to its location section.
eng::Scene* profileEditorLocationSample(LocationSample which);
/// The picker of a profile option over the editor: mode 1 with icon, own photo and Skip; mode 2 the genders.
eng::Scene* optionPickerSample(int mode);
/// The fixed orientation list, which nothing in the editor opens.
eng::Scene* fixedListSample();
/// The editor's older fixed layout, which nothing opens.
eng::Scene* olderEditorSample();

}  // namespace drive
