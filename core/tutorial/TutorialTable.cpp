// The fake table of the lesson: seats, blinds, dealt and revealed cards, turn rings, the scripted moves,
// the raise slider's demonstration, the hand names, the showdowns, the pointing finger and the reset.
#include <algorithm>
#include <cstdlib>

#include "core/common/Common.h"
#include "core/common/SoundFunctions.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/host/HostRecords.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/table/Chair.h"
#include "core/table/ChipAmountLayer.h"
#include "core/table/GamePlay.h"
#include "core/table/LeftCardLayer.h"
#include "core/table/Player.h"
#include "core/table/RaiseSliderLayer.h"
#include "core/table/TurnActions.h"
#include "core/tutorial/TutorialScene.h"
#include "engine/render/NineSlice.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

constexpr const char* kSeatMoney = "200";
// The order 1, 5, 6 also gives the indexes 0, 1, 2 in chairsArray and, once everyone is seated, in
// playersArray.
constexpr int kOwnChair = 1, kJackChair = 5, kDanielChair = 6;
// These factors change only the horizontal position: Jack's seat moves 18 percent further from the
// table's left edge, Daniel's 6 percent nearer to it.
constexpr float kJackSpread = 1.18f, kDanielSpread = 0.94f;
// Board cards are scaled to this height whatever the size of their picture.
constexpr float kBoardCardHeight = 170;
constexpr float kFlightSeconds = 0.5f, kFlipSeconds = 0.2f, kBoardCardGap = 0.5f;
constexpr float kDealtScale = 0.9f;
// Far longer than the script lets a turn last, so in a normal run the ring is stopped by a move or
// a blind and not by running out.
constexpr float kRingSeconds = 300;
constexpr eng::Color3 kRingStart{0, 255, 132};
constexpr float kRingColourInterval = 1;
constexpr int kCellCount = 5;
constexpr std::uint8_t kDimmed = 120;
constexpr float kSlideSeconds = 0.2f;
constexpr int kSliderZ = 99, kFingerZ = 100;
constexpr float kPanelScale = 0.7f;

// Chair, player and the probe in danielSeatRight all have to use the same factor, or a player
// would not sit on the chair it covers.
float spread(int chairId) {
    if (chairId == kJackChair) return kJackSpread;
    if (chairId == kDanielChair) return kDanielSpread;
    return 1;
}

/// One scripted move: the word on the name line and its sound, or a fold; then the chips it puts in.
struct ScriptedMove {
    int seat;
    int step;  // seat -1 matches seats 1 and 2
    int code;
    std::int64_t amount;
    bool throwCards;  // a fold only
};

// Amounts are the chips added by this move, not the total bet: in step 20 Jack adds 10 to his
// small blind of 10 to match 20. A raise of 30 by Daniel in step 36 likewise brings his 10 to 40.
constexpr ScriptedMove kMoves[] = {
    {0, 19, TurnAction::kCall, 20, false},  {1, 20, TurnAction::kCall, 10, false},
    {2, 20, TurnAction::kCheck, 0, false},  {0, 23, TurnAction::kCheck, 0, false},
    {-1, 24, TurnAction::kCheck, 0, false}, {1, 26, TurnAction::kRaise, 40, false},
    {2, 26, TurnAction::kFold, 0, true},    {0, 29, TurnAction::kCall, 40, false},
    {0, 31, TurnAction::kRaise, 50, false}, {1, 32, TurnAction::kCall, 50, false},
    {2, 36, TurnAction::kRaise, 30, false}, {0, 38, TurnAction::kCall, 20, false},
    {1, 38, TurnAction::kCall, 40, false},  {2, 39, TurnAction::kRaise, 40, false},
    {0, 40, TurnAction::kFold, 0, false},   {1, 40, TurnAction::kCall, 40, false},
    {2, 41, TurnAction::kRaise, 20, false}, {1, 41, TurnAction::kCall, 20, false},
    {-1, 42, TurnAction::kCheck, 0, false},
};

// The first matching row wins. Each Act in the lesson's table has a row, so the closing call of 20
// serves only a move that was added there without one here.
ScriptedMove moveOf(int seatIndex, int step) {
    for (const ScriptedMove& move : kMoves)
        if (move.step == step && (move.seat == seatIndex || (move.seat == -1 && (seatIndex == 1 || seatIndex == 2))))
            return move;
    return {seatIndex, step, TurnAction::kCall, 20, false};
}

struct Blind {
    int seat, step;
    const char* chairKey;
    const char* chair;
    const char* amountKey;
    const char* amount;
};

