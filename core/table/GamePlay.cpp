#include "core/table/GamePlay.h"

#include <algorithm>

#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/table/Chair.h"
#include "core/table/CustomCardSprite.h"
#include "engine/render/Sprite.h"

GamePlay* GamePlay::createScene() {
    auto* scene = eng::Node::make<GamePlay>();
    return scene->init() ? scene : nullptr;
}

bool GamePlay::init() {
    // TODO: listeners, analytics, layout and the badge recount
    setName(kSceneName);
    initializeVariables();
    return true;
}

void GamePlay::initializeVariables() {
    chairCount = Common::roomChairCount;
    seatPositionCount = 9;
    ownChairId = 1;
    setOwnPlayer(nullptr);
    isStoodUpFromMenu = false;
    potAmount = 0;
    raiseCount = 0;
    ownHandType = 0;
    ownHandText.clear();
    isBuyInRequested = false;
    isBuyInPending = false;
    idleBuyInHandCount = 0;
    missedTurnCount = 0;
    // No side-show banner outlives the state it belonged to.
    if (sideShowBanner) sideShowBanner->removeFromParent();
    sideShowBanner = nullptr;
}

void GamePlay::setLayout() {
    // TODO: the table's layout
}

void GamePlay::addChair(int, int, bool) {
    // TODO: one empty chair
}

void GamePlay::addTableChairs() {
    // TODO: the empty chairs of a fresh table
}

int GamePlay::seatPositionForChair(int chairId, int ownChair, int roomChairCount) {
    int position = chairId - ownChair + 1;
    if (position <= 0) position += 9;
    if (roomChairCount == 5) {
        switch (position) {
            case 2:
                return 3;
            case 4:
                return 5;
            case 7:
                return 6;
            case 9:
                return 8;
            default:
                break;
        }
    }
    return position;
}

int GamePlay::seatPositionOf(int chairId) const {
    return seatPositionForChair(chairId, ownChairId, Common::roomChairCount);
}

float GamePlay::sideInset() {
    return 0;  // TODO: 90 on wide views
}

void GamePlay::onKeyReleased(eng::KeyEvent&) {
    // TODO: the table menu
}

bool GamePlay::onTouchBegan(const eng::Touch&) {
    return true;
}

void GamePlay::onTouchEnded(const eng::Touch&) {}

void GamePlay::menuItemClick(eng::Node*) {
    // TODO: the buttons by tag
}

void GamePlay::updateTableAmount(std::int64_t amount) {
    potAmount += amount;
}

void GamePlay::playAnimationOfTableAmount(std::int64_t total) {
    potAmount = total;  // TODO: the display and its counter
}

void GamePlay::updateTableCounter(float) {
    // TODO: one counter step
}

void GamePlay::playTableAmountGameWinAnimation(float) {
    // TODO: the pot display fades out
}

void GamePlay::showHighlighCards(const std::string&, int, bool, const std::string&) {
    // TODO: borders, overlays, banner and badge
}

void GamePlay::removePreWinnerHighCard(const std::string&) {
    // TODO: borders off
}

void GamePlay::showWinnerHighLightCard(const std::string&, int) {
    // TODO: the winner's highlight
}

void GamePlay::showLeftCardLayer() {
    // TODO: the hand-rankings panel
}

void GamePlay::showGameCardAnimation(CustomCardSprite*) {
    // TODO: the card flip
}

void GamePlay::openStoreLayer() {
    // TODO: the chips shop
}

void GamePlay::updateNotificationCounter() {
    // TODO: the badge recounts
}

void GamePlay::updateUnreadChatCounter() {
    // TODO: the news badge
}

void GamePlay::openChatLayer() {
    // TODO: the hidden chat panel
}

void GamePlay::showRightMenuLayer() {
    // TODO: the table menu
}

void GamePlay::showGameConnectionLoader() {
    // TODO: the connecting loader
}

void GamePlay::removeGameConnectionLoader() {
    // TODO: remove the loader
}

void GamePlay::removeRaiseSliderLayer() {
    // TODO: slide the raise slider out
}

