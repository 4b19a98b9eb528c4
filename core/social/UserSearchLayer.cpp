#include "core/social/UserSearchLayer.h"

void UserSearchLayer::getUserLocation(const std::string&, const std::string&, const std::string&, const std::string&) {
    // TODO: keep and show the search place
}

void UserSearchLayer::getUserCurrentLocation(const std::string&, const std::string&, const std::string&,
                                             const std::string&) {
    // TODO: keep and show the device place
}

void UserSearchLayer::denyLocationCall() {
    // TODO: remove the waiting loader
}
