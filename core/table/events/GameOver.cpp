/*
 * Plays the end of a hand: bets go into the pot, the board cards sent with the result are laid,
 * hands are opened, and won chips fly from the pot to the winners. gameOver counts the winners,
 * then schedules collectPlayerCard and, after it, showWinnerAnimation, which spaces out the paid
 * records and runs showGameOverPlayerAnimation for each. The steps share gameOverList and the
 * winner indexes, so gameOver has to come first. Delayed steps keep this object alive through a
 * shared pointer and ask table() whether the hand's table is still the running one.
 */
#include "core/table/events/GameOver.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/common/SoundFunctions.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/table/Chair.h"
#include "core/table/ChipAmountLayer.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/Player.h"
#include "core/table/events/CollectAmount.h"
#include "core/table/events/TableSeats.h"
#include "core/table/events/TurnChange.h"
#include "engine/action/Action.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/render/Sprite.h"

namespace {

// The wait before the cards are opened and again before the payouts are planned; each board card
// laid lengthens both.
constexpr float kBaseStep = 0.3f;
constexpr float kStepPerRevealedCard = 0.25f;
constexpr float kFirstWaitExtra = 0.05f;
// Put before each planned payout, and once more between taking off the last winner's marks and
// showing the next winner.
constexpr float kPlanSlack = 0.05f;
constexpr float kResetAfter = 3.0f;  // plus the payout delay
constexpr float kLastHighlightRemoval = 1.6f;
constexpr float kCardPop = 0.1f;
constexpr float kSpread = 0.2f;
constexpr float kShownCardScale = 0.9f;
constexpr int kShownCardZ = 100;
// Under the seats (drawn at 1), over the board: a won pile lands at a seat's edge, and its chip, larger than a bet's,
// reaches in under the seat's frame rather than over the winner's laid-open cards and hand name.
constexpr int kPileZ = 0;
constexpr int kStreamZ = 1000;
constexpr int kStreamChips = 20;
constexpr float kPileHold = 1.0f;  // plus the delay: twenty chips 0.05 s apart
constexpr float kPileFlightExtra = 0.3f;
constexpr float kChairPileWait = 1.0f;
constexpr float kChairPileFlight = 1.3f;
constexpr float kChairPileHold = 3.0f;
constexpr const char* kWinSound = "pocker_chips_winner.mp3";
constexpr const char* kWinCardFile = "winCard/wining card animation.json";
constexpr const char* kWinCardAtlas = "winCard/wining card animation.atlas";
constexpr float kWinCardSeconds = 3.0f;

// x and y place the pile itself. fromRightEdge plays no part in that: it only moves the start of
// the chips that later stream out of the pile by the pile's width.
struct Landing {
    float x, y;
    bool fromRightEdge;
};

// Where a won pile lands beside a seat, by its screen position index, as fractions of the seat.
constexpr std::array<Landing, 9> kSeatLanding{{
    {1.15f, 0.75f, false},
    {0.4f, 1.05f, false},
    {1.15f, 0.85f, false},
    {1.15f, -0.05f, false},
    {0.4f, -0.2f, false},
    {0.0f, -0.2f, true},
    {-0.99f, -0.05f, true},
    {-0.99f, 0.85f, true},
    {0.0f, 1.05f, true},
}};

// The same for a pile paid to the empty chair of a winner who has left.
constexpr std::array<eng::Vec2, 9> kChairLanding{{
    {0.5f, 0.75f},
    {0.4f, 1.0f},
    {1.0f, 0.85f},
    {1.0f, 0.0f},
    {0.5f, 0.0f},
    {0.0f, 0.0f},
    {-0.5f, 0.0f},
    {-0.5f, 0.7f},
    {0.0f, 1.05f},
}};

// Keeps a screen place outside 0 to 8 from reading past the nine-entry tables: -1 becomes 0 and 12
// becomes 8.
std::size_t landingIndex(int index) {
    return std::size_t(std::clamp(index, 0, 8));
}

// A record without a readable amount counts as 0, and 0 is what every step here takes for "did not
// win".
std::int64_t amountOf(const HostEventRecord& record) {
    return hostValue::chips(record, "winningAmount").value_or(0);
}

int handTypeOf(const HostEventRecord& record) {
    return hostValue::count(record, "winnerHandType", GamePlay::kHandTypes).value_or(0);
}

std::string jsonString(const std::string& value) {
    std::string out = "\"";
    // Read as unsigned, the bytes of UTF-8 letters lie at 128 and above and pass through
    // unchanged; as signed values they could fall below 0x20 and be escaped.
    for (unsigned char c : value) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += char(c);
                }
        }
    }
    return out + "\"";
}