// The keys and text values are those setBlindAndAnteAmount reads. The blinds move on one place in
// the second round: Daniel posts the small one and the learner the big one.
constexpr Blind kBlinds[] = {
    {1, 17, "smallBlindChairId", "5", "smallBlindAmount", "10"},
    {2, 17, "bigBlindChairId", "6", "bigBlindAmount", "20"},
    {2, 35, "smallBlindChairId", "6", "smallBlindAmount", "10"},
    {0, 35, "bigBlindChairId", "1", "bigBlindAmount", "20"},
};

}  // namespace

void TutorialScene::addTableChairs() {
    eng::Size table = storedTable->contentSize();
    // The ascending loop fixes the order of chairsArray, on which addPlayer and removeSeat rely
    // when they address chairs by index.
    for (int i = 1; i <= chairCount; ++i) {
        if (i != kOwnChair && i != kJackChair && i != kDanielChair) continue;
        Chair* chair = Chair::create(i, i);
        if (!chair) continue;
        // The factor functions count positions from 0, while chair numbers begin at 1.
        chair->setPosition(table.width * Common::getChairLeftPositionFactor(i - 1) * spread(i),
                           table.height * Common::getChairTopPositionFactor(i - 1));
        storedTable->addChild(chair, -1);
        chair->hideChairSitIcon();
        chairsArray.emplace_back(chair);
    }
}

// Players must be added in the order 1, 5, 6, because the script addresses them by their place in
// playersArray. Without a created player nothing changes, and the empty chair stays visible.
void TutorialScene::addPlayer(int chairId) {
    HostEventRecord record{{"userMoney", kSeatMoney}};
    if (chairId == kOwnChair) {
        record["userDisplayName"] = ApiFunctions::getUserDetails("name", 4);
        record["userPic"] = ApiFunctions::getUserDetails("profile_image", 4);
    } else if (chairId == kJackChair) {
        record["userDisplayName"] = "Jack";
        record["userPic"] = "";
    } else if (chairId == kDanielChair) {
        record["userDisplayName"] = "Daniel";
        record["userPic"] = "";
    }
    Player* player = Player::create(chairId, record);
    if (!player) return;
    eng::Size table = storedTable->contentSize();
    player->setPosition(table.width * Common::getPlayerLeftPositionFactor(chairId - 1) * spread(chairId),
                        table.height * Common::getPlayerTopPositionFactor(chairId - 1));
    storedTable->addChild(player);
    if (player->dimLayer()) player->dimLayer()->setVisible(false);
    playersArray.emplace_back(player);
    player->drawPositionRelatedItems(chairId - 1);
    player->hideGiftIcon();
    if (player->avatarButton()) player->avatarButton()->setEnabled(false);
    // Turns the chair number into its index in chairsArray: 1, 5, 6 become 0, 1, 2.
    std::size_t chair = chairId == kOwnChair ? 0 : chairId == kJackChair ? 1 : 2;
    if (chairId == kOwnChair) player->markOwnSeat();
    if (chair < chairsArray.size()) chairsArray[chair]->setVisible(false);
}

// How far to the right Daniel's seat reaches on the background, the hand it turns up at the second
// showdown included (laid out as playerGameOverCardAnimation lays it out).
float TutorialScene::danielSeatRight() const {
    eng::Sprite* table = storedTable.get();
    if (!table) return 0;
    // Measured only, never attached: both go at the end of the frame.
    Player* probe = Player::create(kDanielChair, {{"userMoney", kSeatMoney}, {"userDisplayName", "Daniel"}});
    CustomCardSprite* card = CustomCardSprite::create("d_12", false);
    if (!probe || !card) return 0;
    eng::Size tableSize = table->contentSize();
    // Has to match the placement in addPlayer, otherwise the measured edge belongs to a seat that
    // is never drawn there.
    probe->setPosition(tableSize.width * Common::getPlayerLeftPositionFactor(kDanielChair - 1) * spread(kDanielChair),
                       tableSize.height * Common::getPlayerTopPositionFactor(kDanielChair - 1));
    float seatWidth = probe->contentSize().width;
    // The second card is a child of the first, so its offset shrinks with it. With a seat 200 wide
    // and a card 100 wide the hand reaches 0.9 * (160 + 100) = 234, past the seat's own 200. The
    // showdown may draw the hand smaller, never larger, so this is the widest case.
    float reach = std::max(seatWidth, kDealtScale * (0.8f * seatWidth + card->contentSize().width));
    // The reach is in the seat's coordinates; the probe's transform takes it into the table's and
    // the table's transform one level further out.
    return table->localTransform().apply(probe->localTransform().apply({reach, 0})).x;
}

// Each call posts one blind. The other pair of keys is missing from the record and reads as chair
// 0, which none of the lesson's seats has. With no matching row the record is empty and nobody
// posts.
void TutorialScene::showPlayerBlindAmount(int seatIndex, int step) {
    HostEventRecord blinds;
    for (const Blind& blind : kBlinds)
        if (blind.seat == seatIndex && blind.step == step)
            blinds = {{blind.chairKey, blind.chair}, {blind.amountKey, blind.amount}};
    setBlindAndAnteAmount(blinds);
}

