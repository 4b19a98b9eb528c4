/*
 * Builds the own player's action bar for a mode and a host record, and turns taps on it into host
 * calls or a finished turn. Each update reads the record into a Build, limits it to the own chips,
 * empties the bar and lays it out again; only seeCardsBtnStatus carries over, for a later waiting
 * build. A sprite's tag is its action, and the listener reads it when the finger lifts, so a new
 * tag changes what a button does without a new listener. Side show answers and See Cards go
 * directly to the host, while the other actions pass through the own seat.
 */
#include "core/teenpatti/T_GamePlayButtonsLayer.h"

#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/host/CppToAndroid.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/Player.h"
#include "core/teenpatti/TeenPattiActions.h"
#include "core/teenpatti/TeenPattiRecords.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace {

using namespace TeenPattiAction;

constexpr int kTapKind = 1;
constexpr int kAlsoTapKind = 100;
// A finger that strays farther than this from its start cancels the tap, and coming back does not
// revive it.
constexpr float kTapSlop = 10;
constexpr float kWideMargin = 95;
constexpr float kNarrowMargin = 5;
constexpr float kWideAspect = 1.8f;
constexpr float kChaalFromRight = 300;
constexpr float kSeeCardsFromChaal = 520;
constexpr float kSlotGap = 310;
constexpr float kPlusMinusOffset = 0.65f;  // of the Chaal button's width
constexpr const char* kFont = "Roboto-Regular.ttf";
constexpr float kFontSize = 40;
constexpr std::uint8_t kMessageOpacity = 150;
constexpr const char* kDir = "gameplayIcon/TPbutton/";

std::string image(const char* name) {
    return std::string(kDir) + name;
}

// Flags stay texts as the host sends them. Whatever does not match "true" is off, including a
// kNotFound left in a flag that has no default.
bool isSet(const std::string& flag) {
    return Common::checkStringMatch(flag, "true");
}

/// The five flags and the stake of one build.
struct Build {
    // All flags start off, so each early return in readRecord shows just what it has set by then.
    // Both texts stay empty while the stake is 0.
    std::string pack = "false";
    std::string sideShow = "false";
    std::string seeCards = "false";
    std::string chaal = "false";
    std::string plus = "false";
    std::int64_t amount = 0;
    std::string amountText;
    std::string doubleText;
};

// Chooses the flags by mode. lastSeeCards is the flag kept from the build before; requester is
// written only when a side show is to be answered, so the caller has to clear it beforehand.
Build readRecord(int mode, const HostEventRecord& record, const std::string& lastSeeCards, std::string& requester) {
    Build build;
    if (mode == T_GamePlayButtonsLayer::kWaitingMode) {
        build.seeCards = hostValue::text(record, "isShowSeeCardsBtn");
        // A record that does not say falls back on the last build: only "false" keeps See Cards
        // hidden, and other text shows it.
        if (build.seeCards == kNotFound)
            build.seeCards = Common::checkStringMatch(lastSeeCards, "false") ? "false" : "true";
        return build;
    }
    if (mode == T_GamePlayButtonsLayer::kMessageMode) return build;
    if (mode == T_GamePlayButtonsLayer::kSideShowAnswerMode) {
        // In this mode addChoiceButtons shows both Accept and Decline by the seeCards flag.
        build.seeCards = "true";
        build.sideShow = "true";
        requester = hostValue::text(record, "requesterChairID");
        return build;
    }
    const std::string myTurn = hostValue::text(record, "isMyTurn");
    const std::string remote = hostValue::text(record, "isRemoteUser");
    Common::printCall("DEBUGG::UG::My Turn ::%s,%s", myTurn.c_str(), remote.c_str());
    // Unless it is the local user's turn, the build goes back with all flags off and the bar comes
    // out without visible buttons.
    if (!Common::checkStringMatch(myTurn, "true") || !Common::checkStringMatch(remote, "false")) return build;
    build.pack = hostValue::text(record, "isShowPackBtn");
    // Pack is offered when the record is silent about it; See Cards and Side Show are not.
    if (build.pack == kNotFound) build.pack = "true";
    build.seeCards = hostValue::text(record, "isShowSeeCardsBtn");
    build.sideShow = hostValue::text(record, "isShowSideShowBtn");
    build.chaal = "true";
    build.plus = TeenPattiRecord::matches(record, "chaalLimitReached", "true") ? "false" : "true";
    Common::printCall("DEBUGG::SHOW BUTTONS:before amount::%s", hostValue::text(record, "callAmount").c_str());
    // An unreadable amount counts as 0. Then the stake stays blank and Common::turnAmount keeps
    // its former value.
    build.amount = hostValue::chips(record, "callAmount").value_or(0);
    if (build.amount > 0) {
        Common::turnAmount = build.amount;
        build.amountText = Common::convertNumberIntoNumberString(build.amount, true, 1);
        // capToOwnBalance may switch plus off later but never on, so a working plus button has its
        // doubled text whenever the stake is above 0.
        if (isSet(build.plus))
            build.doubleText = Common::convertNumberIntoNumberString(chips::twice(build.amount), true, 1);
    }
    return build;
}

