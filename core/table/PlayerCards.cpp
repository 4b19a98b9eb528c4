// A seat's hole cards, its reset for a new hand, and the own user leaving the seat.

#include <string>
#include <vector>

#include "core/common/Common.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/Player.h"
#include "core/table/events/CollectAmount.h"
#include "core/table/events/PlayerDisconnected.h"

namespace {

constexpr float kSecondCardTurn = 10;

/// The well-formed codes of a comma list; blanks, "blank" and anything else are skipped.
std::vector<std::string> cardCodes(const std::string& list) {
    // The codes keep the list's order, so codes[0] is the first hole card and codes[1] the second.
    std::vector<std::string> codes;
    for (const auto& code : Common::splitString(list, ','))
        if (CustomCardSprite::isCardCode(code)) codes.push_back(code);
    return codes;
}

}  // namespace

// An own second card is a child of the first (showDistributeCards adds it there), so detaching the
// first takes both off the seat. Both pointers must therefore be cleared together.
void Player::removeHoleCards() {
    if (firstHoleCard) firstHoleCard->removeFromParent();
    firstHoleCard = nullptr;
    secondHoleCard = nullptr;
}

// Turns the own seat back into an ordinary one; on any other seat it does nothing. With the flag
// and holeCardsText cleared, a later showDistributeCards takes the branch that draws a card back.
void Player::unmarkOwnSeat() {
    if (!isSelfPlayer) return;
    isSelfPlayer = false;
    removeHoleCards();
    holeCardsText.clear();
    drawPositionRelatedItems(positionIndex);
}

// Draws the own cards face up from holeCardsText, or a single card back for another seat. The back
// is also kept in firstHoleCard, so the reset and the fold animation handle both kinds alike.
void Player::showDistributeCards(HostEventRecord record) {
    if (Common::isThisGameType(2)) {
        T_showDistributeCards(record, this);
        return;
    }
    const float w = contentSize().width;
    const float h = contentSize().height;
    if (isSelfPlayer) {
        // An empty text leaves the cards on show as they are, while a text without one well-formed
        // code first takes them off and then draws nothing.
        if (holeCardsText.empty()) return;
        std::vector<std::string> codes = cardCodes(holeCardsText);
        if (firstHoleCard && firstHoleCard->parent()) removeHoleCards();
        if (codes.empty()) return;
        auto* first = CustomCardSprite::create(codes[0], false);
        if (!first) return;
        first->setScale(kOwnCardScale);
        // Measured after the scaling, so the offsets below count the card as drawn. For a seat 100
        // wide and a box 40 wide, x is 105 + 20 = 125.
        eng::Size box = first->boundingBox().size;
        first->setPosition(1.05f * w + 0.5f * box.width, 0.02f * h + 0.5f * box.height);
        addChild(first);
        firstHoleCard = first;
        if (codes.size() < 2) return;
        if (auto* second = CustomCardSprite::create(codes[1], false)) {
            second->setTag(kSecondCardTag);
            second->setRotation(kSecondCardTurn);
            second->setPosition(0.8f * second->contentSize().width, 0.5f * second->contentSize().height);
            // As a child of the first card, the second shares its scale, visibility and removal,
            // and its position counts from the first card's corner rather than the seat's.
            first->addChild(second);
            secondHoleCard = second;
        }
        return;
    }
    removeHoleCards();
    auto* back = CustomCardSprite::create("", false);
    if (!back) return;
    back->setScale(kBackCardScale);
    eng::Vec2 f = backCardFactors(positionIndex);
    back->setPosition(f.x * w, f.y * h - 0.5f * back->contentSize().height);
    addChild(back);
    firstHoleCard = back;
}

void Player::resetPlayerToStartNewGame(HostEventRecord record) {
    if (Common::isThisGameType(2)) {
        T_resetPlayerToStartNewGame(record, this);
        return;
    }
    // The shown balance may differ from tableBalance, so it is brought level before the label is
    // written.
    shownBalance = tableBalance;
    if (balanceLabel) balanceLabel->setText(Common::convertNumberIntoNumberString(shownBalance, true));
    autoTurnActionCode = 0;
    isSatOut = false;
    roundBetAmount = 0;
    updateTurnTextLabel("");
    if (darkOverlay) darkOverlay->setVisible(false);
    std::string turnType = hostValue::text(record, "prevTurnType");
    // The deal comes just before the first move; any other reset ends the hand.
    if (!Common::checkStringMatch(turnType, "FIRST_MOVE")) isDealtIn = false;
    // At FIRST_MOVE the cards are only hidden: the pointer stays and myTurnStart makes them
    // visible again. Any other turn type takes them off for good.
    if (firstHoleCard) {
        std::string message = (isSelfPlayer ? "remove cards" : "remote user remove cards") + turnType;
        CppToAndroid::callAndroidMethod("showToastMessage", {{"funcName", "showToastMessage"}, {"message", message}});
        if (Common::checkStringMatch(turnType, "FIRST_MOVE"))
            firstHoleCard->setVisible(false);
        else
            removeHoleCards();
    } else {
        // The second card lives only under the first, so without a first card this pointer has
        // nothing to refer to.
        secondHoleCard = nullptr;
    }
    if (auto* shown = childByTag(kShownCardsTag)) shown->removeFromParent();
}

void Player::collectAmountOnTable() {
    CollectAmount collector;
    collector.collectPlayerAmountOnTable(this, false);
}

void Player::removePlayer(const std::string& funcName) {
    // The steps below may take this seat off the table. The reference keeps the object alive until
    // the end, as chairId is still read after the host call.
    eng::Ref<Player> keep(this);
    auto* table = GamePlay::runningTable();
    if (table)
        if (auto* voice = table->childByName(GamePlay::kVoiceLayerName)) voice->removeFromParent();
    collectAmountOnTable();
    HostCommand command{{"funcName", funcName}};
    CppToAndroid::callAndroidMethod(funcName.c_str(), command);
    // The host receives the command with funcName alone; the chair and the remote flag are added
    // afterwards, for playerDisconnected only.
    command["chairId"] = std::to_string(chairId);
    command["isRemoteUser"] = "false";
    PlayerDisconnected().playerDisconnected(command);
    // Freeing the own seat has brought back an overlay slid away for its turn (TableSeating::setOwnPlayer). A seat
    // left before it was ever dealt in clears the bar too: a watcher waits for no next hand.
    table = GamePlay::runningTable();
    // The table is looked up again because the disconnect may have changed the running one, which
    // makes the pointer from the start unfit for use.
    if (table) table->felt().clearTurnButtons();
}
