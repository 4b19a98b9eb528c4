#include "core/home/ScreenShotLayer.h"

ScreenShotLayer* ScreenShotLayer::create() {
    return nullptr;  // TODO: the screenshot popup
}

void ScreenShotLayer::showScreenShotFile(const std::string&) {
    // TODO: the picture and its share buttons
}

void ScreenShotLayer::removeLayer(eng::Node*) {
    removeFromParent();
}

void ScreenShotLayer::showMessagePopUp(const std::string&) {
    // TODO: the saved-photo message
}