void logBuild(const char* format, int mode, const Build& b) {
    Common::printCall(format, mode, b.pack.c_str(), b.chaal.c_str(), b.seeCards.c_str(), b.plus.c_str(),
                      b.sideShow.c_str(), static_cast<long long>(b.amount));
}

eng::Label* amountLabel(const std::string& text) {
    auto* label = Common::makeLabel(text.c_str(), kFont, kFontSize, {}, {255, 255, 255}, 1, false, false, {}, {});
    label->setAnchor({0.5f, 0.5f});
    return label;
}

/// The own player cannot call more than his chips at the table, nor double what he cannot pay twice.
void capToOwnBalance(Build& build) {
    // Without a running table or an own seat the flags stay as the host gave them.
    GamePlay* table = GamePlay::runningTable();
    if (Player* own = table ? table->seats().ownPlayer() : nullptr; own && own->isOwnSeat()) {
        Common::printCall("DEBUGG::BUTTON AMOUNT CHECK ::%lld,%lld", static_cast<long long>(own->tableChips()),
                          static_cast<long long>(build.amount));
        // With 150 chips and a stake of 100, Chaal stays and plus goes, since 200 is more than
        // 150. With a stake of 200 both go. Chips equal to the stake still allow Chaal.
        if (build.amount > own->tableChips()) build.chaal = "false";
        if (own->tableChips() < chips::twice(build.amount)) build.plus = "false";
    }
}

/// Pack, Side Show (Show, or Accept while answering), See Cards (Decline while answering) and Chaal along the
/// bottom right, each shown or hidden by its flag. The Chaal sprite, or null when its picture is missing.
eng::Sprite* addChoiceButtons(T_GamePlayButtonsLayer& bar, const Build& build, const HostEventRecord& record,
                              bool answering) {
    auto& director = eng::Director::get();
    const eng::Vec2 origin = director.visibleOrigin();
    const eng::Size visible = director.visibleSize();
    // A 1920 by 1080 view has an aspect of about 1.78 and takes the narrow margin: Chaal sits at
    // 1920 - 5 - 300 = 1615, See Cards at 1095, Side Show at 785 and Pack at 475, all plus the
    // origin. At 2340 by 1080 the aspect is about 2.17, so the wide margin applies and Chaal sits
    // at 1945.
    const float margin = visible.width / visible.height > kWideAspect ? kWideMargin : kNarrowMargin;
    const float chaalX = origin.x + visible.width - margin - kChaalFromRight;
    const float seeCardsX = chaalX - kSeeCardsFromChaal;
    auto place = [&](const std::string& file, int tag, float x) -> eng::Sprite* {
        auto* sprite = eng::Sprite::create(file);
        if (!sprite) return nullptr;
        sprite->setTag(tag);
        sprite->setPosition(x, origin.y + 0.55f * sprite->contentSize().height);
        return sprite;
    };

    eng::Sprite* pack = place(image("pack.png"), kPack, seeCardsX - 2 * kSlotGap);
    // A missing picture leaves pack null, which T_enableDisableButton accepts; the other buttons
    // keep their places.
    bar.T_enableDisableButton(build.pack, pack);

    eng::Sprite* side = place(image("slideShow.png"), kSideShow, seeCardsX - kSlotGap);
    if (side && answering) {
        side->setTag(kAccept);
        side->setTexture(image("accept.png"));
        bar.T_enableDisableButton(build.seeCards, side);
    } else if (side) {
        // This only turns Side Show into Show; whether the button is visible still depends on the
        // sideShow flag.
        if (TeenPattiRecord::matches(record, "isUserShowEnable", "true")) {
            side->setTag(kShow);
            side->setTexture(image("show.png"));
        }
        bar.T_enableDisableButton(build.sideShow, side);
    }

    eng::Sprite* see = place(image("seeCard.png"), kSeeCards, seeCardsX);
    // Kept for a later waiting build whose record has no See Cards flag.
    bar.seeCardsBtnStatus = build.seeCards;
    bar.T_enableDisableButton(build.seeCards, see);
    if (see && answering) {
        see->setTag(kDecline);
        see->setTexture(image("decling.png"));
    }

    eng::Sprite* chaal = place(image("blindRed.png"), kChaal, chaalX);
    // Added only now, after all retagging, so that each child enters the bar under its final
    // action.
    for (eng::Sprite* sprite : {pack, side, see, chaal})
        if (sprite) bar.addChild(sprite, 0, sprite->tag());
    return chaal;
}

