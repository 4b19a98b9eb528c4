#include "core/home/SettingLayer.h"

SettingLayer::SettingLayer() = default;

SettingLayer* SettingLayer::create(int, int) {
    return nullptr;  // TODO: the settings screen
}
bool SettingLayer::init(int, int) {
    return false;
}
void SettingLayer::setCurrentTab(int) {}
void SettingLayer::showGeneralSettings() {}
void SettingLayer::showAccountDetails() {}
void SettingLayer::showGuestLimit() {}
void SettingLayer::removeLayer(eng::Node*) {}
void SettingLayer::createComponents() {}
bool SettingLayer::fitLayout() {
    return false;
}
void SettingLayer::toggleBtnGeneralChanged(eng::Node*) {}
void SettingLayer::updateCurencyButton() {}
void SettingLayer::onSignOutRequestCompleted(const eng::HttpResponse&) {}
void SettingLayer::openLogin() {}
