/*
 * Puts the host's card events on the table: hole cards at the seats, community cards on the felt,
 * and the name and rank of the user's hand. Event records come in through the callBack methods,
 * which read text fields from them and lay cards or pass the best hand to showHighlighCards. The
 * board keeps its cards in storedCards and the user's hand in ownHandType and ownHandText, which
 * the banner and badge display. Those two are built by the layOut methods, and until then the code
 * that shows them does nothing. Game type 2 has its hole cards and hand strength handled by the
 * scene.
 */
#include "core/table/TableBoard.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/common/SoundFunctions.h"
#include "core/host/HostRecords.h"
#include "core/host/HostValues.h"
#include "core/table/GamePlay.h"
#include "core/table/events/CollectAmount.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr float kOwnFlightSeconds = 0.2f;
constexpr float kFlightSeconds = 0.2f;
constexpr float kFlyingCardScale = 1.4f;
constexpr float kCommunityCardHeight = 170;
// The pause between one community card and the next in a batch, so they turn up one after another.
constexpr float kRevealGapSeconds = 0.5f;
constexpr float kBoardLeft = 0.33f;    // of the table's width: the first slot
constexpr float kBoardBottom = 0.47f;  // of the table's height
constexpr int kNoRemap = 9;
constexpr int kBoardCards = 5;
constexpr float kFlipSeconds = 0.2f;
// Of the table's width: the most a hand name's line takes on its banner, which grows to about twice its text,
// so that the banner stays about as wide as the board's five cards.
constexpr float kBannerTextShare = 0.2f;
constexpr eng::Color3 kWhite{255, 255, 255};
constexpr eng::Color3 kRankColour{255, 209, 0};

// Uses two lists: bestCards decides the border, and topFive decides which cards are darkened once
// the game is over. During play the dark layer is left as it is.
void markCard(CustomCardSprite* card, const std::string& bestCards, bool isGameOver, const std::string& topFive) {
    if (!card) return;
    card->setBorder(Common::checkCardIsWinningCard(bestCards, card->cardCode()));
    if (isGameOver) card->showHideBlackLayer(!Common::checkCardIsWinningCard(topFive, card->cardCode()));
}

eng::Label* plainLabel(const std::string& text, const char* font, float size, eng::Color3 colour) {
    auto* label = Common::makeLabel(text.c_str(), font, size, {}, colour, 0, false, false, {}, {});
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    return label;
}

// Fractions of the seat's width and height, measured from its lower left corner: an x of 1.25 lies
// a quarter width beyond the right side, and -0.25 the same distance beyond the left.
struct CardFactors {
    float x, y;
};

// By seat position 1 to 9; position 1 is dealt a flying card only while the user watches.
constexpr std::array<CardFactors, 9> kDealtCardFactors{{{1.25f, 0.4f},
                                                        {1.25f, 1.0f},
                                                        {1.25f, 0.8f},
                                                        {1.25f, 0.35f},
                                                        {1.25f, 0.2f},
                                                        {-0.25f, 0.2f},
                                                        {-0.25f, 0.35f},
                                                        {-0.25f, 0.8f},
                                                        {-0.25f, 1.0f}}};

bool isListed(const std::vector<std::string>& list, const std::string& token) {
    for (const auto& entry : list)
        if (Common::checkStringMatch(entry, token)) return true;
    return false;
}

// An x of 0 is taken to mean that no home was set, and the seat's present position is used
// instead.
eng::Vec2 seatSpot(const Player& seat) {
    return seat.home().x != 0 ? seat.home() : seat.position();
}

/// The first slot of a batch of "tableCards" by its "tableCardPos": flop, turn, river.
/// "tableCardPos": 1 flop, 2 turn, 3 river, -1 the hand strength only; 0 when missing or beyond an int.
int tableCardPosition(const HostEventRecord& record) {
    const std::int64_t position = hostValue::integer(record, "tableCardPos").value_or(0);
    // A plain cast would wrap: 4294967297 would turn into 1 and pass for a flop.
    return std::in_range<int>(position) ? static_cast<int>(position) : 0;
}

