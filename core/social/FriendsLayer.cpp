#include "core/social/FriendsLayer.h"

#include <algorithm>
#include <array>

#include "core/app/bridge/CppToAndroid.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomButton.h"
#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/UserProfileLayer.h"
#include "core/social/UserSearchLayer.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kBold = "Roboto-Bold.ttf";
constexpr std::array<const char*, 4> kTabNames = {"SEARCH", "BOOKMARKS", "FRIENDS", "RECENT"};
constexpr float kBarHeight = 110;
constexpr float kTabWidth = 220;
constexpr int kProfileZ = 50;
constexpr eng::Color4 kChosen{255, 200, 74, 255};
constexpr eng::Color4 kOther{200, 196, 230, 255};

}  // namespace

FriendsLayer* FriendsLayer::create(int origin, int tab) {
    auto* screen = make<FriendsLayer>();
    if (!screen->init(origin, tab)) return nullptr;
    return screen;
}

FriendsLayer::~FriendsLayer() {
    isAlive_ = false;
}

bool FriendsLayer::init(int origin, int tab) {
    origin_ = origin;
    setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    // Full screen: the opener places it at the visible area's corner.
    setContentSize(eng::Director::get().visibleSize());
    setName(kNodeName);
    isAlive_ = true;
    claimAllTouches(this);
    consumeBackKey(this, [this] { removeLayer(nullptr); });
    createComponents();
    menuBarItemCall(tab >= kSearchTab && tab <= kRecentTab ? tab : kFriendsTab);
    return true;
}

void FriendsLayer::createComponents() {
    const eng::Size size = contentSize();
    if (auto* back = eng::Sprite::create("friendsLayer/screenBg.png")) {
        back->setPosition(size.width / 2, size.height / 2);
        back->setScale(std::max(size.width / back->contentSize().width, size.height / back->contentSize().height));
        addChild(back);
    }
    if (auto* bar = eng::Sprite::create("friendsLayer/topBar.png")) {
        bar->setAnchor({0.5f, 1});
        bar->setScaleX(size.width / bar->contentSize().width);
        bar->setPosition(size.width / 2, size.height);
        addChild(bar);
    }
    const float firstTab = size.width / 2 - kTabWidth * 1.5f;
    for (int i = 0; i < static_cast<int>(kTabNames.size()); ++i) {
        const int tab = i + 1;
        auto* button = CustomButton::create(
            "Transparent-box.png", "Transparent-box.png", "", "", [this, tab](eng::Node*) { menuBarItemCall(tab); }, "",
            false);
        if (!button) continue;
        button->setAnimation(false);
        button->setScale(std::min(kTabWidth / button->contentSize().width, 80 / button->contentSize().height));
        button->setPosition(firstTab + i * kTabWidth, size.height - kBarHeight / 2);
        addChild(button, 2);
        auto* label = Common::makeLabel(kTabNames[i], kBold, 30, {}, {255, 255, 255}, 1, false, false, {0, 0, 0, 255},
                                        {0, 0, 0, 255});
        label->setPosition(button->position());
        addChild(label, 3);
        tabLabels_.emplace_back(label);
    }
    if (auto* line = eng::Sprite::create("friendsLayer/tabLine.png")) {
        line->setPosition(firstTab, size.height - kBarHeight + 8);
        addChild(line, 3);
        selectLine_ = line;
    }
    if (auto* close = CustomButton::create(
            "friendsLayer/close.png", "friendsLayer/close.png", "", "",
            [this](eng::Node* sender) { removeLayer(sender); }, "", false)) {
        close->setPosition(size.width - 70, size.height - kBarHeight / 2);
        addChild(close, 3);
    }
    auto* view =
        eng::ScrollView::create({size.width - 80, size.height - kBarHeight - 30}, eng::ScrollView::Direction::Vertical);
    view->setPosition({40, 15});
    view->setBounceEnabled(true);
    view->setScrollBarEnabled(true);
    view->onScroll([this](eng::ScrollView*, eng::ScrollEvent event) {
        if (event == eng::ScrollEvent::ScrollToBottom) onScrolled();
    });
    addChild(view, 1);
    view_ = view;
}

FriendsLayer::ListState& FriendsLayer::state(int tab) {
    if (tab == kBookmarksTab) return bookmarks_;
    if (tab == kRecentTab) return recent_;
    return friends_;
}

const std::vector<FriendsInfo>& FriendsLayer::shownUsers() const {
    if (currentTab_ == kBookmarksTab) return bookmarks_.users;
    if (currentTab_ == kFriendsTab) return friends_.users;
    if (currentTab_ == kRecentTab) return recent_.users;
    return none_;
}

