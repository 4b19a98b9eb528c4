#include "core/table/GamePlayButtonsLayer.h"

#include "core/common/widgets/CustomCheckBox.h"
#include "core/table/GamePlay.h"

GamePlayButtonsLayer* GamePlayButtonsLayer::create() {
    auto* bar = eng::Node::make<GamePlayButtonsLayer>();
    return bar->init() ? bar : nullptr;
}

bool GamePlayButtonsLayer::init() {
    // TODO: size, waiting text
    return true;
}

void GamePlayButtonsLayer::intializeVariables() {
    selectedActionCode = 0;
}
void GamePlayButtonsLayer::createComponents() {}
void GamePlayButtonsLayer::resetButtons() {}
void GamePlayButtonsLayer::updateButtons(int, HostEventRecord, std::string) {
    // TODO: the three faces
}
void GamePlayButtonsLayer::showTurnButtons(const HostEventRecord&) {}
void GamePlayButtonsLayer::showCheckBoxButtons() {}
void GamePlayButtonsLayer::showFullButton(const char*) {}
void GamePlayButtonsLayer::addSpriteTouchEvents(eng::Sprite*, int) {}
void GamePlayButtonsLayer::checkBoxAction(int) {}
void GamePlayButtonsLayer::checkBoxItemClick(eng::Node*) {}
void GamePlayButtonsLayer::callCheckBoxAcion(int) {}
void GamePlayButtonsLayer::callPlayerTurnCompleteMethod(int, bool) {
    // TODO: hand the action to the own seat
}
void GamePlayButtonsLayer::openRaiseSlider(eng::Node*) {}
void GamePlayButtonsLayer::sideShowDeclined() {}
void GamePlayButtonsLayer::menuItemClick(eng::Node*) {}
void GamePlayButtonsLayer::checkBoxmenuItemClick(eng::Node*) {}
void GamePlayButtonsLayer::updateCheckBox(int) {}
float GamePlayButtonsLayer::rightAnchor() {
    return 0;
}
eng::Node* GamePlayButtonsLayer::itemWithTag(int) const {
    return nullptr;
}
GamePlay* GamePlayButtonsLayer::table() const {
    return nullptr;
}
void GamePlayButtonsLayer::removeFaces() {}
void GamePlayButtonsLayer::firePreSelectedAfterDelay(int) {}
void GamePlayButtonsLayer::showCallAmountTag(eng::Sprite*, std::int64_t) {}