// A batch holds only the new cards. The flop takes slots 0 to 2, so the turn starts at 3 and the
// river at 4.
int firstSlotOf(int tableCardPosition) {
    switch (tableCardPosition) {
        case 2:
            return 3;
        case 3:
            return 4;
        default:
            return 0;
    }
}

}  // namespace

// For position 6, a seat of 100 by 100 at (500, 300) and a card 40 high, x is 500 - 50 - 25 = 425
// and y is 300 - 20 - 50 + 20 = 250. A position outside 1 to 9 is treated as 1.
eng::Vec2 TableBoard::dealtCardDestination(int position, eng::Vec2 seatPosition, eng::Size seat, float cardHeight) {
    int index = (position >= 1 && position <= 9 ? position : 1) - 1;
    CardFactors f = kDealtCardFactors[static_cast<std::size_t>(index)];
    return {seatPosition.x - 0.5f * seat.width + f.x * seat.width,
            seatPosition.y - 0.5f * cardHeight - 0.5f * seat.height + f.y * seat.height};
}

void TableBoard::callBackDistributeCards(HostEventRecord record) {
    if (Common::isThisGameType(2)) {
        scene.T_callBackDistributeCards(std::move(record), &scene);
        return;
    }
    std::vector<std::string> dealtTo = Common::splitString(hostValue::text(record, "usersList"), ',');
    // Only a record without an animation duration makes the own cards wait; with one, they are
    // shown at once.
    float ownFlight =
        Common::checkStringMatch(hostValue::text(record, "animationDuration"), kNotFound) ? kOwnFlightSeconds : 0;
    // Read directly so that a missing field gives an empty string, which the tests below rely on,
    // rather than the kNotFound marker.
    std::string cards = record.count("cards") ? record.at("cards") : "";
    // A copy: a seat may leave the list while its card is dealt.
    std::vector<eng::Ref<Player>> dealt = scene.seats().seatedPlayers();
    Player* own = scene.seats().ownPlayer();
    for (const auto& seat : dealt) {
        if (seat.get() == own) {
            // The own seat counts as dealt in when its cards are given or its id is listed, but
            // gets no flying card. Other seats get one only if listed.
            seat->setDealtIn(!cards.empty() || isListed(dealtTo, seat->publicId()));
            if (!cards.empty()) dealOwnCards(*seat, cards, record, ownFlight);
            continue;
        }
        if (isListed(dealtTo, seat->publicId())) flyCardToSeat(*seat, record);
    }
}

void TableBoard::dealOwnCards(Player& seat, const std::string& cards, const HostEventRecord& record, float flight) {
    SoundFunctions::playEffectSound("Card Flip.mp3");
    seat.holdCards(cards);
    // The step may run after a delay, so it holds handles to the table and seat, tests both, and
    // keeps its own copy of the record.
    auto show = [table = eng::Handle<GamePlay>(&scene), seat = eng::Handle<Player>(&seat), record] {
        if (!table || !seat) return;
        seat->showDistributeCards(record);
        table->board().callBackShowHandStrengthLayer(record);
    };
    // Without a wait the cards are shown before this method returns, not on a later frame.
    if (flight <= 0) {
        show();
        return;
    }
    seat.run(eng::sequence(eng::delay(flight), eng::call(show)));
}

void TableBoard::flyCardToSeat(Player& seat, const HostEventRecord& record) {
    CustomCardSprite* card = scene.felt().layCardToDeal();
    if (!card) return;
    card->setScale(kFlyingCardScale);
    // The position is counted relative to the user's own chair, so the same server chair can lie
    // elsewhere on another player's screen.
    int position = TableSeating::seatPositionForChair(seat.serverChair(), scene.seats().ownChairId(), kNoRemap);
    eng::Vec2 to = dealtCardDestination(position, seatSpot(seat), seat.contentSize(), card->contentSize().height);
    // The order matters: the seat shows its cards when the flight ends, and only then does the
    // flying card go. If the seat has left meanwhile, the card still removes itself.
    card->run(eng::sequence(eng::moveTo(kFlightSeconds, to), eng::call([seat = eng::Handle<Player>(&seat), record] {
                                if (seat) seat->showDistributeCards(record);
                            }),
                            eng::removeSelf()));
}

