// Dealing the hole cards, laying the community cards and refreshing the own hand strength.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/common/Common.h"
#include "core/common/SoundFunctions.h"
#include "core/host/HostRecords.h"
#include "core/host/HostValues.h"
#include "core/table/GamePlay.h"
#include "core/table/events/CollectAmount.h"

namespace {

// Turns the host's deal and board events into cards on the table. callBackDistributeCards gives
// the own seat its real cards through dealOwnCards and sends a flying card to each other listed
// seat. callBackShowTableCards works out the first slot of a batch, lays the cards one by one,
// then collects bets and refreshes the hand strength when the batch belongs to a street.
// storedCommunityCards links the batches: its size tells a showdown where the board goes on. Game
// type 2 takes its own T_ functions for dealing and strength and lays no community cards.
constexpr float kOwnFlightSeconds = 0.2f;
constexpr float kFlightSeconds = 0.2f;
constexpr float kFlyingCardScale = 1.4f;
constexpr float kCommunityCardHeight = 170;
constexpr float kRevealGapSeconds = 0.5f;
constexpr float kBoardLeft = 0.33f;    // of the table's width: the first slot
constexpr float kBoardBottom = 0.47f;  // of the table's height
constexpr int kNoRemap = 9;
constexpr int kBoardCards = 5;

// Fractions of the seat's width and height, counted from the point half a seat left of and below
// its position. An x of 1.25 lies a quarter width beyond the right side, -0.25 the same beyond the
// left.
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

// A home x of 0 is read as no home set, and the current position is used. Where a home is set, a
// card flies there even if the seat is elsewhere at that moment.
eng::Vec2 seatSpot(const Player& seat) {
    return seat.home().x != 0 ? seat.home() : seat.position();
}

/// The first slot of a batch of "tableCards" by its "tableCardPos": flop, turn, river.
/// "tableCardPos": 1 flop, 2 turn, 3 river, -1 the hand strength only; 0 when missing or beyond an int.
int tableCardPosition(const HostEventRecord& record) {
    const std::int64_t position = hostValue::integer(record, "tableCardPos").value_or(0);
    // A bare cast could turn an oversized value into a real street: 4294967298 would wrap to 2,
    // the turn.
    return std::in_range<int>(position) ? static_cast<int>(position) : 0;
}

// The flop fills slots 0 to 2, so the turn starts at 3 and the river at 4. Other values, -1
// included, start at 0.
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

// A position outside 1 to 9 uses the factors of position 1. For position 2, a 100 by 120 seat at
// (500, 300) and a card 40 high give x = 500 - 50 + 125 = 575 and y = 300 - 20 - 60 + 120 = 340.
eng::Vec2 GamePlay::dealtCardDestination(int position, eng::Vec2 seatPosition, eng::Size seat, float cardHeight) {
    int index = (position >= 1 && position <= 9 ? position : 1) - 1;
    CardFactors f = kDealtCardFactors[static_cast<std::size_t>(index)];
    return {seatPosition.x - 0.5f * seat.width + f.x * seat.width,
            seatPosition.y - 0.5f * cardHeight - 0.5f * seat.height + f.y * seat.height};
}

void GamePlay::callBackDistributeCards(HostEventRecord record) {
    if (Common::isThisGameType(2)) {
        T_callBackDistributeCards(std::move(record), this);
        return;
    }
    std::vector<std::string> dealtTo = Common::splitString(hostValue::text(record, "usersList"), ',');
    // What counts is whether the duration is missing, not its value: missing gives a 0.2 second
    // wait, present shows the own cards at once.
    float ownFlight =
        Common::checkStringMatch(hostValue::text(record, "animationDuration"), kNotFound) ? kOwnFlightSeconds : 0;
    // Read from the map directly so that a missing key gives an empty string. The kNotFound text
    // would pass the empty tests below and be held as cards.
    std::string cards = record.count("cards") ? record.at("cards") : "";
    // A copy: a seat may leave the list while its card is dealt.
    std::vector<eng::Ref<Player>> dealt = seats().seatedPlayers();
    Player* own = seats().ownPlayer();
    for (const auto& seat : dealt) {
        if (seat.get() == own) {
            // Being listed is enough to be dealt in, even when the event carries no cards for the
            // own seat.
            seat->setDealtIn(!cards.empty() || isListed(dealtTo, seat->publicId()));
            if (!cards.empty()) dealOwnCards(*seat, cards, record, ownFlight);
            continue;
        }
        if (isListed(dealtTo, seat->publicId())) flyCardToSeat(*seat, record);
    }
}

void GamePlay::dealOwnCards(Player& seat, const std::string& cards, const HostEventRecord& record, float flight) {
    SoundFunctions::playEffectSound("Card Flip.mp3");
    seat.holdCards(cards);
    // The call may run after the delay, when the table or the seat could be gone, so it holds
    // handles and a copy of the record instead of references.
    auto show = [table = eng::Handle<GamePlay>(this), seat = eng::Handle<Player>(&seat), record] {
        if (!table || !seat) return;
        seat->showDistributeCards(record);
        table->callBackShowHandStrengthLayer(record);
    };
    if (flight <= 0) {
        show();
        return;
    }
    seat.run(eng::sequence(eng::delay(flight), eng::call(show)));
}

// The seat shows its cards when the flying one lands, and the flying one then removes itself. The
// seat is held by handle because the player can leave during the flight.
void GamePlay::flyCardToSeat(Player& seat, const HostEventRecord& record) {
    CustomCardSprite* card = felt().layCardToDeal();
    if (!card) return;
    card->setScale(kFlyingCardScale);
    int position = TableSeating::seatPositionForChair(seat.serverChair(), seats().ownChairId(), kNoRemap);
    eng::Vec2 to = dealtCardDestination(position, seatSpot(seat), seat.contentSize(), card->contentSize().height);
    card->run(eng::sequence(eng::moveTo(kFlightSeconds, to), eng::call([seat = eng::Handle<Player>(&seat), record] {
                                if (seat) seat->showDistributeCards(record);
                            }),
                            eng::removeSelf()));
}

// Returns how many cards were laid, 0 for a batch that is missing, empty or too long.
std::size_t GamePlay::callBackShowTableCards(HostEventRecord record) {
    if (Common::isThisGameType(2)) return 0;
    std::string showdown = hostValue::text(record, "gameOverCards");
    bool isShowdown = !Common::checkStringMatch(showdown, kNotFound) && !Common::checkStringMatch(showdown, "");
    std::string batch = isShowdown ? showdown : hostValue::text(record, "tableCards");
    int position = isShowdown ? 0 : tableCardPosition(record);
    // A showdown batch continues the board: with three cards laid, its first card takes slot 3.
    int firstSlot = isShowdown ? static_cast<int>(storedCommunityCards.size()) : firstSlotOf(position);
    std::vector<std::string> codes = Common::splitString(batch, ',');
    if (Common::checkStringMatch(batch, kNotFound) || codes.empty()) return 0;
    // A board holds five cards; a batch that would lay more is one no real table deals, and is read as none.
    if (firstSlot + std::ranges::count_if(codes, CustomCardSprite::isCardCode) > kBoardCards) return 0;
    pot().resetRaiseCount();
    // A malformed or blank code lays no card and takes no slot: the cards that are well formed fill the board.
    std::size_t laid = 0;
    for (const auto& code : codes)
        if (layCommunityCard(code, firstSlot + static_cast<int>(laid), laid)) ++laid;
    // A showdown, or a batch without a usable position, ends here with no collecting and no
    // strength refresh. Of the rest, -1 skips the collecting.
    if (isShowdown || position == 0) return laid;
    if (position != -1) CollectAmount().collectAmount({});
    callBackShowHandStrengthLayer(std::move(record));
    return laid;
}

// Returns false when no card was added, which keeps the caller from using up a slot.
bool GamePlay::layCommunityCard(const std::string& code, int slot, std::size_t order) {
    if (!felt().laid() || code.empty()) return false;
    auto* card = CustomCardSprite::create(code, false);
    if (!card) return false;
    float height = card->contentSize().height;
    // Scales the card to a height of 170, so a picture 340 high gets 0.5. The test avoids dividing
    // by zero.
    if (height > 0) card->setScale(kCommunityCardHeight / height);
    eng::Size table = felt().picture()->contentSize();
    eng::Size shown{card->contentSize().width * card->scaleX(), height * card->scaleY()};
    // Slots lie one shown card width apart. On a table 1000 wide with cards 120 wide, slot 3 is at
    // 330 + 360 = 690.
    card->setPosition(kBoardLeft * table.width + static_cast<float>(slot) * shown.width,
                      kBoardBottom * table.height + 0.5f * shown.height);
    // Hidden until its delayed call hands it to showGameCardAnimation; the cards of a flop get
    // theirs after 0, 0.5 and 1 second.
    card->setVisible(false);
    felt().picture()->addChild(card);
    eng::Handle<CustomCardSprite> handle(card);
    card->run(eng::sequence(eng::delay(static_cast<float>(order) * kRevealGapSeconds),
                            eng::call([this, handle] { showGameCardAnimation(handle.get()); })));
    // Stored at once, not when revealed, so a showdown that arrives during the delays still counts
    // this card.
    storedCommunityCards.emplace_back(card);
    return true;
}

void GamePlay::callBackShowHandStrengthLayer(HostEventRecord record) {
    if (Common::isThisGameType(2)) {
        T_callBackShowHandStrengthLayer(std::move(record), this);
        return;
    }
    // A missing or unreadable bestType is passed on as 0.
    int bestType = hostValue::count(record, "bestType", kHandTypes).value_or(0);
    showHighlighCards(hostValue::text(record, "bestCards"), bestType, false, "");
}
