/*
 * Builds the daily bonus board from a server reply and redraws it in place after a claim. The
 * first reply stores the balance text, adopts the canvas, moves the day cells into a sideways
 * scroller and draws each option into the cell of its position. An option's status picks the
 * button's picture, its tap handler and, for a countdown, the timer. A first claim is sent on the
 * tap itself, a second one when rewardComplite reports the video, and both replies end in
 * onDailyBonusClaimRequestComplete. The popup must hang two levels below a HomeScene when the
 * first reply arrives, or no board is drawn.
 */
#include "core/economy/DailyBonusLayer.h"

#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/SoundFunctions.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/economy/ChipsEffects.h"
#include "core/home/HomeScene.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "engine/action/Action.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/Clip.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"

namespace {

// Seconds between two calls of updateTime. Each call takes exactly one second off the shown time,
// so another value here would make the clock run fast or slow.
constexpr float kCountdownTick = 1;
constexpr float kClaimPatience = 20;  // seconds without a reply before a claim button may be tapped again
constexpr float kPhotoSide = 128;
constexpr int kBoardDays = 7;
constexpr std::uint8_t kBrightCaption = 218;
constexpr float kTextShare = 0.9f;  // of its bar's or button's width, that a day's title, amount or caption may fill
constexpr eng::Color4 kDullCaption{141, 131, 131, 255};
constexpr const char* kClaimSound = "Daily bonus claimed.mp3";

// Ties a status of the server's to the button's picture and to whether the button takes taps when
// the cell is drawn.
struct StatusLook {
    const char* status;
    const char* picture;
    bool enabled;
};
// COUNTDOWN starts disabled although giveStatusLook gives it a tap handler: updateTime enables the
// button when the time is up.
constexpr StatusLook kLooks[] = {
    {"CLAIM", "creator/dailyBonus/btngreen.png", true},
    {"CLAIMED", "creator/dailyBonus/btnClaim.png", false},
    {"RECLAIM", "creator/dailyBonus/btnpink.png", true},
    {"CLAIM_TOMORROW", "creator/dailyBonus/btntommoro.png", false},
    {"COUNTDOWN", "creator/dailyBonus/btntime.png", false},
};
// The look for a status that matches no row: a disabled button, which giveStatusLook also leaves
// without a tap handler.
constexpr StatusLook kWaitingLook{"", "creator/dailyBonus/btntime.png", false};

const StatusLook& lookOf(const std::string& status) {
    for (const auto& look : kLooks) {
        if (Common::checkStringMatch(status, look.status)) return look;
    }
    return kWaitingLook;
}

constexpr int kMostCountdown = 99 * 3600 + 59 * 60 + 59;  // 99:59:59

// Hours are not wrapped into days: 3661 reads "01:01:01" and 359999 reads "99:59:59". From 360000
// on the hours would take three digits, which is why callers cap the time at kMostCountdown.
std::string clockText(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

bool is(const eng::Json& option, const char* status) {
    return Common::checkStringMatch(option["status"].text(), status);
}

/// An amount of the server's as money; one that no wallet can hold (below zero, beyond the ledger) shows as a missing
/// one does, $0.
std::string moneyText(const std::string& decimal) {
    return Common::convertNumberIntoNumberString(hostValue::chips(decimal).value_or(0), true, 1);
}

void dropShadow(eng::Label* label) {
    if (label) label->enableShadow({0, 0, 0, 255}, {2, -2}, 0);
}

/// The picture of a day of the week's board, or nothing when the server's text names no such day: the name
/// is made from that text, which must never reach outside the seven pictures.
std::optional<std::string> dayPicture(const std::string& dayNumber) {
    int day = 0;
    const char* end = dayNumber.data() + dayNumber.size();
    auto [stop, failure] = std::from_chars(dayNumber.data(), end, day);
    // The whole text must be a number from 1 to 7: "3" gives chips_day_3.png, while "", "3x" and
    // "8" give nothing. The file name is made from the parsed number, not from the text.
    if (failure != std::errc() || stop != end || day < 1 || day > kBoardDays) return std::nullopt;
    return fmt::format("DailyBonus/chips_day_{}.png", day);
}

/// A day's title or caption is the server's text: a long one shrinks to one line across the picture it stands on
/// rather than run over the next day.
void fitTo(eng::Label* label, const eng::Node* picture) {
    if (!label || !picture) return;
    // The width is fixed and the height left at 0: on a picture 200 wide the label gets 180. The
    // box stays on the label, so it is set on the first drawing and serves the later texts too.
    label->setDimensions({kTextShare * picture->contentSize().width, 0});
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    label->setMaxLines(1);
    label->setOverflow(eng::Overflow::Shrink);
}

/// A server's text on a day's title or caption: one line, and one too long to shrink onto its picture ends in
/// "..." at the size it shrank to.
void showDayText(eng::Label* label, const std::string& text) {
    if (!label) return;
    label->setText(Common::oneLine(text));
    Common::endInDots(label);
}

void addDayGlow(eng::Node* icon, const std::string& dayNumber) {
    // The comparison is by text, so anything but exactly "1" to "4" gets the second set of values,
    // an unreadable day included.
    const bool early = dayNumber == "1" || dayNumber == "2" || dayNumber == "3" || dayNumber == "4";
    addGoldGlow(icon, 0.1f, early ? 1.5f : 3.0f, early ? 0.5f : 0.4f);
    // The name lets drawCell remove an older glow and giveStatusLook move this one. The glow is
    // taken to be the icon's last child, so nothing may be added to the icon between these two
    // lines.
    if (!icon->children().empty()) icon->children().back()->setName("partical");
}

}  // namespace

DailyBonusLayer* DailyBonusLayer::create() {
    auto* popup = make<DailyBonusLayer>();
    dimAsModal(popup);
    claimAllTouches(popup);
    consumeBackKey(popup, [popup] { popup->removeLayer(nullptr); });
    CppToAndroid::setFireBaseScreen("DailyBonus", "DailyBonus");
    popup->setName(kLayerName);
    // The reply looks for the home screen through the popup's parents, so the caller has to add
    // the popup before the reply comes in.
    popup->getDailyBonusDetails();
    return popup;
}

// Empties the countdown handles, so that updateTime does nothing until a COUNTDOWN cell has been
// drawn and has set them.
void DailyBonusLayer::intializeVariables() {
    countdownButton = nullptr;
    countdownLabel = nullptr;
}

void DailyBonusLayer::getDailyBonusDetails() {
    ApiFunctions().sendGetUserDailyBonusListCall(
        onResult(this, [this](const eng::Json& result) { onDailyBonusDetailsRequestCompleted(result); }));
}

void DailyBonusLayer::onDailyBonusDetailsRequestCompleted(const eng::Json& result) {
    // Kept before anything is drawn, because showBalance reads the balance from this member and
    // not from the reply.
    balanceText = result["chips_balance"].text();
    eng::Node* grandparent = parent() ? parent()->parent() : nullptr;
    auto* home = dynamic_cast<HomeScene*>(grandparent);
    if (!home) return;
    // removeLayer undoes this with showContentForPopup, so closing the popup has to go through it.
    home->hideContentForPopup();
    intializeVariables();
    createComponents(result["daily_bonus_options"]);
}

void DailyBonusLayer::createComponents(const eng::Json& options) {
    setName(kLayerName);
    auto* blocker = DisableLayer::create(contentSize(), false, nullptr);
    blocker->setOpacity(0);
    addChild(blocker);

    eng::Node* root = adoptCanvas(this, "creator/Dailybonus.ccreator");
    eng::Node* bg = root ? root->findPath("dailyBonus/bg") : nullptr;
    if (!bg) return;
    canvas = root;
    if (auto* close = bg->child<eng::Button>("btnCross")) close->onTap([this] { removeLayer(nullptr); });

    // The own photo, in the shape of the profile picture, inside its frame.
    eng::Node* icon = bg->child<eng::Node>("imgProfileIcon");
    eng::Node* frame = bg->child<eng::Node>("imgFrame");
    if (icon && frame) {
        if (auto* ring = eng::Sprite::create("creator/dailyBonus/frame.png")) {
            ring->setPosition(frame->position() + eng::Vec2{4, -10});
            ring->setScale(1.27f);
            bg->addChild(ring, 100);
        }
        icon->setVisible(false);
        auto* photo = CustomButton::create("defaultProfileImg.png", "defaultProfileImg.png", "defaultProfileImg.png",
                                           ApiFunctions::getUserDetails("profile_image", 4), nullptr,
                                           "defaultProfileBorder.png", false);
        auto* shape = eng::Sprite::create("DailyBonus/profile.png");
        if (photo && shape) {
            photo->setEnabled(false);
            photo->setFrameIndex(-1);
            photo->setAnimation(false);
            // The photo is scaled by its width and the frame takes the same factor: a photo 256
            // wide gives 0.5 for both.
            const float scale = kPhotoSide / photo->contentSize().width;
            photo->setScale(scale);
            frame->setScale(scale);
            photo->setPosition(icon->position());
            // Photo and shape both get the icon's position because the clip that holds them is
            // itself left unmoved in the background.
            shape->setPosition(icon->position());
            auto* clip = eng::Clip::create(shape);
            clip->setName("cliping");
            clip->addChild(photo);
            bg->addChild(clip);
        }
    }

    // The cells scroll sideways across the whole width of the screen.
    eng::Node* panel = bg->child<eng::Node>("dayPanel");
    if (!panel) return;
    const eng::Vec2 origin = eng::Director::get().visibleOrigin();
    const eng::Size visible = eng::Director::get().visibleSize();
    const eng::Size panelSize = panel->contentSize();
    // The panel's vertical middle is measured while it still hangs in the canvas; once it is
    // removed, its place on the screen can no longer be worked out from its parents.
    const float panelY = toLocal(panel->toWorld({0, panelSize.height / 2})).y;
    // Holds the panel between leaving the canvas and joining the scroller, when no parent owns it.
    eng::Ref<eng::Node> keep(panel);
    panel->removeFromParent(false);
    auto* scroller = eng::ScrollView::create({visible.width, panelSize.height}, eng::ScrollView::Direction::Horizontal);
    scroller->setBounceEnabled(true);
    scroller->setScrollBarEnabled(true);
    scroller->setPosition(origin.x, panelY - panelSize.height / 2);
    addChild(scroller);
    panel->setAnchor({0.5f, 0.5f});
    // A row narrower than the screen stands in its middle.
    panel->setPosition(std::max(panelSize.width / 2 + 50, visible.width / 2), panelSize.height / 2);
    scroller->addChild(panel);
    // The extra 100 are a margin of 50 at either end, matching the 50 in the panel's position: a
    // panel 1400 wide has its middle at 750 in a container of 1500.
    scroller->setInnerContainerSize({panelSize.width + 100, panelSize.height});
    // Kept for the claim replies, which redraw these same cells.
    dayPanel = panel;
    if (eng::Node* second = panel->findPath("day2/glow")) second->setVisible(false);
    drawDayOptions(options, panel);
}

void DailyBonusLayer::showBalance() {
    eng::Label* label = canvas ? canvas->find<eng::Label>("dailyBonus/bg/txtBal") : nullptr;
    if (!label) return;
    dropShadow(label);
    label->setText(" " + moneyText(balanceText));
    // onClaimTap aims the coins at this label and skips the flight as long as the handle is empty.
    balanceLabel = label;
}

void DailyBonusLayer::drawDayOptions(const eng::Json& options, eng::Node* panel) {
    showBalance();
    for (std::size_t i = 0; i < options.size(); ++i) {
        // Cells go by position; an option with no cell of its own is left out.
        if (eng::Node* cell = panel->child<eng::Node>(fmt::format("day{}", i + 1))) drawCell(options.at(i), cell, true);
    }
}

// Redraws the cells from a claim's reply. Passing false skips the one-time work, such as fitting
// labels and adding the glow, and lets the claimed cell flip. A cell for which the reply has no
// option keeps its look.
void DailyBonusLayer::resetDayOptions(const eng::Json& options, eng::Node* panel) {
    showBalance();
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (eng::Node* cell = panel->child<eng::Node>(fmt::format("day{}", i + 1)))
            drawCell(options.at(i), cell, false);
    }
}