// Returns the number of cards laid. Showdown cards take precedence over "tableCards" and are added
// after those already on the board: with three cards lying, two more go to slots 3 and 4.
std::size_t TableBoard::callBackShowTableCards(HostEventRecord record) {
    if (Common::isThisGameType(2)) return 0;
    std::string showdown = hostValue::text(record, "gameOverCards");
    bool isShowdown = !Common::checkStringMatch(showdown, kNotFound) && !Common::checkStringMatch(showdown, "");
    std::string batch = isShowdown ? showdown : hostValue::text(record, "tableCards");
    int position = isShowdown ? 0 : tableCardPosition(record);
    int firstSlot = isShowdown ? static_cast<int>(storedCards.size()) : firstSlotOf(position);
    std::vector<std::string> codes = Common::splitString(batch, ',');
    if (Common::checkStringMatch(batch, kNotFound) || codes.empty()) return 0;
    // A board holds five cards; a batch that would lay more is one no real table deals, and is read as none.
    if (firstSlot + std::ranges::count_if(codes, CustomCardSprite::isCardCode) > kBoardCards) return 0;
    scene.pot().resetRaiseCount();
    // A malformed or blank code lays no card and takes no slot: the cards that are well formed fill the board.
    std::size_t laid = 0;
    // The count of cards laid so far gives both the slot and the place in the reveal order. If the
    // second of three flop codes is malformed, the others take slots 0 and 1 without a gap.
    for (const auto& code : codes)
        if (layCommunityCard(code, firstSlot + static_cast<int>(laid), laid)) ++laid;
    // Showdown batches, and those without a usable position, end here: no amount is collected and
    // the hand strength is not refreshed.
    if (isShowdown || position == 0) return laid;
    if (position != -1) CollectAmount().collectAmount({});
    callBackShowHandStrengthLayer(std::move(record));
    return laid;
}

// Returns false without using up a slot when the felt is not laid yet or the code makes no card.
bool TableBoard::layCommunityCard(const std::string& code, int slot, std::size_t order) {
    if (!scene.felt().laid() || code.empty()) return false;
    auto* card = CustomCardSprite::create(code, false);
    if (!card) return false;
    float height = card->contentSize().height;
    // Brings the card to a height of 170 whatever its picture's size: one 340 high is scaled by
    // 0.5.
    if (height > 0) card->setScale(kCommunityCardHeight / height);
    eng::Size table = scene.felt().picture()->contentSize();
    // The slots are spaced by the width after scaling. On a table 1,000 wide with cards shown 120
    // wide, slot 3 lies at 330 + 360 = 690.
    eng::Size shown{card->contentSize().width * card->scaleX(), height * card->scaleY()};
    card->setPosition(kBoardLeft * table.width + static_cast<float>(slot) * shown.width,
                      kBoardBottom * table.height + 0.5f * shown.height);
    // Hidden until its turn: the first card is revealed at once, the second after 0.5 s and the
    // third after 1 s.
    card->setVisible(false);
    scene.felt().picture()->addChild(card);
    // The card may be taken off the board before its reveal, so the delayed step asks the handle,
    // and showGameCardAnimation ignores null.
    eng::Handle<CustomCardSprite> handle(card);
    card->run(eng::sequence(eng::delay(static_cast<float>(order) * kRevealGapSeconds),
                            eng::call([this, handle] { showGameCardAnimation(handle.get()); })));
    storedCards.emplace_back(card);
    return true;
}

void TableBoard::callBackShowHandStrengthLayer(HostEventRecord record) {
    if (Common::isThisGameType(2)) {
        scene.T_callBackShowHandStrengthLayer(std::move(record), &scene);
        return;
    }
    // A missing type becomes 0, which showHighlighCards ignores, leaving the present marks in
    // place.
    int bestType = hostValue::count(record, "bestType", GamePlay::kHandTypes).value_or(0);
    showHighlighCards(hostValue::text(record, "bestCards"), bestType, false, "");
}

void TableBoard::setOwnHand(int handType) {
    ownHandType = handType;
    ownHandText = Common::getHandStrengthText(handType);
}

// Besides the badge and the banner this also clears the pot's amount, unlike hideHandName, which
// only hides.
void TableBoard::clearHandMarks() {
    if (handRankBadge) handRankBadge->setVisible(false);
    if (handRankLabel) handRankLabel->setText("0");
    scene.pot().clearAmount();
    ownHandType = 0;
    if (handStrengthBanner) handStrengthBanner->setVisible(false);
}

