#include "core/profile/EditSelfProfileLayer.h"

void EditSelfProfileLayer::getBirthDate(const std::string&, const std::string&, const std::string&,
                                        const std::string&) {
    // TODO: show the date
}

void EditSelfProfileLayer::getUserLocation(const std::string&, const std::string&, const std::string&,
                                           const std::string&, const std::string&, const std::string&) {
    // TODO: apply the searched place
}

void EditSelfProfileLayer::getUserCurrentLocation(const std::string&, const std::string&, const std::string&,
                                                  const std::string&) {
    // TODO: apply the device place
}

void EditSelfProfileLayer::denyLocationCall() {
    // TODO: remove the waiting loader
}

void EditSelfProfileLayer::onImageUploadCallBack() {
    // TODO: rebuild the photo section
}
