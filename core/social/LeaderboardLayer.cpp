/*
 * Draws the two ranking lists and shows one grid at a time. Building the screen ends in a request
 * for the first list; a tap on the other tab empties the list container, records the new tab and
 * sends that tab's request. A reply is compared with the recorded tab before it refills the
 * container with a scroll view of cards, so container and tab must be set before a request goes
 * out. A tapped card hands over its inner button, whose name carries the token that opens the
 * profile.
 */
#include "core/social/LeaderboardLayer.h"

#include <algorithm>
#include <cmath>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomButton.h"
#include "core/home/HomeScene.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr eng::Color3 kWhite{255, 255, 255};
constexpr eng::Color3 kRankColour{255, 228, 0};
constexpr eng::Color4 kShade{12, 10, 29, 235};
constexpr int kColumns = 3;
constexpr int kProfileZ = 10000;
constexpr const char* kTabOff = "tab-unselected-s2.png";
constexpr const char* kTabOn = "tab-selected-s2.png";
constexpr const char* kNoPhoto = "friend-default-image.png";

// Callers place these labels at x plus half their contentSize width, so that texts in boxes of
// different widths still begin at the same left edge.
eng::Label* cardLabel(const std::string& text, const char* font, float size, eng::Size box, eng::Color3 colour) {
    auto* label = Common::makeLabel(text.c_str(), font, size, {}, colour, 1, false, false, {}, {});
    label->setDimensions(box);
    label->setAlignment(eng::HAlign::Left, eng::VAlign::Center);
    return label;
}

// Loads the picture only to measure it; the sprite is not added to any node. The fallback keeps
// the layout sums usable when the picture cannot be loaded.
eng::Size pictureSize(const char* file, eng::Size fallback) {
    auto* probe = eng::Sprite::create(file);
    return probe ? probe->contentSize() : fallback;
}

}  // namespace

// ---- one card ----

LeaderboardCard* LeaderboardCard::create(Callback callback, const eng::Json& entry) {
    auto* card = make<LeaderboardCard>();
    return card->initObject(std::move(callback), entry) ? card : nullptr;
}

