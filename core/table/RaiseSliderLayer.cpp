/*
 * Builds the raise panel, keeps the amount shown in step with its slider and turns a tap into a
 * raise. Setup fixes the range, then loads the layout and wires the buttons and the slider. Slider
 * moves reach the label through onSliderEvent, while button taps arrive in clickOnConfirmBtn,
 * which steps the slider or picks an amount. A picked amount goes to finishWith, which stores it
 * in Common::turnAmount, answers through the table's action bar and closes the panel. The pot is
 * read through the parent node, so the pot buttons work only while the panel lies on a table.
 */
#include "core/table/RaiseSliderLayer.h"

#include <algorithm>
#include <array>

#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/SoundFunctions.h"
#include "core/common/widgets/CustomButton.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/TurnActions.h"
#include "engine/action/Action.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kLayoutFile = "creator/RaiseLayer.ccreator";
constexpr const char* kDisabledPotImage = "chipsSlider/disbleBtnSlider.png";
constexpr const char* kStepImage = "chipsSlider/pluseNormal.png";
constexpr const char* kStepDisabledImage = "chipsSlider/pluseDisable.png";
constexpr const char* kSlideSound = "Raise Slider.mp3";
constexpr const char* kRaiseSound = "Raise.mp3";
constexpr const char* kAllInSound = "All_in.mp3";
constexpr eng::Color4 kAmountColour{204, 68, 20, 255};
constexpr eng::Color4 kAllInColour{255, 228, 0, 255};
constexpr float kSlideSeconds = 0.2f;
constexpr float kDemoInterval = 0.1f;
constexpr std::int64_t kDemoStop = 50;
constexpr std::uint8_t kConfirmDimmed = 150;
constexpr int kFull = 100;
// Serves twice in onSliderEvent: as the spacing of the percents that sound, and as the jump that
// sounds between them.
constexpr int kSoundMark = 10;
// Starting and stopping the demonstration must use the same key, or its timer would run on.
const eng::ScheduleKey kDemoKey = "RaiseSliderLayer::showSliderPercentage";