// Local time with a trailing space, such as "09:05 ": six characters and the terminator, which fit
// the buffer of eight.
std::string clockText() {
    std::time_t now = Common::now();
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d ", local.tm_hour, local.tm_min);
    return buffer;
}

/// A pile of the won amount over the pot, for the seat or empty chair of chairId at a screen position index.
ChipAmountLayer* wonPile(GamePlay& table, int chairId, eng::Size holder, int positionIndex, std::int64_t amount) {
    auto* pile = ChipAmountLayer::create({0.6f * holder.width, 0.15f * holder.height}, "chips-blue.png",
                                         int(landingIndex(positionIndex)));
    // Callers have to expect null: without a laid felt there is nothing to put the pile on, even
    // if the pile itself was made.
    if (!pile || !table.felt().laid()) return nullptr;
    if (pile->chipSprite()) pile->chipSprite()->setScale(1.0f);
    pile->updateText(Common::convertNumberIntoNumberString(amount, false, 0));
    // The pile starts where the pot's chips are, so it seems to be taken out of the pot; without a
    // pot frame it starts at the felt's origin.
    pile->setPosition(table.pot().chipPoint().value_or(eng::Vec2{}));
    table.felt().layWonPile(pile, chairId, kPileZ);
    return pile;
}

}  // namespace

// The amount is stored as a JSON string, not as a number, just as the record's text gave it.
std::string handHistoryEntry(const std::string& gameId, const std::string& time, const std::string& bestFive,
                             const std::string& userName, const std::string& amount) {
    return "{\"winningGameId\":" + jsonString(gameId) + ",\"winningTime\":" + jsonString(time) +
           ",\"winnerBestFiveCards\":" + jsonString(bestFive) + ",\"winnerUserName\":" + jsonString(userName) +
           ",\"winningAmount\":" + jsonString(amount) + "}";
}

// Entries are joined by commas with no brackets round them, so the stored text becomes a JSON
// array only once a reader adds the brackets. The newest entry is last.
void appendHandHistory(const std::string& gameId, const std::string& bestFive, const std::string& userName,
                       const std::string& amount) {
    const std::string entry = handHistoryEntry(gameId, clockText(), bestFive, userName, amount);
    const std::string history = Common::getUserDefaultStringValue("po_hand_history", "");
    Common::setUserDefaultStringValue("po_hand_history", history.empty() ? entry : history + "," + entry);
}

// The table this hand ended on, or null once it is no longer the running one. Asking this at the
// start of each delayed step keeps an old hand from paying out or clearing a table entered since.
GamePlay* GameOver::table() const {
    GamePlay* running = GamePlay::runningTable();
    return running && running == gamePlaySceneObj.get() ? running : nullptr;
}

