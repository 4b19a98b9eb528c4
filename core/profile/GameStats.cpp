/*
 * Asks for two users' statistics, copies the reply into two flat records and builds a page from a
 * layout, with one column in self mode or two in comparison mode. The reply handler leads through
 * showStats to initComponents, which fills the columns once for poker and may then switch to Teen
 * Patti. A tab tap changes the selected game and refills the columns from the records already
 * held, without a new request. Columns, rings and tabs may be missing from the layout, so the
 * steps that use them check for null. The built and isLayerOpen flags decide whether a late reply,
 * a refusal or a tap still counts.
 */
#include "core/profile/GameStats.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/StencilledPhoto.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "engine/action/Action.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace {

// Added to the ratio of visible to design width before the page is scaled, so self mode shrinks a
// little less than the comparison.
constexpr float kSelfSlack = 0.1f;
constexpr float kCompareSlack = 0.05f;
constexpr float kStartPercent = 40;
constexpr float kCardScale = 0.75f;
constexpr float kCardStep = 0.8f;
constexpr float kCardRise = 0.4f;
constexpr const char* kCardFolder = "Cards/Card_3/";

/// A member read as text, then as a decimal number; anything else (a number, a word) is 0.
template <class T>
T numberOf(const eng::Json& user, std::string_view key, std::string_view fallback) {
    // from_chars leaves number untouched when no digits lead the text or the value overflows T, so
    // the 0 set beforehand is then the result.
    const std::string text = hostValue::recordText(user, key, fallback);
    T number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// A wallet, a pot or a count of games: read as text, then as a decimal number that no ledger holds below zero or
/// beyond 64 bits; such a number, or none, is 0.
std::int64_t tallyOf(const eng::Json& user, std::string_view key, std::string_view fallback) {
    return hostValue::chips(hostValue::recordText(user, key, fallback)).value_or(0);
}

eng::Color4 opaque(eng::Color3 c) {
    return {c.r, c.g, c.b, 255};
}

// An equal value counts as not higher, so a tie leaves both columns in the neutral colour.
void colourLabel(eng::Label* label, bool higher) {
    if (label) label->setTextColor(opaque(higher ? GameStats::kHigherColour : GameStats::kNeutralColour));
}

/// A named child, also of a scroll view's content.
template <class T>
T* childOf(eng::Node* node, std::string_view name) {
    // A scroll view is asked through its own child(), so wireButtons can take a plain bar in self
    // mode and a scroll view in the comparison. A null node fails the cast and ends as nullptr
    // below.
    if (auto* view = dynamic_cast<eng::ScrollView*>(node)) return view->child<T>(name);
    return node ? node->child<T>(name) : nullptr;
}

void setText(eng::Label* label, const std::string& text) {
    if (label) label->setText(text);
}

}  // namespace

// ---- the record ----

void GameStats::loadData(const eng::Json& user, GameDataModel& record) {
    // Each member is assigned even when the reply lacks it, so loading into a used record leaves
    // nothing of the former user behind.
    record.userId = numberOf<int>(user, "user_id", "");
    record.chips = tallyOf(user, "chips_amount", "");
    record.teenPattiPlayed = tallyOf(user, "teenpatti_game_played", "0");
    record.teenPattiWon = tallyOf(user, "teenpatti_game_won", "0");
    record.teenPattiBiggestWin = tallyOf(user, "teenpatti_biggest_win", "0");
    record.teenPattiBestHand = hostValue::recordText(user, "teenpatti_best_strength");
    record.teenPattiBestHandName = hostValue::recordText(user, "teenpatti_winning_hand_text");
    record.teenPattiBestStrength = numberOf<int>(user, "teenpatti_best_strength_val", "0");
    record.pokerPlayed = tallyOf(user, "poker_game_played", "0");
    record.pokerWon = tallyOf(user, "poker_game_won", "0");
    record.pokerBiggestWin = tallyOf(user, "poker_biggest_win", "0");
    record.pokerBestHand = hostValue::recordText(user, "poker_best_strength");
    record.pokerBestHandName = hostValue::recordText(user, "poker_winning_hand_text");
    record.pokerBestStrength = numberOf<int>(user, "poker_best_strength_val", "0");
    record.startedPlaying = hostValue::recordText(user, "started_playing");
}