// Fills one cell with what is common to every status, then giveStatusLook adds what the status
// changes. The order matters: a RECLAIM cell replaces the title and picture set here, and a
// CLAIMED one shows the tick hidden here.
void DailyBonusLayer::drawCell(const eng::Json& option, eng::Node* cell, bool firstDrawing) {
    const std::string dayNumber = option["day_number"].text();
    if (auto* title = cell->find<eng::Label>("bar/title")) {
        if (firstDrawing) fitTo(title, title->parent());
        showDayText(title, option["day_text"].text());
        dropShadow(title);
    }
    if (auto* icon = cell->child<eng::Sprite>("icon")) {
        // Without a valid day number the icon keeps the picture it has.
        if (auto picture = dayPicture(dayNumber)) icon->setTexture(*picture);
        if (firstDrawing) {
            // A glow already on the icon goes first, so that a lookup of "partical" finds the one
            // added next.
            if (eng::Node* old = icon->child<eng::Node>("partical")) old->removeFromParent();
            addDayGlow(icon, dayNumber);
        }
    }
    if (auto* amount = cell->find<eng::Label>("dailyChipsBar/amount")) {
        // One line shrunk onto its bar: the largest amount in crores, "$922337214464.0Cr", is wider than the bar.
        if (firstDrawing) fitTo(amount, amount->parent());
        amount->setText(moneyText(option["amount"].text()));
    }
    if (auto* caption = cell->child<eng::Label>("txtButton")) {
        // The caption is a sibling of the button, not its child, so it is fitted to the button and
        // not to its own parent.
        if (firstDrawing) fitTo(caption, cell->child<eng::Node>("button"));
        showDayText(caption, option["button_text"].text());
        if (firstDrawing) {
            caption->enableOutline({10, 10, 10, 255}, 1);
            caption->setOpacity(255);
            caption->setTextColor(kDullCaption);
        }
        if (Common::checkStringMatch(option["button_text"].text(), "TOMORROW")) {
            caption->setOpacity(kBrightCaption);
            caption->setTextColor({255, 255, 255, 255});
        }
    }
    if (eng::Node* tick = cell->child<eng::Node>("tick")) tick->setVisible(false);
    if (eng::Node* glow = cell->child<eng::Node>("glow")) {
        glow->setVisible(false);
        // The sweep started for a CLAIM cell repeats forever, so a redraw has to stop it before
        // the new status may start another.
        glow->stopActions();
    }
    giveStatusLook(option, cell, firstDrawing);
}

