/*
 * Runs a full-screen page with four tabs over one shared scroll view: a search panel and the
 * bookmarks, friends and recent lists. A tab choice goes through menuBarItemCall, which drops the
 * old tab's photo requests and either redraws what is loaded or asks the server. Friends and
 * bookmarks share one paging path: askPage sends, takePage appends the reply, drawList schedules
 * the redraw, and friendScrollListner asks for the next page at the bottom. In their ListState,
 * canRequest blocks a second request while a page is awaited, and pagingArmed lets a scroll ask.
 * storedCurrentList decides whether a late reply may draw.
 */
#include "core/social/FriendsLayer.h"

#include <algorithm>
#include <cmath>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/RunningScene.h"
#include "core/home/HomeScene.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/UserProfileLayer.h"
#include "core/social/UserSearchLayer.h"
#include "engine/action/Action.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kTabFont = "Roboto-Medium.ttf";
constexpr float kTabSize = 70;
constexpr float kOtherScale = 0.75f;
// The chosen tab stays fully readable after a change: faded to 89 it would barely show on the bar.
constexpr std::uint8_t kOtherOpacity = 150, kFirstLookOpacity = 200, kChosenOpacity = 255;
constexpr eng::Color3 kChosen{167, 123, 28};
constexpr eng::Color3 kOther{158, 140, 116};
constexpr float kSearchLineShift = 50;
constexpr float kNarrowGrowth = 100;
constexpr float kScaleAllowance = 0.1f;
constexpr int kProfileZ = 10000;
constexpr float kRedrawPause = 0.3f;

struct TabPlace {
    int tab;
    const char* placeholder;
    const char* text;
};
// createTabs takes its menu items by their position in this table (0 search, 1 bookmarks, 2
// friends, 3 recent), so a reordered row would bind a tab's handle to another label.
constexpr TabPlace kTabs[] = {{FriendsLayer::kSearchTab, "lblSearch", "Search"},
                              {FriendsLayer::kBookmarksTab, "lblBookmarks", "Bookmarks"},
                              {FriendsLayer::kFriendsTab, "lblFriends", "Friends"},
                              {FriendsLayer::kRecentTab, "lblRecent", "Recent"}};

}  // namespace

FriendsLayer* FriendsLayer::create(int origin, int tab) {
    auto* screen = make<FriendsLayer>();
    if (!screen->init(origin, tab)) return nullptr;
    return screen;
}

// Also covers a removal that didn't go through removeLayer, so the search and the photo requests
// end with the screen however it goes.
FriendsLayer::~FriendsLayer() {
    if (search) search->abandonSearch();
    cancelPendingImages(storedPendingImageRequests);
}

bool FriendsLayer::init(int newOrigin, int tab) {
    setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    // Full screen: the opener places it at the visible area's corner.
    setContentSize(eng::Director::get().visibleSize());
    setName(kNodeName);
    consumeBackKey(this, [this] { removeLayer(nullptr); });
    claimAllTouches(this);
    origin = newOrigin;
    openTab = tab;
    // The size, openTab and the current tab must be set before the components are built:
    // fitToScreen and the search panel read the size, and the first menuBarItemCall compares with
    // the current tab.
    intializeVariables();
    createComponentsNew();
    return true;
}

void FriendsLayer::intializeVariables() {
    storedCurrentTab = kSearchTab;
}