// Any game number other than kTeenPatti yields the poker figures. The returned values follow the
// member order of GameFigures; three neighbours are 64-bit counts, so a swap there would compile
// unnoticed.
GameStats::GameFigures GameStats::figures(const GameDataModel& r, int game) {
    if (game == kTeenPatti) {
        return {r.teenPattiPlayed,   r.teenPattiWon,          r.teenPattiBiggestWin,
                r.teenPattiBestHand, r.teenPattiBestHandName, r.teenPattiBestStrength};
    }
    return {r.pokerPlayed, r.pokerWon, r.pokerBiggestWin, r.pokerBestHand, r.pokerBestHandName, r.pokerBestStrength};
}

float GameStats::winPercent(std::int64_t won, std::int64_t played) {
    // Tested first, because a division by zero played games would otherwise follow.
    if (played == 0 || won == 0) return 0;
    // Counts the server should never send (more won than played) still give a rate that an int holds
    // and a ring no fuller than whole.
    constexpr double kAll = 100;
    // The division is done in double, since whole numbers would give 0 for nearly every rate. 1
    // won of 4 gives 25; 3 won of 2 gives 150 and is cut to 100.
    return float(std::clamp(double(won) / double(played) * kAll, 0.0, kAll));
}

// ---- creation and the reply ----

GameStats* GameStats::create(bool selfFlag, const std::string& ownToken, const std::string& viewedToken) {
    auto* layer = make<GameStats>();
    layer->init(selfFlag, ownToken, viewedToken);
    return layer;
}

// Clears the flag also when the layer is removed from outside, without passing through close().
// The showing callback is not called on that way.
GameStats::~GameStats() {
    isLayerOpen = false;
}

// Shows nothing but a transparent shield at first; the page itself is built when the reply arrives
// or when showStats is called directly. The flag is raised before the request goes out, because
// the reply handler drops results while it is false.
void GameStats::init(bool selfFlag, const std::string& own, const std::string& viewed) {
    selfMode = selfFlag;
    ownToken = own;
    viewedToken = viewed;
    isLayerOpen = true;
    setContentSize(eng::Director::get().visibleSize());
    // Until the page is built nothing below may be touched; once the request's loader has gone without
    // a reply (a lost transfer), a tap lets the player out again.
    auto* shield = DisableLayer::create(contentSize(), true, [this](eng::Node*) {
        if (!built) close();
    });
    shield->setOpacity(0);
    addChild(shield);
    blocker = shield;
    // In self mode the own token is sent in both places and the viewed one is ignored. A refusal
    // closes the layer only while the page is unbuilt, so a page already filled through showStats
    // stays.
    ApiFunctions().sendGetGameStatsCall(
        onResult(this, [this](const eng::Json& result) { onGameStatsRequestCompleted(result); })
            .whenRefused([this] {
                // The server's message is shown; nothing is left to show here.
                if (isLayerOpen && !built) close();
            })
            .logged("user leader board list"),
        ownToken, selfMode ? ownToken : viewedToken);
}

// Drops a reply that comes after closing or after the page was built, which would otherwise add a
// second canvas over the first.
void GameStats::onGameStatsRequestCompleted(const eng::Json& result) {
    if (!isLayerOpen || built) return;
    showStats(result);
}

// Both records are loaded before building, as each column also reads the other one to choose its
// colours. Call it once per layer: the test for a built page sits in the reply handler, not here.
void GameStats::showStats(const eng::Json& result) {
    loadData(result["mainuser"], ownRecord);
    loadData(result["otheruser"], otherRecord);
    initComponents();
}

// The callback runs while the layer is still attached, with isLayerOpen already false. Removal
// comes last, so no member is touched after it.
void GameStats::close() {
    isLayerOpen = false;
    if (showingChanged) showingChanged(false);
    removeFromParent();
}

// ---- building ----

