/*
 * Plays out the end of a hand as a chain of timers on the table. The start clears the turn rings,
 * sweeps leftover stakes into the pot and hides the other seats' stacks, then queues one step per
 * result entry. Each step shows the entry's cards, and a winning one also pays its seat, using
 * nextDelay and potLeft to line the winners up one after another. The steps find the table through
 * the shared handle T_gamePlaySceneObj and do nothing once it is empty.
 */
#include "core/teenpatti/events/T_GameOver.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/common/SoundFunctions.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/Player.h"
#include "core/table/events/GameOver.h"
#include "core/teenpatti/TeenPattiRecords.h"
#include "core/teenpatti/events/T_CollectAmount.h"
#include "core/teenpatti/events/T_TurnChange.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float kFirstEntry = 0.05f;
// A stake left on a seat flies to the pot at once, as the boot does.
constexpr float kLeftStakeDelay = 0.002f;
constexpr float kEntryGap = 0.2f;
constexpr float kResetAfter = 5.0f;
constexpr int kCoins = 20;
constexpr float kCoinGap = 0.05f;
constexpr float kAfterCoins = 0.5f;
constexpr int kShownZ = 100;
constexpr float kShownScale = 0.9f;
constexpr float kGrowSeconds = 0.2f;
constexpr std::array kCoinImages{"chips-blue.png", "chips-green.png", "chips-red.png", "chips-blue.png",
                                 "chips-green.png"};

void appendHistory(const HostEventRecord& entry) {
    appendHandHistory(hostValue::text(entry, "winningGameId"), hostValue::text(entry, "winnerHandCards"),
                      hostValue::text(entry, "winnerUserName"), hostValue::text(entry, "winningAmount"));
}

// Of the seat's width, between its frame's sides and three cards laid open over it.
constexpr float kFanMargin = 0.04f;

/// The scale of three cards laid open at a seat: as the design lays them, or smaller where the card pictures would
/// reach past the frame. The second and third stand on the first, spread by the seat's width.
float shownFanScale(float seatWidth, const CustomCardSprite& a, const CustomCardSprite& b, const CustomCardSprite& c) {
    // How far right the fan extends from the first card's left edge. The other two cards are its
    // children, so their places are multiplied by its scale too. For a seat 100 wide and cards 40
    // wide at scale 0.9, the second ends at 68 and the third at 110 before scaling, which gives
    // 99.
    const auto reach = [&](float scale) {
        const float second = 0.5f * scale * a.contentSize().width + 0.3f * seatWidth + 0.5f * b.contentSize().width;
        const float third = 0.9f * seatWidth + 0.5f * c.contentSize().width;
        return scale * std::max(second, third);
    };
    // With a seat 100 wide the room is 92. A reach of 99 is too wide, so the scale becomes 0.9 *
    // 92 / 99, about 0.84.
    const float room = (1 - 2 * kFanMargin) * seatWidth;
    const float widest = reach(kShownScale);
    // The second card's place shrinks with the scale, so the fan then fits with a little to spare.
    return widest > room && widest > 0 ? kShownScale * room / widest : kShownScale;
}

// The third card hangs on the first as a tagged child; null comes back when there is no first card
// or no such child.
CustomCardSprite* thirdCardOf(CustomCardSprite* first) {
    return first ? dynamic_cast<CustomCardSprite*>(first->childByTag(Player::kThirdCardTag)) : nullptr;
}

}  // namespace