void DailyBonusLayer::giveStatusLook(const eng::Json& option, eng::Node* cell, bool firstDrawing) {
    auto* button = cell->child<eng::Button>("button");
    auto* caption = cell->child<eng::Label>("txtButton");
    if (!button) return;
    const StatusLook& look = lookOf(option["status"].text());
    button->loadPictures(look.picture, look.picture, look.picture);
    button->setEnabled(look.enabled);
    // Drops the handler of the earlier status; a cell that went from CLAIM to CLAIMED would
    // otherwise keep its claim.
    button->onTap(std::function<void(eng::Widget*)>{});
    // An unreadable day becomes 0, which waitsForVideo takes as no reclaim asked for.
    const int day = hostValue::count(option["day_number"], hostValue::kMaxInt).value_or(0);
    const auto bright = [caption] {
        if (!caption) return;
        caption->setOpacity(kBrightCaption);
        caption->setTextColor({255, 255, 255, 255});
    };

    if (is(option, "CLAIM")) {
        bright();
        button->setTag(day);
        button->onTap([this, button] { onClaimTap(button); });
        if (auto* glow = cell->child<eng::Node>("glow")) {
            // The glow sweeps across the button in two seconds, hides, waits one second and starts
            // again at the left. With the button at x 100 and 200 wide and a glow 40 wide, it runs
            // from 4 to 176.
            const eng::Vec2 at = button->position();
            const float bw = button->contentSize().width, gw = glow->contentSize().width;
            glow->setPosition(at.x - 0.48f * bw, at.y);
            glow->run(eng::forever(eng::sequence(eng::moveTo(2, {at.x + 0.48f * bw - 0.5f * gw, at.y}), eng::hide(),
                                                 eng::delay(1), eng::place({at.x - 0.48f * bw, at.y}), eng::show())));
        }
    } else if (is(option, "CLAIMED")) {
        if (eng::Node* tick = cell->child<eng::Node>("tick")) tick->setVisible(true);
    } else if (is(option, "RECLAIM")) {
        // Captures by value, because the flip below runs it from an action after this method has
        // returned.
        const auto reclaimLook = [cell, bright] {
            if (auto* title = cell->find<eng::Label>("bar/title")) title->setText("MORE CHIPS?");
            if (auto* icon = cell->child<eng::Sprite>("icon")) {
                icon->setTexture("creator/dailyBonus/media player.png");
                if (eng::Node* glow = icon->child<eng::Node>("partical"))
                    glow->setPosition(0.55f * icon->contentSize().width, 0.4f * icon->contentSize().height);
            }
            bright();
        };
        button->setTag(day);
        button->onTap([this, button] { onReclaimTap(button); });
        // Only the cell claimed by a tap flips, and only on a redraw. It narrows to nothing,
        // changes its look while it has no width and opens again. Clearing justClaimed keeps the
        // next redraw from repeating it.
        if (!firstDrawing && justClaimed && day == claimedDay) {
            justClaimed = false;
            cell->run(
                eng::eased(eng::sequence(eng::scaleTo(0.15f, 0, 1), eng::call(reclaimLook), eng::scaleTo(0.3f, 1, 1)),
                           eng::Ease::CircIn));
        } else {
            reclaimLook();
        }
    } else if (is(option, "CLAIM_TOMORROW")) {
        bright();
    } else if (is(option, "COUNTDOWN")) {
        bright();
        // The button shows two digits of hours: a longer time of the server's shows the most it holds and counts on
        // from there.
        const std::string given = option["button_text"].text();
        const auto left = hostValue::clock(given);
        showDayText(caption, left && *left > kMostCountdown ? clockText(kMostCountdown) : given);
        // updateTime works on this one pair; if a reply held two countdowns, the one drawn last
        // would be the one that runs.
        countdownButton = button;
        countdownLabel = caption;
        // The claim that the countdown unlocks is this cell's own day.
        button->setTag(day);
        button->onTap([this, button] { onClaimTap(button); });
        // A redraw may come while the timer still runs, so the old one is taken off before a new
        // one starts.
        unschedule("updateTime");
        schedule(
            "updateTime", [this](float dt) { updateTime(dt); }, kCountdownTick);
    }
}