void TutorialScene::setBlindAndAnteAmount(const HostEventRecord& blinds) {
    int bigChair = hostValue::chair(blinds, "bigBlindChairId").value_or(0);
    std::int64_t bigAmount = hostValue::chips(blinds, "bigBlindAmount").value_or(0);
    int smallChair = hostValue::chair(blinds, "smallBlindChairId").value_or(0);
    std::int64_t smallAmount = hostValue::chips(blinds, "smallBlindAmount").value_or(0);
    // The round bet is set, not added to, since a blind is the first bet of the hand. With 200
    // chips, a small blind of 10 leaves 190.
    auto post = [](Player* seat, const char* word, std::int64_t amount) {
        seat->updateTurnTextLabel(word);
        seat->setRoundBet(amount);
        seat->showCallAmountWithAnimation(TurnAction::kCall, amount, amount, seat->tableChips() - amount);
    };
    for (const auto& handle : playersArray) {
        Player* seat = handle.get();
        if (!seat) continue;
        if (seat->serverChair() == bigChair) post(seat, "Big blind", bigAmount);
        if (seat->serverChair() == smallChair) post(seat, "Small blind", smallAmount);
    }
}

void TutorialScene::showTurnButtons(const HostEventRecord& buttons) {
    eng::Node* row = storedBottomButtonRow.get();
    if (!row) return;
    // The cells are rebuilt on each call, so nothing of the previous turn's labels, tags or names
    // remains.
    row->removeAllChildren();
    float cellWidth = row->contentSize().width / kCellCount;
    std::string theme = Common::getSelectedTheme();
    struct Cell {
        std::string picture;
        int tag;
        std::string label;
        bool framed;
    };
    std::string call;
    // All In and Call share one cell, and All In wins when both flags are set.
    if (hostValue::flag(buttons, "isShowAllInBtn"))
        call = "All In";
    else if (hostValue::flag(buttons, "isShowCallBtn"))
        call = "Call " + Common::addCurrency(hostValue::text(buttons, "callAmount"));
    // The order decides where a cell stands: centres lie at 0.1, 0.3, 0.5, 0.7 and 0.9 of the
    // row's width. showTapAnimation aims its finger by similar shares, so the two have to change
    // together.
    const Cell cells[kCellCount] = {
        {"TeenPatti/turnButtons/foldButton.png", TurnAction::kFold,
         hostValue::flag(buttons, "isShowFoldBtn") ? "Fold" : "", false},
        {theme + "/play-fold-btn.png", -1, "", true},
        {theme + "/play-fold-btn.png", TurnAction::kCheck, hostValue::flag(buttons, "isShowCheckBtn") ? "Check" : "",
         true},
        {theme + "/play-fold-btn.png", TurnAction::kCall, call, true},
        {theme + "/play-fold-btn.png", TurnAction::kRaise, hostValue::flag(buttons, "isShowRaiseBtn") ? "Raise" : "",
         true},
    };
    for (int i = 0; i < kCellCount; ++i) {
        const Cell& cell = cells[i];
        auto* picture = eng::NineSlice::create(cell.picture);
        if (!picture) continue;
        float height = picture->contentSize().height;
        picture->setPreferredSize({cellWidth, height});
        picture->setPosition(cellWidth * (static_cast<float>(i) + 0.5f), height / 2);
        if (cell.tag >= 0) picture->setTag(cell.tag);
        row->addChild(picture);
        if (cell.framed)
            if (auto* frame = eng::NineSlice::create("game_upper_frame.png")) {
                frame->setPreferredSize({cellWidth, height});
                frame->setPosition(cellWidth / 2, height / 2);
                picture->addChild(frame);
            }
        // An empty label means the move is not offered: the cell keeps its picture, dimmed, and
        // gets no text. The second cell has neither label nor tag and is therefore dimmed on every
        // turn.
        if (cell.label.empty()) {
            picture->setOpacity(kDimmed);
            continue;
        }
        // The slider limits travel in the cell's name as "min#max"; for the lesson's rows that is
        // "0#0".
        if (cell.tag == TurnAction::kRaise)
            picture->setName(hostValue::text(buttons, "raiseSliderMinAmount") + "#" +
                             hostValue::text(buttons, "raiseSliderMaxAmount"));
        auto* label = Common::makeLabel(cell.label.c_str(), "Roboto-Regular.ttf", 30, {cellWidth / 2, height / 2},
                                        {255, 255, 255}, 1, false, false, {}, {});
        label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
        picture->addChild(label, 1);
    }
}

