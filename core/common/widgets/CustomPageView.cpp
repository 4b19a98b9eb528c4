/*
 * Cuts lists of user records into pages of picture buttons and fetches more as the user nears the
 * end. Turning onto the last page leads from onTurned to getFriendsList; the reply comes back
 * through pageReply into addItems, which builds pages with addItem and hands them to the strip in
 * finishPage. Two counters must not be confused: the next page index counts pages of the web API,
 * nine users each, while the current page and page count refer to strip pages of three. Picture
 * requests are remembered so that the destructor can cancel them.
 */
#include "core/common/widgets/CustomPageView.h"

#include "core/common/Common.h"
#include "core/common/widgets/CustomButton.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"

namespace {

constexpr float kUserScale = 1.05f;
constexpr float kUserSpacing = 1.15f;  // of a user's width
constexpr float kFirstUserX = 3;
constexpr std::uint8_t kOfflineOpacity = 120;
constexpr eng::Color4 kOfflineShade{0, 0, 0, 200};
constexpr int kShadeZ = 10000;
constexpr eng::Color3 kDotColour{255, 255, 0};
constexpr eng::Color3 kSelectedDotColour{255, 127, 0};
constexpr float kDotScale = 0.4f;
constexpr float kDotSpacing = 1;
constexpr float kIndicatorY = -10;
constexpr const char* kUserPicture = "home-default-user.png";

bool isListType(const std::string& name) {
    return Common::checkStringMatch(name, "friend_list") || Common::checkStringMatch(name, "bookmark_list") ||
           Common::checkStringMatch(name, "online_list");
}

}  // namespace

CustomPageView* CustomPageView::create(Direction direction, eng::Size viewSize, eng::Size, bool indicator, bool,
                                       int pageLimit, bool loadMore, Callback callback, const std::string& listType) {
    auto* strip = make<CustomPageView>();
    strip->initObj(direction, viewSize, indicator, pageLimit, loadMore, std::move(callback), listType);
    return strip;
}

bool CustomPageView::initObj(Direction direction, eng::Size viewSize, bool indicator, int newPageLimit,
                             bool newLoadMore, Callback newCallback, const std::string& newListType) {
    setDirection(direction);
    setContentSize(viewSize);
    pageSize = viewSize;
    if (indicator) placeIndicator();
    setBounceEnabled(false);
    loadMore = newLoadMore;
    callback = std::move(newCallback);
    pageLimit = newPageLimit;
    // onTurned later reads the list to ask for from this name, so renaming the node changes or
    // stops the loading of further users.
    setName(newListType);
    removeAllItemsAndResetVariables();
    onPageTurned([this](eng::PageView*) { onTurned(); });
    return true;
}

void CustomPageView::placeIndicator() {
    setIndicatorEnabled(true);
    setIndicatorOpacity(255);
    setIndicatorColor(kDotColour);
    setIndicatorSelectedColor(kSelectedDotColour);
    setIndicatorScale(kDotScale);
    setIndicatorSpacing(kDotSpacing);
    setIndicatorPosition({indicatorPosition().x, kIndicatorY});
}

CustomPageView::~CustomPageView() {
    // Thumbnails still queued are not worth fetching once the strip is gone.
    for (eng::Http::RequestId id : pictureRequests) eng::Http::get().cancel(id);
}

// Clears the pages and their counters together: finishPage inserts at the page count, which must
// match the pages really there. The request index restarts at 1, so the first request afterwards
// asks for page 2, and the first users have to come through addItems.
void CustomPageView::removeAllItemsAndResetVariables() {
    removeAllPages();
    storedPageCount = 0;
    storedNextPageIndex = 1;
    storedCurrentPage = 0;
}

void CustomPageView::onTurned() {
    storedCurrentPage = currentPageIndex();
    bool onLastPage = std::size_t(storedCurrentPage) + 1 == pageCount();
    // Only the three known list names load more; a strip with another name just turns its pages.
    if (onLastPage && loadMore && isListType(name())) getFriendsList(name());
    if (turnListener) turnListener();
}