void T_GameOver::T_gameOver(HostEventRecords list) {
    nextDelay = 0.7f;
    winners = std::move(list);
    // Emptied before the lookup, so without a running table the later steps find none and stop.
    T_gamePlaySceneObj = nullptr;
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    T_gamePlaySceneObj = table;
    for (const auto& seat : std::vector<eng::Ref<Player>>(table->seats().seatedPlayers())) seat->stopTurnAnimation();
    // Every stake goes to the pot as soon as it shows; one still on a seat (a snapshot puts a round's stakes back
    // on their piles) belongs to the pot that is paid out now, and a winner's amount shows where his pile stands.
    T_CollectAmount::TisCollectSoundPlay = false;
    // The amounts enter the pot inside this loop although the chips fly later, so the first
    // payment, 0.05 s on at the earliest, subtracts from the full total. The delay is small but
    // not 0, because 0 would be read as 0.25 s.
    for (const auto& seat : std::vector<eng::Ref<Player>>(table->seats().seatedPlayers()))
        T_CollectAmount().T_collectPlayerAmountOnTable(seat.get(), true, kLeftStakeDelay);
    T_CollectAmount::TisCollectSoundPlay = false;
    for (const auto& seat : std::vector<eng::Ref<Player>>(table->seats().seatedPlayers())) {
        // The own cards stay in view; another seat's stack is hidden until its entry is shown.
        if (seat->isOwnSeat() || !seat->firstCard()) continue;
        seat->T_removeSeenBadge(seat.get());
        seat->firstCard()->setVisible(false);
    }
    table->felt().resetActionButtons();
    // Each queued step holds this pointer, which keeps the object alive between timers. The object
    // must therefore be owned by a shared_ptr, or shared_from_this throws.
    auto self = shared_from_this();
    float gaps = 0;
    int paid = 0;
    for (std::size_t i = 0; i < winners.size(); ++i) {
        const int index = static_cast<int>(i);
        // Entries show at 0.05, 0.25, 0.45 s and so on, in list order.
        table->run(eng::sequence(eng::delay(static_cast<float>(kFirstEntry + static_cast<double>(gaps))),
                                 eng::call([self, index] { self->T_showGameOverPlayerCards(index); })));
        gaps += kEntryGap;
        paid += hostValue::chips(winners[i], "winningAmount").value_or(0) != 0 ? 1 : 0;
    }
    Common::printCall("DEBUGG::GAME OVER:: %d,,WINNERS COUNT::%d", static_cast<int>(winners.size()), paid);
}

void T_GameOver::T_showGameOverPlayerCards(int index) {
    GamePlay* table = T_gamePlaySceneObj.get();
    // The table may have gone while the step was waiting, so it is looked up again here.
    if (!table || index < 0 || static_cast<std::size_t>(index) >= winners.size()) return;
    const HostEventRecord& entry = winners[static_cast<std::size_t>(index)];
    const int chair = hostValue::chair(entry, "winnerChairID").value_or(0);
    const std::string handCards = hostValue::text(entry, "winnerHandCards");
    const std::string best = hostValue::text(entry, "winnerBestCards");
    const std::string handText = hostValue::text(entry, "winningHandText");
    const std::int64_t amount = hostValue::chips(entry, "winningAmount").value_or(0);
    Common::printCall(
        "DEBUGG::GO::PLAYER CHAIR ::%d,PLAYER CARDS::%s,BEST CARDS::%s,WINNING AMOUNT::%lld,TOP 5 CARDS::%s,WINNING "
        "HAND NO::%d,WINNING HAND TEXT::%s,",
        chair, handCards.c_str(), best.c_str(), static_cast<long long>(amount),
        hostValue::text(entry, "winnerBestFiveCards").c_str(),
        hostValue::count(entry, "winnerHandType", TeenPattiRecord::kHandTypes).value_or(0), handText.c_str());
    std::vector<std::string> codes = Common::splitString(handCards, ',');
    // Only three codes that name cards are shown.
    const bool threeCards = codes.size() == 3 && std::ranges::all_of(codes, [](const std::string& c) {
                                return CustomCardSprite::isCardCode(c);
                            });
    Player* seat = table->seats().playerOnChair(chair);
    if (!seat) return;
    // An own seat that has looked already has its cards face up, so they are raised for a win and
    // left alone otherwise.
    if (seat->isOwnSeat() && !seat->isBlind()) {
        if (amount > 0) T_raiseOwnCards(seat, best);
    } else {
        // Another seat's stack goes even when the entry has no three valid codes. The own blind
        // stack stays in that case, since nothing would take its place.
        const bool replace = !seat->isOwnSeat() || threeCards;
        if (replace && seat->firstCard()) seat->removeHoleCards();
        if (threeCards) T_showCardsAtSeat(seat, codes, best);
    }
    if (amount > 0) T_payWinner(table, seat, amount, handText);
    if (amount != 0) appendHistory(entry);
}