void GameStats::initComponents() {
    CppToAndroid::setFireBaseScreen("UserStats", "UserStats");
    setName(kNodeName);
    eng::Node* canvas = adoptCanvas(this, "creator/GameStats.ccreator");
    eng::Node* compare = canvas ? canvas->child<eng::Node>("StatsCompare") : nullptr;
    eng::Node* self = compare ? compare->child<eng::Node>("userStats") : nullptr;
    eng::Node* pair = compare ? compare->child<eng::Node>("statsCompair") : nullptr;
    // Both panels are required, even the one that will be hidden. If either is missing the layer
    // closes, and the callback hears false without having heard true before.
    if (!self || !pair) {
        close();
        return;
    }
    // From here on a tap on the shield no longer closes the layer, and a late reply or refusal is
    // ignored.
    built = true;
    const float visible = eng::Director::get().visibleSize().width;
    const float window = eng::Director::get().designSize().width;
    // With a visible width of 1024 and a design width of 1280 the ratio is 0.8, giving 0.9 in self
    // mode and 0.85 in the comparison. A ratio of 0.95 plus 0.1 is capped at 1, so the page is
    // never enlarged.
    const float scale = std::min(1.0f, visible / window + (selfMode ? kSelfSlack : kCompareSlack));
    // Centred across, and raised as far as it shrank so that it stays in the middle.
    canvas->setScale(scale);
    // For a scale of 0.9 and a layer height of 720 the canvas is raised by 0.1 * 720 * 0.5 = 36.
    canvas->setPosition(
        {(contentSize().width - canvas->contentSize().width * scale) / 2, (1 - scale) * contentSize().height * 0.5f});
    pair->setVisible(!selfMode);
    self->setVisible(selfMode);
    if (selfMode) {
        buildSelfMode(self);
    } else {
        buildComparisonMode(pair);
    }
    // Both tabs stay visible, and opacity alone marks the chosen one. This start state matches the
    // poker figures that the build step has just filled in.
    if (pokerTab) pokerTab->setVisible(true);
    if (teenPattiTab) {
        teenPattiTab->setVisible(true);
        teenPattiTab->setOpacity(0);
    }
    selected = kPoker;
    // The columns already show poker, so only another game type needs a refill. Any type that is
    // not poker opens on Teen Patti.
    if (Common::gameType != kPoker) selectGame(kTeenPatti);
    // Told last, when the columns, tabs and selection are complete.
    if (showingChanged) showingChanged(true);
}

void GameStats::buildSelfMode(eng::Node* panel) {
    // The single column is compared with a copy of itself. No value is then greater than its
    // counterpart, and the labels keep the neutral colour.
    otherRecord = ownRecord;
    eng::Node* bar = panel->child<eng::Node>("topBar");
    wireButtons(bar);
    addPicture(bar, "icon", ownPictureUrl);
    ownColumn = panel->child<eng::Node>("midLayer");
    otherColumn = nullptr;
    // The ring starts at 40 percent, and setUserData then moves it to the real rate, so it must
    // exist before that call.
    ownRing = addWinRing(ownColumn.get(), kStartPercent);
    selected = kPoker;
    setUserData(ownColumn.get(), true);
    // The wallet does not depend on the game, so it is written here once and not in setUserData,
    // which runs on every tab change.
    if (ownColumn)
        setText(ownColumn->child<eng::Label>("lblWallet"),
                Common::convertNumberIntoNumberString(ownRecord.chips, true));
}

void GameStats::buildComparisonMode(eng::Node* panel) {
    auto* mid = panel->child<eng::ScrollView>("midScroll");
    auto* top = panel->child<eng::ScrollView>("topScroll");
    // The columns keep the layout's height: the whole canvas shrinks with the window and stays centred, so
    // a taller view would only push them out of the panel.
    for (eng::ScrollView* view : {mid, top}) {
        if (!view) continue;
        view->setSwallowTouches(false);
        view->setBounceEnabled(false);
    }
    ownColumn = mid ? mid->child<eng::Node>("selfData") : nullptr;
    otherColumn = mid ? mid->child<eng::Node>("selfOppData") : nullptr;
    ownRing = addWinRing(ownColumn.get(), kStartPercent);
    otherRing = addWinRing(otherColumn.get(), 0);
    // Name, wallet, date and picture are the same for both games and are written once; the figures
    // that follow are rewritten by refill().
    setDefaultUserData(ownColumn.get(), true);
    setDefaultUserData(otherColumn.get(), false);
    selected = kPoker;
    setUserData(ownColumn.get(), true);
    setUserData(otherColumn.get(), false);
    wireButtons(top);
}

