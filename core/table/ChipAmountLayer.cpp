/*
 * Draws a bet pile: a backing plate with a chip at one end and the amount beside it, mirrored by
 * the seat's side. Amounts are either written at once or counted up to by a scheduled step that
 * the counter itself ends. The chip's picture is looked up from the running table whenever the
 * chip is shown, hidden or sent flying, so it can differ from the one given at creation. In a
 * flight, a temporary sprite travels in the parent's space and the pile's own chip reappears when
 * it lands.
 */
#include "core/table/ChipAmountLayer.h"

#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/table/GamePlay.h"

namespace {

constexpr float kChipScale = 0.4f;
constexpr int kLastLeftSeat = 4;
constexpr int kChipPictureCount = 9;
constexpr int kChipPictureOffTable = 1;
constexpr float kLabelGapLeft = 1.3f;  // chip widths from the chip to the amount
constexpr float kLabelGapRight = 1.35f;
constexpr float kFlightSeconds = 0.2f;
constexpr float kAmountFontSize = 34;
constexpr eng::Color4 kBlack{0, 0, 0, 255};
const eng::ScheduleKey kCountKey = "ChipAmountLayer::updateAmount";

std::string chipPicture(int index) {
    return "chipsNumbers/chips" + std::to_string(index) + ".png";
}

}  // namespace

ChipAmountLayer* ChipAmountLayer::create(eng::Size size, const std::string& chipImage, int seatIndex) {
    auto* pile = eng::Node::make<ChipAmountLayer>();
    return pile->init(size, chipImage, seatIndex) ? pile : nullptr;
}

// Accepts pictures 0 to 8; a table answering 9 or -1 gets picture 1, the same as when no table is
// running.
int ChipAmountLayer::chipImageIndex() {
    auto* table = GamePlay::runningTable();
    if (!table) return kChipPictureOffTable;
    const int picture = table->pot().betChipPicture();
    return picture >= 0 && picture < kChipPictureCount ? picture : kChipPictureOffTable;
}

bool ChipAmountLayer::init(eng::Size size, const std::string& chipImage, int seatIndex) {
    setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    setOpacity(0);
    setContentSize(size);

    auto* shadow = eng::Sprite::create("chips_shadow.png");
    auto* chip = eng::Sprite::create(chipImage);
    if (!shadow || !chip) return false;
    shadow->setAnchor({0, 0.5f});
    shadow->setPosition(0, 0.5f * size.height);
    addChild(shadow);
    shadowSprite = shadow;

    // The scale has to be set before placeForSeat, which measures the chip by its scaled bounding
    // box.
    chip->setScale(kChipScale);
    shadow->addChild(chip);
    storedChipSprite = chip;

    auto* label = Common::makeLabel(Common::addCurrency("0").c_str(), "Roboto-Regular.ttf", kAmountFontSize, {0, 0},
                                    {255, 255, 255}, 1, false, false, kBlack, kBlack);
    // A won amount with its sign and currency is longer than a bet: it shrinks to the plate's room.
    label->setOverflow(eng::Overflow::Shrink);
    label->setMaxLines(1);
    shadow->addChild(label);
    storedAmountLabel = label;

    // Runs once plate, chip and label all exist, since it reads or moves each of them without a
    // null check.
    placeForSeat(seatIndex);
    return true;
}

// Seats up to 4 have the chip on the plate's left edge, higher ones on the right. With a plate 200
// wide and a chip 40 wide, seat 4 gets a gap of 52 and a label box of 148 running from 52 to 200;
// seat 5 gets a gap of 54 and a box of 146 running from 0 to 146. Chip and label are children of
// the plate, so these are plate coordinates.
void ChipAmountLayer::placeForSeat(int seatIndex) {
    eng::Size backing = shadowSprite->contentSize();
    float chipWidth = storedChipSprite->boundingBox().size.width;
    float midY = 0.5f * backing.height;
    // The label's box is the plate beside the chip, so that no amount runs off the plate.
    float gap = seatIndex <= kLastLeftSeat ? kLabelGapLeft : kLabelGapRight;
    storedAmountLabel->setDimensions({backing.width - gap * chipWidth, backing.height});
    if (seatIndex <= kLastLeftSeat) {
        storedChipSprite->setPosition(0, midY);
        storedAmountLabel->setAnchor({0, 0.5f});
        storedAmountLabel->setPosition(kLabelGapLeft * chipWidth, midY);
        storedAmountLabel->setAlignment(eng::HAlign::Left, eng::VAlign::Center);
    } else {
        storedChipSprite->setPosition(backing.width, midY);
        storedAmountLabel->setAnchor({1, 0.5f});
        storedAmountLabel->setPosition(backing.width - kLabelGapRight * chipWidth, midY);
        storedAmountLabel->setAlignment(eng::HAlign::Right, eng::VAlign::Center);
    }
}

void ChipAmountLayer::showAmount(std::int64_t newAmount) {
    storedAmountLabel->setText(Common::convertNumberIntoNumberString(newAmount, false));
}

// Leaves the counter untouched, so a count still running writes its number over this text at its
// next step.
void ChipAmountLayer::updateText(const std::string& text) {
    storedAmountLabel->setText(text);
}

void ChipAmountLayer::updateChipAmount(std::int64_t newAmount, bool animate) {
    // The target is set in both cases, so the counter knows the latest amount even when the label
    // is written directly.
    amount.setTarget(newAmount);
    if (animate)
        schedule(kCountKey, [this](float dt) { updateAmount(dt); });
    else
        showAmount(newAmount);
}

// The time passed is ignored: the count advances once per call, and the first step that reports
// nothing left to do removes the schedule.
void ChipAmountLayer::updateAmount(float) {
    if (amount.step())
        showAmount(amount.shown());
    else
        unschedule(kCountKey);
}

void ChipAmountLayer::setChipLayerVisible(bool visible) {
    setVisible(visible);
}

void ChipAmountLayer::setChipImageVisible(bool visible) {
    // The picture is refreshed even when hiding, so the chip already matches the table's current
    // choice.
    storedChipSprite->setTexture(chipPicture(chipImageIndex()));
    storedChipSprite->setVisible(visible);
}

eng::Vec2 ChipAmountLayer::getChipSpritePositionWithPlayer() const {
    return position() + storedChipSprite->position();
}

// The start point is in the parent's coordinates, because the flying sprite is added there beside
// the pile.
void ChipAmountLayer::playChipSpriteMoveAnimation(eng::Vec2 start) {
    storedChipSprite->setVisible(false);
    eng::Node* parent = this->parent();
    auto* flying = eng::Sprite::create(chipPicture(chipImageIndex()));
    if (!parent || !flying) return;
    flying->setScale(kChipScale);
    flying->setPosition(start);
    parent->addChild(flying);
    // Order matters: the flyer vanishes at once on arrival, the pile's chip takes its place, and
    // the flyer removes itself last. The flyer belongs to the parent and may outlive the pile,
    // hence the handle check.
    flying->run(eng::sequence(eng::moveTo(kFlightSeconds, getChipSpritePositionWithPlayer()), eng::fadeOut(0),
                              eng::call([pile = eng::Handle<ChipAmountLayer>(this)] {
                                  if (pile) pile->setChipImageVisible(true);
                              }),
                              eng::removeSelf()));
}
