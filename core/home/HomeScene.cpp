#include "core/home/HomeScene.h"

#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/common/widgets/LoaderLayer.h"
#include "core/economy/ChipsShopLayer.h"
#include "engine/text/Label.h"

HomeScene::HomeScene() = default;

HomeScene* HomeScene::createScene() {
    return nullptr;  // TODO: the home screen
}

HomeScene* HomeScene::running() {
    return runningSceneAs<HomeScene>(kSceneName);
}

// TODO: the home screen's start-up, layout, actions, badges, strips, banner and quick messages.
bool HomeScene::init() {
    return false;
}
void HomeScene::intializeVariables() {}
void HomeScene::createComponents() {}
void HomeScene::callUpdateUserDetails(float) {}
void HomeScene::updateUserInformations() {}
void HomeScene::onGetUserDetailsComplete(const eng::HttpResponse&) {}
void HomeScene::checkUserAmount(float) {}
void HomeScene::checkAppMaintanceAlert(float) {}
void HomeScene::noMoneyPopUpCall(const std::string&, const std::string&, const std::string&) {}
void HomeScene::showUserDisconnectedPopUp() {}
void HomeScene::removeLoaderPopup() {}
void HomeScene::showExitPopUp() {}
void HomeScene::closeApplication(eng::Node*) {}
void HomeScene::hideContentForPopup() {}
void HomeScene::showContentForPopup() {}
void HomeScene::clickOnHomeLeftButtons(eng::Node*) {}
void HomeScene::clickOnDirectPlay(eng::Node*) {}
void HomeScene::clickOnLobbyBtn(eng::Node*) {}
void HomeScene::retryConnection(eng::Node*) {}
void HomeScene::changeGame(int) {}
void HomeScene::openActionTypePage(const std::string&, const std::string&) {}
void HomeScene::dailyBonusPopupCall() {}
void HomeScene::showDailyPopupWanner(float) {}
void HomeScene::onDailyBounusRequestCompleted(const eng::HttpResponse&) {}
void HomeScene::showFriendsLayer(int) {}
void HomeScene::openStoreLayer() {}
void HomeScene::clickOnGetChips(eng::Node*) {}
void HomeScene::updateUnreadChatCounter() {}
void HomeScene::callNewsCounter(eng::Node*) {}
void HomeScene::drawPlayerProfileBox() {}
void HomeScene::updateUserNameHomePage() {}
void HomeScene::updateProfileImage() {}
void HomeScene::updateUserChipsBalanceHomePage() {}
void HomeScene::updateOnlinePlayerCount() {}
void HomeScene::drawOnlinePlayersBox() {}
void HomeScene::drawBookmarkedFriendsBox() {}
void HomeScene::drawOnlineFriendsBox() {}
void HomeScene::showPageViewItems(const std::string&) {}
void HomeScene::showUserDetails(eng::Node*) {}
void HomeScene::loadBanner() {}
void HomeScene::onOffersFetched(const eng::HttpResponse&) {}
void HomeScene::showBannerData() {}
void HomeScene::showThreeDotsCall() {}
void HomeScene::resetBannerDot(int) {}
void HomeScene::showDemoSlider() {}
void HomeScene::demoShowWithAnimaion() {}
void HomeScene::getShortMessages() {}
void HomeScene::onShortMessagesFetched(const eng::HttpResponse&) {}

eng::Node* HomeScene::disconnectPopupNode() const {
    return disconnectPopup.get();
}
eng::Node* HomeScene::loaderNode() const {
    return homeLoader.get();
}
eng::Node* HomeScene::exitPopupNode() const {
    return exitPopupLayer.get();
}
ChipsShopLayer* HomeScene::chipsShop() const {
    return chipsShopLayer.get();
}
eng::Label* HomeScene::chipsLabel() const {
    return chipsLabel_.get();
}
eng::Label* HomeScene::nameLabel() const {
    return nameLabel_.get();
}