// Shared by both modes. Without a bar no handle is set, and without the tab group both tab handles
// become null, which the later steps allow for.
void GameStats::wireButtons(eng::Node* bar) {
    if (!bar) return;
    backButton = childOf<eng::Button>(bar, "btnBack");
    auto* tabs = childOf<eng::Node>(bar, "tabBg");
    pokerTab = tabs ? tabs->child<eng::Button>("btnPoker") : nullptr;
    teenPattiTab = tabs ? tabs->child<eng::Button>("btnTeenpatti") : nullptr;
    if (backButton) backButton->onTap([this] { close(); });
    if (pokerTab) pokerTab->onTap([this] { selectGame(kPoker); });
    if (teenPattiTab) teenPattiTab->onTap([this] { selectGame(kTeenPatti); });
}

// The layout's "progress" node serves only as a place marker for the ring, which becomes its
// sibling in the column. Returns null when the marker or the image is missing, and setUserData
// then fills the texts alone.
eng::ProgressTimer* GameStats::addWinRing(eng::Node* column, float percent) {
    eng::Node* place = column ? column->child<eng::Node>("progress") : nullptr;
    if (!place) return nullptr;
    auto* ring = eng::ProgressTimer::create(eng::Sprite::create("UserProfile/userpercentage.png"));
    if (!ring) return nullptr;
    ring->setKind(eng::ProgressTimer::Kind::Radial);
    ring->setReverseDirection(false);
    ring->setPosition(place->position());
    ring->setVisible(true);
    column->addChild(ring);
    ring->setPercent(percent);
    return ring;
}

// The named sprite supplies the shape, place and size for the picture. Without that sprite no
// picture is added.
void GameStats::addPicture(eng::Node* holder, const std::string& shapeName, const std::string& url) {
    auto* shape = holder ? holder->child<eng::Sprite>(shapeName) : nullptr;
    if (!shape) return;
    auto* picture = CustomButton::create("defaultProfileImg.png", "defaultProfileImg.png", "defaultProfileImg.png", url,
                                         nullptr, "defaultProfileBorder.png", false);
    if (!picture) return;
    picture->setTouchEnabled(false);
    picture->setFrameIndex(-1);
    picture->setAnimation(false);
    // Fits by height alone: a shape 200 high at scale 0.5 and a picture 125 high give 100 / 125 =
    // 0.8.
    const float fit = shape->contentSize().height * shape->scaleY() / picture->contentSize().height;
    picture->setScale(fit);
    picture->setPosition(shape->position());
    addStencilledPhoto(holder, shape, picture);
}

// ---- the columns ----

void GameStats::setDefaultUserData(eng::Node* column, bool own) {
    if (!column) return;
    const GameDataModel& mine = own ? ownRecord : otherRecord;
    const GameDataModel& theirs = own ? otherRecord : ownRecord;
    // Hidden but not removed, because addPicture below looks up the same node for its shape, size
    // and position.
    if (auto* photo = column->child<eng::Node>("photo")) photo->setVisible(false);
    setText(column->child<eng::Label>("lblName"), own ? "You" : viewedName);
    auto* wallet = column->child<eng::Label>("lblWalletAmount");
    setText(wallet, Common::convertNumberIntoNumberString(mine.chips, true));
    colourLabel(wallet, mine.chips > theirs.chips);
    setText(column->child<eng::Label>("lblDate"), mine.startedPlaying);
    addPicture(column, "photo", own ? ownPictureUrl : viewedPictureUrl);
}

