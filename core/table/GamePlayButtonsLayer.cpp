/*
 * Swaps the action bar between three faces by removing its children and building new ones: check
 * boxes, turn buttons or a line of text. updateButtons picks the face, after passing game type 2
 * to the Teen Patti base. A ticked box leaves its code in selectedActionCode, which survives until
 * the next own turn and is weighed there against the offer in the host's record. Tapped actions
 * and pre-selected ones both end in callPlayerTurnCompleteMethod, where isTurnHandled lets one
 * action per turn through to the own seat. Raise takes a detour through the slider instead of
 * sending at once.
 */
#include "core/table/GamePlayButtonsLayer.h"

#include <array>

#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomCheckBox.h"
#include "core/host/HostValues.h"
#include "core/table/GamePlay.h"
#include "core/table/RaiseSliderLayer.h"
#include "core/table/TurnActions.h"
#include "engine/action/Action.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

// Points from the view's right edge to the centre of the rightmost button, before the felt's side
// inset is taken off.
constexpr float kRightMargin = 125;
// Distance between the centres of neighbouring columns, shared by the turn buttons and the check
// boxes so that both faces line up.
constexpr float kButtonSpacing = 310;
// A touch that strays farther than this from its start no longer counts as a tap.
constexpr float kTapSlop = 10;
constexpr float kPreSelectionDelay = 0.5f;
constexpr float kSliderSlideSeconds = 0.2f;
constexpr int kSliderZ = 10000;
// Opacity 0 hides a sprite yet keeps it as a child, so itemWithTag still finds it and a listener
// on it still gets touches.
constexpr std::uint8_t kHidden = 0;
constexpr std::uint8_t kDimmedRaise = 120;
constexpr std::uint8_t kWaitTextOpacity = 150;
constexpr float kFontSize = 40;
constexpr const char* kFont = "Roboto-Regular.ttf";
constexpr eng::Color3 kWhite{255, 255, 255};
constexpr eng::Color3 kCallAmountColour{18, 204, 189};
// These two values tell addSpriteTouchEvents what a tap does; they are unrelated to the bar modes
// of updateButtons, which also use 1 and 2.
constexpr int kTurnButtonMode = 1;
constexpr int kCheckBoxHitMode = 2;
constexpr const char* kAmountTagImage = "black-trans-textbg.png";
constexpr float kAmountTagWidth = 0.85f;  // of the button's width
// Of the tag picture's own height, and the points between the button's top and the tag: low enough to clear the
// seat above and beside the Call button, which a 16:9 window brings nearest.
constexpr float kAmountTagHeight = 0.9f;
constexpr float kAmountTagGap = 2;

// One column of the check-box face; code becomes the tag of both the box and the hit image beneath
// it.
struct CheckBoxRow {
    int code;
    float offset;  // left of the right-hand anchor
    const char* hitImage;
    const char* tickedImage;
    const char* untickedImage;
};

// Listed from left to right. With the right anchor at 1795 the centres fall at 865, 1175, 1485 and
// 1795.
constexpr std::array<CheckBoxRow, 4> kCheckBoxes{{
    {TurnAction::kFold, 3 * kButtonSpacing, "gameplayIcon/fold.png", "gameplayIcon/fold.png",
     "gameplayIcon/chkFold.png"},
    {TurnAction::kCheckOrFold, 2 * kButtonSpacing, "gameplayIcon/chkFoldEnable.png", "gameplayIcon/chkFoldEnable.png",
     "gameplayIcon/chkChackfold.png"},
    {TurnAction::kCheck, kButtonSpacing, "gameplayIcon/check.png", "gameplayIcon/check.png",
     "gameplayIcon/chkDisable.png"},
    {TurnAction::kCallAny, 0, "gameplayIcon/callAny.png", "gameplayIcon/callAny.png", "gameplayIcon/chkCallAny.png"},
}};

/// A ticked box and the turn's offer give the action to fire, or 0 to show the turn buttons.
int preSelectedAction(int ticked, bool canCheck, bool canCall, bool isAllIn) {
    // The tick was made before the offer was known, so it is checked against the offer here. A
    // raise code left behind by an opened slider matches no case and gives 0, as does no tick.
    switch (ticked) {
        case TurnAction::kFold:
            return TurnAction::kFold;
        case TurnAction::kCheckOrFold:
            // Folds only when checking is not offered, so a free check is never thrown away.
            return canCheck ? TurnAction::kCheck : TurnAction::kFold;
        case TurnAction::kCheck:
            // If someone has bet since the tick, checking is off the table; 0 brings up the turn
            // buttons so that the user decides anew.
            return canCheck ? TurnAction::kCheck : 0;
        case TurnAction::kCallAny:
            // All-in is tested first, so it wins even when the record also offers a call. With
            // neither on offer there is nothing to call, and the result is a check.
            if (isAllIn) return TurnAction::kAllIn;
            return canCall ? TurnAction::kCall : TurnAction::kCheck;
        default:
            return 0;
    }
}

}  // namespace