void TutorialScene::showPlayersCards(int step) {
    // Steps 16 and 35 are the two deals. The first hand's clubs become the flush of step 30, so
    // these codes have to agree with the board cards in the script.
    callBackDistributeCards({{"cards", step == 16 ? "c_11,c_13" : "c_4,s_14"}});
}

void TutorialScene::callBackDistributeCards(const HostEventRecord& deal) {
    std::vector<std::string> codes = Common::splitString(hostValue::text(deal, "cards"), ',');
    eng::Node* table = storedTable.get();
    eng::Vec2 centre{table->contentSize().width / 2, table->contentSize().height / 2};
    for (const auto& handle : playersArray) {
        Player* seat = handle.get();
        if (!seat) continue;
        eng::Size seatSize = seat->contentSize();
        // A home of (0, 0) is taken as not set, and the current position is used instead.
        eng::Vec2 home = seat->home() == eng::Vec2{0, 0} ? seat->position() : seat->home();
        CustomCardSprite* card = nullptr;
        eng::Vec2 target;
        if (seat->serverChair() == kOwnChair) {
            // The learner's hand needs two codes. With fewer, no card flies to that seat, while
            // the opponents still get theirs.
            if (codes.size() < 2) continue;
            card = CustomCardSprite::create(codes[0], false);
            auto* second = CustomCardSprite::create(codes[1], false);
            if (!card || !second) continue;
            eng::Size c = card->contentSize();
            second->setPosition(0.8f * c.width, 0.5f * c.height);
            second->setRotation(10);
            card->addChild(second);
            seat->holdCards(hostValue::text(deal, "cards"));
            // With a centred card, its left edge lands 0.55 of the seat's width right of home and
            // its lower edge 0.48 of the seat's height below it; half the scaled card is added
            // because the target is the card's centre.
            target = {home.x + 0.55f * seatSize.width + c.width * kDealtScale / 2,
                      home.y - 0.48f * seatSize.height + c.height * kDealtScale / 2};
        } else {
            card = CustomCardSprite::create("", false);
            if (!card) continue;
            // Chair numbers of zero or less wrap round by nine, so 0 becomes 9 and -1 becomes 8,
            // and the clamp keeps the result within 1 to 9.
            int p = seat->serverChair() <= 0 ? seat->serverChair() + 9 : seat->serverChair();
            target = TableBoard::dealtCardDestination(std::clamp(p, 1, 9), home, seatSize, card->contentSize().height);
        }
        card->setScale(kDealtScale);
        card->setPosition(centre);
        table->addChild(card, 10);
        // Kept so that clearFlyingCards can stop a card before it lands.
        flyingCards.emplace_back(card);
        eng::Handle<Player> landing(seat);
        card->run(eng::sequence(eng::moveTo(kFlightSeconds, target), eng::call([landing, deal] {
                                    if (landing) landing->showDistributeCards(deal);
                                }),
                                eng::removeSelf()));
    }
}

// Cards come from one of two keys. Codes under "gameOverCards" take precedence and continue after
// the cards already on the board; otherwise "tableCards" starts at the slot given by
// "tableCardPos".
void TutorialScene::showTableCards(const HostEventRecord& cards) {
    std::string over = hostValue::text(cards, "gameOverCards");
    std::string list;
    std::size_t firstSlot = 0;
    if (!Common::checkStringMatch(over, kNotFound) && !over.empty()) {
        list = over;
        firstSlot = tableCardsArray.size();
    } else {
        list = hostValue::text(cards, "tableCards");
        std::string pos = hostValue::text(cards, "tableCardPos");
        // Slots count from 0: the flop fills 0 to 2, the turn is 3 and the river 4.
        firstSlot = pos == "2" ? 3 : pos == "3" ? 4 : 0;
    }
    if (Common::checkStringMatch(list, kNotFound)) return;
    std::vector<std::string> codes = Common::splitString(list, ',');
    eng::Size table = storedTable->contentSize();
    for (std::size_t k = 0; k < codes.size(); ++k) {
        auto* card = CustomCardSprite::create(codes[k], false);
        if (!card) continue;
        float scale = kBoardCardHeight / card->contentSize().height;
        card->setScale(scale);
        eng::Size c{card->contentSize().width * scale, kBoardCardHeight};
        float slot = static_cast<float>(firstSlot + k);
        // Cards stand 1.15 widths apart, which leaves a gap of 15 percent of a card. Adding half
        // the height puts the lower edge at 0.47 of the table's height for a centred card.
        card->setPosition(table.width * 0.33f + 1.15f * c.width * slot, table.height * 0.47f + c.height / 2);
        // Hidden until its flip begins. The flop's cards open after 0, 0.5 and 1 second, and
        // resetTutorialGamePlay uses visibility to tell which ones have opened.
        card->setVisible(false);
        storedTable->addChild(card, 2);
        eng::Handle<CustomCardSprite> flip(card);
        auto* scene = this;
        card->run(eng::sequence(eng::delay(static_cast<float>(k) * kBoardCardGap), eng::call([scene, flip] {
                                    if (flip) scene->showGameCardAnimation(flip.get());
                                })));
        tableCardsArray.emplace_back(card);
    }
}