/// The stake on the Chaal button, with minus and plus beside it to choose the single or the doubled stake: red
/// for blind play, green once the cards are seen. Chaal hides, minus and plus with it, when it may not be played.
void addChaalStake(T_GamePlayButtonsLayer& bar, eng::Sprite* chaal, const Build& build) {
    const float chaalX = chaal->position().x;
    const eng::Size chaalSize = chaal->contentSize();
    auto* minus = eng::Button::create(image("redMinus.png"), "", image("minusDisable.png"));
    auto* plus = eng::Button::create(image("pluseRed.png"), "", image("pluseDisable.png"));
    // A Chaal button 400 wide at 1615 puts minus at 1355 and plus at 1875, as the offset is 0.65 *
    // 400 = 260.
    for (auto [button, side_] : {std::pair{minus, -1.0f}, std::pair{plus, 1.0f}}) {
        if (!button) continue;
        button->setPosition(chaalX + side_ * kPlusMinusOffset * chaalSize.width, chaal->position().y);
        bar.addChild(button);
    }
    auto* plate = eng::Sprite::create(image("transAmountBg.png"));
    eng::Label* amount = amountLabel(build.amountText);
    if (plate) {
        plate->setPosition(0.5f * chaalSize.width, 1.35f * chaalSize.height);
        chaal->addChild(plate);
        amount->setPosition(0.5f * plate->contentSize().width, 0.5f * plate->contentSize().height);
        plate->addChild(amount);
    } else {
        amount->setPosition(0.5f * chaalSize.width, 1.35f * chaalSize.height);
        chaal->addChild(amount);
    }
    amount->setTextColor({255, 0, 0, 255});
    // The bar opens on the single stake, matching the kChaal tag: there is nothing to step down
    // from yet.
    if (minus) minus->setEnabled(false);
    if (plus) plus->setEnabled(true);

    if (isSet(build.chaal)) {
        bar.addSpriteTouchEvents(chaal, kTapKind);
    } else {
        // The amount hangs on Chaal and vanishes with it. Minus and plus are children of the bar
        // and have to be hidden one by one.
        chaal->setVisible(false);
        if (minus) minus->setVisible(false);
        if (plus) plus->setVisible(false);
    }
    // When See Cards is not on offer, the hand counts as seen.
    if (!isSet(build.seeCards)) {
        // Seen play: the green faces.
        if (minus) minus->loadPictures(image("greenMinus.png"), image("greenMinus.png"), image("minusDisable.png"));
        if (plus) plus->loadPictures(image("pluseGreen.png"), image("pluseGreen.png"), image("pluseDisable.png"));
        chaal->setTexture(image("chalGreen.png"));
        amount->setTextColor({0, 255, 0, 255});
    }
    // The click handlers hold handles and test each before use, so a picture that was missing, or
    // a node already gone, is skipped.
    eng::Handle<eng::Sprite> chaalButton(chaal);
    eng::Handle<eng::Label> label(amount);
    eng::Handle<eng::Button> minusButton(minus);
    eng::Handle<eng::Button> plusButton(plus);
    // Switches the stake by retagging Chaal. After plus on a stake of 100 the label shows the text
    // for 200, minus wakes, plus sleeps, and the next tap on Chaal sends kRaise instead of kChaal.
    // Minus reverses all of it.
    auto choose = [=](bool doubled, const std::string& text) {
        if (label) label->setText(text);
        if (minusButton) minusButton->setEnabled(doubled);
        if (plusButton) plusButton->setEnabled(!doubled);
        if (chaalButton) chaalButton->setTag(doubled ? kRaise : kChaal);
    };
    // The texts are captured by value because the Build is gone by the time a click comes.
    if (isSet(build.chaal) && minus)
        minus->onClick([choose, single = build.amountText](eng::Widget*) { choose(false, single); });
    if (isSet(build.plus) && plus)
        plus->onClick([choose, twice = build.doubleText](eng::Widget*) { choose(true, twice); });
}

}  // namespace