void GameOver::gameOver(HostEventRecords records) {
    gameOverList = std::move(records);
    // Cleared before the running table is looked up, so that table() gives null when there is
    // none, instead of the table of an earlier call.
    gamePlaySceneObj = nullptr;
    GamePlay* gamePlay = GamePlay::runningTable();
    if (!gamePlay) return;
    gamePlaySceneObj = gamePlay;
    // The last bets have to be in the pot before the payouts, which take their amounts out of it.
    CollectAmount().collectAmount({});

    winnerCount = 0;
    // Records that paid nothing are skipped. With amounts 0, 500, 0 and 200 there are two winners,
    // and the last index is 3; the first index becomes 1 if it was still negative.
    for (int i = 0; i < int(gameOverList.size()); ++i) {
        if (amountOf(gameOverList[std::size_t(i)]) == 0) continue;
        ++winnerCount;
        if (firstWinnerIndex < 0) firstWinnerIndex = i;
        lastWinnerIndex = i;
    }

    // With three board cards laid the step is 0.3 + 3 x 0.25 = 1.05 s: hands open at 1.10 s and
    // the payouts are planned at 2.15 s. With none laid these are 0.35 s and 0.65 s.
    float step = kBaseStep;
    std::string boardCards = gameOverList.empty() ? kNotFound : hostValue::text(gameOverList.front(), "gameOverCards");
    if (!Common::checkStringMatch(boardCards, kNotFound) && !boardCards.empty()) {
        // Only the cards laid take time: a batch refused whole delays the payout no more than none.
        const std::size_t laid = gamePlay->board().callBackShowTableCards({{"gameOverCards", boardCards}});
        step += kStepPerRevealedCard * float(laid);
        highlightOwnWin(*gamePlay);
    }
    float firstWait = step + kFirstWaitExtra;
    // The delayed calls hold this pointer, so the object outlives the caller's use of it. It has
    // to be owned by a shared pointer already, or shared_from_this throws.
    auto self = shared_from_this();
    gamePlay->run(eng::sequence(eng::delay(firstWait), eng::call([self] { self->collectPlayerCard(); }),
                                eng::delay(step),
                                eng::call([self, step] { self->showWinnerAnimation(self->winnerCount, step); })));
    // Runs at once, not after the wait: the losers' hands open here, the winners' in
    // collectPlayerCard.
    showOtherPlayerCards();
}

// Marks the own winning cards on the board while the payouts are still waiting; presentWinner
// marks them again at the own payout. Called only when the record brought board cards.
void GameOver::highlightOwnWin(GamePlay& gamePlay) {
    for (const auto& seat : gamePlay.seats().seatedPlayers()) seat->cancelVibration();
    for (const auto& record : gameOverList) {
        const Player* seat = gamePlay.seats().playerOnChair(hostValue::chair(record, "winnerChairID").value_or(0));
        if (seat && seat->isOwnSeat() && amountOf(record) >= 1)
            gamePlay.board().showHighlighCards(hostValue::text(record, "winnerBestCards"), handTypeOf(record), false,
                                               "");
    }
}

// Opens the hands of those who won nothing. Besides having stayed in to the showdown, the record
// has to allow showing and hold exactly two cards; otherwise the seat stays as it is.
void GameOver::showOtherPlayerCards() {
    GamePlay* gamePlay = table();
    if (!gamePlay) return;
    for (const auto& record : gameOverList) {
        if (amountOf(record) != 0) continue;
        std::vector<std::string> cards = Common::splitString(hostValue::text(record, "winnerHandCards"), ',');
        int chair = hostValue::chair(record, "winnerChairID").value_or(0);
        // Exact texts: only a player who stayed in the hand to the showdown shows his cards.
        bool inShowdown =
            hostValue::text(record, "userIsFolded") == "false" && hostValue::text(record, "userIsPlaying") == "true";
        if (!inShowdown || !hostValue::flag(record, "showCards") || cards.size() != 2) continue;
        Player* seat = gamePlay->seats().playerOnChair(chair);
        if (!seat) continue;
        // The own seat prefers the cards it already holds to those in the record, and is also the
        // only one here whose hand name is written.
        if (seat->isOwnSeat()) {
            seat->updateTurnTextLabel(hostValue::text(record, "winningHandText"));
            std::vector<std::string> own = Common::splitString(seat->holeCards(), ',');
            // Fewer than two stored codes: the record's cards are shown instead.
            if (own.size() >= 2) cards.assign(own.begin(), own.begin() + 2);
            spreadOwnCards(*seat, kCardPop);
        }
        layShownCards(*seat, cards, kCardPop);
    }
}

// Turns the own two cards from their held position to lying side by side. The second is placed at
// once and only turns upright, while the first glides. With either card missing nothing moves.
void GameOver::spreadOwnCards(Player& seat, float seconds) {
    CustomCardSprite* first = seat.firstCard();
    CustomCardSprite* second = seat.secondCard();
    if (!first || !second) return;
    first->setLocalZ(kShownCardZ);
    second->setLocalZ(kShownCardZ);
    second->setPosition(0.55f * seat.contentSize().width + 0.33f * second->contentSize().width,
                        0.5f * first->contentSize().height);
    second->run(eng::rotateTo(seconds, 0));
    first->run(eng::moveTo(seconds, {0.49f * first->boundingBox().size.width, 0.5f * seat.contentSize().height}));
}