void T_GameOver::T_raiseOwnCards(Player* seat, const std::string& best) {
    CustomCardSprite* first = seat->firstCard();
    if (!first) return;
    const eng::Size seatSize = seat->contentSize();
    // The tag marks these cards as the shown hand, just as for cards newly built at a seat.
    first->setLocalZ(kShownZ);
    first->setTag(Player::kShownCardsTag);
    first->run(eng::moveTo(kGrowSeconds, {first->boundingBox().size.width * 0.49f, seatSize.height * 0.5f}));
    if (CustomCardSprite* second = seat->secondCard()) {
        second->setLocalZ(kShownZ);
        second->setPosition(seatSize.width * 0.4f + second->contentSize().width * 0.33f,
                            first->contentSize().height * 0.5f);
        second->run(eng::rotateTo(kGrowSeconds, 0));
    }
    if (CustomCardSprite* third = thirdCardOf(first)) third->setLocalZ(kShownZ);
    T_showGameOverHightLightCards(best, first);
    T_showGameOverHightLightCards(best, seat->secondCard());
    T_showGameOverHightLightCards(best, thirdCardOf(first));
    T_removeGameOverCards(first);
}

// Needs at least three codes, which the caller has checked. The first card is the parent of the
// other two, so moving, scaling or removing it takes the whole fan along.
void T_GameOver::T_showCardsAtSeat(Player* seat, const std::vector<std::string>& codes, const std::string& best) {
    const eng::Size seatSize = seat->contentSize();
    auto* a = CustomCardSprite::create(codes[0], false);
    auto* b = CustomCardSprite::create(codes[1], false);
    auto* c = CustomCardSprite::create(codes[2], false);
    const float scale = shownFanScale(seatSize.width, *a, *b, *c);
    a->setAnchor({0, 1});
    a->setTag(Player::kShownCardsTag);
    a->setScale(scale);
    // The anchor is the top left corner, so half the card's scaled height is added to centre it.
    // In a seat 100 high a card 60 high gets y = 80 and covers 20 to 80. The scale must be set
    // before this, as the bounding box depends on it.
    a->setPosition(kFanMargin * seatSize.width, seatSize.height * 0.5f + a->boundingBox().size.height * 0.5f);
    seat->addChild(a);
    // Reads the first card's scaled width, so it has to run before that scale drops to 0 for the
    // grow-in.
    b->setPosition(a->boundingBox().size.width * 0.5f + seatSize.width * 0.3f, b->boundingBox().size.height * 0.5f);
    a->addChild(b);
    c->setPosition(seatSize.width * 0.9f, c->boundingBox().size.height * 0.5f);
    a->addChild(c);
    a->setScale(0);
    for (CustomCardSprite* card : {a, b, c}) card->setLocalZ(kShownZ);
    a->setOpacity(0);
    a->run(eng::spawn(eng::scaleTo(kGrowSeconds, scale), eng::fadeIn(kGrowSeconds)));
    for (CustomCardSprite* card : {a, b, c}) T_showGameOverHightLightCards(best, card);
    T_removeGameOverCards(a);
}