void FriendsLayer::menuBarItemCall(int tab) {
    if (tab < kSearchTab || tab > kRecentTab) return;
    if (view_ && currentTab_ != tab) state(currentTab_).scrollOffset = 0;
    currentTab_ = tab;
    ++generation_;  // replies of the tab's earlier openings are dropped
    for (int i = 0; i < static_cast<int>(tabLabels_.size()); ++i) {
        if (tabLabels_[i]) tabLabels_[i]->setTextColor(i + 1 == tab ? kChosen : kOther);
    }
    if (selectLine_ && tab - 1 < static_cast<int>(tabLabels_.size()) && tabLabels_[tab - 1]) {
        selectLine_->setPositionX(tabLabels_[tab - 1]->position().x);
    }
    showSearch(tab == kSearchTab);
    if (tab == kSearchTab) return;
    ListState& list = state(tab);
    list = ListState{};
    redraw();
    if (tab == kRecentTab) {
        CppToAndroid::setFireBaseScreen("recentUser", "recentUser");
        requestPage(tab, 1);
        return;
    }
    CppToAndroid::setFireBaseScreen("FriendScreen", tab == kFriendsTab ? "FriendScreen" : "BookMarkScreen");
    // The second page is asked for at once: the list is usually longer than one page.
    requestPage(tab, 1);
    requestPage(tab, 2);
}

// The search lives only while its tab shows: leaving the tab drops its pages and late replies with it.
void FriendsLayer::showSearch(bool show) {
    if (view_) view_->setVisible(!show);
    if (!show) {
        if (search_) search_->removeLayer(nullptr);
        search_ = nullptr;
        return;
    }
    if (search_) return;
    const eng::Size size = contentSize();
    auto* search = UserSearchLayer::create({size.width, size.height - kBarHeight});
    if (!search) return;
    search->setSceneRoot(adoptCanvas(search, UserSearchLayer::kLayoutFile));
    search->createComponentsNew();
    addChild(search, 1);
    search_ = search;
}

void FriendsLayer::requestPage(int tab, int page) {
    ListState& list = state(tab);
    list.requestedPage = page;
    const int generation = generation_;
    auto reply = onReply(this, [this, tab, generation, page](const eng::HttpResponse& response) {
        onListPage(tab, generation, page, ApiFunctions::getResponseDataIntoChar(response));
    });
    if (tab == kRecentTab) {
        ApiFunctions().sendGetRecentUserlistCall(std::move(reply), 1, kRecentCount);
    } else if (tab == kFriendsTab) {
        ApiFunctions().sendGetFriendsListCall(std::move(reply), page, kPerPage, page == 1, false);
    } else {
        ApiFunctions().sendGetBookMarkedFriendsListCall(std::move(reply), page, kPerPage, page == 1, false);
    }
}

void FriendsLayer::onListPage(int tab, int generation, int page, const std::string& body) {
    if (!isAlive_ || tab != currentTab_ || generation != generation_) return;
    ListState& list = state(tab);
    if (page != list.nextPage) return;
    if (!ApiFunctions::checkResponseDataValid(body)) {
        list.more = false;
        redraw();
        return;
    }
    const auto envelope = eng::Json::parse(body);
    if (!envelope) return;
    const eng::Json& result = (*envelope)["result"];
    list.message = (*envelope)["message"].text();
    list.nextPage = page + 1;
    if (!result.isArray()) {
        // A success without its list leaves what is shown.
        list.more = false;
        redraw();
        return;
    }
    std::size_t added = 0;
    for (const eng::Json& item : result.elements()) {
        list.users.push_back(FriendsInfo::fromReply(item));
        ++added;
    }
    list.more = tab != kRecentTab && added == static_cast<std::size_t>(kPerPage);
    if (view_) {
        const float travel = view_->innerContainerSize().height - view_->contentSize().height;
        list.scrollOffset = travel > 0 ? travel * (1 - view_->scrolledPercentVertical() / 100.f) : 0;
    }
    redraw();
}

void FriendsLayer::redraw() {
    if (!view_ || currentTab_ == kSearchTab) return;
    const ListState& list = state(currentTab_);
    drawUserCards(view_.get(), list.users, list.message, list.more, list.scrollOffset,
                  [this](eng::Node* card) { showFriendDetails(card); });
}

void FriendsLayer::onScrolled() {
    if (currentTab_ != kBookmarksTab && currentTab_ != kFriendsTab) return;
    ListState& list = state(currentTab_);
    // The next page goes out once the one before it has come, and only while pages come full.
    if (!list.more || list.requestedPage >= list.nextPage) return;
    requestPage(currentTab_, list.nextPage);
}

void FriendsLayer::showFriendDetails(eng::Node* card) {
    if (!card) return;
    // A tap while a profile shows closes it and opens none.
    if (auto* open = childNamed<eng::Node>(this, UserProfileLayer::kNodeName)) {
        open->removeFromParent();
        return;
    }
    const std::string token = card->name();
    if (token.empty()) return;
    if (auto* profile = UserProfileLayer::create(1, 0, token)) {
        profile->setAnchor({0, 0});
        addChild(profile, kProfileZ);
    }
}

void FriendsLayer::removeLayer(eng::Node*) {
    if (origin_ == 0) {
        if (auto* home = dynamic_cast<HomeScene*>(eng::Director::get().runningScene())) home->showContentForPopup();
    }
    isAlive_ = false;
    removeFromParent();
}