// Lays two open cards on a seat as one unit: the second is a child of the first, so scaling,
// fading or removing the first takes both along. The tags are how later steps find the pair again.
void GameOver::layShownCards(Player& seat, const std::vector<std::string>& cards, float seconds) {
    if (cards.size() != 2) return;
    // A pair laid earlier goes first, so repeated calls don't stack cards on the seat.
    if (eng::Node* old = seat.childByTag(kShownCardTag)) old->removeFromParent();
    auto* first = CustomCardSprite::create(cards[0], false);
    auto* second = CustomCardSprite::create(cards[1], false);
    if (!first || !second) return;
    first->setAnchor({0, 1});
    first->setScale(kShownCardScale);
    // The first card hangs from its top left corner, so half its height is added to centre it: on
    // a seat 100 high, a card 60 high after scaling has its top at 80 and its bottom at 20.
    first->setPosition(0, 0.5f * seat.contentSize().height + 0.5f * first->boundingBox().size.height);
    seat.addChild(first, kShownCardZ, kShownCardTag);
    second->setPosition(0.55f * seat.contentSize().width + 0.2f * first->boundingBox().size.width,
                        0.5f * second->boundingBox().size.height);
    first->addChild(second, kShownCardZ, kShownSecondCardTag);
    first->setBorder(false);
    second->setBorder(false);
    // Shrunk to nothing only after both positions are worked out, since the bounding boxes used
    // above would be empty at scale 0.
    first->setScale(0);
    first->run(eng::spawn(eng::fadeOut(0), eng::scaleTo(seconds, kShownCardScale), eng::fadeIn(seconds)));
}

// Opens the winners' hands before the payouts start, and pays winners whose seat is gone, as there
// is no seat left to present them at.
void GameOver::collectPlayerCard() {
    GamePlay* gamePlay = table();
    if (!gamePlay) return;
    // A departed winner's pots fly to his chair at once: one pile with all that he won, the last winner's
    // index kept for the reset that it brings.
    struct Departed {
        // The sum for one chair, and the record that decides whether paying it also ends the hand.
        int chair;
        int recordIndex;
        std::int64_t amount;
    };
    std::vector<Departed> departed;
    for (int i = 0; i < int(gameOverList.size()); ++i) {
        const HostEventRecord& record = gameOverList[std::size_t(i)];
        std::int64_t amount = amountOf(record);
        if (amount == 0) continue;
        int chair = hostValue::chair(record, "winnerChairID").value_or(0);
        std::vector<std::string> cards = Common::splitString(hostValue::text(record, "winnerHandCards"), ',');
        Player* seat = gamePlay->seats().playerOnChair(chair);
        if (!seat) {
            auto same =
                std::find_if(departed.begin(), departed.end(), [chair](const Departed& d) { return d.chair == chair; });
            if (same == departed.end()) {
                departed.push_back({chair, i, amount});
            } else {
                // Chair 4 winning 300 in record 0 and 200 in record 2 gets a single pile of 500.
                // If record 2 is the last winner, its index replaces 0, or the reset would not be
                // scheduled.
                same->amount = chips::add(same->amount, amount);
                if (i == lastWinnerIndex) same->recordIndex = i;
            }
        } else if (seat->isOwnSeat()) {
            spreadOwnCards(*seat, kSpread);
            if (seat->firstCard()) seat->firstCard()->setBorder(false);
            if (seat->secondCard()) seat->secondCard()->setBorder(false);
        } else if (hostValue::flag(record, "showCards") && cards.size() == 2) {
            layShownCards(*seat, cards, kSpread);
        }
    }
    for (const Departed& winner : departed)
        payDepartedWinner(*gamePlay, winner.recordIndex, winner.chair, winner.amount);
}