// Sends the claim for the day in the button's tag. The button stays disabled until the reply
// redraws the cells, the claim is refused or the patience timer runs out, so a second tap
// meanwhile sends nothing.
void DailyBonusLayer::onClaimTap(eng::Button* button) {
    SoundFunctions::playEffectSound(kClaimSound);
    claimedDay = button->tag();
    button->setEnabled(false);
    justClaimed = true;
    CppToAndroid::startLocalNotification();
    if (balanceLabel) {
        collectCoinAnimation(button->toWorld({button->contentSize().width / 2, button->contentSize().height / 2}),
                             balanceLabel->toWorld({0, balanceLabel->contentSize().height / 2}));
    }
    // A refused or lost claim gives the button back.
    eng::Handle<eng::Button> claimed(button);
    scheduleOnce(
        "claimPatience",
        [claimed] {
            if (claimed) claimed->setEnabled(true);
        },
        kClaimPatience);
    ApiFunctions().sendClaimDailyBonusCall(onResult(this,
                                                    [this](const eng::Json& result) {
                                                        unschedule("claimPatience");
                                                        onDailyBonusClaimRequestComplete(result);
                                                    })
                                               .whenRefused([this, claimed] {
                                                   unschedule("claimPatience");
                                                   if (claimed) claimed->setEnabled(true);
                                               }),
                                           std::to_string(claimedDay));
}