void FriendsLayer::createComponentsNew() {
    eng::Node* canvas = adoptCanvas(this, kLayoutFile);
    eng::Node* option = canvas ? canvas->childByName("SearchOption") : nullptr;
    // Without its layout the screen still opens, and the back key closes it; the handles set below
    // then stay unset, which is why later methods test them before use.
    if (!option) return;
    storedSceneRoot = canvas;
    storedResultPanel = option->childByName("ResultPanel");
    storedSearchPanel = option->childByName("SearchPanel");
    view = option->find<eng::ScrollView>("ResultPanel/scrollview");
    // Comes after the root and the scroll view are stored, since it scales the one and may enlarge
    // the other.
    fitToScreen(option);
    if (eng::ScrollView* newView = view) {
        newView->setBounceEnabled(false);
        newView->setDirection(eng::ScrollView::Direction::Vertical);
        newView->onScroll([this](eng::ScrollView*, eng::ScrollEvent) { friendScrollListner(); });
    }
    eng::Node* topBar = option->childByName("topBar");
    if (topBar) {
        filterButton = topBar->childByName("btnFilter");
        if (auto* cross = topBar->child<eng::Button>("btnCross")) cross->onTap([this] { removeLayer(nullptr); });
        createTabs(topBar);
        storedSelectLine = topBar->childByName("selectLine");
    }
    styleTab(kSearchTab, true, kFirstLookOpacity);
    showSearchLayer();
    // Search is already the current tab at this point, so only a list tab needs opening; any other
    // number leaves the search showing.
    if (openTab >= kBookmarksTab && openTab <= kRecentTab) menuBarItemCall(openTab);
}

// The layout is made for the narrowest wide screen: a narrower one shrinks it and gives the grid the height
// that the shrinking frees. Shrunk a tenth less than the screen asks, the layout loses about 120 points at each
// side, where it keeps nothing but its backgrounds.
void FriendsLayer::fitToScreen(eng::Node* option) {
    eng::Node* root = storedSceneRoot;
    const eng::Size screen = contentSize();
    const float width = std::floor(option->contentSize().width);
    // Example: a layout 2000 wide on a screen 1920 wide gives 0.96 + 0.1 = 1.06, which is cut to 1
    // and leaves the grid alone. A screen 1600 wide gives 0.9: the grid grows by 100, moves down
    // 50 within the layout, and the whole layout is lifted by 50. A width of 0 can't be divided by
    // and counts as scale 1, which takes the second branch too.
    float scale = width > 0 ? screen.width / width + kScaleAllowance : 1;
    float lift = 0;
    if (scale > 1) {
        scale = 1;
    } else if (eng::ScrollView* newView = view) {
        const eng::Size size = newView->contentSize();
        newView->setContentSize({size.width, size.height + kNarrowGrowth});
        newView->setPositionY(newView->position().y - kNarrowGrowth / 2);
        lift = kNarrowGrowth / 2;
    }
    const eng::Size design = root->contentSize();
    root->setScale(scale);
    root->setPosition((screen.width - design.width * scale) / 2, (screen.height - design.height * scale) / 2 + lift);
}

void FriendsLayer::createTabs(eng::Node* topBar) {
    std::vector<eng::MenuItem*> items;
    for (const TabPlace& place : kTabs) {
        eng::Node* placeholder = topBar->childByName(place.placeholder);
        auto* label = Common::makeLabel(place.text, kTabFont, kTabSize, {}, {255, 255, 255}, 1, false, false,
                                        {0, 0, 0, 255}, {0, 0, 0, 255});
        auto* item = eng::MenuItemLabel::create(label, [this](eng::MenuItem* sender) { menuBarItemCall(sender); });
        item->setTag(place.tab);
        item->setCascadeColor(true);
        item->setCascadeOpacity(true);
        // The layout's node only marks the place: it is hidden and the menu item takes its
        // position. Without it the item still joins the menu, at its default position.
        if (placeholder) {
            placeholder->setVisible(false);
            item->setPosition(placeholder->position());
        }
        items.push_back(item);
    }
    searchTab = dynamic_cast<eng::MenuItemLabel*>(items[0]);
    bookmarksTab = dynamic_cast<eng::MenuItemLabel*>(items[1]);
    friendsTab = dynamic_cast<eng::MenuItemLabel*>(items[2]);
    recentTab = dynamic_cast<eng::MenuItemLabel*>(items[3]);
    auto* menu = eng::Menu::create(items);
    menu->setPosition(0, 0);
    topBar->addChild(menu, 1);
    for (const TabPlace& place : kTabs) {
        if (place.tab != kSearchTab) styleTab(place.tab, false, 0);
    }
}