// Pays to the empty chair standing at the departed winner's place. A chair number outside 1 to 9,
// or a place without an empty chair, gets neither pile nor reset.
void GameOver::payDepartedWinner(GamePlay& gamePlay, int recordIndex, int chair, std::int64_t amount) {
    if (chair < 1 || chair > 9) return;
    int position = gamePlay.seats().seatPositionOf(chair);
    auto self = shared_from_this();
    for (const auto& empty : gamePlay.seats().emptyChairs()) {
        if (empty->screenPosition() != position) continue;
        // The last winner closes the hand. A departed one never reaches presentWinner, so the
        // pot's fading and the table's reset are scheduled here, before the pile, and don't depend
        // on the pile being made.
        if (recordIndex == lastWinnerIndex) {
            gamePlay.pot().playTableAmountGameWinAnimation(kPayoutDelay);
            gamePlay.run(
                eng::sequence(eng::delay(kPayoutDelay + kResetAfter), eng::call([self] { self->resetGamePlay(); })));
        }
        ChipAmountLayer* pile = wonPile(gamePlay, chair, empty->contentSize(), position - 1, amount);
        if (!pile) continue;
        eng::Vec2 fraction = kChairLanding[landingIndex(position - 1)];
        eng::Rect box = empty->boundingBox();
        // Measured from the chair's corner, which is its position less half its box. For a chair
        // at x 200 and 80 wide, a fraction of 0.5 gives 200 - 40 + 40 = 200.
        eng::Vec2 target{empty->position().x - 0.5f * box.size.width + empty->contentSize().width * fraction.x,
                         empty->position().y - 0.5f * box.size.height + empty->contentSize().height * fraction.y};
        eng::Handle<ChipAmountLayer> heldPile(pile);
        eng::Handle<Chair> heldChair(empty.get());
        // The pile leaves after 1 s, lands at 2.3 s and is removed at 5.3 s, which leaves time for
        // the chips that stream from it to the chair. The chair may be taken or cleared meanwhile,
        // hence the handles.
        pile->run(eng::sequence(eng::delay(kChairPileWait), eng::moveTo(kChairPileFlight, target),
                                eng::call([self, heldPile, heldChair, position] {
                                    if (heldPile && heldChair)
                                        self->CollectMoneyToChair(heldPile.get(), heldChair.get(), kChairPileWait,
                                                                  position);
                                }),
                                eng::delay(kChairPileHold), eng::removeSelf()));
    }
}

// Takes off one winner's marks before the next winner is shown or after the last one. A record
// that paid nothing put up no marks and is left alone.
void GameOver::removeHighCardPreWinner(int recordIndex) {
    GamePlay* gamePlay = table();
    if (!gamePlay || recordIndex < 0 || recordIndex >= int(gameOverList.size())) return;
    const HostEventRecord& record = gameOverList[std::size_t(recordIndex)];
    if (amountOf(record) == 0) return;
    int chair = hostValue::chair(record, "winnerChairID").value_or(0);
    if (Player* seat = gamePlay->seats().playerOnChair(chair)) {
        if (seat->isOwnSeat()) {
            if (seat->firstCard() && seat->secondCard()) {
                seat->firstCard()->setBorder(false);
                seat->secondCard()->setBorder(false);
            }
        } else if (auto* first = dynamic_cast<CustomCardSprite*>(seat->childByTag(kShownCardTag))) {
            first->setBorder(false);
            if (auto* second = dynamic_cast<CustomCardSprite*>(first->childByTag(kShownSecondCardTag)))
                second->setBorder(false);
        }
    }
    // Done whether or not the winner still has a seat, as the board's marks don't hang on it.
    gamePlay->board().removePreWinnerHighCard(hostValue::text(record, "winnerBestCards"));
}

// The end of every hand that gets this far: the logo is lit again and the table cleared as for a
// turn change whose last turn was the game over.
void GameOver::resetGamePlay() {
    GamePlay* gamePlay = table();
    if (!gamePlay) return;
    gamePlay->felt().dimLogo(false);
    TurnChange().resetGamePlay({{"prevTurnType", "GAME OVER"}});
}

