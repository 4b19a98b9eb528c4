#include "core/home/ScreenShotLayer.h"

void ScreenShotLayer::removeLayer(eng::Node*) {
    removeFromParent();
}

void ScreenShotLayer::showMessagePopUp(const std::string&) {
    // TODO: the saved-photo message
}
