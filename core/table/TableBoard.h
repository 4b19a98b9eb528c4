#pragma once
// The board: the hole cards dealt to the seats, the community cards laid on the felt, and the own hand they make,
// named on the banner over the table and ranked on the badge of the hand-rankings button. The table scene owns it
// and hands it out as board().

#include <cstddef>
#include <string>
#include <vector>

#include "core/common/widgets/CustomCardSprite.h"
#include "core/host/HostRecords.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng
class GamePlay;
class Player;

class TableBoard {
public:
    explicit TableBoard(GamePlay& table) : scene(table) {}

    /// The hidden banner that names the own hand, on the felt.
    void layOutHandBanner(eng::Sprite* felt);
    /// The hidden badge of the own hand's rank, on the hand-rankings button.
    void layOutRankBadge(eng::Node* button);
    /// A table entry: the own hand is none.
    void reset();

    /// "your-cards": face-down cards fly to the listed seats; the own seat shows its two cards.
    void callBackDistributeCards(HostEventRecord record);
    /// Lays newly revealed or showdown community cards, collects the round's bets at a new street and
    /// refreshes the own hand strength. Returns the number of cards laid: none for a batch it refuses.
    std::size_t callBackShowTableCards(HostEventRecord record);
    /// "bestType" and "bestCards": the own hand's name, rank badge and card borders.
    void callBackShowHandStrengthLayer(HostEventRecord record);
    /// Where a dealt face-down card lands beside a seat at seatPosition of size seat, in table coordinates.
    static eng::Vec2 dealtCardDestination(int position, eng::Vec2 seatPosition, eng::Size seat, float cardHeight);
    /// Turns a placed community card face up: sound, visible, open from zero width in 0.2 s.
    void showGameCardAnimation(CustomCardSprite* card);
    /// The community cards laid this hand, in the order they were laid.
    [[nodiscard]] const std::vector<eng::Ref<CustomCardSprite>>& communityCards() const { return storedCards; }
    /// A community card leaves the table and the list.
    void removeCommunityCard(CustomCardSprite* card);
    /// Every community card leaves the table and the list.
    void clear();

    /// The own hand's type, 1 High Card to GamePlay::kHandTypes; 0 is none.
    [[nodiscard]] int ownHandRank() const { return ownHandType; }
    /// The own hand's name the banner shows; empty while there is none.
    [[nodiscard]] const std::string& ownHandName() const { return ownHandText; }
    /// The own hand is of handType, and named for it.
    void setOwnHand(int handType);
    /// A new hand: the pot and the own hand go to 0, the rank badge and the banner hide, the rank label shows "0".
    void clearHandMarks();
    /// Borders the cards of bestCards; at game over darkens those outside topFiveCards; names the hand.
    void showHighlighCards(const std::string& bestCards, int handType, bool isGameOver,
                           const std::string& topFiveCards);
    /// Takes the border off the community cards in the list.
    void removePreWinnerHighCard(const std::string& cards);
    /// A simpler highlight for a winner's hand; nothing in the game calls it.
    void showWinnerHighLightCard(const std::string& cards, int handType);
    /// The own hand's name banner and its rank badge hide, the own hand kept.
    void hideHandName();
    /// The badge on the hand-rankings button shows the own hand's rank handType.
    void showRankBadge(int handType);
    /// Teen Patti names a hand on the banner over the table, sized round the text; an empty text hides it.
    void T_showHandName(const std::string& text);
    /// The banner that names the own hand; null before the layout.
    [[nodiscard]] eng::Sprite* handBanner() const { return handStrengthBanner.get(); }

private:
    void dealOwnCards(Player& seat, const std::string& cards, const HostEventRecord& record, float flight);
    void flyCardToSeat(Player& seat, const HostEventRecord& record);
    /// One community card at a board slot, hidden until its turn to flip comes; false, laying nothing, for a
    /// code that is not a card.
    bool layCommunityCard(const std::string& code, int slot, std::size_t order);
    /// The banner shows ownHandText, sized round it; hidden while it is empty.
    void showHandStrengthBanner();
    /// The banner's label shows text on one line no wider than bannerTextRoom.
    void nameOnBanner(const std::string& text);

    GamePlay& scene;
    std::vector<eng::Ref<CustomCardSprite>> storedCards;
    int ownHandType = 0;
    std::string ownHandText;
    eng::Handle<eng::Sprite> handRankBadge;
    eng::Handle<eng::Label> handRankLabel;
    eng::Handle<eng::Sprite> handStrengthBanner;
    eng::Handle<eng::Label> handStrengthLabel;
    float bannerTextRoom = 0;
};