// Fills the part of a column that depends on the selected game, so selected must be set before the
// call. Both users' figures are read, since each colour comes from comparing the two.
void GameStats::setUserData(eng::Node* column, bool own) {
    if (!column) return;
    const GameFigures mine = figures(own ? ownRecord : otherRecord, selected);
    const GameFigures theirs = figures(own ? otherRecord : ownRecord, selected);
    auto* played = column->child<eng::Label>("lblHandsPlayed");
    auto* won = column->child<eng::Label>("lblHandsWon");
    auto* rate = column->child<eng::Label>("progressTxt");
    auto* pot = column->child<eng::Label>("lblBigestPot");
    auto* handName = column->child<eng::Label>("lblBestHandName");
    colourLabel(rate, false);
    if (auto* panel = column->child<eng::Node>("bestHandPanel")) showBestHand(panel, mine.bestHand);
    setText(played, fmt::format("{}", mine.played));
    setText(won, fmt::format("{}", mine.won));
    setText(pot, Common::convertNumberIntoNumberString(mine.biggestWin, true));
    eng::ProgressTimer* ring = own ? ownRing.get() : otherRing.get();
    const float percent = winPercent(mine.won, mine.played);
    const float otherPercent = winPercent(theirs.won, theirs.played);
    if (mine.played != 0) {
        // The text drops the fraction while the colour below compares the full rates. 2 of 3
        // (66.67) and 331 of 500 (66.2) both read "66%", yet the first is coloured as higher.
        setText(rate, fmt::format("{}%", int(percent)));
        if (ring) {
            // A quick change of tab can arrive within the quarter second of the last sweep;
            // without the stop two sweeps would drive the same ring.
            ring->stopActions();
            ring->run(eng::progressTo(kRingSeconds, percent));
        }
        updateTimerColor(own, percent);
    } else {
        if (ring) {
            // A sweep still running from the other game would move the ring again after it is set
            // to 0.
            ring->stopActions();
            ring->setPercent(0);
        }
        setText(rate, "0");
    }
    setText(handName, mine.bestHandName);
    colourLabel(played, mine.played > theirs.played);
    colourLabel(won, mine.won > theirs.won);
    colourLabel(pot, mine.biggestWin > theirs.biggestWin);
    colourLabel(rate, percent > otherPercent);
    // Hands are compared by their strength number, as the names have no usable order.
    colourLabel(handName, mine.bestStrength > theirs.bestStrength);
}

// Runs on every refill, so the old cards are removed first or they would pile up.
void GameStats::showBestHand(eng::Node* panel, const std::string& cards) {
    panel->removeAllChildren();
    float x = 0;
    for (const std::string& code : Common::splitString(cards, ',')) {
        // A code from the reply becomes a file name only when it names a card.
        if (code.empty() || !CustomCardSprite::isCardCode(code)) continue;
        auto* card = eng::Sprite::create(kCardFolder + code + ".png");
        if (!card) continue;
        const eng::Size size = card->contentSize();
        // For a card 100 wide the centres lie at 50, 130 and 210. Drawn at 0.75 each is 75 wide,
        // which leaves a gap of 5. A skipped code does not advance x, so it leaves no hole in the
        // row.
        card->setPosition({x + size.width * 0.5f, size.height * kCardRise});
        card->setScale(kCardScale);
        panel->addChild(card);
        x += size.width * kCardStep;
    }
}

// The colour tells whose ring it is and does not change with the rate.
void GameStats::updateTimerColor(bool own, float) {
    eng::ProgressTimer* ring = own ? ownRing.get() : otherRing.get();
    if (ring) ring->setColor(own ? kOwnRingColour : kOtherRingColour);
}

// An unknown game number falls back to poker, so selected only ever holds one of the two
// constants.
void GameStats::selectGame(int game) {
    selected = game == kTeenPatti ? kTeenPatti : kPoker;
    if (pokerTab) pokerTab->setOpacity(selected == kPoker ? 255 : 0);
    if (teenPattiTab) teenPattiTab->setOpacity(selected == kTeenPatti ? 255 : 0);
    refill();
}

// Both columns are rewritten even though one tap caused it, because the shown numbers and their
// colours belong to the selected game.
void GameStats::refill() {
    if (!selfMode) setUserData(otherColumn.get(), false);
    setUserData(ownColumn.get(), true);
}
