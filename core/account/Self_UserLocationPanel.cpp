#include "core/account/Self_UserLocationPanel.h"

void Self_UserLocationPanel::getUserLocation(const std::string&, const std::string&, const std::string&,
                                             const std::string&) {
    // TODO: keep and show the place
}

void Self_UserLocationPanel::getUserCurrentLocation(const std::string&, const std::string&, const std::string&,
                                                    const std::string&) {
    // TODO: remove the loader, keep and show the place
}

void Self_UserLocationPanel::denyLocationCall() {
    // TODO: remove the waiting loader
}