GamePlayButtonsLayer* GamePlayButtonsLayer::create() {
    auto* bar = eng::Node::make<GamePlayButtonsLayer>();
    return bar->init() ? bar : nullptr;
}

bool GamePlayButtonsLayer::init() {
    setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    setOpacity(0);
    float height = 0;
    // The picture is loaded just to measure the bar's height and is never added as a child; if it
    // cannot be loaded the height stays 0.
    if (auto* sizer = eng::Sprite::create("tempCardIc.png")) height = sizer->contentSize().height;
    setContentSize({eng::Director::get().visibleSize().width, height});
    intializeVariables();
    createComponents();
    return true;
}

void GamePlayButtonsLayer::intializeVariables() {
    selectedActionCode = 0;
}

void GamePlayButtonsLayer::createComponents() {
    showFullButton(kWaitText);
}

void GamePlayButtonsLayer::resetButtons() {
    // The tick is forgotten here, and createComponents then goes through showFullButton, which
    // also stops a pre-selected action still in its delay.
    intializeVariables();
    createComponents();
}

float GamePlayButtonsLayer::rightAnchor() {
    auto& director = eng::Director::get();
    // With a view 1920 wide starting at 0 and no side inset this gives 1920 - 125 = 1795, the
    // centre of the Raise button and of the Call Any box.
    return director.visibleOrigin().x + director.visibleSize().width - kRightMargin - TableFelt::sideInset();
}

eng::Node* GamePlayButtonsLayer::itemWithTag(int tag) const {
    // The box lies above its hit image; the box is the one a caller means.
    eng::Node* found = nullptr;
    for (const auto& child : children())
        if (child->tag() == tag) found = child.get();
    return found;
}

void GamePlayButtonsLayer::removeFaces() {
    // Both steps belong together: the list holds its own references, so boxes left in it would
    // outlive their face and still be flipped or unticked by tag.
    removeAllChildren();
    preActionBoxes.clear();
}

void GamePlayButtonsLayer::updateButtons(int mode, HostEventRecord record, const std::string& text) {
    // The Teen Patti bar takes over completely; none of the Hold'em state below is touched for
    // that game.
    if (Common::isThisGameType(2)) {
        T_updateButtons(mode, std::move(record), text);
        return;
    }
    if (mode == kCheckBoxMode) {
        // The new boxes are all created unticked, so the remembered code must be 0 to agree with
        // them.
        selectedActionCode = 0;
        showCheckBoxButtons();
        return;
    }
    if (mode == kTextMode) {
        selectedActionCode = 0;
        showFullButton(text.c_str());
        return;
    }
    // The own turn: a new turn may hand one action to the seat.
    isTurnHandled = false;
    // Flags are read from the record of this turn, while selectedActionCode still holds the tick
    // made during the others' turns.
    int action = preSelectedAction(selectedActionCode, hostValue::flag(record, "isShowCheckBtn"),
                                   hostValue::flag(record, "isShowCallBtn"), hostValue::flag(record, "isShowAllInBtn"));
    // The check boxes stay on the bar during the delay, and no turn buttons are built; the tick is
    // cleared when the action is handed over.
    if (action != 0) {
        firePreSelectedAfterDelay(action);
        return;
    }
    // Reached with a tick that no longer applies, such as Check after a bet; dropping it keeps it
    // from firing in a later turn.
    selectedActionCode = 0;
    showTurnButtons(record);
}

void GamePlayButtonsLayer::firePreSelectedAfterDelay(int code) {
    // The handle is tested when the delay ends, so a bar that is gone by then is not called. The
    // code is captured now and is not worked out again.
    eng::Handle<GamePlayButtonsLayer> self(this);
    run(eng::sequence(eng::delay(kPreSelectionDelay), eng::call([self, code] {
                          if (self) self->callCheckBoxAcion(code);
                      })));
}

