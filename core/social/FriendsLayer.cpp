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
#include "engine/action/Action.h"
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
constexpr float kRedrawPause = 0.3f;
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
    cancelPendingImages(pendingImageRequests_);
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
    // Any tab but the three lists opens on the search.
    menuBarItemCall(tab >= kBookmarksTab && tab <= kRecentTab ? tab : kSearchTab);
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
    view->onScroll([this](eng::ScrollView*, eng::ScrollEvent) { friendScrollListner(); });
    addChild(view, 1);
    view_ = view;
}

const std::vector<FriendsInfo>& FriendsLayer::shownUsers() const {
    if (currentTab_ == kBookmarksTab) return bookmarks_.users;
    if (currentTab_ == kFriendsTab) return friends_.users;
    if (currentTab_ == kRecentTab) return recent_;
    return none_;
}

void FriendsLayer::menuBarItemCall(int tab) {
    if (tab == currentTab_) return;
    if (tab < kSearchTab || tab > kRecentTab) {
        currentTab_ = tab;
        return;
    }
    cancelPendingImages(pendingImageRequests_);
    currentTab_ = tab;
    for (int i = 0; i < static_cast<int>(tabLabels_.size()); ++i) {
        if (tabLabels_[i]) tabLabels_[i]->setTextColor(i + 1 == tab ? kChosen : kOther);
    }
    if (selectLine_ && tab - 1 < static_cast<int>(tabLabels_.size()) && tabLabels_[tab - 1]) {
        selectLine_->setPositionX(tabLabels_[tab - 1]->position().x);
    }
    showSearchLayer(tab == kSearchTab);
    if (view_) view_->removeAllChildren();
    if (tab == kSearchTab) {
        currentList_ = "search";
    } else if (tab == kBookmarksTab) {
        currentList_ = "bookMark";
        ++bookmarkChoice_;  // replies of the tab's earlier choices are dropped
        bookmarks_ = ListState{};
        getUserBookMarkList(true, true);
    } else if (tab == kFriendsTab) {
        currentList_ = "friend";
        choose(friends_);
    } else {
        currentList_ = "recent";
        if (!recentReply_.empty()) {
            showRecentUserList();
        } else {
            getRecentCoUserList();
        }
    }
}

// Friends stay loaded: a later visit shows them again and pages on from where they end.
void FriendsLayer::choose(ListState& list) {
    list.scrollOffset = 0;
    list.lastPageFull = false;
    list.pagingArmed = false;
    list.canRequest = true;
    if (list.users.empty()) {
        list.pageIndex = 1;
        getUserFriendsList(true, true);
        return;
    }
    list.pagingArmed = true;
    list.pageIndex = static_cast<int>(list.users.size()) / kPerPage + 1;
    showUserFriendList();
}

// The search lives only while its tab shows: leaving the tab drops its pages and late replies with it.
void FriendsLayer::showSearchLayer(bool show) {
    if (view_) view_->setVisible(!show);
    if (!show) {
        if (search_) search_->removeLayer(nullptr);
        search_ = nullptr;
        return;
    }
    if (search_) return;
    CppToAndroid::setFireBaseScreen("searchScreen", "searchScreen");
    const eng::Size size = contentSize();
    auto* search = UserSearchLayer::create({size.width, size.height - kBarHeight});
    if (!search) return;
    search->setSceneRoot(adoptCanvas(search, UserSearchLayer::kLayoutFile));
    search->createComponentsNew();
    addChild(search, 1);
    search_ = search;
}

void FriendsLayer::getUserFriendsList(bool showLoader, bool sendImmediately) {
    askPage(friends_, true, showLoader, sendImmediately);
}

void FriendsLayer::getUserBookMarkList(bool showLoader, bool sendImmediately) {
    askPage(bookmarks_, false, showLoader, sendImmediately);
}

void FriendsLayer::askPage(ListState& list, bool friends, bool showLoader, bool sendImmediately) {
    if (!list.canRequest) return;
    list.canRequest = false;
    const int page = list.pageIndex;
    CppToAndroid::setFireBaseScreen("FriendScreen", friends ? "FriendScreen" : "BookMarkScreen");
    if (friends) {
        ApiFunctions().sendGetFriendsListCall(onReply(this,
                                                      [this, page](const eng::HttpResponse& response) {
                                                          onGetUserFriendRequestCompleted(
                                                              page, ApiFunctions::getResponseDataIntoChar(response));
                                                      }),
                                              page, kPerPage, showLoader, sendImmediately);
        return;
    }
    const int choice = bookmarkChoice_;
    ApiFunctions().sendGetBookMarkedFriendsListCall(
        onReply(this,
                [this, choice, page](const eng::HttpResponse& response) {
                    onGetUserBookMarkRequestCompleted(choice, page, ApiFunctions::getResponseDataIntoChar(response));
                }),
        page, kPerPage, showLoader, sendImmediately);
}

void FriendsLayer::getRecentCoUserList() {
    CppToAndroid::setFireBaseScreen("recentUser", "recentUser");
    ApiFunctions().sendGetRecentUserlistCall(
        onReply(this,
                [this](const eng::HttpResponse& response) {
                    onGetUserRecentListCompleted(ApiFunctions::getResponseDataIntoChar(response));
                }),
        1, kRecentCount);
}