// Plans the payouts one after another, all counted from this moment. Only paid records move the
// clock on, so winners in records 1 and 3 start at baseDelay and baseDelay + kWinnerSpacing, each
// plus the slack.
void GameOver::showWinnerAnimation(int count, float baseDelay) {
    GamePlay* gamePlay = table();
    if (!gamePlay) return;
    auto self = shared_from_this();
    if (count == 0) {
        // A hand that paid nobody (the one player left in had put in nothing) still ends: the betting round
        // closes, and the table is cleared when a winner's payout would have cleared it.
        endBettingRound(*gamePlay);
        gamePlay->run(eng::sequence(eng::delay(kPlanSlack + kPayoutDelay + kResetAfter),
                                    eng::call([self] { self->resetGamePlay(); })));
        return;
    }
    if (gameOverList.empty()) return;
    float at = baseDelay;
    for (int i = 0; i < int(gameOverList.size()); ++i) {
        if (amountOf(gameOverList[std::size_t(i)]) == 0) continue;
        // Record 0 has none before it whose marks could need removing, so it starts one slack
        // earlier than a later record would.
        if (i == 0) {
            gamePlay->run(eng::sequence(eng::delay(at + kPlanSlack),
                                        eng::call([self, count] { self->showGameOverPlayerAnimation(0, count); })));
        } else {
            gamePlay->run(eng::sequence(
                eng::delay(at + kPlanSlack), eng::call([self, i] { self->removeHighCardPreWinner(i - 1); }),
                eng::delay(kPlanSlack), eng::call([self, i, count] { self->showGameOverPlayerAnimation(i, count); })));
        }
        at += kWinnerSpacing;
    }
}

// Sends one winner's pile from the pot to the edge of the seat, where collectMoneyToWinner takes
// over. The last parameter is not read.
void GameOver::playCoinAmountAnimation(Player* seat, float delay, std::int64_t amount, int recordIndex, int) {
    GamePlay* gamePlay = table();
    if (!gamePlay || !seat) return;
    // The pot's frame stays for the other winners and goes only with the last one's payout.
    if (recordIndex == lastWinnerIndex) gamePlay->pot().playTableAmountGameWinAnimation(kPayoutDelay);
    ChipAmountLayer* pile = wonPile(*gamePlay, seat->serverChair(), seat->contentSize(), seat->screenPlace(), amount);
    if (!pile) return;
    Landing landing = kSeatLanding[landingIndex(seat->screenPlace())];
    eng::Vec2 target = hand::seatPoint(*seat, {landing.x, landing.y});
    auto self = shared_from_this();
    eng::Handle<ChipAmountLayer> heldPile(pile);
    eng::Handle<Player> heldSeat(seat);
    // The delay is used three times: as the wait, within the flight time and within the hold. With
    // 0.5 s the pile leaves at 0.5 s, lands at 1.3 s and is removed at 2.8 s.
    pile->run(eng::sequence(eng::delay(delay), eng::moveTo(delay + kPileFlightExtra, target),
                            eng::call([self, heldPile, heldSeat, delay, amount] {
                                self->collectMoneyToWinner(heldPile.get(), heldSeat.get(), delay, amount, 0);
                            }),
                            eng::delay(delay + kPileHold), eng::removeSelf()));
}

// Runs when the pile has landed: chips stream from it into the seat, and only now does the seat's
// balance grow, in step with what is seen. If the pile or the seat has gone by then, nothing
// happens.
void GameOver::collectMoneyToWinner(ChipAmountLayer* pile, Player* seat, float delay, std::int64_t amount, int) {
    GamePlay* gamePlay = table();
    if (!gamePlay || !pile || !seat) return;
    Landing landing = kSeatLanding[landingIndex(seat->screenPlace())];
    eng::Vec2 start = pile->position();
    const eng::Sprite* chip = pile->chipSprite();
    float shadowWidth = pile->contentSize().width;
    // For screen places 5 to 8 the chips start from the pile's far side.
    if (landing.fromRightEdge) start.x += shadowWidth;
    if (chip) start.y += 0.5f * chip->contentSize().height;
    eng::Vec2 target{seat->position().x, seat->position().y - 0.4f * seat->contentSize().height};
    hand::streamChips(*gamePlay, start, target, delay, kStreamChips, kStreamZ);
    seat->updatePlayerTableBalance(chips::add(seat->tableChips(), amount));
}

// The counterpart for an empty chair: the same stream, aimed at the chair's middle, with no
// balance to update. chairPosition counts from 1, the landing table from 0.
void GameOver::CollectMoneyToChair(ChipAmountLayer* pile, Chair* chair, float delay, int chairPosition) {
    GamePlay* gamePlay = table();
    if (!gamePlay || !pile || !chair) return;
    eng::Vec2 start = pile->position();
    if (kSeatLanding[landingIndex(chairPosition - 1)].fromRightEdge) start.x += pile->contentSize().width;
    if (const eng::Sprite* chip = pile->chipSprite()) start.y += 0.5f * chip->contentSize().height;
    hand::streamChips(*gamePlay, start, chair->position(), delay, kStreamChips, kStreamZ);
}