void T_GamePlayButtonsLayer::T_updateButtons(int mode, HostEventRecord record, const std::string& text) {
    T_showTurnButtons(mode, std::move(record), text);
}

void T_GamePlayButtonsLayer::T_showTurnButtons(int mode, HostEventRecord record, const std::string& text) {
    for (const auto& [key, value] : record)
        Common::printCall("DEBUGG::SHOW BUTTONS::KEY:%d:%s,VALUE::%s", mode, key.c_str(), value.c_str());
    // Cleared before reading, so an id from an earlier side show cannot outlive its build.
    sideShowRequesterId.clear();
    Build build = readRecord(mode, record, seeCardsBtnStatus, sideShowRequesterId);

    logBuild("DEBUGG::SHOW BUTTONS:before amount:%d,%s,%s,%s,%s,%s,%lld", mode, build);
    // Has to run before the layout, which only looks at the flags.
    capToOwnBalance(build);
    stopActions();
    removeAllChildren();
    logBuild("DEBUGG::SHOW BUTTONS:after amount:%d,%s,%s,%s,%s,%s,%lld", mode, build);
    if (mode == kMessageMode) {
        // A message build has all flags off, so this stores "false": a waiting build that follows
        // without the flag in its record keeps See Cards hidden.
        seeCardsBtnStatus = build.seeCards;
        T_showFullButton(text);
        return;
    }
    // Without the Chaal picture there is no stake, minus or plus, but the other buttons remain.
    if (eng::Sprite* chaal = addChoiceButtons(*this, build, record, mode == kSideShowAnswerMode))
        addChaalStake(*this, chaal, build);
}

void T_GamePlayButtonsLayer::T_showFullButton(const std::string& text) {
    // The bar is emptied here as well, so a direct call also replaces the buttons.
    stopActions();
    removeAllChildren();
    auto* frame = eng::Sprite::create("gameplayIcon/waitForNextHand.png");
    auto* label = Common::makeLabel(text.c_str(), kFont, kFontSize, {}, {255, 255, 255}, 1, false, false, {}, {});
    label->setAnchor({0.5f, 0.5f});
    label->setOpacity(kMessageOpacity);
    const float y = eng::Director::get().visibleOrigin().y;
    if (!frame) {
        label->setPosition(0.5f * contentSize().width, y + label->contentSize().height);
        addChild(label);
        return;
    }
    frame->setOpacity(0);  // it only places the text
    // Otherwise the frame's zero opacity would pass on to the label and hide the text.
    frame->setCascadeOpacity(false);
    frame->setPosition(0.5f * contentSize().width, y + 0.5f * frame->contentSize().height);
    addChild(frame);
    label->setPosition(0.5f * frame->contentSize().width, 0.5f * frame->contentSize().height);
    frame->addChild(label);
}

// Hiding leaves the listener in place; it turns touches away while the sprite is invisible.
// Showing installs a fresh one.
void T_GamePlayButtonsLayer::T_enableDisableButton(const std::string& flag, eng::Sprite* sprite) {
    if (!sprite) return;
    if (isSet(flag)) {
        addSpriteTouchEvents(sprite, kTapKind);
        sprite->setOpacity(255);
        sprite->setVisible(true);
    } else {
        sprite->setVisible(false);
    }
}