// Lays the card out from the size of its own background, so the pictures must be loaded before
// contentSize is read. Photo, name, chips and rank become children of the inner touch button and
// are placed by its size, while x, the left edge of the texts, also draws on the card's width.
bool LeaderboardCard::initObject(Callback callback, const eng::Json& entry) {
    loadPictures("leaderboard_list_bg.png", "leaderboard_list_bg.png", "leaderboard_list_bg.png");
    const eng::Size card = contentSize();
    std::string token = entry["user_token"].text();
    std::string name = entry["name"].text();
    std::string picture = entry["profile_image"].text();
    if (!picture.empty()) Common::getThumbProfileImage(picture, "thumbs");
    // An amount that hostValue::chips gives no value for is shown as 0, and the card is still
    // drawn.
    const long long chips = hostValue::chips(entry["chips_amount"].text()).value_or(0);
    const std::string rank = entry["rank"].text();

    if (Common::checkStringMatch(entry["self_user"].text(), "true")) {
        if (auto* mark = eng::Sprite::create("leaderboard_list_selected.png")) {
            mark->setPosition(card.width / 2, card.height / 2);
            // Depth -1 keeps the highlight beneath the touch button and the texts on it.
            addChild(mark, -1);
        }
    }
    auto* touch = eng::Button::create("click-tans.png", "click-tans.png", "click-tans.png");
    const eng::Size area = touch->contentSize();
    touch->setPosition(area.width / 2, area.height / 2);
    touch->setName(token);
    // The callback receives this inner button, not the card, because the token is stored as the
    // button's name. An empty callback makes the tap do nothing.
    touch->onTap([callback, touch] {
        if (callback) callback(touch);
    });
    addChild(touch);

    auto* photo = CustomButton::create(kNoPhoto, kNoPhoto, kNoPhoto, picture, nullptr, "", false);
    // Without a photo the texts start at about 0.092 of the card's width; with one they move right
    // by its drawn width. On a card 640 wide with a photo 100 wide, x is 58.8 + 90 = 148.8.
    float x = card.width * 0.0378f + card.width * 0.0541f;
    if (photo) {
        photo->setScale(0.9f);
        photo->setPosition(photo->contentSize().width * 0.45f + card.width * 0.0378f, area.height / 2);
        photo->setEnabled(false);
        photo->setAnimation(false);
        touch->addChild(photo);
        x += photo->contentSize().width * 0.9f;
    }

    std::string firstName = Common::getUserFirstName(name);
    // Backslashes go before the length check below, so they do not count towards the choice of the
    // smaller font.
    std::erase(firstName, '\\');
    auto* nameLabel = cardLabel(firstName, "Roboto-Medium.ttf", Common::checkUserNameLength(firstName) ? 22 : 26,
                                {area.width * 0.6f, area.height * 0.3f}, kWhite);
    nameLabel->setPosition(x + nameLabel->contentSize().width / 2, area.height * 0.72f);
    touch->addChild(nameLabel);

    // These defaults stand in when the coin picture is missing: the chips label then moves left by
    // the icon's width and takes a fifth of the button's height.
    float iconWidth = 0, iconHeight = area.height * 0.2f;
    if (auto* icon = eng::Sprite::create("user-dollor-icn.png")) {
        iconWidth = icon->contentSize().width;
        iconHeight = icon->contentSize().height;
        icon->setPosition(x + iconWidth / 2, area.height / 2);
        touch->addChild(icon);
    }
    auto* chipsLabel = cardLabel(Common::convertNumberIntoNumberString(chips, true), "Roboto-Regular.ttf", 22,
                                 {area.width * 0.7f, iconHeight}, kWhite);
    chipsLabel->setPosition(x + iconWidth + card.width * 0.012f + chipsLabel->contentSize().width * 0.47f,
                            area.height / 2);
    touch->addChild(chipsLabel);

    auto* rankLabel = cardLabel("", "Roboto-Medium.ttf", 26, {area.width * 0.6f, area.height * 0.3f}, kRankColour);
    // The server's rank on its one line, however many digits it comes with.
    Common::showOnOneLine(rankLabel, "Rank: " + rank, area.width * 0.6f);
    rankLabel->setPosition(x + rankLabel->contentSize().width / 2, area.height * 0.22f);
    touch->addChild(rankLabel);
    return true;
}

// ---- the screen ----

LeaderboardLayer* LeaderboardLayer::create() {
    auto* layer = make<LeaderboardLayer>();
    return layer->init() ? layer : nullptr;
}