// Opens the card by growing its width from 0, while the height keeps the scale given by
// showTableCards. The target is worked out again from the picture's height, so both places must
// use kBoardCardHeight.
void TutorialScene::showGameCardAnimation(CustomCardSprite* card) {
    if (!card) return;
    SoundFunctions::playEffectSound("Card Flip.mp3");
    card->setVisible(true);
    float target = kBoardCardHeight / card->contentSize().height;
    card->setScaleX(0);
    card->run(eng::scaleTo(kFlipSeconds, target, card->scaleY()));
}

void TutorialScene::showPlayerTimerProgress(int seatIndex) {
    Player* player = seat(seatIndex);
    if (!player || !player->turnRing()) return;
    eng::ProgressTimer* ring = player->turnRing();
    ring->setColor(kRingStart);
    eng::Handle<Player> handle(player);
    // An earlier countdown on this ring has to stop first, or two would set the percentage at
    // once.
    ring->stopActions();
    ring->run(
        eng::sequence(eng::progressFromTo(0, 100, 100), eng::progressFromTo(kRingSeconds, 100, 0), eng::call([handle] {
                          if (handle) handle->stopTurnAnimation();
                      })));
    player->updateTurnTextLabel("");
    ring->setVisible(true);
    // Recolours the ring once a second through updateProgress. The handle covers a player who
    // leaves before the next tick.
    player->schedule(
        "progress",
        [handle](float dt) {
            if (handle) handle->updateProgress(dt);
        },
        kRingColourInterval);
}

void TutorialScene::stopPlayerTimer(int seatIndex) {
    if (Player* player = seat(seatIndex)) player->stopTurnAnimation();
}

// Plays the move that kMoves holds for this seat and step. The word is written before the timer
// stops, and the chips move last. A seat that is not there makes the call do nothing.
void TutorialScene::completePlayerTurn(int seatIndex, int step) {
    Player* player = seat(seatIndex);
    if (!player) return;
    ScriptedMove move = moveOf(seatIndex, step);
    if (move.code == TurnAction::kFold) {
        player->updateTurnTextLabel("Fold");
        stopPlayerTimer(seatIndex);
        player->setPlayerFold(move.throwCards);
    } else {
        bool raise = move.code == TurnAction::kRaise, check = move.code == TurnAction::kCheck;
        player->updateTurnTextLabel(raise ? "Raise" : check ? "Check" : "Call");
        stopPlayerTimer(seatIndex);
        SoundFunctions::playEffectSound(raise ? "Raise.mp3" : check ? "Check.mp3" : "Call New.mp3");
    }
    // The round bet must be raised before the next line reads it back as the total. For Jack in
    // step 20 that is 10 + 10 = 20, with 10 taken from his chips.
    player->setRoundBet(player->roundBet() + move.amount);
    player->showCallAmountWithAnimation(move.code, move.amount, player->roundBet(), player->tableChips() - move.amount);
}

void TutorialScene::showRaiseSlider() {
    eng::Sprite* background = storedBackground.get();
    auto* slider = RaiseSliderLayer::create(200, 20, 140);
    if (!slider) return;
    eng::Size bg = background->contentSize();
    eng::Size design = eng::Director::get().designSize();
    // Half of what the background extends beyond the design size. It shifts screen positions into
    // the background's coordinates: with 2400 against 2000 wide, dx is 200.
    float dx = (bg.width - design.width) / 2, dy = (bg.height - design.height) / 2;
    eng::Vec2 origin = eng::Director::get().visibleOrigin();
    eng::Size visible = eng::Director::get().visibleSize();
    // Screens wider than 1.8 to 1 get the larger margin on the right. getReasePos makes the same
    // choice, so that the finger follows the slider.
    float margin = visible.width / visible.height > 1.8f ? 95.0f : 5.0f;
    // Starts at the background's right edge, from where the last line slides it in.
    slider->setPosition(bg.width, 0.1f * bg.height);
    background->addChild(slider, kSliderZ);
    slider->checkAllBtnsCall();
    // The slider is moved only by moveRaiseSlider here, not by the learner.
    slider->disableSliderTouch();
    slider->setAnchor({0, 0});
    const float scale = raiseSliderScale(slider->panelHeight());
    slider->setScale(scale);
    // The position is that of the lower left corner, so the size as drawn, after scaling, has to
    // be subtracted.
    const eng::Size shown{scale * slider->contentSize().width, scale * slider->contentSize().height};
    float x = origin.x + visible.width - shown.width - margin + dx;
    float y = origin.y + (visible.height - shown.height) / 2 + dy;
    slider->run(eng::moveTo(kSlideSeconds, {x, y}));
}

