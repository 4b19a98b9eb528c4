// The own and the winner's card highlights, the hand-rankings panel
// and the flip of a community card.

#include "core/common/Common.h"
#include "core/common/SoundFunctions.h"
#include "core/table/GamePlay.h"
#include "core/table/LeftCardLayer.h"
#include "core/teenpatti/T_LeftCardLayer.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

constexpr float kPanelSlideSeconds = 0.2f;
constexpr float kWideAspect = 1.8f;
constexpr float kWidePanelGap = -5;
constexpr float kNarrowPanelGap = -100;
constexpr float kCommunityCardHeight = 170;
constexpr float kFlipSeconds = 0.2f;
constexpr int kPanelZ = 0;

// Marks one card in two independent ways: the border follows the best cards, the dark layer
// follows the top five. The dark layer is touched only at the end of the game. A null card is
// skipped, so a seat without cards can be passed as it is.
void markCard(CustomCardSprite* card, const std::string& bestCards, bool isGameOver, const std::string& topFive) {
    if (!card) return;
    card->setBorder(Common::checkCardIsWinningCard(bestCards, card->cardCode()));
    if (isGameOver) card->showHideBlackLayer(!Common::checkCardIsWinningCard(topFive, card->cardCode()));
}

}  // namespace

// Keeps type and text in step. The banner reads the text and the hand-rankings panel reads the
// type, so setting one alone would let them disagree.
void GamePlay::setOwnHand(int handType) {
    ownHandType = handType;
    ownHandText = Common::getHandStrengthText(handType);
}

// Resets the type to 0, for which LeftCardLayer lights no row, but leaves ownHandText as it was. A
// caller has to go through setOwnHand before it shows the banner again.
void GamePlay::clearHandMarks() {
    if (handRankBadge) handRankBadge->setVisible(false);
    if (handRankLabel) handRankLabel->setText("0");
    pot().clearAmount();
    ownHandType = 0;
    if (handStrengthBanner) handStrengthBanner->setVisible(false);
}

// Shows what setOwnHand stored last, so that call comes first. Empty text hides the banner.
void GamePlay::showHandStrengthBanner() {
    if (!handStrengthBanner || !handStrengthLabel) return;
    handStrengthLabel->setText(ownHandText);
    eng::Size text = handStrengthLabel->contentSize();
    eng::Size now = handStrengthBanner->contentSize();
    // The padding is a share of the banner's present size, not a fixed amount. Text of 200 by 40
    // in a banner of 300 by 50 gives 350 by 50.
    handStrengthBanner->setContentSize({text.width + 0.5f * now.width, text.height + 0.2f * now.height});
    // Read again after the resize, because the label has to be centred in the new box and not in
    // the old one.
    eng::Size box = handStrengthBanner->contentSize();
    handStrengthLabel->setPosition(0.5f * box.width, 0.5f * box.height);
    handStrengthBanner->setVisible(!ownHandText.empty());
}

// Lights the cards of the own hand, during play and at the end of the game. Type 1 at the end of
// the game gets the banner alone and no card is marked.
void GamePlay::showHighlighCards(const std::string& bestCards, int handType, bool isGameOver,
                                 const std::string& topFiveCards) {
    if (handType == 1 && isGameOver) {
        setOwnHand(1);
        showHandStrengthBanner();
        return;
    }
    // Types 0 and 1 stop here and leave the stored hand as it was. A negative type becomes a very
    // large unsigned number and goes on.
    if (static_cast<unsigned>(handType) < 2) return;
    setOwnHand(handType);
    for (const auto& card : storedCommunityCards) markCard(card.get(), bestCards, isGameOver, topFiveCards);
    if (Player* own = seats().ownPlayer()) {
        markCard(own->firstCard(), bestCards, isGameOver, topFiveCards);
        markCard(own->secondCard(), bestCards, isGameOver, topFiveCards);
    }
    showHandStrengthBanner();
    // The rank badge belongs to play still under way; at the end of the game this call leaves it
    // as it is.
    if (isGameOver) return;
    showRankBadge(handType);
}

// Takes the border only from the community cards named in the argument. Other borders and the own
// two cards keep their look.
void GamePlay::removePreWinnerHighCard(const std::string& cards) {
    for (const auto& card : storedCommunityCards)
        if (Common::checkCardIsWinningCard(cards, card->cardCode())) card->setBorder(false);
}