// Builds from top to bottom: y is the upper edge of the next element and falls as the title bar,
// the tabs and the list box are placed. Distances are fractions of the background's size, so that
// size is set first. False, which create turns into null, comes back only when the list box
// picture is missing.
bool LeaderboardLayer::init() {
    setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    const eng::Size bg = pictureSize("bg.png", {2400, 1080});
    setContentSize(bg);
    setAnchor({0, 0});
    Common::setScreenDimension(this);
    Common::setScreenPosition(this);
    consumeBackKey(this, [this] { removeLayer(nullptr); });
    claimAllTouches(this);
    // A shade over the whole screen: what home still shows beside its hidden content would read through the tabs.
    const float scale = this->scale() > 0 ? this->scale() : 1.f;
    const eng::Size visible = eng::Director::get().visibleSize();
    auto* shade = eng::ColorLayer::create(kShade, {visible.width / scale, visible.height / scale});
    shade->setPosition((eng::Director::get().visibleOrigin() - position()) * (1.f / scale));
    addChild(shade, -1);

    float y = bg.height - bg.height * 0.0333f;
    if (auto* bar = eng::Sprite::create("home-title-bg.png")) {
        const eng::Size barSize = bar->contentSize();
        bar->setPosition(bg.width / 2, y - barSize.height / 2);
        addChild(bar, 1);
        auto* title = Common::makeLabel("Global", "Roboto-Bold.ttf", 32, {barSize.width / 2, barSize.height * 0.6f},
                                        kWhite, 1, false, false, {}, {});
        title->setDimensions(barSize);
        title->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
        bar->addChild(title);
        y -= barSize.height;
    }
    y -= bg.height * 0.0278f;
    float x = bg.width * 0.0383f;
    leaderboardTab = addTab("Leaderboard", kLeaderboardTab, x, y);
    topTenTab = addTab("Top 10", kTopTenTab, x, y);
    const float tabHeight = leaderboardTab ? leaderboardTab->contentSize().height : 0;
    // The box starts slightly above the tabs' lower edge, about 6 units at a height of 1080. The
    // tabs lie at depth 1 and the box at 0, so the tabs cover the seam.
    y = y - tabHeight + bg.height * 0.0056f;

    auto* box = eng::Sprite::create("invite-box-bg.png");
    if (!box) return false;
    const eng::Size boxSize = box->contentSize();
    box->setPosition(bg.width * 0.0148f + boxSize.width / 2, y - boxSize.height / 2);
    addChild(box, 0);
    // A fully transparent layer that holds nothing but the grid. The close button hangs on the box
    // instead, so emptying the list on a tab change leaves it in place.
    auto* list = eng::ColorLayer::create({0, 255, 0, 0}, boxSize);
    box->addChild(list);
    storedListContainer = list;
    if (auto* cross = CustomButton::create(
            "close.png", "close.png", "", "", [this](eng::Node* sender) { removeLayer(sender); }, "", false)) {
        const eng::Size c = cross->contentSize();
        cross->setPosition(boxSize.width - c.width / 4, c.height / 4);
        box->addChild(cross, 2);
    }

    // Container and tab are both set by now; the reply is ignored without the container or with a
    // different tab recorded.
    storedCurrentTab = kLeaderboardTab;
    if (leaderboardTab) leaderboardTab->loadPictures(kTabOn, kTabOn);
    getLeaderBoardData();
    return true;
}

// Places a tab with its left upper corner at (x, y) and moves the caller's x past it, so the order
// of the calls is the order on screen. If the button cannot be created, x stays and the next tab
// takes the place.
CustomButton* LeaderboardLayer::addTab(const char* title, int tag, float& x, float y) {
    auto* button = CustomButton::create(
        kTabOff, kTabOn, "", "", [this](eng::Node* sender) { clickOnTab(sender); }, "", false);
    if (!button) return nullptr;
    button->setTabButton(true);
    const eng::Size size = button->contentSize();
    button->addLabel(title, "Roboto-Bold.ttf", 26, {size.width / 2, size.height / 2}, kWhite, 1, false, false, {}, {});
    button->setTag(tag);
    button->setPosition(x + size.width / 2, y - size.height / 2);
    addChild(button, 1);
    x += size.width + contentSize().width * 0.0117f;
    return button;
}

// The sender's tag picks the tab, and any other tag is ignored. A tap on the tab already showing
// sends no new request.
void LeaderboardLayer::clickOnTab(eng::Node* sender) {
    if (!sender) return;
    const int tab = sender->tag();
    if (tab != kLeaderboardTab && tab != kTopTenTab) return;
    if (tab != storedCurrentTab) {
        CustomButton* shown = tab == kLeaderboardTab ? leaderboardTab.get() : topTenTab.get();
        CustomButton* other = tab == kLeaderboardTab ? topTenTab.get() : leaderboardTab.get();
        if (shown) shown->loadPictures(kTabOn, kTabOn);
        if (other) other->loadPictures(kTabOff, kTabOn);
        if (storedListContainer) storedListContainer->removeAllChildren();
        // Recorded before the request goes out, since showReply compares the reply against it.
        storedCurrentTab = tab;
        if (tab == kLeaderboardTab)
            getLeaderBoardData();
        else
            getTopPlayers();
    }
    storedCurrentTab = tab;
}

void LeaderboardLayer::getLeaderBoardData() {
    ApiFunctions().sendGetLeaderboardListCall(
        onResult(this, [this](const eng::Json& result) { onLeaderboardDetailsRequestCompleted(result); }));
}