void GameOver::playWinSound() {
    SoundFunctions::playEffectSound(kWinSound);
}

// Presents one record when its turn in the plan comes. The hand history is written even if the
// winner has left; only the show at the seat needs a player.
void GameOver::showGameOverPlayerAnimation(int recordIndex, int count) {
    GamePlay* gamePlay = table();
    if (!gamePlay || recordIndex < 0 || recordIndex >= int(gameOverList.size())) return;
    gamePlay->pot().resetRaiseCount();
    // Once per hand, at the first payout: the turn marks, bet piles and buttons of the last round
    // go before any winner is shown.
    if (recordIndex == firstWinnerIndex) endBettingRound(*gamePlay);

    const HostEventRecord& record = gameOverList[std::size_t(recordIndex)];
    std::int64_t amount = amountOf(record);
    int chair = hostValue::chair(record, "winnerChairID").value_or(0);
    std::string bestCards = hostValue::text(record, "winnerBestCards");
    std::string bestFive = hostValue::text(record, "winnerBestFiveCards");
    std::string handText = hostValue::text(record, "winningHandText");
    int handType = handTypeOf(record);
    Common::printCall("DEBUGG::GAME OVER ::amount::%lld,::winning cards::%s,hand text ::%s,::top 5 cards::%s,,%d",
                      static_cast<long long>(amount), bestCards.c_str(), handText.c_str(), bestFive.c_str(), handType);
    if (amount == 0) return;
    bool logBestFive = false;
    // The reference keeps the seat alive through presentWinner, even if it leaves the table's list
    // meanwhile.
    if (const eng::Ref<Player> seat = gamePlay->seats().playerOnChair(chair))
        logBestFive = presentWinner(*gamePlay, *seat, record, recordIndex, count);
    // The five cards go into the history only for the own win or when the record allows showing
    // them; otherwise an empty text is stored and the hand stays hidden.
    std::string logged = logBestFive || hostValue::flag(record, "showCards") ? bestFive : "";
    appendHandHistory(hostValue::text(record, "winningGameId"), logged, hostValue::text(record, "winnerUserName"),
                      hostValue::text(record, "winningAmount"));
}