// Null for an unknown number, and for all tabs when the layout has no top bar; styleTab and
// underline then do nothing.
eng::MenuItemLabel* FriendsLayer::tabItem(int tab) const {
    switch (tab) {
        case kSearchTab:
            return searchTab.get();
        case kBookmarksTab:
            return bookmarksTab.get();
        case kFriendsTab:
            return friendsTab.get();
        case kRecentTab:
            return recentTab.get();
        default:
            return nullptr;
    }
}

void FriendsLayer::styleTab(int tab, bool chosen, std::uint8_t chosenOpacity) {
    eng::MenuItemLabel* item = tabItem(tab);
    if (!item) return;
    item->setColor(chosen ? kChosen : kOther);
    item->setOpacity(chosen ? chosenOpacity : kOtherOpacity);
    item->setScale(chosen ? 1 : kOtherScale);
}

void FriendsLayer::underline(int tab) {
    eng::MenuItemLabel* item = tabItem(tab);
    if (!storedSelectLine || !item) return;
    storedSelectLine->setPositionX(item->position().x + (tab == kSearchTab ? kSearchLineShift : 0));
}

// The search panel lives as long as the screen: it shares the scene file and the scroll view.
void FriendsLayer::showSearchLayer() {
    CppToAndroid::setFireBaseScreen("searchScreen", "searchScreen");
    auto* newSearch = UserSearchLayer::create(contentSize());
    if (!newSearch) return;
    newSearch->setSceneRoot(storedSceneRoot);
    newSearch->createComponentsNew();
    addChild(newSearch, 1);
    search = newSearch;
}

// The result refers to the live list, so a later page or tab choice changes what the caller sees
// through it.
const std::vector<FriendsInfo>& FriendsLayer::shownUsers() const {
    if (storedCurrentTab == kBookmarksTab) return bookmarks.users;
    if (storedCurrentTab == kFriendsTab) return friends.users;
    if (storedCurrentTab == kRecentTab) return recent;
    return none;
}

void FriendsLayer::menuBarItemCall(eng::Node* sender) {
    if (sender) menuBarItemCall(sender->tag());
}

void FriendsLayer::menuBarItemCall(int tab) {
    // A second tap on the shown tab does nothing, so it neither reloads the bookmarks nor clears
    // the search text.
    if (tab == storedCurrentTab) return;
    if (tab < kSearchTab || tab > kRecentTab) {
        storedCurrentTab = tab;
        return;
    }
    // A search left behind draws nothing more: its late pages are dropped, its photos cancelled.
    if (search) search->abandonSearch();
    cancelPendingImages(storedPendingImageRequests);
    if (search && search->searchBox()) search->searchBox()->setVisible(false);
    for (const TabPlace& place : kTabs) styleTab(place.tab, false, 0);
    if (filterButton) filterButton->setVisible(false);
    if (tab != kSearchTab) {
        styleTab(tab, true, kChosenOpacity);
        underline(tab);
        if (storedSearchPanel) storedSearchPanel->setVisible(false);
        // Every list tab pages through the screen's own listener; the search's is never left behind.
        if (view) view->onScroll([this](eng::ScrollView*, eng::ScrollEvent) { friendScrollListner(); });
    }
    storedCurrentTab = tab;
    if (tab == kSearchTab) {
        chooseSearch();
    } else if (tab == kBookmarksTab) {
        storedCurrentList = "bookMark";
        ++storedBookmarkChoice;  // replies of the tab's earlier choices are dropped
        // Bookmarks start afresh at each choice, while friends stay loaded. The choice number is
        // raised before the request because askPage captures it: a reply asked for under choice 3
        // no longer counts once choice 4 is made.
        bookmarks = ListState{};
        getUserBookMarkList(true, true);
    } else if (tab == kFriendsTab) {
        storedCurrentList = "friend";
        chooseFriends();
    } else {
        storedCurrentList = "recent";
        // recentCame is set by the first answer, even an empty one, so the list is asked for again
        // only if the tab is chosen anew before an answer has come.
        if (recentCame) {
            showRecentUserList();
        } else {
            getRecentCoUserList();
        }
    }
}