// Finds the largest half height that fits above and below the middle and returns its share of the
// panel. With the middle at 540, the Exit button from 1000, the dealer up to 240 and a panel 800
// high, the room is 448 above and 288 below, so the scale is 576 / 800 = 0.72. The panel is never
// enlarged, and a height of zero gives 1.
float TutorialScene::raiseSliderScale(float panelHeight) const {
    // The panel stands about the middle of the visible area at the right edge, above the dealer who stands there on
    // the bottom bar: it is drawn smaller where it would reach the Exit button or the dealer's head, so that the
    // dealer shows whole beneath it and nothing peeks out under its foot.
    constexpr float kGap = 12;
    const eng::Vec2 origin = eng::Director::get().visibleOrigin();
    const float middle = origin.y + 0.5f * eng::Director::get().visibleSize().height;
    float half = 0.5f * panelHeight;
    if (storedExitButton) half = std::min(half, storedExitButton->worldBox().minY() - kGap - middle);
    if (bottomBar) half = std::min(half, middle - kGap - bottomBar->worldBox().maxY());
    if (storedDealer) half = std::min(half, middle - kGap - storedDealer->worldBox().maxY());
    return panelHeight > 0 ? std::clamp(2 * half / panelHeight, 0.0f, 1.0f) : 1.0f;
}

void TutorialScene::moveRaiseSlider() {
    if (auto* slider = storedBackground->child<RaiseSliderLayer>(RaiseSliderLayer::kLayerName))
        slider->showAutoPercentage(80);
}

void TutorialScene::removeRaiseSlider() {
    auto* slider = storedBackground->child<RaiseSliderLayer>(RaiseSliderLayer::kLayerName);
    if (!slider) return;
    eng::Size visible = eng::Director::get().visibleSize();
    // Moves a full visible width past the background's edge before removing itself, so it does not
    // vanish in view.
    slider->run(eng::sequence(eng::moveTo(kSlideSeconds, {storedBackground->contentSize().width + visible.width, 0}),
                              eng::removeSelf()));
}

// Gives the horizontal place where the finger holds the slider. showTapAnimation reads only x and
// chooses the heights itself.
eng::Vec2 TutorialScene::getReasePos() const {
    eng::Vec2 origin = eng::Director::get().visibleOrigin();
    eng::Size visible = eng::Director::get().visibleSize();
    float margin = visible.width / visible.height > 1.8f ? 95.0f : 5.0f;
    return {0.9f * storedBackground->contentSize().width + margin - origin.x / 2, 0};
}

// The step is accepted but not used; the rank alone selects the text.
void TutorialScene::showStrengthText(int, int rank) {
    if (!storedStrengthBox || !storedStrengthLabel) return;
    storedStrengthBox->setVisible(true);
    storedStrengthLabel->setText(Common::convertToUpperCase(Common::getHandStrengthText(rank)));
}

void TutorialScene::highlightTableCards(const std::string& codes) {
    // Sets the border on or off for each board card, so a new list replaces the old one: in step
    // 30 the three clubs gain it and the diamond jack from step 22 loses it.
    for (const auto& card : tableCardsArray) card->setBorder(Common::checkCardIsWinningCard(codes, card->cardCode()));
}

// The codes name the cards to darken, the reverse of highlightTableCards. Step 33 passes the two
// board cards that are not part of the flush.
void TutorialScene::grayTableCards(const std::string& codes) {
    for (const auto& card : tableCardsArray)
        card->showHideBlackLayer(Common::checkCardIsWinningCard(codes, card->cardCode()));
}

void TutorialScene::showLeftCardLayer() {
    // The panel is created once. Coming back to step 3 only resets the marked row.
    if (storedRankingsPanel) return showLeftCardStrength(0);
    auto* panel = LeftCardLayer::create(0);
    if (!panel) return;
    storedRankingsPanel = panel;
    eng::Sprite* background = storedBackground.get();
    eng::Vec2 origin = eng::Director::get().visibleOrigin();
    eng::Size visible = eng::Director::get().visibleSize();
    bool wide = visible.width / visible.height > 1.8f;
    panel->setAnchor({0, 0});
    // Smaller than at the table, so that it leaves the lesson's seats in sight.
    panel->setScale(kPanelScale);
    panel->setPosition(-background->contentSize().width, 0.1f * background->contentSize().height);
    addChild(panel, 5);
    // The panel only shows the ranks here: it must neither close nor eat the touches meant for Next.
    panel->pauseEventListner();
    panel->setIsRemoveOnClickFlag(false);
    float x = origin.x + (wide ? -5.0f : -100.0f);
    // Where the narrow shape's inset would cut the first column of cards at the left edge, it stops with them whole.
    if (CustomCardSprite* first = panel->sampleCard(0, 0)) {
        // The first card's left edge measured from the panel's corner, in drawn size. With an
        // inset of 60 and origin.x of 0, x rises from -100 to -60 and the card begins exactly at
        // the screen's edge.
        const float inset = kPanelScale * panel->toLocal(first->worldBox().origin).x;
        x = std::max(x, origin.x - inset);
    }
    float y = origin.y + (visible.height - kPanelScale * panel->contentSize().height) / 2;
    panel->run(eng::moveTo(kSlideSeconds, {x, y}));
}

