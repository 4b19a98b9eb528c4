#pragma once
// Sample scenes of the login screen and the sign-up panels, for the screen catalogue.

#include <string>

namespace eng {
class Scene;
}

namespace drive {

/// The login scene on one of its pages: "first", "create" (with an alert), "signin", "forgot", "reset".
eng::Scene* loginSample(const std::string& page);
/// The terms of service, or the privacy policy, over the login screen.
eng::Scene* textPageSample(bool terms);
/// The sign-up sequence on one of its panels: "rules", "name", "gender", "gender-list", "photo",
/// "photo-access", "location", "location-permission", "more-genders".
eng::Scene* signUpSample(const std::string& panel);
/// The photo source chooser, or the default-avatar picker, over the photo panel.
eng::Scene* photoSourceSample(bool avatars);

}  // namespace drive