// Moves the borders on the community cards to the winner's cards. Each card is set either way, so
// marks of an earlier hand vanish without a separate clearing step.
void GamePlay::showWinnerHighLightCard(const std::string& cards, int handType) {
    if (handType == 1 && handStrengthBanner && handStrengthLabel) {
        handStrengthLabel->setText(Common::getHandStrengthText(1));
        eng::Size text = handStrengthLabel->contentSize();
        eng::Size now = handStrengthBanner->contentSize();
        // This enlarges the banner before showHandStrengthBanner sizes it again from the result.
        // Text 200 wide in a banner of 100 gives 300 here and 350 after the second step, against
        // 250 without this one.
        handStrengthBanner->setContentSize({text.width + now.width, text.height + now.height});
    }
    setOwnHand(handType);
    for (const auto& card : storedCommunityCards)
        card->setBorder(Common::checkCardIsWinningCard(cards, card->cardCode()));
    showHandStrengthBanner();
}

// Opens with the stored ownHandType, so the highlighted row is that of the last setOwnHand or,
// after clearHandMarks, none in LeftCardLayer.
void GamePlay::showLeftCardLayer() {
    eng::Node* panel = Common::isThisGameType(2) ? static_cast<eng::Node*>(T_LeftCardLayer::create(ownHandType))
                                                 : LeftCardLayer::create(ownHandType);
    if (!panel) return;
    auto& director = eng::Director::get();
    eng::Vec2 origin = director.visibleOrigin();
    eng::Size visible = director.visibleSize();
    float backdropWidth = felt().backdrop() ? felt().backdrop()->contentSize().width : visible.width;
    float gap = visible.width / visible.height > kWideAspect ? kWidePanelGap : kNarrowPanelGap;
    panel->setPlacedByCorner(true);
    panel->setPosition(-backdropWidth, 0);
    addChild(panel, kPanelZ, LeftCardLayer::kLayerName);
    // The panel takes every touch, to close on it: from where it stops it reaches the visible right edge.
    panel->setContentSize({visible.width - gap, panel->contentSize().height});
    float height = panel->boundingBox().size.height;
    panel->run(eng::moveTo(kPanelSlideSeconds, {origin.x + gap, origin.y + 0.5f * (visible.height - height)}));
}

// The flip is a widening from zero width, with the vertical scale kept as it was.
void GamePlay::showGameCardAnimation(CustomCardSprite* card) {
    if (!card) return;
    SoundFunctions::playEffectSound("Card Flip.mp3");
    card->setVisible(true);
    float height = card->contentSize().height;
    float scaleY = card->scaleY();
    // Set before the action runs, so the card does not flash at full width first.
    card->setScale(0, scaleY);
    // The horizontal scale is derived from the card's height: 340 gives 170 / 340 = 0.5. The test
    // on the height prevents a division by zero.
    if (height > 0) card->run(eng::scaleTo(kFlipSeconds, kCommunityCardHeight / height, scaleY));
}

void GamePlay::showRankBadge(int handType) {
    if (handRankLabel) handRankLabel->setText(std::to_string(handType));
    if (handRankBadge) handRankBadge->setVisible(true);
}

// Shows a given text with the same sizing as showHandStrengthBanner but without storing it, so
// ownHandText and ownHandType stay untouched. The hiding case comes before the label test and
// therefore works without a label.
void GamePlay::T_showHandName(const std::string& text) {
    if (!handStrengthBanner) return;
    if (Common::checkStringMatch(text, "")) {
        handStrengthBanner->setVisible(false);
        return;
    }
    if (!handStrengthLabel) return;
    handStrengthLabel->setText(text);
    const eng::Size was = handStrengthBanner->contentSize();
    const eng::Size words = handStrengthLabel->contentSize();
    handStrengthBanner->setContentSize({words.width + 0.5f * was.width, words.height + 0.2f * was.height});
    handStrengthLabel->setPosition(0.5f * handStrengthBanner->contentSize().width,
                                   0.5f * handStrengthBanner->contentSize().height);
    handStrengthBanner->setVisible(true);
}

// Hides only: the stored hand type survives, unlike in clearHandMarks.
void GamePlay::hideHandName() {
    if (handStrengthBanner) handStrengthBanner->setVisible(false);
    if (handRankBadge) handRankBadge->setVisible(false);
}