void FriendsLayer::chooseSearch() {
    storedCurrentList = "search";
    if (search) {
        if (eng::EditBox* box = search->searchBox()) {
            box->setVisible(true);
            box->setText("");
            box->openKeyboard();
        }
    }
    if (filterButton) filterButton->setVisible(true);
    styleTab(kSearchTab, true, kChosenOpacity);
    underline(kSearchTab);
    if (eng::Node* panel = storedSearchPanel) {
        // In the middle of the screen, whatever its parent.
        const eng::Vec2 middle{contentSize().width / 2, contentSize().height / 2};
        // The middle goes through world coordinates because fitToScreen scales and shifts the
        // layout that holds the panel; set directly, it would miss the centre on a narrow screen.
        if (panel->parent()) panel->setPosition(panel->parent()->toLocal(toWorld(middle)));
        panel->stopActions();
        panel->setScale(1);
        panel->setOpacity(255);
        panel->setVisible(true);
    }
    if (search) search->filterPanelShown();
    if (view) view->removeAllChildren();
}

// Friends stay loaded: a later visit shows them again and pages on from where they end.
void FriendsLayer::chooseFriends() {
    ListState& list = friends;
    list.scrollOffset = 0;
    list.lastPageFull = false;
    list.pagingArmed = false;
    // With users already loaded, leaving this true also makes awaits refuse a page still under way
    // from the last visit; that page is asked for anew at the bottom.
    list.canRequest = true;
    if (list.users.empty()) {
        list.pageIndex = 1;
        getUserFriendsList(true, true);
        return;
    }
    list.pagingArmed = true;
    // Pages count from 1. With, say, 20 a page, 40 loaded users give 40 / 20 + 1 = 3. With 47 it
    // is 3 too, but friendScrollListner sees the short page and doesn't ask.
    list.pageIndex = static_cast<int>(list.users.size()) / kPerPage + 1;
    showUserFriendList();
}

void FriendsLayer::getUserFriendsList(bool showLoader, bool sendImmediately) {
    askPage(friends, true, showLoader, sendImmediately);
}

void FriendsLayer::getUserBookMarkList(bool showLoader, bool sendImmediately) {
    askPage(bookmarks, false, showLoader, sendImmediately);
}

void FriendsLayer::askPage(ListState& list, bool newFriends, bool showLoader, bool sendImmediately) {
    if (!list.canRequest) return;
    // Closed before sending and opened again by takePage, pageLost or a new choice of the tab, so
    // a scroll meanwhile can't ask for the same page twice.
    list.canRequest = false;
    const int page = list.pageIndex;
    CppToAndroid::setFireBaseScreen("FriendScreen", newFriends ? "FriendScreen" : "BookMarkScreen");
    if (newFriends) {
        ApiFunctions().sendGetFriendsListCall(
            onResult(this, [this, page](const ApiEnvelope& reply) { onGetUserFriendRequestCompleted(page, reply); })
                .whileAwaited([this, page] { return awaits(friends, page); })
                .whenLost([this] { pageLost(friends); }),
            page, kPerPage, showLoader, sendImmediately);
        return;
    }
    const int choice = storedBookmarkChoice;
    ApiFunctions().sendGetBookMarkedFriendsListCall(
        onResult(this, [this, page](const ApiEnvelope& reply) { onGetUserBookMarkRequestCompleted(page, reply); })
            .whileAwaited([this, choice, page] { return choice == storedBookmarkChoice && awaits(bookmarks, page); })
            .whenLost([this] { pageLost(bookmarks); }),
        page, kPerPage, showLoader, sendImmediately);
}

