// What the hand's events do on the table: nodes laid and chips flown on the felt, the action bar's offers, and the
// own hand's rank and name.
#include <string>

#include "core/common/Common.h"
#include "core/table/ChipAmountLayer.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

// Gives the table's other code a way to put nodes on the felt and to drive the action bar and hand
// labels without testing whether those exist. What goes on the felt becomes a child of
// tableSprite, and a call made while there is no felt adds nothing. wonPiles remembers the latest
// pile by chair, so that a new pile hides the one before it and the piles can be hidden singly or
// together.
constexpr float kChipFlight = 0.15f;
constexpr float kChipFade = 0.19f;

}  // namespace

// False means the node was not added and still has no parent from this call; layWonPile then
// leaves its record unchanged.
bool GamePlay::layOnFelt(eng::Node* node, int z) {
    if (!node || !tableSprite) return false;
    tableSprite->addChild(node, z);
    return true;
}

bool GamePlay::layWonPile(ChipAmountLayer* pile, int chairId, int z) {
    if (!layOnFelt(pile, z)) return false;
    // A chair seen for the first time gets an empty handle here. The comparison below keeps a pile
    // that is laid again from hiding itself.
    eng::Handle<ChipAmountLayer>& shown = wonPiles[chairId];
    if (shown && shown.get() != pile) shown->setVisible(false);
    shown = pile;
    return true;
}

void GamePlay::hideWonPile(int chairId) {
    auto shown = wonPiles.find(chairId);
    if (shown == wonPiles.end()) return;
    // The handle can be empty if the pile has already been destroyed; the entry is erased in
    // either case.
    if (shown->second) shown->second->setVisible(false);
    wonPiles.erase(shown);
}

void GamePlay::hideWonPiles() {
    for (auto& entry : wonPiles)
        if (entry.second) entry.second->setVisible(false);
    wonPiles.clear();
}

// The card starts at the middle of the felt. The caller has to move and remove it, as
// flyCardToSeat does.
CustomCardSprite* GamePlay::layCardToDeal() {
    if (!tableSprite) return nullptr;
    auto* card = CustomCardSprite::create("", false);
    if (!card) return nullptr;
    const eng::Size felt = tableSprite->contentSize();
    card->setPosition(0.5f * felt.width, 0.5f * felt.height);
    tableSprite->addChild(card);
    return card;
}

void GamePlay::flyChip(const char* picture, eng::Vec2 from, eng::Vec2 to, float wait, int z) {
    if (!tableSprite) return;
    auto* chip = eng::Sprite::create(picture);
    if (!chip) return;
    chip->setOpacity(0);
    chip->setPosition(from);
    tableSprite->addChild(chip, z);
    // The chip stays invisible for the wait, then the zero-length fade shows it at once. Flight
    // and fade start together but take 0.15 and 0.19 seconds, so it fades for a last 0.04 seconds
    // at its target before it is removed.
    chip->run(eng::sequence(eng::delay(wait), eng::fadeIn(0),
                            eng::spawn(eng::moveTo(kChipFlight, to), eng::fadeOut(kChipFade)), eng::removeSelf()));
}

void GamePlay::offerTurnButtons(int mode, const HostEventRecord& record, const std::string& text) {
    if (actionBar) actionBar->updateButtons(mode, record, text);
}

void GamePlay::T_offerTurnButtons(int mode, const HostEventRecord& record, const std::string& text) {
    if (actionBar) actionBar->T_updateButtons(mode, record, text);
}

// Goes through showFullButton with an empty text instead of updateButtons, so no record is needed.
void GamePlay::clearTurnButtons() {
    if (actionBar) actionBar->showFullButton("");
}

void GamePlay::answerOwnTurn(int code) {
    if (actionBar) actionBar->callPlayerTurnCompleteMethod(code, true);
}

void GamePlay::T_sideShowDeclined() {
    if (actionBar) actionBar->T_sideShowDeclined();
}

void GamePlay::showRankBadge(int handType) {
    if (handRankLabel) handRankLabel->setText(std::to_string(handType));
    if (handRankBadge) handRankBadge->setVisible(true);
}

void GamePlay::T_showHandName(const std::string& text) {
    if (!handStrengthBanner) return;
    // An empty text hides the banner, even when there is no label to write to.
    if (Common::checkStringMatch(text, "")) {
        handStrengthBanner->setVisible(false);
        return;
    }
    if (!handStrengthLabel) return;
    handStrengthLabel->setText(text);
    const eng::Size was = handStrengthBanner->contentSize();
    const eng::Size words = handStrengthLabel->contentSize();
    handStrengthBanner->setContentSize({words.width + 0.5f * was.width, words.height + 0.2f * was.height});
    // Placed after the resize, because the centre depends on the banner's new size.
    handStrengthLabel->setPosition(0.5f * handStrengthBanner->contentSize().width,
                                   0.5f * handStrengthBanner->contentSize().height);
    handStrengthBanner->setVisible(true);
}
