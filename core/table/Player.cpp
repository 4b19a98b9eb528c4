#include "core/table/Player.h"

#include "core/common/Common.h"

Player* Player::create(int chairId, const HostEventRecord& sitDownRecord) {
    auto* seat = eng::Node::make<Player>();
    return seat->init(chairId, sitDownRecord) ? seat : nullptr;
}

Player::~Player() {
    isActive = false;
    betChipPile = nullptr;
}

bool Player::init(int chairId, const HostEventRecord& sitDownRecord) {
    // TODO: frame, avatar, labels, ring, decoration and dim layers
    this->chairId = chairId;
    playerData = sitDownRecord;
    isActive = true;
    return true;
}

void Player::drawPositionRelatedItems(int index) {
    // TODO: gift icon, mark, bet pile and cards for the position
    positionIndex = index;
}

std::string Player::getPlayerProfileImageName() const {
    auto it = playerData.find("userPic");
    return it == playerData.end() ? kNotFound : it->second;
}

std::string Player::getPlayerName() const {
    auto it = playerData.find("userDisplayName");
    return it == playerData.end() ? kNotFound : it->second;
}

std::string Player::getPlayerPublicTokenId() const {
    auto it = playerData.find("userPublicToken");
    return it == playerData.end() ? kNotFound : it->second;
}

void Player::updatePlayerTableBalance(std::int64_t chips) {
    // TODO: the balance counter
    tableBalance = chips;
}

void Player::updateScore(float) {
    // TODO: one frame of the balance counter
}

void Player::updateTurnTextLabel(const std::string&) {
    // TODO: the status line
}

void Player::showDisablePlayer(bool) {
    // TODO: the dimmed look
}

void Player::setPlayerFold(bool) {
    // TODO: the fold look
}

void Player::callBackPlayerSitOut(bool) {
    // TODO: the sat-out look
}

void Player::resumeSitOut() {
    isSatOut = false;
}

void Player::clickOnPic(eng::Node*) {
    // TODO: the own balance and buy-in, or another seat's profile
}

void Player::showBookMarkedPlayer() {
    // TODO: the friend or bookmark mark
}

eng::Vec2 Player::backCardFactors(int index) {
    if (index < 1 || index > 8) return {1.25f, 0.4f};
    return {playerBackCardPositionX[index], playerBackCardPositionY[index]};
}

void Player::showChatMessage(const std::string&) {
    // TODO: the chat bubble
}

void Player::removeChatMessage() {
    // TODO: remove the chat bubble
}

void Player::setGiftImageName(const std::string& image, const std::string& categoryId, const std::string& itemId,
                              int flipped) {
    // TODO: the own gift record
    giftImageName = image;
    giftCategoryId = categoryId;
    giftItemId = itemId;
    isGiftFlipped = flipped;
}

void Player::updateGiftImage() {
    // TODO: show the gift
}

void Player::showGiftIcon() {
    // TODO: the own stored gift
}

void Player::isShowGiftIcon() {
    // TODO: visibility by "po_displaygifts"
}

void Player::hideGiftIcon() {
    // TODO: hide the gift icon
}

void Player::clickOnGiftIcon(eng::Node*) {
    // TODO: the gift shop for this seat
}

void Player::playEmojiAnimation(const std::string&, const std::string&) {
    // TODO: the emoji skeleton
}

void Player::showWinningAmountLayer(const std::string&, float) {
    // TODO: the won-amount pile
}

void Player::playSatOutFoldAnimation(bool, bool) {
    // TODO: the leave animation
}

void Player::myTurnStart(HostEventRecord) {
    // TODO: the turn start
}

void Player::gameStart(HostEventRecord) {
    // TODO: the pre-action check boxes
}

void Player::myTurnComplete(HostEventRecord) {
    // TODO: send "turnComplete"
}

void Player::completeRemoteUserTurn(HostEventRecord) {
    // TODO: a finished turn of another seat
}

void Player::showCallAmountWithAnimation(int, std::int64_t, std::int64_t, std::int64_t) {
    // TODO: the bet at the seat
}

void Player::updatePlayerTableRoundAmount(bool, std::int64_t amount) {
    // TODO: the pile
    roundBetAmount = amount;
}

void Player::showDistributeCards(HostEventRecord) {
    // TODO: hole cards at the seat
}

void Player::resetPlayerToStartNewGame(HostEventRecord) {
    // TODO: the new-hand reset
}

void Player::removePlayer(const std::string&) {
    // TODO: send the command, then free the own seat through the local event record
}

void Player::collectAmountOnTable() {
    // TODO: the round bet into the pot
}

void Player::removeHoleCards() {
    // TODO: remove both cards
}