// Called once per paid entry, in list order. It reads nextDelay for this winner and moves it on
// for the next, so the order of the steps inside matters.
void T_GameOver::T_payWinner(GamePlay* table, Player* seat, std::int64_t amount, const std::string& handText) {
    Common::printCall("DEBUGG::GAME OVER ::%lld,,%s,,%s", static_cast<long long>(amount), handText.c_str(),
                      seat->getPlayerName().c_str());
    seat->updateTurnTextLabel(Common::checkStringMatch(handText, kNotFound) ? "" : handText);
    table->board().T_showHandName(Common::checkStringMatch(handText, kNotFound) ? "" : handText);
    GameOver::showWinningCardAnimation(*seat, nextDelay);
    const float duration = T_playCoinAmountAnimation(seat, nextDelay, amount);
    // Several winners share the pot: each takes his part of what is left.
    const std::int64_t remainder = chips::left(potLeft.value_or(table->pot().amount()), amount);
    // Remembered here because the pot's display changes in the delayed step below, after the next
    // winner may already have been worked out. With a pot of 1000 and wins of 600 and 400, the
    // first leaves 400 and the second 0.
    potLeft = remainder;
    Common::printCall("DEBUGG::GAME OVER::%lld,%lld,%lld", static_cast<long long>(remainder),
                      static_cast<long long>(table->pot().amount()), static_cast<long long>(amount));
    // A copy for the delayed step, because nextDelay has moved on to the next winner by the time
    // it runs.
    const float delay = nextDelay;
    auto self = shared_from_this();
    eng::Handle<GamePlay> shown(table);
    table->run(eng::sequence(eng::delay(delay), eng::call([self, shown, remainder, delay] {
                                 self->T_playWinSound();
                                 if (!shown) return;
                                 shown->pot().playAnimationOfTableAmount(remainder);
                                 shown->pot().playTableAmountGameWinAnimation(delay);
                             })));
    // The first winner starts at 0.7 s and his twenty chips take 1.0 s. With the 0.5 s pause the
    // next delay is 2.2 s, counted from the moment that entry is shown.
    nextDelay = static_cast<float>(static_cast<double>(nextDelay) + (duration + kAfterCoins));
}

float T_GameOver::T_playCoinAmountAnimation(Player* seat, float delay, std::int64_t amount) {
    GamePlay* table = T_gamePlaySceneObj.get();
    float last = delay;
    if (const std::optional<eng::Vec2> pot = table ? table->pot().chipPoint() : std::nullopt) {
        const eng::Vec2 from = *pot;
        const eng::Size size = seat->contentSize();
        // The chips land at 80% of the seat's width and 25% of its height, measured from its lower
        // left corner.
        const eng::Vec2 to{seat->position().x - size.width * 0.5f + size.width * 0.8f,
                           seat->position().y - size.height * 0.5f + size.height * 0.25f};
        float wait = delay;
        for (int k = 0; k < kCoins; ++k) {
            table->felt().flyChip(kCoinImages[static_cast<std::size_t>(k) % kCoinImages.size()], from, to, wait);
            wait += kCoinGap;
        }
        last = wait;
    } else {
        // Without a chip point for the pot no chips fly, but the length is still 1.0 s, so the
        // next winner's start doesn't shift.
        last = delay + kCoins * kCoinGap;
    }
    // The balance rises at once, ahead of the chips; the winning amount is given a delay that ends
    // with the flight.
    seat->updatePlayerTableBalance(chips::add(seat->tableChips(), amount));
    seat->showWinningAmountLayer(Common::convertNumberIntoNumberString(amount, true, 0), delay + kCoins * kCoinGap);
    return last - delay;
}

void T_GameOver::T_showGameOverHightLightCards(const std::string& bestCards, CustomCardSprite* card) {
    if (!card) return;
    const bool best = Common::checkCardIsWinningCard(bestCards, card->cardCode());
    card->setBorder(best);
    card->showHideBlackLayer(!best);
}

// The card serves as a test that a hand was shown. The timer runs on the table and starts when the
// cards show, so it does not wait for the payments.
void T_GameOver::T_removeGameOverCards(CustomCardSprite* card) {
    GamePlay* table = T_gamePlaySceneObj.get();
    if (!card || !table) return;
    auto self = shared_from_this();
    table->run(eng::sequence(eng::delay(kResetAfter), eng::call([self] { self->T_resetGamePlay(); })));
}

void T_GameOver::T_resetGamePlay() {
    GamePlay* table = T_gamePlaySceneObj.get();
    if (!table) return;
    table->felt().dimLogo(false);
    // Goes through the turn change's own reset with a record made here, whose "prevTurnType" gives
    // the end of the hand as the reason.
    T_TurnChange().T_resetGamePlay({{"prevTurnType", "GAME OVER"}});
}

// The same sound as a chip collection, but played without regard to TisCollectSoundPlay, so each
// winner is heard.
void T_GameOver::T_playWinSound() {
    SoundFunctions::playEffectSound("pocker_chips_winner.mp3");
}
