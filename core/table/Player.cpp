#include "core/table/Player.h"

#include <algorithm>
#include <cstdlib>

#include "core/common/AmountCounter.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/common/SoundFunctions.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/UserProfileLayer.h"
#include "core/table/ChipAmountLayer.h"
#include "core/table/GamePlay.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"

namespace {

constexpr const char* kFramePicture = "UserProfile.png";
constexpr const char* kDefaultAvatar = "DegaultUserImg.png";
constexpr const char* kPlainGift = "gift-icon.png";
constexpr const char* kFont = "Roboto-Regular.ttf";
constexpr eng::Size kFallbackSize{180, 230};
constexpr float kAvatarShare = 0.56f;  // of the seat's height
// The name's and the balance's middles, of the seat's height: their lines stay inside the frame's hairline, clear
// of the portrait between them (and of Teen Patti's seen cards, T_Player's kSeenCardsBottom).
constexpr float kNameLine = 0.91f, kBalanceLine = 0.115f;
// Of the seat's width: a long hand name shrinks to it, the name's line standing so near the frame's top that a wider
// one would reach into the frame's rounded corners.
constexpr float kNameWidth = 0.78f;
// The frame's box inside its picture, which leaves room for its shadow: the dim covers the box only.
constexpr float kBoxInsetX = 0.022f;
constexpr float kBoxInsetTop = 0.010f;
constexpr float kBoxInsetBottom = 0.021f;
constexpr float kPlainGiftScale = 1.45f;
constexpr float kGiftPictureScale = 0.55f;  // a received gift, about as large as the plain icon
constexpr std::uint8_t kDimOpacity = 120;
constexpr int kDecorationZ = 5;
constexpr int kSatOutLabelZ = 1520;
constexpr int kProfileZ = 1000;
constexpr eng::Color3 kStatusColour{255, 228, 0};
constexpr eng::Color3 kWhite{255, 255, 255};
const eng::ScheduleKey kScoreKey = "Player::updateScore";

// The dimmed look: the frame's own picture in black over the seat, so that the dim keeps the frame's rounded
// corners; without that picture, a plain box inside the frame's shadow.
eng::ColorLayer* makeDimLayer(bool framed, eng::Size seat) {
    if (!framed) {
        auto* box = eng::ColorLayer::create(
            {0, 0, 0, kDimOpacity},
            {seat.width * (1 - 2 * kBoxInsetX), seat.height * (1 - kBoxInsetTop - kBoxInsetBottom)});
        box->setPosition(seat.width * kBoxInsetX, seat.height * kBoxInsetBottom);
        return box;
    }
    // A clear holder: its opacity does not pass to the picture.
    auto* holder = eng::ColorLayer::create({0, 0, 0, 0}, seat);
    holder->setPosition(0, 0);
    auto* shade = eng::Sprite::create(kFramePicture);
    shade->setColor({0, 0, 0});
    shade->setOpacity(kDimOpacity);
    shade->setPosition(0.5f * seat.width, 0.5f * seat.height);
    holder->addChild(shade);
    return holder;
}

eng::Label* seatLabel(const std::string& text, eng::Vec2 position) {
    auto* label =
        Common::makeLabel(text.c_str(), kFont, 30, position, kWhite, 3, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    label->setAnchor({0.5f, 0.5f});
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    return label;
}

std::string moneyText(std::int64_t amount) {
    return Common::convertNumberIntoNumberString(amount, true);
}

/// Whether the record marks the own user: by its flag, else by the own id in its comma list.
bool marks(const HostEventRecord& record, const char* flagKey, const char* listKey, const std::string& ownId) {
    if (auto it = record.find(flagKey); it != record.end()) return it->second == "1";
    auto it = record.find(listKey);
    if (it == record.end() || ownId.empty()) return false;
    for (const auto& id : Common::splitString(it->second, ','))
        if (Common::caseInSensStringCompare(id, ownId)) return true;
    return false;
}

/// The throw of a folded remote card, by position 1 to 8.
constexpr eng::Vec2 kFoldThrow[9] = {{0, 0},     {30, 80},   {100, 20},  {100, -20}, {20, -80},
                                     {-20, -80}, {-30, -80}, {-100, 20}, {-30, 80}};

}  // namespace

Player* Player::create(int chairId, const HostEventRecord& sitDownRecord) {
    auto* seat = eng::Node::make<Player>();
    return seat->init(chairId, sitDownRecord) ? seat : nullptr;
}

Player::~Player() {
    betChipPile = nullptr;
}

bool Player::init(int newChairId, const HostEventRecord& sitDownRecord) {
    setColors({0, 255, 0, 0}, {0, 255, 0, 0});
    setOpacity(0);
    setPlacedByCorner(false);
    auto* frame = eng::Sprite::create(kFramePicture);
    setContentSize(frame ? frame->contentSize() : kFallbackSize);
    const float w = contentSize().width;
    const float h = contentSize().height;

    playerData = sitDownRecord;
    this->chairId = newChairId;
    positionIndex = newChairId;
    autoTurnActionCode = 0;
    tableBalance = hostValue::chips(playerData, "userMoney").value_or(0);
    shownBalance = tableBalance;
    roundBetAmount = 0;
    publicToken = getPlayerPublicTokenId();

    if (frame) {
        frame->setPosition(0.5f * w, 0.5f * h);
        addChild(frame);
    }

    // A missing picture is no address: nothing is fetched and the default face stays.
    std::string address = getPlayerProfileImageName();
    if (address == kNotFound) address.clear();
    if (!address.empty()) Common::getThumbProfileImage(address, "thumbs");
    auto seat = eng::Handle<Player>(this);
    auto* avatar = CustomButton::create(
        kDefaultAvatar, kDefaultAvatar, kDefaultAvatar, address,
        [seat](eng::Node* sender) {
            if (seat) seat->clickOnPic(sender);
        },
        "", false);
    if (avatar) {
        avatar->setName(kAvatarName);
        avatar->setAnimation(false);
        float side = std::max(avatar->contentSize().height, 1.0f);
        avatar->setScale(kAvatarShare * h / side);
        avatar->setPosition(frame ? eng::Vec2{0.5f * frame->contentSize().width, 0.5f * frame->contentSize().height}
                                  : eng::Vec2{0.5f * w, 0.5f * h});
        if (frame)
            frame->addChild(avatar, 1);
        else
            addChild(avatar, 1);
        profileButton = avatar;
    }

    std::string name = getPlayerName();
    // A name is one line under the photo, shrunk to the seat's width, whatever breaks it came with.
    displayName = Common::oneLine(Common::descaped(Common::getUserFirstName(name)));
    auto* nameText = seatLabel(displayName, {0.5f * w, kNameLine * h});
    nameText->setDimensions({kNameWidth * w, 0.13f * h});
    nameText->setMaxLines(1);
    nameText->setOverflow(eng::Overflow::Shrink);
    addChild(nameText);
    nameLabel = nameText;
    auto* balanceText = seatLabel(moneyText(shownBalance), {0.5f * w, kBalanceLine * h});
    // One line as wide as the name's, shrunk to fit: the largest balance in crores reads "$922337214464.0Cr".
    balanceText->setDimensions({kNameWidth * w, 0.13f * h});
    balanceText->setMaxLines(1);
    balanceText->setOverflow(eng::Overflow::Shrink);
    addChild(balanceText);
    balanceLabel = balanceText;

    createTurnTimerRing();
    auto* decorations = eng::ColorLayer::create({0, 0, 0, 0}, {w, h});
    decorations->setPosition(0, 0);
    addChild(decorations, kDecorationZ);
    decorationLayer = decorations;
    auto* dim = makeDimLayer(frame != nullptr, {w, h});
    addChild(dim);
    darkOverlay = dim;

    drawPositionRelatedItems(0);
    return true;
}

void Player::drawPositionRelatedItems(int index) {
    positionIndex = std::clamp(index, 0, 8);
    if (!decorationLayer) return;
    const float w = contentSize().width;
    const float h = contentSize().height;
    decorationLayer->removeAllChildren();
    relationMark = nullptr;

    auto* menu = eng::Menu::create();
    menu->setPosition(0, 0);
    decorationLayer->addChild(menu);
    giftMenu = menu;
    auto seat = eng::Handle<Player>(this);
    auto* icon = eng::MenuItemImage::create(giftImageName, giftImageName, {}, [seat](eng::MenuItem* sender) {
        if (seat) seat->clickOnGiftIcon(sender);
    });
    bool plain = Common::caseInSensStringCompare(giftImageName, kPlainGift);
    icon->setScale(plain ? kPlainGiftScale : kGiftPictureScale);
    icon->setPosition(w * playerGiftIconPositionX[positionIndex], 0.5f * h);
    icon->setName(giftCategoryId);
    menu->addItem(icon);
    giftIcon = icon;
    bool mirrorSide = positionIndex == 0 || positionIndex >= 5;
    if (mirrorSide && isGiftFlipped == 1) icon->setScaleX(-icon->scaleX());

    showBookMarkedPlayer();
    isShowGiftIcon();

    auto* pile = ChipAmountLayer::create({0.6f * w, 0.15f * h}, "chips-blue.png", positionIndex);
    if (pile) {
        pile->setPosition(w * playerCallChipsPositionX[positionIndex], h * playerCallChipsPositionY[positionIndex]);
        decorationLayer->addChild(pile);
        betChipPile = pile;
        // A bet of this round stays in view: the pot collects only the piles it sees.
        if (roundBetAmount != 0) {
            pile->updateChipAmount(roundBetAmount, false);
            pile->setVisible(true);
        } else {
            pile->setVisible(false);
        }
    }

    if (firstHoleCard) {
        eng::Size box = firstHoleCard->boundingBox().size;
        if (isSelfPlayer) {
            firstHoleCard->setPosition(1.05f * w + 0.5f * box.width, 0.02f * h + 0.5f * box.height);
        } else if (T_showsSeenStack(*this)) {
            T_placeSeenStack(*this);
        } else {
            eng::Vec2 f = backCardFactors(positionIndex);
            firstHoleCard->setPosition(w * f.x, h * f.y - 0.5f * firstHoleCard->contentSize().height);
            keepBackCardsOffGiftButton();
        }
    }
}

void Player::keepBackCardsOffGiftButton() {
    if (!firstHoleCard) return;
    eng::Vec2 at = firstHoleCard->position();
    at.y += giftButtonClearance(firstHoleCard->boundingBox());
    firstHoleCard->setPosition(at);
}

float Player::giftButtonClearance(const eng::Rect& cards) const {
    if (isSelfPlayer || !giftIcon) return 0;  // hidden or not, where the button may show
    constexpr float kClearance = 2;           // points between the two
    const eng::Rect world = giftIcon->worldBox();
    const eng::Vec2 low = toLocal(world.origin), high = toLocal({world.maxX(), world.maxY()});
    const eng::Rect gift{low, {high.x - low.x, high.y - low.y}};
    if (!cards.intersects(gift)) return 0;
    const float up = gift.maxY() - cards.minY() + kClearance, down = cards.maxY() - gift.minY() + kClearance;
    // The shorter way, unless it takes the cards out of the window and the other way keeps them in (a seat at the top
    // with a large gift picture on its button).
    const auto& director = eng::Director::get();
    const float viewTop = director.visibleOrigin().y + director.visibleSize().height;
    const float viewBottom = director.visibleOrigin().y;
    const auto inView = [&](float shift) {
        return toWorld({0, cards.maxY() + shift}).y <= viewTop && toWorld({0, cards.minY() + shift}).y >= viewBottom;
    };
    const float shorter = up <= down ? up : -down, longer = up <= down ? -down : up;
    return inView(shorter) || !inView(longer) ? shorter : longer;
}

std::string Player::getPlayerProfileImageName() const {
    return hostValue::text(playerData, "userPic");
}

std::string Player::getPlayerName() const {
    return hostValue::text(playerData, "userDisplayName");
}

std::string Player::getPlayerPublicTokenId() const {
    return hostValue::text(playerData, "userPublicToken");
}

void Player::updatePlayerTableBalance(std::int64_t chips) {
    tableBalance = chips;
    schedule(kScoreKey, [this](float dt) { updateScore(dt); });
}

void Player::updateScore(float) {
    if (!balanceLabel) {
        unschedule(kScoreKey);
        return;
    }
    bool stopAfter = tableBalance < 0;
    if (shownBalance == tableBalance) {
        unschedule(kScoreKey);
        return;
    }
    shownBalance = AmountCounter::next(shownBalance, tableBalance);
    balanceLabel->setText(moneyText(shownBalance));
    if (stopAfter || shownBalance == tableBalance) unschedule(kScoreKey);
}

void Player::updateTurnTextLabel(const std::string& text) {
    if (!nameLabel) return;
    if (text.empty()) {
        nameLabel->setText(displayName);
        nameLabel->setTextColor(eng::Color4(kWhite));
    } else {
        // A status of the server's stays on the name's one line: too long to shrink onto it, it ends in "...".
        nameLabel->setText(Common::oneLine(text));
        Common::endInDots(nameLabel.get());
        nameLabel->setTextColor(eng::Color4(kStatusColour));
    }
}

void Player::showDisablePlayer(bool animate) {
    if (Common::isThisGameType(2)) {
        T_showDisablePlayer(animate, this);
        return;
    }
    if (darkOverlay) darkOverlay->setVisible(true);
    if (!firstHoleCard) return;
    if (!animate) {
        // A remote seat holds one face-down card: darken the cards there are.
        firstHoleCard->showHideBlackLayer(true);
        if (secondHoleCard) secondHoleCard->showHideBlackLayer(true);
        return;
    }
    if (positionIndex == 0) return;
    float fadeSeconds = positionIndex == 6 ? 2.0f : 0.5f;
    firstHoleCard->run(eng::sequence(eng::spawn(eng::rotateBy(0.5f, 90), eng::moveBy(0.5f, kFoldThrow[positionIndex])),
                                     eng::fadeOut(fadeSeconds)));
}

void Player::setPlayerFold(bool animate) {
    SoundFunctions::playEffectSound("Fold.mp3");
    updateTurnTextLabel("Fold");
    showDisablePlayer(animate);
}

void Player::callBackPlayerSitOut(bool) {
    updateTurnTextLabel("Sat Out");
    if (nameLabel) nameLabel->setLocalZ(kSatOutLabelZ);
    showDisablePlayer(false);
}

void Player::resumeSitOut() {
    isSatOut = false;
    if (!turnTimerRing) return;
    auto seat = eng::Handle<Player>(this);
    turnTimerRing->run(eng::sequence(eng::progressTo(0, 100), eng::call([seat] {
                                         if (seat) seat->stopTurnAnimation();
                                     })));
}

void Player::clickOnPic(eng::Node*) {
    auto* table = GamePlay::runningTable();
    if (isSelfPlayer) {
        CppToAndroid::callUserGetBalance(true);
        if (!table) return;
        table->buyIn().request();
        CppToAndroid::callAndroidMethod("getTakeIntoGameDetails", {{"funcName", "getTakeIntoGameDetails"}});
        return;
    }
    if (!table || childNamed<UserProfileLayer>(table, UserProfileLayer::kNodeName)) return;
    // Opened from a table seat: opener 0, table source 2.
    auto* profile = UserProfileLayer::create(0, 2, publicToken);
    if (!profile) return;
    profile->setAnchor({0, 0});
    table->addChild(profile, kProfileZ);
}

void Player::showBookMarkedPlayer() {
    if (isSelfPlayer || !decorationLayer) return;
    std::string ownId = ApiFunctions::getUserDetails("user_referral_id", 4);
    bool friendMark = marks(playerData, "is_friend", "friendsList", ownId);
    bool bookmarkMark = marks(playerData, "is_bookmark", "bookmarkedList", ownId);
    if (!friendMark && !bookmarkMark) return;
    auto* mark = eng::Sprite::create(friendMark ? "friendIcon.png" : "bookMarkIcon.png");
    if (!mark) return;
    mark->setPosition(contentSize().width * playerGiftIconPositionX[positionIndex], 0.8f * contentSize().height);
    decorationLayer->addChild(mark);
    relationMark = mark;
}

eng::Vec2 Player::backCardFactors(int index) {
    if (index < 1 || index > 8) return {1.25f, 0.4f};
    return {playerBackCardPositionX[index], playerBackCardPositionY[index]};
}

eng::Label* Player::balanceLine() const {
    return balanceLabel.get();
}

eng::Label* Player::nameLine() const {
    return nameLabel.get();
}

CustomButton* Player::avatarButton() const {
    return profileButton.get();
}

eng::MenuItemImage* Player::giftButton() const {
    return giftIcon.get();
}

eng::Sprite* Player::knownMark() const {
    return relationMark.get();
}

eng::NineSlice* Player::chatBubbleBox() const {
    return chatBubble.get();
}

ChipAmountLayer* Player::betPile() const {
    return betChipPile.get();
}

CustomCardSprite* Player::firstCard() const {
    return firstHoleCard.get();
}

CustomCardSprite* Player::secondCard() const {
    return secondHoleCard.get();
}

eng::Label* Player::seenBadgeLabel() const {
    return seenLabel.get();
}
