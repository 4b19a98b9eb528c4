/*
 * Runs one seat's part in a Teen Patti hand: the turn, the stake, the cards and the timed marks
 * around the portrait. Host records come in as text fields, and a remote flag in them decides
 * whether a method replays what the host reports or handles the own player's action, which is also
 * sent back to the host. Both routes meet in T_showCallAmountWithAnimation for chips and balance.
 * The current stake is shared through Common::turnAmount, which a turn's start sets and its
 * completion reads. Card, badge and ring pointers must be cleared along with the nodes they name.
 */
#include "core/teenpatti/T_Player.h"

#include <algorithm>
#include <array>

#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/common/SoundFunctions.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/host/CppToAndroid.h"
#include "core/table/ChipAmountLayer.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/Player.h"
#include "core/teenpatti/TeenPattiActions.h"
#include "core/teenpatti/TeenPattiRecords.h"
#include "core/teenpatti/events/T_CollectAmount.h"
#include "engine/action/Action.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/render/Clip.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

using namespace TeenPattiAction;

// These values must match the modes of the action bar, which reads 0 as waiting, 1 as the own turn
// and 2 as text only.
constexpr int kTurnButtonsMode = 1;
constexpr int kWaitingMode = 0;
constexpr int kMessageMode = 2;
constexpr float kStackScale = 1.4f;
constexpr float kOwnCardScale = 0.8f;
constexpr float kChipStartX = 0.5f;  // of the seat, where a stake's chip leaves
constexpr float kChipStartY = 0.08f;
constexpr float kThrowSeconds = 0.5f;
constexpr float kThrowTurn = 90;
constexpr float kFullRing = 100;
constexpr const char* kSeenLayerName = "card_seen_layer_teenpatti";
constexpr const char* kSeenLabelName = "card_seen_name_teenpatti";
constexpr eng::Size kSeenFan{140, 172};
// Of the seat's height: the seen cards stand over the portrait, above the balance line and below the name.
constexpr float kSeenCardsBottom = 0.2f;
constexpr const char* kSparkFile = "winCard/sparkCardAnimation.json";
constexpr const char* kSparkAtlas = "winCard/sparkCardAnimation.atlas";

/// How far a packing stack is thrown from each screen position, in points.
constexpr std::array<eng::Vec2, 9> kThrowOffsets{
    {{0, 0}, {30, 80}, {100, 20}, {100, -20}, {20, -80}, {-20, -80}, {-30, -80}, {-100, 20}, {-30, 80}}};

// Does nothing when no table is running, so callers need no check of their own.
void offerTurnButtons(int mode, const HostEventRecord& record) {
    if (GamePlay* table = GamePlay::runningTable()) table->felt().T_offerTurnButtons(mode, record);
}

// The command's name goes out twice, as the method name and inside the record under "funcName".
void sendCommand(const char* name, HostCommand record) {
    record["funcName"] = name;
    CppToAndroid::callAndroidMethod(name, record);
}

int codeOfTurn(const HostEventRecord& record) {
    return codeOf(hostValue::text(record, "turnAction"));
}

/// The duration left of a side-show mark and where its ring starts, from "timerVal" (seconds used).
struct Countdown {
    float startPercent = kFullRing;
    float seconds = 0;
};