void TableBoard::showHandStrengthBanner() {
    if (!handStrengthBanner || !handStrengthLabel) return;
    nameOnBanner(ownHandText);
    eng::Size text = handStrengthLabel->contentSize();
    eng::Size now = handStrengthBanner->contentSize();
    // The new size builds on the present one, so repeated calls settle near twice the text's
    // width: for a text 200 wide, a banner of 600 becomes 500, then 450, and one of 400 stays at
    // 400.
    handStrengthBanner->setContentSize({text.width + 0.5f * now.width, text.height + 0.2f * now.height});
    eng::Size box = handStrengthBanner->contentSize();
    // The label is placed from the banner's size, so it has to be centred again after each resize.
    handStrengthLabel->setPosition(0.5f * box.width, 0.5f * box.height);
    handStrengthBanner->setVisible(!ownHandText.empty());
}

// Callers must have checked that the label exists. The limits a long name left on it are lifted
// first, so that the width measured below is that of the full new text.
void TableBoard::nameOnBanner(const std::string& text) {
    // A hand name of the server's may be of any length: it keeps to one line of the banner's most, ending in "...".
    handStrengthLabel->setDimensions({});
    handStrengthLabel->setMaxLines(0);
    handStrengthLabel->setOverflow(eng::Overflow::None);
    handStrengthLabel->setText(Common::oneLine(text));
    if (handStrengthLabel->contentSize().width > bannerTextRoom)
        Common::showOnOneLine(handStrengthLabel.get(), text, bannerTextRoom);
}

void TableBoard::showHighlighCards(const std::string& bestCards, int handType, bool isGameOver,
                                   const std::string& topFiveCards) {
    // At the end of a game type 1 is only named on the banner; no card is bordered or darkened.
    if (handType == 1 && isGameOver) {
        setOwnHand(1);
        showHandStrengthBanner();
        return;
    }
    // Types 0 and 1 stop here during play, with the stored hand, borders and badge unchanged.
    if (static_cast<unsigned>(handType) < 2) return;
    setOwnHand(handType);
    for (const auto& card : storedCards) markCard(card.get(), bestCards, isGameOver, topFiveCards);
    // There is no own seat while the user only watches; then just the community cards are marked.
    if (Player* own = scene.seats().ownPlayer()) {
        markCard(own->firstCard(), bestCards, isGameOver, topFiveCards);
        markCard(own->secondCard(), bestCards, isGameOver, topFiveCards);
    }
    showHandStrengthBanner();
    // The badge is updated only while the hand is still being played.
    if (isGameOver) return;
    showRankBadge(handType);
}

// Takes the border off the listed cards only; the others keep theirs.
void TableBoard::removePreWinnerHighCard(const std::string& cards) {
    for (const auto& card : storedCards)
        if (Common::checkCardIsWinningCard(cards, card->cardCode())) card->setBorder(false);
}

void TableBoard::showWinnerHighLightCard(const std::string& cards, int handType) {
    // Type 1 is given extra room before showHandStrengthBanner sizes the banner again. With a text
    // 200 wide and a banner of 400, this step makes it 600 and the next 200 + 300 = 500.
    if (handType == 1 && handStrengthBanner && handStrengthLabel) {
        nameOnBanner(Common::getHandStrengthText(1));
        eng::Size text = handStrengthLabel->contentSize();
        eng::Size now = handStrengthBanner->contentSize();
        handStrengthBanner->setContentSize({text.width + now.width, text.height + now.height});
    }
    setOwnHand(handType);
    // Sets the border on or off for each community card, so marks from an earlier winner do not
    // stay. Cards at the seats are not touched.
    for (const auto& card : storedCards) card->setBorder(Common::checkCardIsWinningCard(cards, card->cardCode()));
    showHandStrengthBanner();
}

void TableBoard::showGameCardAnimation(CustomCardSprite* card) {
    if (!card) return;
    SoundFunctions::playEffectSound("Card Flip.mp3");
    card->setVisible(true);
    float height = card->contentSize().height;
    float scaleY = card->scaleY();
    // The flip is an illusion of width: the card starts with no width and opens to full width in
    // 0.2 s while its height stays the same.
    card->setScale(0, scaleY);
    if (height > 0) card->run(eng::scaleTo(kFlipSeconds, kCommunityCardHeight / height, scaleY));
}