void LeaderboardLayer::getTopPlayers() {
    ApiFunctions().sendGetLeaderboardTopListCall(
        onResult(this, [this](const eng::Json& result) { onLeaderboardTopTenDetailsRequestCompleted(result); }));
}

void LeaderboardLayer::onLeaderboardDetailsRequestCompleted(const eng::Json& result) {
    showReply(result, kLeaderboardTab);
}

void LeaderboardLayer::onLeaderboardTopTenDetailsRequestCompleted(const eng::Json& result) {
    showReply(result, kTopTenTab);
}

// Clearing again here matters when the user leaves a tab and returns before its first reply: both
// replies then match the tab, and the second must replace the first grid, not lie on top of it.
void LeaderboardLayer::showReply(const eng::Json& result, int tab) {
    if (tab != storedCurrentTab) return;
    if (storedListContainer) storedListContainer->removeAllChildren();
    showListData(result);
}

void LeaderboardLayer::showListData(const eng::Json& result) {
    eng::Node* list = storedListContainer.get();
    if (!list) return;
    auto* inner = eng::Sprite::create("invite-innerbox-bg.png");
    if (!inner) return;
    const eng::Size area = list->contentSize();
    const eng::Size box = inner->contentSize();
    inner->setPosition(area.width * 0.0184f + box.width / 2, area.height * 0.9649f - box.height / 2);
    list->addChild(inner);

    auto* view = eng::ScrollView::create({box.width * 0.9632f, box.height * 0.911f});
    view->setBounceEnabled(true);
    view->setScrollBarEnabled(true);
    view->setScrollBarColor(kWhite);
    view->setScrollBarAutoHide(false);
    view->setPosition(box.width * 0.0184f, box.height * 0.0445f);
    inner->addChild(view);

    // With a count of 0 the framed box and an empty scroll view are still drawn.
    const std::size_t count = result.isArray() ? result.size() : 0;
    const float row = pictureSize("Card-bg.png", {640, 180}).height;
    // Rounds up to whole rows: 10 entries give (10 + 2) / 3 = 4.
    const auto rows =
        static_cast<float>((count + kColumns - 1) / kColumns);  // NOLINT(bugprone-integer-division): whole rows
    const eng::Size window = view->contentSize();
    // The last row needs no gap below it, so only rows - 1 are stretched by the pitch. Four rows
    // of 180 need 180 * 1.1695 * 3 + 180, about 811.5. A short list is raised to the window's
    // height so that its cards start at the top.
    const float height = std::max(window.height, count ? row * rowPitch * (rows - 1) + row : 0.f);
    view->setInnerContainerSize({window.width, height});

    float cx = 0, cy = 0;
    for (std::size_t k = 1; k <= count; ++k) {
        auto* card =
            LeaderboardCard::create([this](eng::Node* sender) { showFriendDetails(sender); }, result.at(k - 1));
        if (!card) continue;
        const eng::Size size = card->contentSize();
        card->setTag(static_cast<int>(k));
        // cy counts down from the top while positions count up from the bottom, hence the
        // subtraction from height. In a content 811.5 high, a first card of 180 has its centre at
        // 721.5.
        card->setPosition(cx + size.width / 2, height - (cy + size.height / 2));
        view->addChild(card);
        if (k % kColumns != 0) {
            cx += size.width * columnPitch;
        } else {
            cx = 0;
            cy += size.height * rowPitch;
        }
    }
}

// The node passed in is the card's touch button. An entry that came without a token leaves its
// name empty, and the tap then opens nothing.
void LeaderboardLayer::showFriendDetails(eng::Node* card) {
    if (!card || card->name().empty()) return;
    if (auto* profile = UserProfileLayer::create(0, 1, card->name())) {
        profile->setAnchor({0, 0});
        addChild(profile, kProfileZ);
    }
}

void LeaderboardLayer::removeLayer(eng::Node*) {
    // The parent must be asked before removeFromParent detaches this layer, otherwise home could
    // not be found to bring its content back. Under any other parent the layer is just removed.
    if (auto* home = dynamic_cast<HomeScene*>(parent())) home->showContentForPopup(this);
    removeFromParent();
}