void DailyBonusLayer::onReclaimTap(eng::Button* button) {
    justClaimed = true;
    SoundFunctions::playEffectSound(kClaimSound);
    // The day and the cleared flag make waitsForVideo true before the video is asked for. No claim
    // is sent here; rewardComplite sends it.
    reclaimDay = button->tag();
    videoTaken = false;
    CppToAndroid::rewardVideo();
}

void DailyBonusLayer::rewardComplite() {
    if (!waitsForVideo()) return;
    // Set before the call goes out, so that a second report of the same video finds waitsForVideo
    // false and claims nothing.
    videoTaken = true;
    ApiFunctions().sendReClaimDailyBonusCall(
        onResult(this, [this](const eng::Json& result) { onDailyBonusClaimRequestComplete(result); }),
        std::to_string(reclaimDay));
}

void DailyBonusLayer::onDailyBonusClaimRequestComplete(const eng::Json& result) {
    // Stored before the redraw below, which shows the balance from this member.
    balanceText = result["chips_balance"].text();
    // A reply without the new balance, or with one no wallet can hold, leaves the stored one as it is.
    if (const auto chips = hostValue::chips(result["chips_amount"].text()))
        ApiFunctions::updateUserDetails(fmt::format("{}", *chips), "chips_amount", 4);
    CppToAndroid::callUserGetBalance(true);
    if (dayPanel) resetDayOptions(result["daily_bonus_options"], dayPanel.get());
}