/// Rounds a part of the range down to a round figure by its size.
std::int64_t roundDownBySize(std::int64_t c) {
    struct Rung {
        std::int64_t below;
        std::int64_t unit;
    };
    // The rungs must stay in rising order, because the first limit above the amount decides. 57 is
    // below 1,000 and becomes 50; 3,626 is below 10,000 and becomes 3,600.
    static constexpr std::array<Rung, 6> kLadder{{
        {10, 1},
        {1'000, 10},
        {10'000, 100},
        {100'000, 1'000},
        {1'000'000, 10'000},
        {100'000'000, 100'000},
    }};
    for (const Rung& rung : kLadder)
        if (c < rung.below) return c - c % rung.unit;
    // From 100,000,000 upwards the amount passes through unrounded.
    return c;
}

eng::Label* titleOf(eng::Button* button) {
    return button ? button->titleLabel() : nullptr;
}

}  // namespace

RaiseSliderLayer* RaiseSliderLayer::create(std::int64_t balance, std::int64_t minimum, std::int64_t maximum) {
    auto* panel = eng::Node::make<RaiseSliderLayer>();
    return panel->init(balance, minimum, maximum) ? panel : nullptr;
}

bool RaiseSliderLayer::init(std::int64_t ownBalance, std::int64_t minimum, std::int64_t maximum) {
    setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    setOpacity(0);
    // Every touch that reaches the panel is its own, wherever it lands, and one outside its buttons closes it.
    eng::TouchListener listener;
    listener.swallow = true;
    listener.everywhere = true;
    listener.dismisses = true;
    eng::Handle<RaiseSliderLayer> self(this);
    // The flag is read at each touch, so disableSliderTouch can later stop outside taps from
    // closing the panel. The touch is claimed either way, since the result is true in both cases.
    listener.began = [self](const eng::Touch&) {
        if (self && !self->isTouchDisabled) self->closeRaiseSlider();
        return true;
    };
    addTouchListener(std::move(listener));

    minimumAmount = minimum;
    // With a maximum of 5,000 and a balance of 3,000 the range ends at 3,000. The minimum is not
    // lowered along with it, so the maximum may end up below the minimum; addSlider handles that
    // case.
    maximumAmount = std::min(maximum, ownBalance);
    balance = ownBalance;
    lastTenMark = 0;
    isTouchDisabled = false;
    setName(kLayerName);
    // Must come before createComponents, which works out isAllIn; run afterwards, it would set the
    // flag back to false.
    intializeVariables();
    createComponents();
    return true;
}

void RaiseSliderLayer::intializeVariables() {
    isAllIn = false;
    lastPercent = 0;
}

// Finds buttons by the tags that wireButtons sets, so it returns null before that has run, as it
// does when the layout is absent or the tagged node is not a button.
eng::Button* RaiseSliderLayer::buttonWithTag(int tag) const {
    eng::Node* canvas = childByName("Canvas");
    eng::Node* controls = canvas ? canvas->childByName("RaiseLayer") : nullptr;
    return controls ? dynamic_cast<eng::Button*>(controls->childByTag(tag)) : nullptr;
}

float RaiseSliderLayer::panelHeight() const {
    eng::Node* canvas = childByName("Canvas");
    eng::Node* controls = canvas ? canvas->childByName("RaiseLayer") : nullptr;
    return controls ? controls->contentSize().height : contentSize().height;
}

void RaiseSliderLayer::createComponents() {
    eng::Node* canvas = adoptCanvas(this, kLayoutFile);
    eng::Node* controls = canvas ? canvas->childByName("RaiseLayer") : nullptr;
    // Without the layout the handles stay null, which is why the methods below test them before
    // use.
    if (!controls) return;
    addSurfaceCatcher(controls);
    wireButtons(controls);
    // True when the highest raise takes the whole balance: 3,000 against 3,000 leaves 0, while a
    // maximum of 2,000 leaves 1,000 and is only a maximum bet. It has to be known before
    // addSlider, which writes the first label text from it.
    isAllIn = chips::subtract(balance, maximumAmount) < 1;
    addSlider(controls);
}

void RaiseSliderLayer::addSurfaceCatcher(eng::Node* controls) {
    eng::Node* background = controls->childByName("ReaseBg");
    eng::Handle<RaiseSliderLayer> self(this);
    // Catches taps on the panel's empty surface, which would otherwise close it.
    if (background) {
        auto* surface = CustomButton::create(
            "chipsSlider/Raise-bg.png", "chipsSlider/Raise-bg.png", "chipsSlider/Raise-bg.png", "",
            [self](eng::Node* sender) {
                if (self) self->touchBtn(sender);
            },
            "", false);
        if (surface) {
            // A tap here should pass unnoticed, so it has no animation, sound or picture; it ends
            // in touchBtn, which does nothing.
            surface->setAnimation(false);
            surface->setTapSound(false);
            surface->setOpacity(0);
            // Half the picture's width in from the right edge of the controls: with controls 400
            // wide and a picture 300 wide, x is 250.
            surface->setPosition(controls->contentSize().width - 0.5f * surface->contentSize().width,
                                 background->position().y);
            background->parent()->addChild(surface, -1);
        }
    }
}

// The buttons share one handler that tells them apart by tag. A new button therefore needs a tag,
// a row in this table and a case in clickOnConfirmBtn; a name the layout lacks is skipped.
void RaiseSliderLayer::wireButtons(eng::Node* controls) {
    eng::Handle<RaiseSliderLayer> self(this);
    struct Named {
        const char* name;
        int tag;
    };
    static constexpr std::array<Named, 6> kButtons{{
        {"btnMinus", kMinusTag},
        {"btnPlus", kPlusTag},
        {"btnHalfPot", kHalfPotTag},
        {"btnFullPot", kFullPotTag},
        {"btnAllIn", kAllInTag},
        {"btnConfirm", kConfirmTag},
    }};
    for (const Named& named : kButtons) {
        auto* button = controls->child<eng::Button>(named.name);
        if (!button) continue;
        button->setTag(named.tag);
        button->onTouch([self](eng::Widget* sender, eng::TouchPhase phase) {
            if (self) self->clickOnConfirmBtn(sender, phase);
        });
    }
    auto* allInButton = controls->child<eng::Button>("btnAllIn");
    allInTitle = titleOf(allInButton);
    if (eng::Node* hint = controls->childByName("lblAllIn")) hint->setVisible(false);
    confirmButton = controls->child<eng::Button>("btnConfirm");

    // Despite its layout name, this label shows the amount at the current slider position, not the
    // maximum.
    storedValueLabel = controls->child<eng::Label>("lblMaxAmount");
    minimumLabel = controls->child<eng::Label>("lblMinAmount");
    if (minimumLabel) minimumLabel->setText("");
}

void RaiseSliderLayer::addSlider(eng::Node* controls) {
    eng::Handle<RaiseSliderLayer> self(this);
    eng::Node* placeholder = controls->childByName("slider");
    auto* slider =
        eng::Slider::create("chipsSlider/slider-bg.png", "chipsSlider/slider-full.png", "chipsSlider/chips.png");
    if (!slider) return;
    if (placeholder) {
        placeholder->setVisible(false);
        slider->setRotation(placeholder->rotation());
        slider->setPosition(placeholder->position());
    }
    controls->addChild(slider);
    storedSlider = slider;
    // With a minimum of 400 and a maximum of 300 the slider stands fixed at 100 percent, where
    // confirmAmount gives 300.
    if (maximumAmount <= minimumAmount) {
        // Nothing to slide: the only raise is the maximum.
        slider->setPercent(kFull);
        slider->setEnabled(false);
    }
    showValueText(slider->percent());
    // Attached last, so setting the first percent above cannot reach onSliderEvent while the panel
    // is still being built.
    slider->onEvent([self](eng::Slider* sender, eng::SliderEvent event) {
        if (self) self->onSliderEvent(sender, event);
    });
}

GamePlay* RaiseSliderLayer::table() const {
    // The panel serves the table it lies on; the lesson lays it on a scene that is none.
    return dynamic_cast<GamePlay*>(parent());
}

// A pot of 0 stands for having no table, and isPotAmountUsable refuses it.
std::int64_t RaiseSliderLayer::tablePot() const {
    GamePlay* gamePlay = table();
    return gamePlay ? gamePlay->pot().amount() : 0;
}

// Only 1 and the maximum bound the amount: with a raise range of 400 to 1,000, a half pot of 300
// passes and a full pot of 1,200 does not.
bool RaiseSliderLayer::isPotAmountUsable(std::int64_t amount) const {
    // Neither rounded nor raised to the minimum: the server makes a short raise the least one.
    return amount >= 1 && amount <= maximumAmount;
}

// Only changes pictures and the caption; the buttons stay enabled, and clickOnConfirmBtn repeats
// the same range test before it raises. The pot is read once, at the time of the call.
void RaiseSliderLayer::checkAllBtnsCall() {
    if (!isAllIn && allInTitle) allInTitle->setText("Max Bet");
    std::int64_t pot = tablePot();
    // Whole-number division: a pot of 1 halves to 0, so the half-pot button turns grey while the
    // full-pot button can still be used.
    if (!isPotAmountUsable(pot / 2))
        if (auto* halfPotButton = buttonWithTag(kHalfPotTag))
            halfPotButton->loadPictures(kDisabledPotImage, kDisabledPotImage);
    if (!isPotAmountUsable(pot))
        if (auto* fullPotButton = buttonWithTag(kFullPotTag))
            fullPotButton->loadPictures(kDisabledPotImage, kDisabledPotImage);
}

// Rounds the part above the minimum, not the sum. With a minimum of 250 and an amount of 3,876 at
// this percent, the part 3,626 becomes 3,600 and the result is 3,850.
std::int64_t RaiseSliderLayer::getSliderValues(int percent) const {
    std::int64_t c =
        roundDownBySize(chips::subtract(chips::between(minimumAmount, maximumAmount, percent, kFull), minimumAmount));
    std::int64_t value = std::max(chips::add(minimumAmount, c), minimumAmount);
    // The casts match the %lld in the format, as std::int64_t is not long long on every platform.
    Common::printCall("DEBUGG::SLIDER VALUE::%lld,MIN::%lld,,MAX::%lld", static_cast<long long>(value),
                      static_cast<long long>(minimumAmount), static_cast<long long>(maximumAmount));
    return value;
}

std::int64_t RaiseSliderLayer::confirmAmount(int percent) const {
    // The ends bypass the rounding. Otherwise a maximum of 3,876 over a minimum of 250 would come
    // out as 3,850, and an all-in would leave chips behind.
    if (percent >= kFull) return maximumAmount;
    if (percent <= 0) return minimumAmount;
    return getSliderValues(percent);
}

void RaiseSliderLayer::showValueText(int percent) {
    if (!storedValueLabel) return;
    // Both conditions are needed: a maximum below the balance is shown as a number even at 100
    // percent.
    if (percent >= kFull && isAllIn) {
        storedValueLabel->setText("All In");
        storedValueLabel->setTextColor(kAllInColour);
        return;
    }
    storedValueLabel->setText(Common::convertNumberIntoNumberString(confirmAmount(percent), true, 1));
    storedValueLabel->setTextColor(kAmountColour);
}

void RaiseSliderLayer::onSliderEvent(eng::Slider* sender, eng::SliderEvent event) {
    if (event != eng::SliderEvent::PercentChanged || storedIsClosing) return;
    int percent = sender->percent();
    // A multiple of ten sounds once until another one is reached: 9 to 10 sounds, then 11 and back
    // to 10 is silent. Elsewhere only a jump of more than ten sounds, such as 12 to 25.
    if (percent % kSoundMark == 0) {
        if (percent != lastTenMark) {
            SoundFunctions::playEffectSound(kSlideSound);
            lastTenMark = percent;
        }
    } else if (std::abs(percent - lastPercent) > kSoundMark) {
        SoundFunctions::playEffectSound(kSlideSound);
    }
    lastPercent = percent;
    showValueText(percent);
    if (confirmButton) {
        confirmButton->setEnabled(true);
        confirmButton->setOpacity(255);
    }
}

void RaiseSliderLayer::setSliderPercent(int percent) {
    // A slider that is fixed, closing or switched off for the lesson ignores the request.
    if (!storedSlider || !storedSlider->isEnabled()) return;
    storedSlider->setPercent(percent);
    // Calls the handler directly so that the sound, the label and Confirm follow the new percent.
    onSliderEvent(storedSlider.get(), eng::SliderEvent::PercentChanged);
}

void RaiseSliderLayer::stepPercent(int step) {
    if (!storedSlider) return;
    auto* button = buttonWithTag(step > 0 ? kPlusTag : kMinusTag);
    int percent = storedSlider->percent();
    // Judged before the step: plus at 100 and minus at 0 move nothing and turn the tapped button
    // grey.
    bool atEnd = step > 0 ? percent > kFull - 1 : percent < 1;
    if (button) {
        const char* image = atEnd ? kStepDisabledImage : kStepImage;
        button->loadPictures(image, image);
    }
    if (!atEnd) storedSlider->setPercent(percent + step);
    showValueText(storedSlider->percent());
    if (step > 0 && confirmButton) {
        confirmButton->setEnabled(true);
        confirmButton->setOpacity(255);
    }
}

void RaiseSliderLayer::clickOnConfirmBtn(eng::Node* sender, eng::TouchPhase phase) {
    if (phase != eng::TouchPhase::Ended || !sender || storedIsClosing) return;
    // Without a slider the percent counts as 0, so Confirm would send the minimum.
    int percent = storedSlider ? storedSlider->percent() : 0;
    switch (sender->tag()) {
        case kPlusTag:
            stepPercent(1);
            break;
        case kMinusTag:
            stepPercent(-1);
            break;
        case kFullPotTag: {
            std::int64_t pot = tablePot();
            // An unusable pot leaves the panel open, with no sound and nothing sent.
            if (!isPotAmountUsable(pot)) return;
            SoundFunctions::playEffectSound(kRaiseSound);
            finishWith(pot);
            break;
        }
        case kHalfPotTag: {
            SoundFunctions::playEffectSound(kRaiseSound);
            std::int64_t half = tablePot() / 2;
            if (!isPotAmountUsable(half)) return;
            finishWith(half);
            break;
        }
        case kConfirmTag:
            SoundFunctions::playEffectSound(kRaiseSound);
            finishWith(confirmAmount(percent));
            break;
        case kAllInTag:
            SoundFunctions::playEffectSound(kAllInSound);
            // Written before closing because the label stays in view while the panel slides away.
            // The slider's own position plays no part in this amount.
            if (storedValueLabel) {
                storedValueLabel->setText(isAllIn ? "All In" : "Max Bet");
                storedValueLabel->setTextColor(kAllInColour);
            }
            finishWith(maximumAmount);
            break;
        default:
            break;
    }
}

void RaiseSliderLayer::finishWith(std::int64_t amount) {
    // The answer below names only the action, so the amount has to be in this shared variable
    // before the call.
    Common::turnAmount = amount;
    GamePlay* gamePlay = table();
    // The lesson shows the panel without a table; then nothing is sent.
    if (gamePlay) gamePlay->felt().answerOwnTurn(TurnAction::kRaise);
    closeRaiseSlider();
}

void RaiseSliderLayer::closeRaiseSlider() {
    if (storedIsClosing) return;
    // From here the panel only slides away: a second tap must not send a second raise.
    storedIsClosing = true;
    if (storedSlider) storedSlider->setEnabled(false);
    // The target is one visible width to the right, which takes the panel off the screen before it
    // removes itself.
    float x = eng::Director::get().visibleSize().width;
    run(eng::sequence(eng::moveTo(kSlideSeconds, {x, 0}), eng::removeSelf()));
}

bool RaiseSliderLayer::disableSliderTouch() {
    if (storedSlider) storedSlider->setEnabled(false);
    if (confirmButton) {
        confirmButton->setEnabled(false);
        confirmButton->setOpacity(kConfirmDimmed);
    }
    // Read by the touch listener from init: from now on a tap outside the buttons no longer closes
    // the panel.
    isTouchDisabled = true;
    return true;
}

void RaiseSliderLayer::showAutoPercentage(int) {
    if (storedSlider) storedSlider->loadThumb("chipsSlider/chips.png");
    schedule(
        kDemoKey, [this](float dt) { showSliderPercentage(dt); }, kDemoInterval);
}

// Runs on each timer tick: reads the amount at the current percent, moves the slider one percent
// on, then shows the amount read. It sets the percent directly, so it also works on a slider that
// disableSliderTouch has switched off.
void RaiseSliderLayer::showSliderPercentage(float) {
    if (!storedSlider) return;
    std::int64_t value = chips::between(minimumAmount, maximumAmount, storedSlider->percent(), kFull);
    // The stop is an amount, not a percent. Reaching 50 ends the timer, swaps the thumb picture
    // and pins the label to 50; a minimum of 50 or more ends it on the first tick.
    if (value > kDemoStop - 1) {
        storedSlider->loadThumb("trans.png");
        unschedule(kDemoKey);
        value = kDemoStop;
    }
    storedSlider->setPercent(storedSlider->percent() + 1);
    if (storedValueLabel) {
        storedValueLabel->setText(Common::convertNumberIntoNumberString(value, true, 1));
        storedValueLabel->setTextColor(kAmountColour);
    }
}