void TableBoard::showRankBadge(int handType) {
    if (handRankLabel) handRankLabel->setText(std::to_string(handType));
    if (handRankBadge) handRankBadge->setVisible(true);
}

// Shows a name without storing it in ownHandText, so the next showHandStrengthBanner puts the
// stored name back. An empty text hides the banner.
void TableBoard::T_showHandName(const std::string& text) {
    if (!handStrengthBanner) return;
    if (Common::checkStringMatch(text, "")) {
        handStrengthBanner->setVisible(false);
        return;
    }
    if (!handStrengthLabel) return;
    nameOnBanner(text);
    const eng::Size was = handStrengthBanner->contentSize();
    const eng::Size words = handStrengthLabel->contentSize();
    handStrengthBanner->setContentSize({words.width + 0.5f * was.width, words.height + 0.2f * was.height});
    handStrengthLabel->setPosition(0.5f * handStrengthBanner->contentSize().width,
                                   0.5f * handStrengthBanner->contentSize().height);
    handStrengthBanner->setVisible(true);
}

void TableBoard::hideHandName() {
    if (handStrengthBanner) handStrengthBanner->setVisible(false);
    if (handRankBadge) handRankBadge->setVisible(false);
}

void TableBoard::removeCommunityCard(CustomCardSprite* card) {
    if (!card) return;
    auto found = std::find_if(storedCards.begin(), storedCards.end(),
                              [card](const eng::Ref<CustomCardSprite>& held) { return held.get() == card; });
    if (found == storedCards.end()) return;
    // This second reference keeps the card alive after the list drops its own, so that
    // removeFromParent still has a valid object.
    eng::Ref<CustomCardSprite> keep = *found;
    // The showdown's first slot is taken from the size of this list, so a card that leaves the
    // felt must leave the list too.
    storedCards.erase(found);
    card->removeFromParent();
}

void TableBoard::clear() {
    // The list still holds the cards while they leave the felt; emptying it afterwards releases
    // them.
    for (const auto& card : storedCards) card->removeFromParent();
    storedCards.clear();
}

void TableBoard::layOutHandBanner(eng::Sprite* felt) {
    auto* banner = eng::Sprite::create("black-trans-textbg.png");
    if (!banner) return;
    banner->setPosition(0.5f * felt->contentSize().width, 0.42f * felt->contentSize().height);
    banner->setVisible(false);
    felt->addChild(banner, 0);
    handStrengthBanner = banner;
    // Measured once from the felt's width: on a felt 1,500 wide a name may take 300 before
    // nameOnBanner shortens it.
    bannerTextRoom = kBannerTextShare * felt->contentSize().width;
    // Starts from the stored name, so a banner built in the middle of a hand already has its text.
    // It stays hidden until a show method runs.
    auto* label = plainLabel(ownHandText, "Roboto-Regular.ttf", 30, kWhite);
    label->setPosition(0.5f * banner->contentSize().width, 0.5f * banner->contentSize().height);
    banner->addChild(label);
    handStrengthLabel = label;
}

void TableBoard::layOutRankBadge(eng::Node* button) {
    auto* badge = eng::Sprite::create("gameplayIcon/handsBorder.png");
    if (!badge) return;
    badge->setPosition(0.5f * button->contentSize().width, 0.5f * button->contentSize().height);
    badge->setVisible(false);
    button->addChild(badge, 1);
    handRankBadge = badge;
    // Starts from the stored hand type, which is 0 before a hand is known; showRankBadge writes
    // later values.
    auto* rank = plainLabel(fmt::format("{}", ownHandType), "Roboto-Bold.ttf", 40, kRankColour);
    rank->setPosition(0.5f * badge->contentSize().width, 0.5f * badge->contentSize().height);
    badge->addChild(rank);
    handRankLabel = rank;
}

// Forgets the stored hand only. The cards on the felt are removed by clear, and the visible marks
// are hidden by clearHandMarks.
void TableBoard::reset() {
    ownHandType = 0;
    ownHandText.clear();
}