// The label's own text holds the remaining time: each tick parses it, takes off a second and
// writes it back, so "01:00:00" becomes "00:59:59".
void DailyBonusLayer::updateTime(float) {
    if (!countdownButton || !countdownLabel) return;
    const auto left = hostValue::clock(countdownLabel->text());
    if (!left) return unschedule("updateTime");  // a text that is no time counts nothing down
    // At one second left the button turns into a claim; its tap handler and day were set when the
    // cell was drawn.
    if (*left - 1 <= 0) {
        countdownLabel->setText("Claim");
        countdownButton->setEnabled(true);
        unschedule("updateTime");
        return;
    }
    countdownLabel->setText(clockText(*left - 1));
}

void DailyBonusLayer::collectCoinAnimation(eng::Vec2 from, eng::Vec2 to) {
    // The points come in world coordinates and are turned into the popup's own, since the coins
    // fly inside it.
    flyCoins(this, toLocal(from), toLocal(to));
}

void DailyBonusLayer::claimDailyBonus(eng::Node* sender) {
    // The sender's tag has to hold the day, as giveStatusLook sets it; a sender that is no button
    // is ignored.
    if (auto* button = dynamic_cast<eng::Button*>(sender)) onClaimTap(button);
}

void DailyBonusLayer::showCheckImage(eng::Node* sender) {
    if (eng::Node* tick = sender && sender->parent() ? sender->parent()->child<eng::Node>("tick") : nullptr) {
        tick->setVisible(true);
    }
}

void DailyBonusLayer::removeLayer(eng::Node*) {
    // Home gets its content back while the popup still has its parents, through which home is
    // found. Removing the popup comes last, as it may destroy it.
    if (auto* home = dynamic_cast<HomeScene*>(parent() ? parent()->parent() : nullptr)) home->showContentForPopup(this);
    if (auto* home = HomeScene::running()) home->updateUserInformations();
    removeFromParent();
}