// Without "timerVal" the ring starts full and lasts the whole turn time. With it, the used seconds
// come off both values: for a turn time of 20 and 5 seconds used, the ring starts at 75 percent
// and runs 15 seconds. A "timerVal" that gives no number counts as 0 used.
Countdown countdownOf(const HostEventRecord& record) {
    Countdown countdown{kFullRing, Common::TURN_TIME};
    if (record.contains("timerVal")) {
        const float used = Player::turnSecondsUsed(record).value_or(0);
        countdown.startPercent = kFullRing - used * 100 / Common::TURN_TIME;
        countdown.seconds = Common::TURN_TIME - used;
    }
    return countdown;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// The turn

void T_Player::T_myTurnStart(HostEventRecord record, Player* player) {
    Common::printCall("DEBUGG::T_myTurnStart :: 1:::REMOTER USER ::%s",
                      hostValue::text(record, "isRemoteUser").c_str());
    const bool remote = TeenPattiRecord::isRemote(record);
    // Set before the remote check, so other seats' turns update the shared stake too.
    // T_myTurnComplete takes the own player's amount from it; a record without "callAmount" makes
    // it 0.
    Common::turnAmount = hostValue::chips(record, "callAmount").value_or(0);
    player->updateTurnTextLabel("");
    player->startTurnAnimation(record);
    // A remote turn ends here: no bell, no buttons. Only the record that follows "FIRST_MOVE" also
    // starts the game on the seat.
    if (remote) {
        if (TeenPattiRecord::matches(record, "prevTurnType", "FIRST_MOVE")) player->gameStart(record);
        return;
    }
    // Only the own seat's turn makes way: a record that calls another seat the own one slides nothing away.
    if (GamePlay* table = GamePlay::runningTable(); table && table->seats().ownPlayer() == player)
        table->moveOutCurrentPopUpLayer();
    SoundFunctions::playEffectSound("My turn bell.mp3");
    if (player->darkOverlay) player->darkOverlay->setVisible(false);
    // Missing cards are only reported to the host; the turn buttons are offered all the same, so
    // the player can still act.
    if (!player->firstHoleCard) sendCommand("showToastMessage", {{"message", "Card are blank"}});
    offerTurnButtons(kTurnButtonsMode, record);
}

void T_Player::T_myTurnComplete(HostEventRecord record, Player* player) {
    // A remote record reports a turn already taken, so it must not reach the lines below, which
    // would send it to the host as a new action.
    if (TeenPattiRecord::isRemote(record)) {
        T_completeRemoteUserTurn(std::move(record), player);
        return;
    }
    player->cancelVibration();
    const int code = codeOfTurn(record);
    T_stopTurnAnimation(player);
    // The label depends on blind play as well as on the code, so the seat's flag has to be up to
    // date by now.
    player->updateTurnTextLabel(labelOf(code, player->isBlindPlay));
    std::int64_t amount = 0;
    // A raise doubles the shared stake itself, before the amount is read from it: at 50, the raise
    // stakes 100 and the stored stake stays 100. Codes that stake nothing keep the amount 0.
    if (code == kRaise) Common::turnAmount = chips::twice(Common::turnAmount);
    if (stakes(code)) amount = Common::turnAmount;
    const std::string amountText = std::to_string(amount);
    // A side show has its own host command and goes out as a "CALL"; other actions use
    // "turnComplete" with the code's own text.
    if (code == kSideShow) {
        sendCommand("sideShowCall", {{"turnAction", "CALL"}, {"turnAmount", amountText}});
    } else {
        sendCommand("turnComplete", {{"turnAction", textOf(code)}, {"turnAmount", amountText}});
    }
    if (stakes(code)) SoundFunctions::playEffectSound("Call New.mp3");
    if (code == kSeeCards) SoundFunctions::playEffectSound("Check.mp3");
    // After a pack, a side-show request or a show nothing is left to tap this hand.
    const bool handDone = code == kPack || code == kSideShow || code == kShow;
    offerTurnButtons(handDone ? kMessageMode : kWaitingMode, record);
    // The seat shows the new balance at once, worked out here from the table balance rather than
    // taken from a host reply. The amount also serves as the round total.
    T_showCallAmountWithAnimation(code, amount, amount, chips::left(player->tableBalance, amount), player, 0, 0);
    if (GamePlay* table = GamePlay::runningTable()) {
        table->removeRaiseSliderLayer();
        // Brings back the pop-up that T_myTurnStart moved out of the way for the turn.
        table->moveInCurrentPopUpLayer();
    }
}

void T_Player::T_completeRemoteUserTurn(HostEventRecord record, Player* player) {
    // The action is read from "turnAction", but the label, amounts and balance come from the
    // "prev" fields, which describe the turn just finished. Missing amounts count as 0.
    const int code = codeOfTurn(record);
    const std::string text = hostValue::text(record, "prevTurnText");
    const std::int64_t amount = hostValue::chips(record, "prevUserTurnAmount").value_or(0);
    const std::int64_t roundTotal = hostValue::chips(record, "prevUserMoneyOnTableForThisRound").value_or(0);
    const std::int64_t balance = hostValue::chips(record, "prevUserMoneyBalance").value_or(0);
    // Holds the single turn's amount for now; if the stake is shown below,
    // T_showCallAmountWithAnimation replaces it with the round total.
    player->roundBetAmount = amount;
    if (player->isSelfPlayer) {
        // The own label, sound and chips were shown when the player acted.
        if (code == kPack) T_setPlayerFold(false, player);
        return;
    }
    bool showStake = true;
    if (code == kSideShow) {
        // A side show moves chips and sounds only if the record asks for it; the label and the end
        // of the turn ring follow either way.
        showStake = TeenPattiRecord::matches(record, "isShowAnimation", "true");
        if (showStake) SoundFunctions::playEffectSound("Call New.mp3");
    } else if (code == kChaal || code == kRaise || code == kShow) {
        SoundFunctions::playEffectSound("Call New.mp3");
    } else if (code == kSeeCards) {
        SoundFunctions::playEffectSound("Check.mp3");
    } else if (code == kPack) {
        T_setPlayerFold(true, player);
    }
    if (showStake) T_showCallAmountWithAnimation(code, amount, roundTotal, balance, player, 0, 0);
    // A record without a label keeps the seat's own (the fold's "Pack", or the name).
    if (TeenPattiRecord::has(record, "prevTurnText")) player->updateTurnTextLabel(text);
    T_stopTurnAnimation(player);
}

void T_Player::T_showCallAmountWithAnimation(int code, std::int64_t amount, std::int64_t roundTotal,
                                             std::int64_t newBalance, Player* player, float collectDelay,
                                             int keepCollectSound) {
    Common::printCall("DEBUGG::PLAYER SHOW CALL AMOUNT::%d,%lld,%lld,%lld,%s", code, static_cast<long long>(amount),
                      static_cast<long long>(roundTotal), static_cast<long long>(newBalance),
                      player->getPlayerName().c_str());
    ChipAmountLayer* pile = player->betChipPile.get();
    // An action without a stake leaves balance and round total alone. After a pack or See Cards a
    // visible pile stays on the table, since those chips were bet earlier; other such codes hide
    // it.
    if (!stakes(code)) {
        const bool keep = pile && pile->isVisible() && (code == kPack || code == kSeeCards);
        if (pile && !keep) pile->setVisible(false);
        return;
    }
    if (pile) {
        player->showStakePile();
        const eng::Size seat = player->contentSize();
        pile->playChipSpriteMoveAnimation({kChipStartX * seat.width, kChipStartY * seat.height});
        // The pile shows the round's total, not this turn's stake: 50 bet after an earlier 50
        // reads 100.
        pile->updateChipAmount(roundTotal, false);
    }
    // Outside the pile check, so the balance is right even on a seat that has no pile.
    player->updatePlayerTableBalance(newBalance);
    player->roundBetAmount = roundTotal;
    // This flag is shared by all seats. Passing 0 clears it before the collection starts, as both
    // callers here do; another value leaves it as it is.
    if (keepCollectSound == 0) T_CollectAmount::TisCollectSoundPlay = false;
    T_CollectAmount().T_collectPlayerAmountOnTable(player, false, collectDelay);
}

void T_Player::T_stopTurnAnimation(Player* player) {
    player->stopTurnAnimation();
}

// ---------------------------------------------------------------------------------------------------------------
// Cards, badges and marks

void T_Player::T_showDistributeCards(HostEventRecord record, Player* player) {
    // One back sprite stands for the whole hand, so the second card pointer stays null. Play
    // counts as blind until T_callBackShowCards handles an own record.
    player->holeCardsText = hostValue::text(record, "cards");
    player->isBlindPlay = true;
    // A deal repeated before the next hand replaces the stack, with the seen mark it holds.
    player->removeHoleCards();
    auto* stack = CustomCardSprite::create("", false);
    if (!stack) return;
    const eng::Size seat = player->contentSize();
    const eng::Vec2 factors = Player::backCardFactors(player->screenPlace());
    stack->setPosition(seat.width * factors.x, seat.height * factors.y - 0.5f * stack->contentSize().height);
    player->addChild(stack);
    // The position above uses the unscaled height, so moving this line up would not shift the
    // stack, but keepBackCardsOffGiftButton must come after it to meet the final size.
    stack->setScale(kStackScale);
    player->firstHoleCard = stack;
    player->secondHoleCard = nullptr;
    player->keepBackCardsOffGiftButton();
    if (player->seenCardsLayer) player->seenCardsLayer->setVisible(false);
    if (player->seenLabel) player->seenLabel->setVisible(false);
}

// Clears pointers only. Callers remove the card node themselves, and the badge, being a child of
// the stack, goes with it.
void T_Player::T_forgetCards(Player& seat) {
    seat.firstHoleCard = nullptr;
    seat.secondHoleCard = nullptr;
    seat.seenCardsLayer = nullptr;
    seat.seenLabel = nullptr;
}

// Hangs a small fan of backs and the word "SEEN" on the stack, so both move and vanish with it. It
// does not look for an earlier badge; T_removeSeenBadge has to run first or two would lie on each
// other.
void T_Player::T_addSeenBadge(Player& seat, CustomCardSprite& stack) {
    auto* fan = eng::ColorLayer::create({0, 0, 0, 0}, kSeenFan);
    fan->setName(kSeenLayerName);
    fan->setPosition(-40, -1);
    auto* mask = eng::Sprite::create("sprClipIMg.png");
    if (mask) mask->setPosition(0.5f * kSeenFan.width, 0.5f * kSeenFan.height);
    auto* area = eng::Clip::create(mask);
    area->setAlphaThreshold(0.05f);
    area->setContentSize(kSeenFan);
    fan->addChild(area);
    eng::Node* holder = area;
    // Each entry is x as a share of the fan's width, y in points and the final turn in degrees.
    // The backs pivot on their bottom edge, so turns of -28, 0 and 28 spread them like a held
    // hand.
    constexpr std::array<std::array<float, 3>, 3> kFan{{{0.47f, -35, -28}, {0.5f, -30, 0}, {0.55f, -35, 28}}};
    for (const auto& [x, y, turn] : kFan) {
        auto* back = eng::Sprite::create("backCard.png");
        if (!back) continue;
        back->setAnchor({0.5f, 0});
        back->setScale(0.75f);
        back->setPosition(x * kSeenFan.width, y);
        holder->addChild(back);
        if (turn != 0) back->run(eng::rotateTo(0.2f, turn));
    }
    stack.addChild(fan);
    seat.seenCardsLayer = fan;
    auto* label = Common::makeLabel("SEEN", "Roboto-Bold.ttf", 34, {}, {255, 255, 255}, 1, false, false, {}, {});
    label->enableOutline({70, 70, 70, 255}, 2);
    label->setAnchor({0.5f, 0.5f});
    label->setPosition(0.5f * stack.contentSize().width, 0.5f * stack.contentSize().height);
    label->setName(kSeenLabelName);
    // The word keeps to the card it stands on: the Teen Patti stack holds it at about its size, and a smaller back (a
    // Hold'em seat's, which a seen record marks all the same) takes it smaller.
    const eng::Size word = label->textBox().size, card = stack.contentSize();
    // The smallest ratio wins and 1 caps it, so the word shrinks but is not enlarged. A word of
    // 125 by 40 on a card of 100 by 140 gives min(1, 0.8, 3.5) = 0.8. The inner 1.0 keeps an empty
    // box from dividing by zero.
    const float fit =
        std::min({1.0f, card.width / std::max(1.0f, word.width), card.height / std::max(1.0f, word.height)});
    if (fit < 1) label->setScale(fit);
    stack.addChild(label);
    seat.seenLabel = label;
}

bool T_Player::T_showsSeenStack(const Player& seat) {
    const CustomCardSprite* stack = seat.firstHoleCard.get();
    const eng::Node* badge = seat.seenCardsLayer.get();
    // A badge left on a stack that a new deal replaced, or hidden by a pack, marks nothing.
    return !seat.isSelfPlayer && stack && badge && badge->parent() == stack && badge->isVisible() &&
           stack != seat.thrownStack.get();
}

// Centres the stack across the seat with its lower edge at a fifth of the height. For a seat 200
// high and a stack shown 100 high the centre is at 40 + 50 = 90. The bounding box is used because
// the stack is scaled.
void T_Player::T_placeSeenStack(Player& seat) {
    CustomCardSprite* stack = seat.firstHoleCard.get();
    if (!stack) return;
    const eng::Size size = seat.contentSize();
    stack->setPosition(0.5f * size.width, kSeenCardsBottom * size.height + 0.5f * stack->boundingBox().size.height);
}

void T_Player::T_removeSeenBadge(Player* player) {
    if (player->seenCardsLayer) player->seenCardsLayer->removeFromParent();
    if (player->seenLabel) player->seenLabel->removeFromParent();
    player->seenCardsLayer = nullptr;
    player->seenLabel = nullptr;
}

void T_Player::T_callBackShowCards(HostEventRecord record, Player* player) {
    const eng::Size seat = player->contentSize();
    if (TeenPattiRecord::isRemote(record)) {
        CustomCardSprite* stack = player->firstHoleCard.get();
        // A seat that packed shows no SEEN: the badge would turn and drift with the thrown stack, over the seat's
        // gift button and its lines.
        if (!stack || stack == thrownStack.get()) return;
        // A repeated record finds the old badge still there, so it is taken off before the new one
        // is added.
        T_removeSeenBadge(player);
        T_addSeenBadge(*player, *stack);
        T_placeSeenStack(*player);
        return;
    }
    const std::string cards = hostValue::text(record, "cards");
    player->holeCardsText = cards;
    // Changed before the card text is checked, so play stops being blind even when the record
    // brings no cards.
    player->isBlindPlay = false;
    if (cards.empty() || Common::checkStringMatch(cards, kNotFound)) return;
    // Only codes that name a card are shown, and only as many as came.
    std::vector<std::string> codes;
    // Skipped codes leave no gap: if the middle one of three names no card, the third takes the
    // second place.
    for (const std::string& code : Common::splitString(cards, ','))
        if (CustomCardSprite::isCardCode(code) && codes.size() < 3) codes.push_back(code);
    if (codes.empty()) return;
    // The face-down stack leaves the seat before its pointers are cleared; in the other order
    // nothing would be left to remove it by.
    if (player->firstHoleCard) player->firstHoleCard->removeFromParent();
    T_forgetCards(*player);
    T_cardShowAnimation(player);
    // The first card is the parent of the others. They take over its scale of 0.8, and removing it
    // removes the whole hand.
    auto* first = CustomCardSprite::create(codes[0], false);
    first->setScale(kOwnCardScale);
    first->setPosition(1.1f * seat.width + 0.5f * first->boundingBox().size.width,
                       0.02f * seat.height + 0.5f * first->boundingBox().size.height);
    player->addChild(first);
    player->firstHoleCard = first;
    const eng::Size card = first->contentSize();
    // Places are in shares of the first card's width, in its own unscaled coordinates: for a card
    // 100 wide, 85 and 122.
    constexpr std::array<std::pair<float, int>, 2> kFollowers{
        {{0.85f, Player::kSecondCardTag}, {1.22f, kThirdCardTag}}};
    for (std::size_t i = 1; i < codes.size(); ++i) {
        auto* next = CustomCardSprite::create(codes[i], false);
        next->setPosition(kFollowers[i - 1].first * card.width, 0.5f * card.height);
        next->setTag(kFollowers[i - 1].second);
        first->addChild(next);
        // The third card gets no pointer; T_showDisablePlayer finds it by its tag.
        if (i == 1) player->secondHoleCard = next;
    }
    if (GamePlay* table = GamePlay::runningTable()) table->T_callBackShowHandStrengthLayer(record, table);
    // Only the presence of the field counts, whatever its value: with it, the buttons are left
    // alone.
    if (!record.contains("isShowButtons")) {
        offerTurnButtons(kTurnButtonsMode, record);
    }
}

void T_Player::T_showDisablePlayer(bool animate, Player* player) {
    if (player->darkOverlay) player->darkOverlay->setVisible(true);
    CustomCardSprite* first = player->firstHoleCard.get();
    if (!first) return;
    // Without animation the cards stay and are darkened one by one, because the second and third
    // have dark layers of their own.
    if (!animate) {
        first->showHideBlackLayer(true);
        if (player->secondHoleCard) player->secondHoleCard->showHideBlackLayer(true);
        if (auto* third = dynamic_cast<CustomCardSprite*>(first->childByTag(kThirdCardTag)))
            third->showHideBlackLayer(true);
        return;
    }
    if (player->seenCardsLayer) player->seenCardsLayer->setVisible(false);
    if (player->seenLabel) player->seenLabel->setVisible(false);
    // Marks the stack as packed at once, so a see-cards record that comes during the throw adds no
    // badge to it.
    thrownStack = first;
    const int index = player->screenPlace();
    // Place 0 is not thrown, and the check keeps the index inside the table. Place 1 flies 30
    // right and 80 up in half a second while turning 90 degrees and fading.
    if (index >= 1 && index <= 8) {
        first->run(eng::spawn(eng::rotateBy(kThrowSeconds, kThrowTurn),
                              eng::moveBy(kThrowSeconds, kThrowOffsets[static_cast<std::size_t>(index)]),
                              eng::fadeOut(kThrowSeconds)));
    }
    // The last step runs half a second later, when the seat may have dropped the stack, so it
    // holds a handle and tests it.
    eng::Handle<CustomCardSprite> stack(first);
    first->run(eng::sequence(eng::delay(kThrowSeconds), eng::call([stack] {
                                 if (stack) stack->hideSpine();
                             })));
}

void T_Player::T_setPlayerFold(bool animate, Player* player) {
    SoundFunctions::playEffectSound("Fold.mp3");
    // Set here for both kinds of fold; a remote record with its own text replaces it afterwards.
    player->updateTurnTextLabel("Pack");
    T_showDisablePlayer(animate, player);
}

void T_Player::T_resetPlayerToStartNewGame(HostEventRecord record, Player* player) {
    player->shownBalance = player->tableBalance;
    player->autoTurnActionCode = 0;
    player->isSatOut = false;
    player->roundBetAmount = 0;
    player->updateTurnTextLabel("");
    T_removeSideShowProgressBar();
    if (player->darkOverlay) player->darkOverlay->setVisible(false);
    if (CustomCardSprite* first = player->firstHoleCard.get()) {
        // After "FIRST_MOVE" the stack is only hidden and its pointers stay valid; otherwise the
        // node and the pointers both go.
        if (TeenPattiRecord::matches(record, "prevTurnType", "FIRST_MOVE")) {
            first->setVisible(false);
        } else {
            first->removeFromParent();
            T_forgetCards(*player);
        }
    }
    if (eng::Node* shown = player->childByTag(Player::kShownCardsTag)) {
        // The shown-down cards of a seen own winner are its own cards: their pointers go with them.
        if (shown == player->firstHoleCard.get()) T_forgetCards(*player);
        shown->removeFromParent();
    }
}

void T_Player::T_showSideShowLoader(HostEventRecord record, Player* player, bool declineAtEnd) {
    // A seat carries one ring at a time, so a new request replaces the old ring and its countdown.
    T_removeSideShowProgressBar();
    const Countdown countdown = countdownOf(record);
    auto* ring = eng::ProgressTimer::create(eng::Sprite::create("UserProfile-Border.png"));
    if (!ring) return;
    ring->setKind(eng::ProgressTimer::Kind::Radial);
    ring->setReverseDirection(true);
    ring->setScaleY(1.01f);
    ring->setPosition(0.5f * player->contentSize().width, 0.5f * player->contentSize().height);
    player->addChild(ring);
    sideShowProgressBar = ring;
    eng::Handle<Player> seat(player);
    // The first step takes no time and only sets the starting level; the second drains the ring to
    // 0 over the seconds left.
    std::vector<eng::Action> steps{eng::progressFromTo(0, countdown.startPercent, countdown.startPercent),
                                   eng::progressTo(countdown.seconds, 0)};
    // With this set, a request still unanswered when the ring is empty is declined. Without it the
    // empty ring stays until something removes it.
    if (declineAtEnd) {
        steps.push_back(eng::call([seat] {
            if (seat) seat->T_stopSideShowAnimation(seat.get());
        }));
    }
    ring->run(eng::sequence(std::move(steps)));
}

// Ends a countdown by declining and then clearing the ring. To drop the ring without an answer,
// T_removeSideShowProgressBar is the call to use.
void T_Player::T_stopSideShowAnimation(Player*) {
    if (GamePlay* table = GamePlay::runningTable()) table->felt().T_sideShowDeclined();
    T_removeSideShowProgressBar();
}

void T_Player::T_showSparkLoader(HostEventRecord record, Player* player, bool) {
    T_removeSparkBar();
    const Countdown countdown = countdownOf(record);
    auto* spark = eng::SkeletonNode::create(kSparkFile, kSparkAtlas, 1);
    if (!spark) return;
    spark->play("animation", true);
    spark->setPosition(0.5f * player->contentSize().width, 0);
    // Starts invisible; the fade of zero seconds shows it as soon as the actions run. It then
    // stays for the time left and takes itself off, sending nothing to the host.
    spark->setOpacity(0);
    spark->setScale(0.96f, 0.98f);
    player->addChild(spark);
    sparkBar = spark;
    eng::Handle<Player> seat(player);
    spark->run(eng::sequence(eng::fadeIn(0), eng::delay(countdown.seconds), eng::call([seat] {
                                 if (seat) seat->T_removeSparkBar();
                             })));
}

// Clearing the pointer makes a second call harmless, which the loader and the reset rely on when
// no ring is up.
void T_Player::T_removeSideShowProgressBar() {
    if (sideShowProgressBar) sideShowProgressBar->removeFromParent();
    sideShowProgressBar = nullptr;
}

// Called before a new spark is made and again when its time is up; with none showing it does
// nothing.
void T_Player::T_removeSparkBar() {
    if (sparkBar) sparkBar->removeFromParent();
    sparkBar = nullptr;
}