void GamePlayButtonsLayer::showTurnButtons(const HostEventRecord& record) {
    bool canRaise = hostValue::flag(record, "isShowRaiseBtn");
    bool canCheck = hostValue::flag(record, "isShowCheckBtn");
    bool canCall = hostValue::flag(record, "isShowCallBtn");
    bool isAllIn = hostValue::flag(record, "isShowAllInBtn");
    // Cleared here as well as in updateButtons, so a direct call also opens a turn that accepts
    // one action.
    isTurnHandled = false;
    removeFaces();
    float right = rightAnchor();

    // Places a picture with its centre at x and half its height up, which rests it on the bar's
    // bottom edge. Its tag is the turn action code the touch listener reads back; a picture that
    // cannot be loaded gives null and its button is left out.
    auto place = [this](const char* image, int tag, float x) -> eng::Sprite* {
        auto* sprite = eng::Sprite::create(image);
        if (!sprite) return nullptr;
        sprite->setTag(tag);
        sprite->setPosition(x, 0.5f * sprite->contentSize().height);
        addChild(sprite, 0, tag);
        return sprite;
    };

    if (auto* fold = place("gameplayIcon/fold.png", TurnAction::kFold, right - 2 * kButtonSpacing))
        addSpriteTouchEvents(fold, kTurnButtonMode);

    // Check and Call share one column. The one not on offer is made invisible and gets no
    // listener, so it cannot take the other's tap.
    if (auto* check = place("gameplayIcon/check.png", TurnAction::kCheck, right - kButtonSpacing)) {
        if (canCheck)
            addSpriteTouchEvents(check, kTurnButtonMode);
        else
            check->setOpacity(kHidden);
    }

    if (auto* call = place("gameplayIcon/call.png", TurnAction::kCall, right - kButtonSpacing)) {
        if (isAllIn) {
            // The All In look still sends CALL: the server takes a call of the whole stack.
            call->setTexture("gameplayIcon/all.png");
            // No amount tag is added in this case; the tag belongs to a plain call.
            addSpriteTouchEvents(call, kTurnButtonMode);
        } else if (canCall) {
            addSpriteTouchEvents(call, kTurnButtonMode);
            showCallAmountTag(call, hostValue::chips(record, "callAmount").value_or(0));
        } else {
            call->setOpacity(kHidden);
        }
    }

    if (auto* raise = place("gameplayIcon/raise.png", TurnAction::kRaise, right)) {
        if (canRaise) {
            addSpriteTouchEvents(raise, kTurnButtonMode);
            // The range travels in the node's name as "minimum#maximum", for example "200#5000",
            // and openRaiseSlider splits it again at the '#'. Changing the separator or the order
            // here means changing it there too.
            raise->setName(hostValue::text(record, "raiseSliderMinAmount") + "#" +
                           hostValue::text(record, "raiseSliderMaxAmount"));
        } else {
            // Raise alone in its column stays visible but dimmed when it is not on offer, and
            // without a listener it ignores taps.
            raise->setOpacity(kDimmedRaise);
        }
    }
}

void GamePlayButtonsLayer::showCallAmountTag(eng::Sprite* callButton, std::int64_t amount) {
    auto* tag = eng::Sprite::create(kAmountTagImage);
    if (!tag) return;
    eng::Size button = callButton->contentSize();
    // The size is set before the position, which uses the new height. For a button 300 by 100 and
    // a tag picture 50 high, the tag becomes 255 by 45 and its centre lies at (150, 124.5).
    tag->setContentSize({kAmountTagWidth * button.width, kAmountTagHeight * tag->contentSize().height});
    tag->setPosition(0.5f * button.width, button.height + kAmountTagGap + 0.5f * tag->contentSize().height);
    // As a child of the button the tag is placed in the button's coordinates and goes away with
    // it.
    callButton->addChild(tag);
    std::string text = " " + Common::convertNumberIntoNumberString(amount, true, 1);
    auto* label = Common::makeLabel(text.c_str(), kFont, kFontSize, {}, kWhite, 0, false, false, {}, {});
    label->setAnchor({0.5f, 0.5f});
    label->setPosition(0.5f * tag->contentSize().width, 0.5f * tag->contentSize().height);
    label->setTextColor(eng::Color4(kCallAmountColour));
    tag->addChild(label);
}