void TutorialScene::showLeftCardStrength(int rank) {
    // The script counts ranks from 1 and the panel from 0, so rank 0 arrives as -1, which is none
    // of the nine rows. Before step 3 there is no panel and nothing happens.
    if (storedRankingsPanel) storedRankingsPanel->showHandStrength(rank - 1);
}

// Step 33 shows the learner's flush, and any other step Daniel's straight. In both cases the
// hand's name and the money are written before the cards are checked, so they appear even where a
// card is missing.
void TutorialScene::playerGameOverCardAnimation(int step) {
    if (step == 33) {
        Player* own = seat(0);
        if (!own) return;
        own->updateTurnTextLabel("Flush");
        own->updatePlayerTableRoundAmount(false, 280);
        own->updatePlayerTableBalance(350);
        CustomCardSprite* first = own->firstCard();
        CustomCardSprite* second = own->secondCard();
        if (!first || !second) return;
        eng::Size seatSize = own->contentSize();
        second->setPosition(0.8f * seatSize.width + 0.35f * second->contentSize().width,
                            first->contentSize().height / 2);
        second->run(eng::rotateTo(kFlipSeconds, 0));
        first->run(eng::moveTo(kFlipSeconds, {first->contentSize().width / 2, seatSize.height / 2}));
        return;
    }
    Player* daniel = seat(2);
    if (!daniel) return;
    // The dealt card gives way to the two open ones created below. With the 10, jack and 9 on the
    // board, c_8 and d_12 complete 8 to queen.
    if (daniel->firstCard()) daniel->firstCard()->setVisible(false);
    daniel->updateTurnTextLabel("Straight");
    // Daniel has put in 10 + 30 + 40 + 20 = 100 over the round, Jack 100 and the learner 40, which
    // makes 240. His remaining 100 plus that pot is 340, so a change to kMoves or kBlinds has to
    // be carried over here.
    daniel->updatePlayerTableRoundAmount(false, 240);
    daniel->updatePlayerTableBalance(340);
    auto* first = CustomCardSprite::create("c_8", false);
    auto* second = CustomCardSprite::create("d_12", false);
    if (!first || !second) return;
    eng::Size seatSize = daniel->contentSize();
    // Pins the upper left corner, so a smaller scale shortens the card from below and its top
    // stays under the name line.
    first->setAnchor({0, 1});
    first->setBorder(true);
    first->setTag(Player::kShownCardsTag);
    // Half the seat's height and half the card's over the seat's foot, yet between the seat's top line, which then
    // reads the hand's name, and its balance: a card taller than the room between them is shown smaller.
    const float cardHeight = first->contentSize().height;
    float top = seatSize.height / 2 + cardHeight / 2;
    float scale = kDealtScale;
    const eng::Label* name = daniel->nameLine();
    const eng::Label* balance = daniel->balanceLine();
    if (name && balance) {
        top = std::min(top, name->position().y - name->dimensions().height / 2);
        // Room between the name's lower edge and the balance's upper edge. With top at 170, the
        // balance reaching 30 and a card 180 high, the room is 140 and the scale 140 / 180, about
        // 0.78. Without positive room the dealt scale stays.
        const float room = top - (balance->position().y + balance->textBox().size.height / 2);
        if (room > 0) scale = std::min(scale, room / cardHeight);
    }
    first->setPosition(0, top);
    second->setBorder(true);
    second->setPosition(0.8f * seatSize.width + first->contentSize().width / 2, second->contentSize().height / 2);
    // As a child of the first card, the second shares its scaling, so one action opens the whole
    // hand.
    first->addChild(second);
    daniel->addChild(first, 4);
    first->setScale(0);
    first->setOpacity(0);
    first->run(eng::spawn(eng::scaleTo(kFlipSeconds, scale), eng::fadeIn(kFlipSeconds)));
}

