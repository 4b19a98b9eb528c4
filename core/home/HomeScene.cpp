#include "core/home/HomeScene.h"

eng::Scene* HomeScene::createScene() {
    return nullptr;  // TODO: the home screen
}

void HomeScene::showUserDisconnectedPopUp() {
    // TODO: the home screen's "Unable To connect" popup
}

void HomeScene::retryConnection(eng::Node*) {
    // TODO: the home screen's connection request
}

void HomeScene::noMoneyPopUpCall(const std::string&, const std::string&, const std::string&) {
    // TODO: the no-money popup, whose button opens the chips shop
}

void HomeScene::updateProfileImage() {
    // TODO: redraw the profile box photo
}