// Shows one seated winner: the cards are marked, the chips sent and the pot lowered. Returns true
// for the own seat, which lets the caller log the best five cards even if the record doesn't show
// them.
bool GameOver::presentWinner(GamePlay& table, Player& seat, const HostEventRecord& record, int recordIndex, int count) {
    const std::int64_t amount = amountOf(record);
    const std::string bestCards = hostValue::text(record, "winnerBestCards");
    const std::string bestFive = hostValue::text(record, "winnerBestFiveCards");
    const std::string handText = hostValue::text(record, "winningHandText");
    const int handType = handTypeOf(record);
    bool logBestFive = false;
    auto self = shared_from_this();
    table.removeRaiseSliderLayer();
    std::vector<std::string> cards = Common::splitString(hostValue::text(record, "winnerHandCards"), ',');
    showWinningCardAnimation(seat, kPayoutDelay);
    CustomCardSprite* firstCard = nullptr;
    CustomCardSprite* secondCard = nullptr;
    if (seat.isOwnSeat()) {
        seat.updateTurnTextLabel(handText);
        table.board().showHighlighCards(bestCards, handType, true, bestFive);
        std::vector<std::string> own = Common::splitString(seat.holeCards(), ',');
        // The cards the seat holds win over those in the record; with fewer than two of them the
        // record's are kept.
        if (own.size() >= 2) cards.assign(own.begin(), own.begin() + 2);
        logBestFive = true;
        if (seat.firstCard() && seat.secondCard()) {
            firstCard = seat.firstCard();
            secondCard = seat.secondCard();
            firstCard->setLocalZ(kShownCardZ);
            secondCard->setLocalZ(kShownCardZ);
        }
    } else if (hostValue::flag(record, "showCards") && cards.size() == 2) {
        seat.updateTurnTextLabel(handText);
        table.board().showHighlighCards(bestCards, handType, true, bestFive);
        // The pair that collectPlayerCard laid on this seat; without it there is nothing to mark,
        // though the board is still highlighted.
        firstCard = dynamic_cast<CustomCardSprite*>(seat.childByTag(kShownCardTag));
        if (firstCard) {
            secondCard = dynamic_cast<CustomCardSprite*>(firstCard->childByTag(kShownSecondCardTag));
            firstCard->setBorder(false);
            if (secondCard) secondCard->setBorder(false);
        }
    }
    // Both nodes and both codes are needed, since each code decides how its own card is marked.
    if (firstCard && secondCard && cards.size() == 2) {
        markSeatCard(*firstCard, cards[0], bestCards, bestFive);
        markSeatCard(*secondCard, cards[1], bestCards, bestFive);
    }
    playCoinAmountAnimation(&seat, kPayoutDelay, amount, recordIndex, count);
    // Worked out now but shown after the delay, together with the win sound: a pot of 900 that
    // pays 600 counts down to 300.
    std::int64_t potAfter = chips::left(table.pot().amount(), amount);
    eng::Handle<GamePlay> heldTable(&table);
    table.run(eng::sequence(eng::delay(kPayoutDelay), eng::call([self, heldTable, potAfter] {
                                // Checked before heldTable is used: the table may have closed
                                // during the delay.
                                if (!self->table()) return;
                                self->playWinSound();
                                heldTable->pot().playAnimationOfTableAmount(potAfter);
                            })));
    // Only the last winner brings the reset, so the table isn't cleared while others are still to
    // be paid.
    if (recordIndex == lastWinnerIndex) {
        // With several winners the last one's marks go after 1.6 s, as the earlier ones' did
        // before their successor; a sole winner keeps them until the reset.
        if (winnerCount > 1)
            table.run(eng::sequence(eng::delay(kLastHighlightRemoval),
                                    eng::call([self, recordIndex] { self->removeHighCardPreWinner(recordIndex); })));
        table.run(eng::sequence(eng::delay(kPayoutDelay + kResetAfter), eng::call([self] { self->resetGamePlay(); })));
    }
    return logBestFive;
}

// Other players' first card node is hidden, while the own cards stay in view for marking. Bet
// piles are hidden without being counted, as gameOver collected them before.
void GameOver::endBettingRound(GamePlay& gamePlay) {
    for (const auto& seat : gamePlay.seats().seatedPlayers()) {
        seat->stopTurnAnimation();
        if (!seat->isOwnSeat() && seat->firstCard()) seat->firstCard()->setVisible(false);
        if (seat->betPile()) seat->betPile()->setVisible(false);
    }
    gamePlay.felt().resetActionButtons();
}

// Sorts a card three ways after the payout delay: one of the winning cards gets a border, one in
// neither list is darkened, and one that only fills up the best five stays plain.
void GameOver::markSeatCard(CustomCardSprite& card, const std::string& code, const std::string& bestCards,
                            const std::string& bestFive) {
    // A handle, since the card may be removed with its seat before the delay is over.
    eng::Handle<CustomCardSprite> held(&card);
    if (Common::checkCardIsWinningCard(bestCards, code)) {
        card.run(eng::sequence(eng::delay(kPayoutDelay), eng::call([held] {
                                   if (held) held->setBorder(true);
                               })));
    } else if (!Common::checkCardIsWinningCard(bestFive, code)) {
        card.run(eng::sequence(eng::delay(kPayoutDelay), eng::call([held] {
                                   if (held) held->showHideBlackLayer(true);
                               })));
    }
}

// Attached to the seat at once but invisible; after the delay it appears in one step, stays for 3
// s and removes itself. As the seat's child it goes with the seat if the player leaves sooner.
void GameOver::showWinningCardAnimation(eng::Node& seat, float delay) {
    auto* skeleton = eng::SkeletonNode::create(kWinCardFile, kWinCardAtlas, 1);
    if (!skeleton) return;
    skeleton->play("animation", true);
    skeleton->setPosition(0.5f * seat.contentSize().width, 0);
    skeleton->setOpacity(0);
    skeleton->setScale(0.96f, 0.98f);
    seat.addChild(skeleton);
    skeleton->run(eng::sequence(eng::delay(delay), eng::fadeIn(0), eng::delay(kWinCardSeconds), eng::removeSelf()));
}