void GamePlay::showSideShowMessage(const std::string&, int) {
    // TODO: the side-show banner
}

void GamePlay::getShortMessages() {
    // TODO: the quick-chat texts
}

void GamePlay::afterCaptured(bool, const std::string&) {
    // TODO: the screenshot popup
}

void GamePlay::callJoinRoom(float) {
    // TODO: "joinRoom" and the chat panel
}

void GamePlay::callJoinRoomAndroidMethod() {
    // TODO: "joinRoom"
}

void GamePlay::callGetGameCurrentState(float) {
    // TODO: the connecting loader, then "setPref" and "getConnectionStatus"
}

void GamePlay::removePlayerFromGame() {
    // TODO: stand the own player up
}

void GamePlay::openHomeScene() {
    // TODO: "leaveRoom", then the home scene
}

void GamePlay::clickOnCrossButton(eng::Node*) {
    openHomeScene();
}

void GamePlay::openTakeIntoGamePopUp(HostEventRecord) {
    // TODO: the buy-in popup, or "Not Enough Chips"
}

void GamePlay::autoMaxMoneyAdd(std::int64_t) {
    // TODO: "setPlayerTableLimit"
}

void GamePlay::showNotEnoughPopup() {
    // TODO: extra free chips or "Not Enough Chips"
}

void GamePlay::onCompleteGetNewUserFreeChipsCompleted(const eng::Json&) {
    // TODO: the offer
}

void GamePlay::usergetExtraFreeChips() {
    // TODO: take the offer
}

void GamePlay::getNewUserFreeChips(eng::Node*) {
    usergetExtraFreeChips();
}

void GamePlay::callBackTakeIntoGamePopup(HostEventRecord) {
    // TODO: the delayed buy-in request
}

eng::Node* GamePlay::buyInPopup() const {
    return childNamed(this, kBuyInPopupName);
}

void GamePlay::callBackDistributeCards(HostEventRecord record) {
    if (Common::isThisGameType(2)) {
        T_callBackDistributeCards(std::move(record), this);
        return;
    }
    // TODO: deal the cards of "your-cards"
}

void GamePlay::callBackShowTableCards(HostEventRecord) {
    // TODO: the community cards
}

void GamePlay::callBackShowHandStrengthLayer(HostEventRecord record) {
    if (Common::isThisGameType(2)) {
        T_callBackShowHandStrengthLayer(std::move(record), this);
        return;
    }
    // TODO: the own hand strength
}

eng::Vec2 GamePlay::dealtCardDestination(int, eng::Vec2 seatPosition, eng::Size, float) {
    return seatPosition;  // TODO: the card offset table
}

void GamePlay::showChatLayer() {
    // TODO: the chat panel
}

void GamePlay::showAudioLayer() {
    // TODO: the voice chat
}

void GamePlay::showGiftLayer(int, const std::string&) {
    // TODO: the gift shop
}

void GamePlay::callBackShowChatMessage(HostEventRecord) {
    // TODO: the chat bubble at the sender's seat
}

void GamePlay::moveOutCurrentPopUpLayer() {
    // TODO: slide the first open overlay away
}

void GamePlay::moveInCurrentPopUpLayer() {
    // TODO: bring it back
}

void GamePlay::showNotAPlayerPopup(const std::string&) {
    // TODO: the "Not a player" popup
}

void GamePlay::setOwnPlayer(Player* player) {
    ownPlayer_ = player;
    isOwnPlayerSeated = player != nullptr;
}

Player* GamePlay::playerOnChair(int chairId) const {
    auto seat = std::find_if(seatedPlayers.begin(), seatedPlayers.end(),
                             [chairId](const eng::Ref<Player>& p) { return p->chairId == chairId; });
    return seat == seatedPlayers.end() ? nullptr : seat->get();
}

GamePlay* GamePlay::runningTable() {
    return runningSceneAs<GamePlay>(kSceneName);
}

void GamePlay::onExit() {
    Common::isReconnectCall = false;
    T_GamePlay::onExit();
}