// A plain tap takes 0.8 + 1 + 0.8 = 2.6 seconds and has to fit in the 4 seconds the script waits
// before the learner's move. For step 31 the slider goes at 8.8 seconds, just before the message
// returns at 9.5. Changing a duration here means checking those waits.
void TutorialScene::showTapAnimation(int step) {
    struct Cell {
        int step;
        float share;
    };
    // Shares of the background's width: 0.7 is the Call cell, 0.5 Check and 0.14 Fold. Step 31 is
    // handled apart, because Raise also needs the slider.
    constexpr Cell kCells[] = {{19, 0.7f}, {29, 0.7f}, {38, 0.7f}, {23, 0.5f}, {40, 0.14f}};
    auto* finger = eng::Sprite::create("finger.png");
    if (!finger) return;
    eng::Sprite* background = storedBackground.get();
    eng::Size bg = background->contentSize();
    float h = finger->contentSize().height;
    eng::Vec2 start{bg.width / 2, -h / 2};
    finger->setPosition(start);
    background->addChild(finger, kFingerZ);
    auto press = [] { return eng::sequence(eng::scaleTo(0.5f, 0.95f), eng::scaleTo(0.5f, 1)); };
    for (const Cell& cell : kCells)
        if (cell.step == step)
            return finger->run(eng::sequence(eng::moveTo(0.8f, {cell.share * bg.width, -0.3f * h}), press(),
                                             eng::moveTo(0.8f, start)));
    if (step != 31) return;
    eng::Vec2 raiseCell{0.9f * bg.width - eng::Director::get().visibleOrigin().x, -0.3f * h};
    float reach = getReasePos().x;
    // These callbacks run on the finger and not on the scene, so they check through a handle that
    // the scene still exists.
    eng::Handle<TutorialScene> scene(this);
    auto on = [scene](void (TutorialScene::*fn)()) {
        return eng::call([scene, fn] {
            if (scene) (scene.get()->*fn)();
        });
    };
    // The pause of one second lets the slider finish its 0.2 second entry before the finger
    // reaches for it. moveRaiseSlider starts together with the slow upward move, so finger and
    // slider seem to move as one.
    finger->run(eng::sequence(eng::moveTo(0.8f, raiseCell), press(), on(&TutorialScene::showRaiseSlider), eng::delay(1),
                              eng::moveTo(0.5f, {reach, 0.1f * bg.height}), eng::scaleTo(0.5f, 0.95f),
                              on(&TutorialScene::moveRaiseSlider), eng::moveTo(1.5f, {reach, 0.15f * bg.height}),
                              eng::scaleTo(0.5f, 1), eng::moveTo(1.5f, raiseCell), eng::delay(0.5f), press(),
                              on(&TutorialScene::removeRaiseSlider), eng::moveTo(0.8f, start)));
}

// Stopping the actions keeps the landing call from giving cards to a seat that is about to be
// reset. Cards that have landed removed themselves, hence the check on each handle.
void TutorialScene::clearFlyingCards() {
    for (const auto& card : flyingCards)
        if (card) {
            card->stopActions();
            card->removeFromParent();
        }
    flyingCards.clear();
}

// Used by Next at steps 34 and 46 and by Back with 16 or 35. Cards in the air go first, so none
// lands after the players are cleared.
void TutorialScene::resetTutorialGamePlay(int step) {
    if (storedStrengthBox) storedStrengthBox->setVisible(false);
    // Deals still in the air and board cards still waiting for their flip would land on the cleared table.
    clearFlyingCards();
    float delay = 0;
    for (const auto& card : tableCardsArray) {
        card->stopActions();
        // A card that has not opened yet is removed at once; only open ones are folded away.
        if (!card->isVisible()) {
            card->removeFromParent();
            continue;
        }
        card->run(eng::sequence(eng::delay(delay), eng::scaleTo(kFlipSeconds, 0, card->scaleY()), eng::hide()));
        // Cards close one after another: five of them start at 0, 0.2, 0.4, 0.6 and 0.8 seconds
        // and are done after 1 second.
        delay += kFlipSeconds;
    }
    // Emptied while the old cards are still closing, so later highlights and deals deal only with
    // the new board.
    tableCardsArray.clear();
    for (const auto& handle : playersArray) {
        Player* player = handle.get();
        if (!player) continue;
        player->resetPlayerToStartNewGame({});
        player->stopTurnAnimation();
        // Before the first deal everyone has 200 again. Before the second the learner keeps the
        // 350 shown at step 33 and the others have 200. At step 46 no balance is set here.
        if (step == 16) player->updatePlayerTableBalance(200);
        if (step == 34 || step == 35) player->updatePlayerTableBalance(player->serverChair() == kOwnChair ? 350 : 200);
        if (player->betPile()) {
            player->betPile()->setVisible(false);
            player->betPile()->updateChipAmount(0, false);
        }
    }
    showLeftCardStrength(0);
}