void GamePlayButtonsLayer::showCheckBoxButtons() {
    removeFaces();
    float right = rightAnchor();
    for (const CheckBoxRow& row : kCheckBoxes) {
        auto* hit = eng::Sprite::create(row.hitImage);
        if (!hit) continue;
        float x = right - row.offset;
        // The hit image is invisible and widens the area that takes a tap for the box above it.
        hit->setOpacity(kHidden);
        hit->setPosition(x, 0.5f * hit->contentSize().height);
        // Hit image and box carry the same tag; that is how a tap on the image finds its box.
        addChild(hit, 0, row.code);
        addSpriteTouchEvents(hit, kCheckBoxHitMode);

        eng::Handle<GamePlayButtonsLayer> self(this);
        auto* box = CustomCheckBox::create(
            row.tickedImage, row.untickedImage, "", {100, 100},
            [self](eng::Node* sender) {
                if (self && sender) self->checkBoxItemClick(sender);
            },
            false, kFont, kFontSize);
        // Without a box the hit image remains, but a tap on it finds no match in preActionBoxes
        // and changes nothing.
        if (!box) continue;
        box->setPosition(x, 0.5f * box->contentSize().height);
        addChild(box, 0, row.code);
        preActionBoxes.emplace_back(box);
    }
}

void GamePlayButtonsLayer::showFullButton(const char* text) {
    // Must stay ahead of the new face: otherwise an action chosen for a turn that is over could
    // still be sent while the bar shows text.
    stopActions();  // drops a pre-selected action still waiting
    removeFaces();
    auto* frame = eng::Sprite::create("gameplayIcon/waitForNextHand.png");
    if (!frame) return;
    // The frame only positions the line; the label sets an opacity of its own.
    frame->setOpacity(kHidden);
    // The bar spans the visible width from the design's left edge, which lies left of the view when it is narrower.
    eng::Vec2 origin = eng::Director::get().visibleOrigin();
    frame->setPosition(origin.x + 0.5f * contentSize().width, origin.y + 0.5f * frame->contentSize().height);
    addChild(frame);
    auto* label = Common::makeLabel(text ? text : "", kFont, kFontSize, {}, kWhite, 0, false, false, {}, {});
    label->setAnchor({0.5f, 0.5f});
    label->setPosition(0.5f * frame->contentSize().width, 0.5f * frame->contentSize().height);
    label->setOpacity(kWaitTextOpacity);
    // Undoes the frame's horizontal stretch so the letters keep their width: a frame scaled by 2
    // gives the label 0.5. A scale of 0 is skipped to avoid dividing by it.
    if (frame->scaleX() != 0) label->setScaleX(1.0f / frame->scaleX());
    frame->addChild(label);
}

void GamePlayButtonsLayer::addSpriteTouchEvents(eng::Sprite* sprite, int mode) {
    eng::Handle<eng::Sprite> image(sprite);
    eng::Handle<GamePlayButtonsLayer> self(this);
    eng::TouchListener listener;
    listener.began = [image, self](const eng::Touch& touch) {
        if (!image || !self || !image->parent()) return false;
        // The bounding box is in the parent's coordinates, so the touch is converted into the
        // parent's space, not the image's own.
        if (!image->boundingBox().contains(image->parent()->toLocal(touch.location))) return false;
        // One flag serves the whole bar, so each touch that begins on an image arms it afresh.
        self->isTapArmed = 1.0f;
        return true;
    };
    listener.moved = [self](const eng::Touch& touch) {
        // Once disarmed, the touch stays so even if the finger returns to where it started.
        if (self && (touch.location - touch.start).length() > kTapSlop) self->isTapArmed = 0.0f;
    };
    listener.ended = [image, self, mode](const eng::Touch&) {
        if (!image || !self || self->isTapArmed == 0.0f) return;
        int tag = image->tag();
        if (mode == kTurnButtonMode) {
            // For Fold, Check and Call this is cleared again in callPlayerTurnCompleteMethod; for
            // Raise it stays while the slider is open.
            self->selectedActionCode = tag;
            if (tag == TurnAction::kFold || tag == TurnAction::kCheck || tag == TurnAction::kCall)
                self->callPlayerTurnCompleteMethod(tag, true);
            else if (tag == TurnAction::kRaise)
                self->openRaiseSlider(image.get());
        } else if (mode == kCheckBoxHitMode) {
            self->checkBoxmenuItemClick(image.get());
        }
    };
    sprite->addTouchListener(std::move(listener));
}

void GamePlayButtonsLayer::checkBoxAction(int code) {
    // A second tap on the same box clears the choice. With Fold ticked, tapping Check makes Check
    // the choice and unticks Fold; tapping Check again leaves 0.
    selectedActionCode = selectedActionCode == code ? 0 : code;
    for (const auto& box : preActionBoxes)
        if (box->tag() != code) box->setSelected(false);
}