// Only the page awaited: a repeated or superseded reply would skip or double a page.
bool FriendsLayer::awaits(const ListState& list, int page) {
    return !list.canRequest && page == list.pageIndex;
}

// A page that never came is asked for again at the next scroll to the bottom.
void FriendsLayer::pageLost(ListState& list) {
    list.canRequest = true;
    list.pagingArmed = true;
}

void FriendsLayer::getRecentCoUserList() {
    CppToAndroid::setFireBaseScreen("recentUser", "recentUser");
    ApiFunctions().sendGetRecentUserlistCall(
        onResult(this, [this](const ApiEnvelope& reply) { onGetUserRecentListCompleted(reply); }), 1, kRecentCount);
}

void FriendsLayer::onGetUserFriendRequestCompleted(int page, const ApiEnvelope& reply) {
    takePage(friends, true, page, reply);
}

void FriendsLayer::onGetUserBookMarkRequestCompleted(int page, const ApiEnvelope& reply) {
    takePage(bookmarks, false, page, reply);
}

void FriendsLayer::takePage(ListState& list, bool newFriends, int page, const ApiEnvelope& reply) {
    const eng::Json& result = reply.result;
    list.listMessage = reply.message;
    auto show = [this, newFriends] { newFriends ? showUserFriendList() : showUserBookMarkList(); };
    // A page without users, or a success without its list, ends the list and keeps what came before.
    if (!result.isArray() || result.elements().empty()) {
        // canRequest stays false here, so no scroll asks again; friends get it back at the next
        // visit, and bookmarks start over.
        list.pagingArmed = false;
        list.lastPageFull = false;
        show();
        return;
    }
    for (const eng::Json& item : result.elements()) list.users.push_back(FriendsInfo::fromReply(item));
    // True when the total fills whole pages: with 20 a page, 40 users give true and 47 false.
    list.lastPageFull = list.users.size() % kPerPage == 0;
    if (page == 1) {
        show();
        // This and the page number must be set before askPage, which returns at once while
        // canRequest is false and takes the page to ask for from pageIndex.
        list.canRequest = true;
        list.pageIndex = 2;
        // The second page is asked for at once: the list is usually longer than one page.
        askPage(list, newFriends, false, true);
        return;
    }
    list.pagingArmed = true;
    list.canRequest = true;
    if (page == 2 && view && list.users.size() > static_cast<std::size_t>(kPerPage)) {
        // The user may have scrolled while page 2 was under way, so the place is measured now; the
        // container still has its old height, as drawing waits a frame. A container 1500 high in a
        // view of 1000, scrolled to 40 percent, gives 500 * 40 / 100 = 200. Later pages keep the
        // offset that friendScrollListner took.
        const float travel = view->innerContainerSize().height - view->contentSize().height;
        list.scrollOffset = travel > 0 ? travel * view->scrolledPercentVertical() / 100.f : 0;
    }
    show();
    list.pageIndex = page + 1;
}

void FriendsLayer::onGetUserRecentListCompleted(const ApiEnvelope& reply) {
    recentCame = true;
    recent.clear();
    for (const eng::Json& item : reply.result.elements()) recent.push_back(FriendsInfo::fromReply(item));
    recentMessage = reply.message;
    // The header depends on this exact title; with any other wording the grid is drawn as
    // CardGrid::Recent.
    recentHeader = reply.title == "Recent Co-Players List";
    showRecentUserList();
}

