// The chat bubble, gift icon, emoji, won amount and leave animation of a seat.

#include <string>
#include <string_view>

#include "catalogue/Emoji.h"
#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/common/GiftCatalogue.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/table/ChipAmountLayer.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "engine/action/Action.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/io/Files.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"

namespace {

constexpr const char* kPlainGift = "gift-icon.png";
constexpr const char* kBubblePicture = "play-tbl-bg.png";
constexpr const char* kTailPicture = "chat_botm_arrow.png";
constexpr std::string_view kFallbackEmoji = catalogue::kFallbackEmoji;
// The three orders belong to different parents: kBubbleZ counts among the felt's items,
// kEmojiLayerZ among the seat's children and kSkeletonZ inside the emoji layer. They are not
// compared with one another.
constexpr int kBubbleZ = 200;
constexpr int kEmojiLayerZ = 6;
constexpr int kSkeletonZ = 100;
constexpr float kBubbleSeconds = 5;
constexpr int kMessageChars = 80;
constexpr float kGiftPictureScale = 0.55f;  // a received gift, about as large as the plain icon
constexpr float kEmojiScale = 0.55f;

struct BubbleShape {
    eng::Size size;
    float fontSize;
};

/// The bubble's size and font by the message's length in bytes; w and h are the widened picture's size.
BubbleShape bubbleShape(std::size_t bytes, float w, float h) {
    // Bytes are counted, not characters, so a character of several bytes counts more than once and
    // gets a roomier bubble.
    float length = static_cast<float>(bytes);
    // Short texts grow by 20 points a byte from a floor of 200: 5 bytes give 200, 15 bytes give
    // 300. With h at 60 the bubble is 20 + 50 = 70 high.
    if (bytes <= 20) return {{std::max(20 * length, 200.0f), h / 3 + 50}, 32};
    if (bytes <= 40) return {{w + 130, h / 2 + 50}, 32};
    if (bytes <= 60) return {{w + 150, h}, 32};
    // Beyond 60 bytes the width stops growing; the extra text is fitted by a quarter more height
    // and a smaller font.
    return {{w + 150, 1.25f * h}, 28};
}

/// Where a chat bubble may stand by a seat, in table points.
struct BubbleSpots {
    float above;  // the bubble's top when it stands above the seat
    float hang;   // its top when it hangs over the seat
    float left;   // its left edge when it grows to the right
    float right;  // its right edge when it grows to the left
};

/// Below the top row the bubble stands above the seat, tail down; on the top row it hangs over the seat, tail up.
/// On the left half it grows to the right, on the right half to the left.
void pointBubbleAtSeat(eng::NineSlice* bubble, eng::Sprite* tail, int positionIndex, const BubbleSpots& spots) {
    // Read from the bubble itself, so its preferred size must be set before this call; otherwise
    // the tail is placed by the natural size of the picture.
    const float bw = bubble->contentSize().width;
    const float bh = bubble->contentSize().height;
    // Positions 0 to 2 are on the left below the top row, 3 and 4 top left, 5 and 6 top right;
    // every other index is treated as right below the top row. The bubble's anchor is at its top
    // edge in all cases, so a taller bubble grows downwards.
    switch (positionIndex) {
        case 0:
        case 1:
        case 2:
            bubble->setAnchor({0, 1});
            bubble->setPosition(spots.left, spots.above);
            if (tail) {
                tail->setAnchor({0, 0});
                tail->setPosition(20, -18);
                tail->setScaleX(-1);
            }
            break;
        case 3:
        case 4:
            bubble->setAnchor({0, 1});
            bubble->setPosition(spots.left, spots.hang);
            bubble->setFlip(false, true);
            if (tail) {
                tail->setAnchor({0, 0});
                // The negative scale turns the tail over around its bottom anchor, so it reaches
                // down from bh + 18 and its tip stands 18 points above the bubble.
                tail->setPosition(20, bh + 18);
                tail->setScale(-1, -1);
            }
            break;
        case 5:
        case 6:
            bubble->setAnchor({1, 1});
            bubble->setPosition(spots.right, spots.hang);
            bubble->setFlip(false, true);
            if (tail) {
                tail->setAnchor({1, 0});
                tail->setPosition(bw - 30, bh + 18);
                tail->setScaleY(-1);
            }
            break;
        default:
            bubble->setAnchor({1, 1});
            bubble->setPosition(spots.right, spots.above);
            if (tail) {
                tail->setAnchor({1, 0});
                tail->setPosition(bw - 20, -18);
            }
            break;
    }
}

/// The message, left aligned and wrapped between words inside the bubble.
eng::Label* bubbleLabel(const std::string& text, const BubbleShape& shape) {
    // For a bubble 200 wide the text area is min(190, 160) = 160, so it runs from x = 20 to 180.
    // From a width of 800 on, the 95 percent limit is the smaller one.
    const float bw = shape.size.width;
    const float bh = shape.size.height;
    auto* label = Common::makeLabel(text.c_str(), "Roboto-Regular.ttf", shape.fontSize, {0, 0}, {255, 255, 255}, 1,
                                    false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    label->setBreakInsideWords(false);
    label->setAnchor({0, 0.5f});
    label->setAlignment(eng::HAlign::Left, eng::VAlign::Center);
    // From 20 points in, to as far from the right edge; words wider than the bytes counted for them shrink.
    label->setDimensions({std::min(0.95f * bw, bw - 40), bh});
    label->setOverflow(eng::Overflow::Shrink);
    label->setPosition(20, bh / 2);
    return label;
}

/// The animation an emoji plays; an unknown name plays the wave.
std::string emojiAnimation(const std::string& name) {
    // The comparison is exact, including case, so callers pass the spelling from the stored list,
    // as emojiSkeletonName returns it.
    for (const auto& emoji : catalogue::kEmoji)
        if (name == emoji.name) return std::string(emoji.animation);
    return std::string(kFallbackEmoji);
}

// The name becomes part of a file path in playEmojiAnimation, so separators and ".." are refused:
// "smile" passes, "../smile" does not.
bool isPlainName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

}  // namespace

// ---- chat bubble ----

void Player::showChatMessage(const std::string& message) {
    // Checked before the removal, so blocking the chat leaves a bubble already on show until its
    // time is up.
    if (isChatBlocked) return;
    // A seat has one bubble at a time. The old one goes even if the new one can't be drawn below.
    removeChatMessage();
    auto* table = GamePlay::runningTable();
    if (!table || !table->felt().laid()) return;
    auto* bubble = eng::NineSlice::create(kBubblePicture);
    if (!bubble) return;
    // The text is cut first, and both the shape and the lift are then chosen by the cut text's
    // length.
    const std::string text = Common::getTextWithLength(message, kMessageChars, true);
    eng::Size natural = bubble->contentSize();
    // bubbleShape expects this widened width. A picture 170 wide gives w = 300, and a message of
    // 30 bytes then gets a bubble 430 wide.
    const float w = natural.width + 130;
    const float h = natural.height;
    table->felt().lay(bubble, kBubbleZ);
    chatBubble = bubble;

    auto* tail = eng::Sprite::create(kTailPicture);
    // Without its picture the tail counts as size zero, and the bubble is shown without one.
    eng::Size tailSize = tail ? tail->contentSize() : eng::Size{};
    if (tail) bubble->addChild(tail, 1);

    BubbleShape shape = bubbleShape(text.size(), w, h);
    bubble->setPreferredSize(shape.size);

    eng::Vec2 at = position();
    eng::Size seat = boundingBox().size;
    const float lift = text.size() <= 20 ? 60.0f : 80.0f;
    // The bubble lies on the felt, so the spots are worked out in table points from the seat's
    // position. With at.y 300, a seat 120 high, a tail of 20 and a short text, above is 300 + 60 +
    // 20 + 60 = 440 and hang is 300 + 60 - 50 = 310.
    const BubbleSpots spots{.above = at.y + seat.height / 2 + tailSize.height + lift,
                            .hang = at.y + seat.height / 2 - 50,
                            .left = at.x - seat.width / 2,
                            .right = at.x + seat.width / 2 + 30};
    pointBubbleAtSeat(bubble, tail, positionIndex, spots);
    bubble->addChild(bubbleLabel(text, shape));

    // The timer fires seconds later, when the seat or the bubble may be gone, so it holds handles
    // that can be tested instead of plain pointers.
    auto seatHandle = eng::Handle<Player>(this);
    auto bubbleHandle = eng::Handle<eng::NineSlice>(bubble);
    bubble->run(eng::sequence(eng::delay(kBubbleSeconds), eng::call([seatHandle, bubbleHandle] {
                                  // Only the bubble the seat still holds goes through
                                  // removeChatMessage, which also clears the pointer. If the seat
                                  // is gone or shows a newer message, just this bubble is taken
                                  // off and the newer one keeps its full time.
                                  if (seatHandle && seatHandle->chatBubble.get() == bubbleHandle.get())
                                      seatHandle->removeChatMessage();
                                  else if (bubbleHandle)
                                      bubbleHandle->removeFromParent();
                              })));
}

void Player::removeChatMessage() {
    if (!chatBubble) return;
    // Stops the pending timer along with the bubble, so it can't run for a bubble that has already
    // been taken off.
    chatBubble->stopActions();
    chatBubble->removeFromParent();
    chatBubble = nullptr;
}

// ---- gift icon ----

void Player::setGiftImageName(const std::string& image, const std::string& categoryId, const std::string& itemId,
                              int flipped) {
    // A peer names the picture: only the catalogue's pictures become file names.
    if (!Common::caseInSensStringCompare(image, kPlainGift) && !GiftCatalogue::isPicture(image)) return;
    // The four values change together or, when the picture is refused, not at all. The icon on the
    // seat follows only when updateGiftImage is called.
    giftImageName = image;
    giftCategoryId = categoryId;
    giftItemId = itemId;
    isGiftFlipped = flipped;
    if (isSelfPlayer) {
        // The own gift is stored as category, item and time joined by "#", with the time cut to a
        // whole number: category "3" and item "12" start the record with "3#12#".
        std::string record = categoryId + "#" + itemId + "#" + std::to_string(static_cast<long long>(Common::now()));
        Common::setUserDefaultStringValue("po_player_gift_icon", record);
    }
}

void Player::updateGiftImage() {
    if (!giftIcon) return;
    // Setting the scale afresh undoes a mirroring from an earlier call; without it the negation
    // below would turn a mirrored picture back on every second call.
    giftIcon->setScale(kGiftPictureScale);
    giftIcon->setName(giftCategoryId);
    giftIcon->setNormalImage(giftImageName);
    giftIcon->setSelectedImage(giftImageName);
    // The flip flag counts only at position 0 and from 5 up, where the scale goes from 0.55 to
    // -0.55 across. At positions 1 to 4 the picture is drawn unmirrored even when the flag is 1.
    bool mirrorSide = positionIndex == 0 || positionIndex >= 5;
    if (mirrorSide && isGiftFlipped == 1) giftIcon->setScaleX(-giftIcon->scaleX());
}

void Player::showGiftIcon() {
    std::string picture = Common::getGiftIconImage();
    // With no picture the current icon stays. Otherwise only the picture is replaced: category,
    // item and flip flag keep their values and are applied to the new one.
    if (picture.empty()) return;
    giftImageName = picture;
    updateGiftImage();
}

void Player::isShowGiftIcon() {
    // The setting defaults to 0, so the icon stays hidden until a nonzero value has been stored.
    if (giftIcon) giftIcon->setVisible(Common::getUserDefaultIntegerValue("po_displaygifts", 0) != 0);
}

void Player::hideGiftIcon() {
    if (giftIcon) giftIcon->setVisible(false);
}

void Player::clickOnGiftIcon(eng::Node*) {
    if (auto* table = GamePlay::runningTable()) table->showGiftLayer(chairId, giftCategoryId);
}

// ---- emoji ----

bool Player::emojiSkeletonName(const std::string& name, const std::string& folder, std::string& set,
                               std::string& emoji) {
    // Any other folder returns false with both outputs untouched, so the caller must not use them
    // then.
    if (Common::caseInSensStringCompare(folder, "girl"))
        set = "girl";
    else if (Common::caseInSensStringCompare(folder, "boy"))
        set = "boy";
    else
        return false;
    // A name that isn't on the stored list still succeeds, with the fallback emoji in its place.
    emoji = std::string(kFallbackEmoji);
    auto list = Common::splitString(
        Common::getUserDefaultStringValue(set == "girl" ? "Girl_emo_list" : "Boy_emo_list", ""), ',');
    for (const auto& listed : list)
        if (isPlainName(listed) && Common::caseInSensStringCompare(listed, name)) {
            emoji = listed;
            break;
        }
    return true;
}

void Player::playEmojiAnimation(const std::string& name, const std::string& folder) {
    // The running layer is looked up by name, since it removes itself when its time is over.
    // Replacing it here keeps two emoji from playing over each other.
    if (auto* running = childByName(kEmojiLayerName)) {
        running->stopActions();
        running->removeFromParent();
    }
    emojiLayer = nullptr;

    std::string set;
    std::string emoji;
    if (!emojiSkeletonName(name, folder, set, emoji)) return;

    eng::Size avatar = profileButton ? profileButton->boundingBox().size : contentSize();
    auto* layer = eng::ColorLayer::create({0, 0, 0, 0}, avatar);
    layer->setPlacedByCorner(false);
    layer->setPosition(0.5f * contentSize().width, 0.5f * contentSize().height);
    layer->setName(kEmojiLayerName);
    addChild(layer, kEmojiLayerZ);
    emojiLayer = layer;

    // The skeleton is read from the writable directory and its atlas from a relative path: for
    // "girl" and "smile" these are girl/smile.json and skeletons/girl/smile.atlas.
    auto* skeleton = eng::SkeletonNode::create(eng::Files::get().writableDir() + set + "/" + emoji + ".json",
                                               "skeletons/" + set + "/" + emoji + ".atlas", 1);
    if (!skeleton) return;
    skeleton->setPosition(avatar.width / 2, 0);
    skeleton->setScale(kEmojiScale);
    layer->addChild(skeleton, kSkeletonZ);
    std::string animation = emojiAnimation(emoji);
    // Used when the skeleton lacks the animation: it then stands still for a second before the
    // layer goes.
    float seconds = 1;
    if (skeleton->hasAnimation(animation)) {
        skeleton->play(animation, false);
        seconds = skeleton->duration(animation);
    }
    // The delay runs on the layer, whose removal takes the skeleton with it.
    layer->run(eng::sequence(eng::delay(seconds), eng::removeSelf()));
}

// ---- won amount ----

void Player::showWinningAmountLayer(const std::string& text, float seconds) {
    if (!decorationLayer) return;
    const float w = contentSize().width;
    const float h = contentSize().height;
    auto* won = ChipAmountLayer::create({0.6f * w, 0.15f * h}, "chips-blue.png", positionIndex);
    if (!won) return;
    // Both tables are indexed by positionIndex and hold shares of the seat's size, so the index
    // must lie within them.
    won->setPosition(w * playerCallChipsPositionX[positionIndex], h * playerCallChipsPositionY[positionIndex]);
    decorationLayer->addChild(won);
    won->updateText(text);
    won->run(eng::sequence(eng::delay(seconds), eng::removeSelf()));
    // A second win replaces the pile still on show. The new pile is remembered so that
    // showStakePile can take it off before its time is up.
    if (wonAmountPile) wonAmountPile->removeFromParent();
    wonAmountPile = won;
}

void Player::showStakePile() {
    // A seat without a bet pile also keeps its won amount on show, as nothing is about to cover
    // it.
    if (!betChipPile) return;
    betChipPile->setVisible(true);
    // The hand the amount was won in is over: the new stake stands where it showed.
    if (wonAmountPile) wonAmountPile->removeFromParent();
    wonAmountPile = nullptr;
}

// ---- leave animation ----

void Player::playSatOutFoldAnimation(bool removeSeat, bool animateCards) {
    // The seat is squeezed to zero width around its anchor, so the centre anchor makes it close
    // towards its middle.
    setAnchor({0.5f, 0.5f});
    if (firstHoleCard) {
        if (animateCards)
            firstHoleCard->run(eng::sequence(eng::rotateBy(0.5f, 90), eng::moveBy(0.5f, {20, 20}), eng::fadeOut(0.5f)));
        else
            firstHoleCard->setVisible(false);
    }
    if (removeSeat) {
        // The bubble lies on the felt and not under the seat, so removing the seat would leave it
        // standing until its timer ran out.
        removeChatMessage();
        run(eng::sequence(eng::scaleTo(0.2f, 0, 1), eng::removeSelf()));
    } else {
        // A seat that stays is left at zero width, and remains unseen until its scale is set
        // again.
        run(eng::scaleTo(0.2f, 0, 1));
    }
}

// ---- the stack change ----

namespace {
constexpr int kStackBadgeZ = 10000;
constexpr float kStackBadgeRise = 3.0f;
constexpr float kStackBadgeFade = 5.0f;
constexpr float kStackBadgeFontSize = 22;
}  // namespace

void Player::showStackChange(std::int64_t difference) {
    // No badge is shown for an unchanged stack; below this line the sign is either plus or minus.
    if (difference == 0) return;
    const bool gain = difference > 0;
    auto* badge = eng::Sprite::create(gain ? "green_amount_img.png" : "red_amount_img.png");
    if (!badge) return;
    const eng::Size seat = contentSize();
    badge->setPosition(0.5f * seat.width, 0);
    addChild(badge, kStackBadgeZ);
    // The sign is put in front by hand, so the number after it is formatted from the distance to
    // zero.
    const std::string text =
        (gain ? "+" : "-") + Common::convertNumberIntoNumberString(chips::gap(difference, 0), true, 0);
    auto* label =
        Common::makeLabel(text.c_str(), "Roboto-Bold.ttf", kStackBadgeFontSize, {}, {0, 0, 0}, 0, false, false, {}, {});
    label->setAnchor({0.5f, 0.5f});
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    label->setPosition(0.5f * badge->contentSize().width, 0.5f * badge->contentSize().height);
    badge->addChild(label);
    // Both movements start together but end apart: the badge reaches the seat's top after 3
    // seconds, fades there for 2 more, and is removed once both are done.
    badge->run(eng::sequence(
        eng::spawn(eng::moveTo(kStackBadgeRise, {0.5f * seat.width, seat.height}), eng::fadeOut(kStackBadgeFade)),
        eng::removeSelf()));
}