void GamePlayButtonsLayer::checkBoxItemClick(eng::Node* sender) {
    checkBoxAction(sender->tag());
}

void GamePlayButtonsLayer::callCheckBoxAcion(int code) {
    callPlayerTurnCompleteMethod(code, false);
}

void GamePlayButtonsLayer::callPlayerTurnCompleteMethod(int code, bool) {
    GamePlay* gamePlay = GamePlay::runningTable();
    if (!gamePlay) return;
    gamePlay->seats().clearMissedTurns();
    // Cleared before the checks below, so the tick is forgotten even when no action goes out.
    selectedActionCode = 0;
    // A double tap, or a tap while the raise panel slides out, must not send a second action this turn.
    if (isTurnHandled) return;
    HostEventRecord record{{"isRemoteUser", "false"}, {"turnAction", TurnAction::textOf(code)}};
    Player* own = gamePlay->seats().ownPlayer();
    if (!own) return;
    // Set only once a seat is found, so a call without one does not use up the turn, and before
    // the seat is told, so a call coming back in from there is already refused.
    isTurnHandled = true;
    own->myTurnComplete(std::move(record));
}

void GamePlayButtonsLayer::openRaiseSlider(eng::Node* raiseButton) {
    // A missing or unreadable part of the range counts as 0.
    std::vector<std::string> range = Common::splitString(raiseButton->name(), '#');
    std::int64_t minimum = !range.empty() ? hostValue::chips(range[0]).value_or(0) : 0;
    std::int64_t maximum = range.size() > 1 ? hostValue::chips(range[1]).value_or(0) : 0;
    GamePlay* gamePlay = GamePlay::runningTable();
    // Without a running table or an own seat the slider is built with a balance of 0.
    std::int64_t balance = gamePlay && gamePlay->seats().ownPlayer() ? gamePlay->seats().ownPlayer()->tableChips() : 0;
    auto* slider = RaiseSliderLayer::create(balance, minimum, maximum);
    eng::Scene* scene = gamePlay ? static_cast<eng::Scene*>(gamePlay) : eng::Director::get().runningScene();
    // Checked before the open slider is removed, so a failed creation leaves that one in place.
    if (!slider || !scene) return;
    // Keeps a repeated tap on Raise from stacking two sliders under one name.
    if (eng::Node* open = scene->childByName(RaiseSliderLayer::kLayerName)) open->removeFromParent();
    auto& director = eng::Director::get();
    eng::Vec2 origin = director.visibleOrigin();
    eng::Size visible = director.visibleSize();
    slider->setAnchor({0, 0});
    // Starts a full view width to the right, so the move below slides it in.
    slider->setPosition(visible.width, 0);
    scene->addChild(slider, kSliderZ);
    slider->checkAllBtnsCall();
    // Scaled width is used because the anchor is the lower left corner. In a view 1920 by 1080
    // from 0, a slider 400 by 600 at scale 1 ends at x 1524, 4 points past the right edge, and at
    // y 240, centred in height.
    float x = origin.x + visible.width - slider->scaleX() * slider->contentSize().width + 4;
    float y = (visible.height - slider->boundingBox().size.height) / 2 + origin.y;
    slider->run(eng::moveTo(kSliderSlideSeconds, {x, y}));
}

void GamePlayButtonsLayer::sideShowDeclined() {
    if (Common::isThisGameType(2)) T_sideShowDeclined();
}

void GamePlayButtonsLayer::menuItemClick(eng::Node* sender) {
    if (!sender) return;
    int tag = sender->tag();
    selectedActionCode = tag;
    if (tag == TurnAction::kFold || tag == TurnAction::kCheck || tag == TurnAction::kCall)
        callPlayerTurnCompleteMethod(tag, true);
    else if (tag == TurnAction::kRaise)
        openRaiseSlider(sender);
}

void GamePlayButtonsLayer::checkBoxmenuItemClick(eng::Node* sender) {
    if (!sender) return;
    int tag = sender->tag();
    for (const auto& box : preActionBoxes) {
        if (box->tag() != tag) continue;
        // checkBoxAction unticks only the other boxes, so the tapped one has to be flipped here
        // first; the code and the tick then change together.
        box->setSelected(!box->getStatus());
        checkBoxAction(tag);
        return;
    }
}

void GamePlayButtonsLayer::updateCheckBox(int code) {
    for (const auto& box : preActionBoxes)
        if (box->tag() == code) box->setSelected(false);
}