void FriendsLayer::friendScrollListner() {
    ListState* list = storedCurrentList == "friend" ? &friends : storedCurrentList == "bookMark" ? &bookmarks : nullptr;
    if (!list || !view || !list->pagingArmed || !list->canRequest) return;
    if (view->scrolledPercentVertical() != 100.f) return;
    // Disarmed first, so that further scroll events at the bottom ask for nothing; takePage arms
    // it again when the page is in, pageLost when it is lost.
    list->pagingArmed = false;
    if (list->users.size() % kPerPage != 0) {
        list->canRequest = false;  // the last page came short: the list has ended
        return;
    }
    // Keeps the bottom as it is now, for the redraw with more cards: a container 3000 high in a
    // view of 1000 gives 2000, and one shorter than the view gives 0.
    list->scrollOffset = std::max(0.f, view->innerContainerSize().height - view->contentSize().height);
    askPage(*list, list == &friends, false, true);
}

void FriendsLayer::showUserFriendList() {
    drawList("friend");
}

void FriendsLayer::showUserBookMarkList() {
    drawList("bookMark");
}

void FriendsLayer::showRecentUserList() {
    if (storedCurrentList != "recent" || !view) return;
    view->jumpToTop();
    drawList("recent");
}

void FriendsLayer::drawList(const char* listName) {
    // A reply for a list whose tab is no longer shown has updated its data by now and ends here
    // without drawing.
    if (storedCurrentList != listName || !view) return;
    const std::string name = listName;
    // Drawn a frame later, and touchable again once the cards have settled; a later redraw replaces both steps of
    // an earlier one. Schedules, not actions: the table stops an overlay's actions when it slides it away for the
    // own turn, which would leave the list untouchable.
    view->setTouchEnabled(false);
    view->setEnabled(false);
    scheduleOnce(
        "redraw",
        [this, name] {
            // By then another tab may show.
            if (storedCurrentList != name || !view) return;
            auto onTap = [this](eng::Node* card) { showFriendDetails(card); };
            if (name == "recent") {
                drawUserCards(view.get(), recent, recentMessage, false, 0, onTap, &storedPendingImageRequests,
                              recentHeader ? CardGrid::RecentWithHeader : CardGrid::Recent);
                return;
            }
            const ListState& list = name == "friend" ? friends : bookmarks;
            drawUserCards(view.get(), list.users, list.listMessage, list.lastPageFull, list.scrollOffset, onTap,
                          &storedPendingImageRequests);
        },
        0);
    // This step doesn't test the tab: the search shares the view, so touch must come back even
    // when the user leaves the list within the pause.
    scheduleOnce(
        "redraw-settled",
        [this] {
            if (!view) return;
            view->setEnabled(true);
            view->setTouchEnabled(true);
        },
        kRedrawPause);
}

void FriendsLayer::showFriendDetails(eng::Node* card) {
    if (!card) return;
    eng::Scene* scene = eng::Director::get().runningScene();
    if (!scene) return;
    // A tap while a profile shows closes it and opens none.
    if (auto* open = childNamed<eng::Node>(scene, UserProfileLayer::kNodeName)) {
        open->removeFromParent();
        return;
    }
    const std::string token = card->name();
    if (token.empty()) return;
    if (auto* profile = UserProfileLayer::create(1, 0, token)) {
        profile->setAnchor({0, 0});
        // Hung on the scene, not on this screen, because the check above looks for an open profile
        // among the scene's children.
        scene->addChild(profile, kProfileZ);
    }
}

void FriendsLayer::removeLayer(eng::Node*) {
    if (search) search->abandonSearch();
    cancelPendingImages(storedPendingImageRequests);
    // Has to come before removeFromParent, since the parent can't be reached afterwards. The
    // removal is the last step because it may destroy this screen.
    if (origin == 0) {
        if (auto* home = dynamic_cast<HomeScene*>(parent())) home->showContentForPopup(this);
    }
    // Whatever opened it, the home boxes take what changed here (friends, bookmarks).
    if (auto* home = HomeScene::running()) home->updateUserInformations();
    removeFromParent();
}