void CustomPageView::getFriendsList(const std::string& newListType) {
    // Kept for the reply, which arrives later and passes it to addItems to decide how offline
    // users are treated.
    listType = newListType;
    // The index moves on only when its page has arrived, so a failed request is asked for again.
    int page = storedNextPageIndex + 1;
    // Makes the completion only in the branch that sends a request. The page number is captured by
    // value, and the maximum keeps a late reply from moving the index back: with the index at 3, a
    // reply for page 2 leaves it at 3.
    const auto done = [this, page] {
        return pageReply([this, page] { storedNextPageIndex = std::max(storedNextPageIndex, page); });
    };
    ApiFunctions api;
    if (Common::checkStringMatch(newListType, "friend_list"))
        api.sendGetFriendsListCall(done(), page, kUsersPerRequest, true, true);
    else if (Common::checkStringMatch(newListType, "bookmark_list"))
        api.sendGetBookMarkedFriendsListCall(done(), page, kUsersPerRequest, true, true);
    else if (Common::checkStringMatch(newListType, "online_list"))
        api.sendGetOnlinePlayersListCall(done(), page, kUsersPerRequest);
}

ApiCallback CustomPageView::pageReply(std::function<void()> arrived) {
    return onResult(this, [this, arrived = std::move(arrived)](const eng::Json& result) {
        // The reply lists other users' tokens: it is never logged.
        Common::printCall("DEBUGG::pageView user friends list reply");
        if (result.exists()) {
            addItems(result, false, listType);
            // Sets the strip back to the page the user was on after new pages were added behind
            // it.
            if (result.size() > 0) setCurrentPageIndex(storedCurrentPage);
        }
        if (arrived) arrived();
    });
}

void CustomPageView::addItems(const eng::Json& users, bool reset, const std::string& newListType) {
    // Tested before the reset, so a missing value cannot empty a strip that already shows users.
    // An empty array with reset does clear it.
    if (!users.exists()) return;
    if (reset) removeAllItemsAndResetVariables();
    eng::Node* page = nullptr;
    int index = 0;
    for (const eng::Json& record : users.elements()) {
        // Indexes 0, 3 and 6 open a new page, after the one before is handed over. Nine records
        // give three pages; four give one of three users and one of a single user.
        if (index % kUsersPerPage == 0) {
            finishPage(page);
            page = eng::Node::create();
            page->setContentSize(pageSize);
        }
        addItem(page, record, index, newListType);
        ++index;
    }
    // The last page has no following record to close it, so it is inserted here, even when partly
    // filled. For an empty array the pointer is still null and nothing is inserted.
    finishPage(page);
}

// Takes the pointer by reference and clears it, so that a page is not inserted twice; null, as
// before the first record, is ignored.
void CustomPageView::finishPage(eng::Node*& page) {
    if (!page) return;
    insertPage(page, std::size_t(storedPageCount));
    ++storedPageCount;
    page = nullptr;
}

void CustomPageView::addItem(eng::Node* page, const eng::Json& record, int index, const std::string& newListType) {
    std::string picture = record["profile_image"].text();
    std::string token = record["user_token"].text();
    // A missing or unreadable value counts as offline.
    bool online = hostValue::integer(record["is_online"].text("0")).value_or(0) != 0;
    bool onlineList = Common::checkStringMatch(newListType, "online_list");
    // The caller still counts a skipped user, so their place on the page stays empty and the
    // others keep their slots.
    if (onlineList && !online) return;
    if (!picture.empty()) Common::getThumbProfileImage(picture, "thumbs");

    auto* user = CustomButton::create(kUserPicture, kUserPicture, kUserPicture, picture, callback, "", false);
    // 0 means that the button has made no request, so there is nothing to cancel later.
    if (user->pictureRequest() != 0) pictureRequests.push_back(user->pictureRequest());
    user->setAnimation(false);
    user->setScale(kUserScale);
    // Anchored at the left edge, so x is where the tile starts. For a picture 100 wide, index 4
    // falls in slot 1 at 100 * 1.15 + 3 = 118; drawn 105 wide, the tiles stand 10 apart.
    user->setAnchor({0, 0.5f});
    eng::Size size = user->contentSize();
    // Its bottom on the page's: the enlarged tile would reach below the strip's clip, which cuts its corners flat.
    user->setPosition(float(index % kUsersPerPage) * size.width * kUserSpacing + kFirstUserX,
                      size.height * kUserScale * 0.5f);
    user->setName(token);
    // Offline users of the other lists stay visible and tappable, but faded and under a dark
    // shade.
    if (!onlineList && !online) {
        user->setOpacity(kOfflineOpacity);
        user->addChild(eng::ColorLayer::create(kOfflineShade, size), kShadeZ);
    }
    page->addChild(user);
}

void CustomPageView::showSpecificPage(int index) {
    if (index < 0 || index >= pageLimit) return;
    // Moves the counter before the scroll ends, so a second showNextPage during the scroll goes on
    // from the target page. An index outside 0 to pageLimit - 1 changes nothing.
    storedCurrentPage = index;
    scrollToPage(index);
}