void T_GamePlayButtonsLayer::addSpriteTouchEvents(eng::Sprite* sprite, int kind) {
    sprite->removeListeners();  // one listener per button, however often it is enabled
    eng::Handle<eng::Sprite> button(sprite);
    eng::Handle<T_GamePlayButtonsLayer> self(this);
    eng::TouchListener listener;
    listener.began = [button, self](const eng::Touch& touch) {
        // A hidden button takes no taps: See Cards hides itself when tapped and must not send twice.
        if (!button || !self || !button->parent() || !button->isVisible()) return false;
        // The bounding box is in the parent's coordinates, so the touch has to be converted to the
        // same space.
        if (!button->boundingBox().contains(button->parent()->toLocal(touch.location))) return false;
        // The flag belongs to the bar and is shared by its sprite buttons; each accepted press
        // sets it afresh.
        self->isTapActive = true;
        return true;
    };
    listener.moved = [self, kind](const eng::Touch& touch) {
        Common::printCall("Item Type :: %d ", kind);
        if (self && (touch.location - touch.start).length() > kTapSlop) self->isTapActive = false;
    };
    listener.ended = [button, self, kind](const eng::Touch&) {
        if (!button || !self || !self->isTapActive || (kind != kTapKind && kind != kAlsoTapKind)) return;
        // The tag is read first, since the call below can rebuild the bar and remove this very
        // button, as Accept and Decline do.
        const int code = button->tag();
        if (code == kSeeCards) self->T_enableDisableButton("false", button.get());
        self->T_callPlayerTurnCompleteMethod(code, true);
    };
    sprite->addTouchListener(std::move(listener));
}

// Sends a side show answer or See Cards to the host and ends the turn for any other code. Only
// that last path needs a running table; without one the action is dropped.
void T_GamePlayButtonsLayer::T_callPlayerTurnCompleteMethod(int code, bool) {
    if (code == kAccept || code == kDecline) {
        const char* answer = code == kAccept ? "ACCEPT" : "DECLINE";
        Common::printCall("DEBUGG::TURN COMPLETE WITH ::%d,%s", code, answer);
        Common::printCall("DEBUG::SIDE SHOW RESPONSE ::%s", sideShowRequesterId.c_str());
        CppToAndroid::callAndroidMethod("sideShowResponse", {{"funcName", "sideShowResponse"},
                                                             {"requesterChairID", sideShowRequesterId},
                                                             {"sideShowActionResponse", answer}});
        // Comes after the host call because it rebuilds the bar, and that clears
        // sideShowRequesterId.
        T_resetSideShowButtons(code, false);
        return;
    }
    const std::string word = textOf(code);
    Common::printCall("DEBUGG::TURN COMPLETE WITH ::%d,%s", code, word.c_str());
    HostEventRecord record{{"turnAction", word}};
    // See Cards does not end the turn: the missed turns stay counted, and the player can still
    // choose an action.
    if (code == kSeeCards) {
        record["funcName"] = "seeCards";
        CppToAndroid::callAndroidMethod("seeCards", record);
        return;
    }
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    table->seats().clearMissedTurns();
    if (Player* own = table->seats().ownPlayer()) own->T_myTurnComplete(std::move(record), own);
}

// Puts the answer's word on the own seat and ends its side show progress bar. With keepBar the
// buttons stay; otherwise an empty message replaces them, even when there is no own seat.
void T_GamePlayButtonsLayer::T_resetSideShowButtons(int code, bool keepBar) {
    const std::string word = labelOf(code);
    Common::printCall("DEBUGG::SIDE SHOW RESET ::%d,%d,%s", code, keepBar ? 1 : 0, word.c_str());
    GamePlay* table = GamePlay::runningTable();
    Player* own = table ? table->seats().ownPlayer() : nullptr;
    if (own) own->updateTurnTextLabel(word);
    if (!keepBar) T_showTurnButtons(kMessageMode, {}, "");
    if (own) own->T_removeSideShowProgressBar();
}

// Takes the same path as a tap on Decline, so it relies on sideShowRequesterId still being the one
// from the answer build.
void T_GamePlayButtonsLayer::T_sideShowDeclined() {
    Common::printCall("DEBUGG::SIDE SHOW DECLINED BY LOADER NOW CALL ACTUAL METHOD");
    T_callPlayerTurnCompleteMethod(kDecline, true);
}