void FriendsLayer::onGetUserFriendRequestCompleted(int page, const std::string& body) {
    if (!isAlive_) return;
    takePage(friends_, true, page, body);
}

void FriendsLayer::onGetUserBookMarkRequestCompleted(int choice, int page, const std::string& body) {
    if (!isAlive_ || choice != bookmarkChoice_) return;
    takePage(bookmarks_, false, page, body);
}

void FriendsLayer::takePage(ListState& list, bool friends, int page, const std::string& body) {
    // Only the page awaited: a repeated or superseded reply would skip or double a page.
    if (list.canRequest || page != list.pageIndex) return;
    if (!ApiFunctions::checkResponseDataValid(body)) return;
    const auto envelope = eng::Json::parse(body);
    if (!envelope) return;
    const eng::Json& result = (*envelope)["result"];
    list.listMessage = (*envelope)["message"].text();
    auto show = [this, friends] { friends ? showUserFriendList() : showUserBookMarkList(); };
    // A page without users, or a success without its list, ends the list and keeps what came before.
    if (!result.isArray() || result.elements().empty()) {
        list.pagingArmed = false;
        list.lastPageFull = false;
        show();
        return;
    }
    for (const eng::Json& item : result.elements()) list.users.push_back(FriendsInfo::fromReply(item));
    list.lastPageFull = list.users.size() % kPerPage == 0;
    if (page == 1) {
        show();
        list.canRequest = true;
        list.pageIndex = 2;
        // The second page is asked for at once: the list is usually longer than one page.
        askPage(list, friends, false, true);
        return;
    }
    list.pagingArmed = true;
    list.canRequest = true;
    if (page == 2 && view_ && list.users.size() > static_cast<std::size_t>(kPerPage)) {
        const float travel = view_->innerContainerSize().height - view_->contentSize().height;
        list.scrollOffset = travel > 0 ? travel * view_->scrolledPercentVertical() / 100.f : 0;
    }
    show();
    list.pageIndex = page + 1;
}

void FriendsLayer::onGetUserRecentListCompleted(const std::string& body) {
    if (!isAlive_ || !ApiFunctions::checkResponseDataValid(body)) return;
    const auto envelope = eng::Json::parse(body);
    if (!envelope) return;
    recentReply_ = body;
    recent_.clear();
    for (const eng::Json& item : (*envelope)["result"].elements()) recent_.push_back(FriendsInfo::fromReply(item));
    recentMessage_ = (*envelope)["message"].text();
    recentHeader_ = (*envelope)["messageTitle"].text() == "Recent Co-Players List";
    showRecentUserList();
}

void FriendsLayer::friendScrollListner() {
    ListState* list = currentList_ == "friend" ? &friends_ : currentList_ == "bookMark" ? &bookmarks_ : nullptr;
    if (!list || !view_ || !list->pagingArmed || !list->canRequest) return;
    if (view_->scrolledPercentVertical() != 100.f) return;
    list->pagingArmed = false;
    if (list->users.size() % kPerPage != 0) {
        list->canRequest = false;  // the last page came short: the list has ended
        return;
    }
    list->scrollOffset = std::max(0.f, view_->innerContainerSize().height - view_->contentSize().height);
    askPage(*list, list == &friends_, false, true);
}

void FriendsLayer::showUserFriendList() {
    drawList("friend");
}

void FriendsLayer::showUserBookMarkList() {
    drawList("bookMark");
}

void FriendsLayer::showRecentUserList() {
    if (currentList_ != "recent" || !view_) return;
    view_->jumpToTop();
    drawList("recent");
}

void FriendsLayer::drawList(const char* listName) {
    eng::ScrollView* view = view_.get();
    if (currentList_ != listName || !view) return;
    view->stopActions();
    const std::string name = listName;
    view->run(eng::sequence(eng::call([view] {
                                view->setTouchEnabled(false);
                                view->setEnabled(false);
                            }),
                            eng::call([this, name] {
                                // Drawn a frame later: by then another tab may show.
                                if (currentList_ != name || !view_) return;
                                auto onTap = [this](eng::Node* card) { showFriendDetails(card); };
                                if (name == "recent") {
                                    drawUserCards(view_.get(), recent_, recentMessage_, false, 0, onTap,
                                                  &pendingImageRequests_, recentHeader_);
                                    return;
                                }
                                const ListState& list = name == "friend" ? friends_ : bookmarks_;
                                drawUserCards(view_.get(), list.users, list.listMessage, list.lastPageFull,
                                              list.scrollOffset, onTap, &pendingImageRequests_);
                            }),
                            eng::delay(kRedrawPause), eng::call([view] {
                                view->setEnabled(true);
                                view->setTouchEnabled(true);
                            })));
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
    cancelPendingImages(pendingImageRequests_);
    auto* home = runningSceneAs<HomeScene>(HomeScene::kSceneName);
    if (origin_ == 0 && home) home->showContentForPopup();
    // Whatever opened it, the home boxes take what changed here (friends, bookmarks).
    if (home) home->updateUserInformations();
    isAlive_ = false;
    removeFromParent();
}
