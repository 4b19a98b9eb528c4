#pragma once
// The friends screen: the people search, bookmarks, friends and recent co-players, built from the scene file
// "creator/SearchOption.ccreator"; node "USER_FRIENDS_LAYER".

#include <string>
#include <vector>

#include "core/social/UserCardGrid.h"
#include "core/social/UserSearchLayer.h"
#include "engine/render/ColorLayer.h"

namespace eng {
class MenuItem;
class MenuItemLabel;
class ScrollView;
class Json;
}  // namespace eng
struct ApiEnvelope;

class FriendsLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "USER_FRIENDS_LAYER";
    static constexpr const char* kLayoutFile = "creator/SearchOption.ccreator";
    /// Where it was opened from: 0 the home screen's own buttons, which get their content back on close.
    static constexpr int kFromLobby = 1;
    static constexpr int kSearchTab = 1;
    static constexpr int kBookmarksTab = 2;
    static constexpr int kFriendsTab = 3;
    static constexpr int kRecentTab = 4;
    static constexpr int kPerPage = 20;
    static constexpr int kRecentCount = 50;

    /// Null while it cannot be built.
    static FriendsLayer* create(int origin, int tab);
    ~FriendsLayer() override;

    /// Switches to a tab (1 to 4) as a tap on its item does. Bookmarks load again from page 1; friends stay
    /// loaded for the screen's life; the recent co-players are asked for until a valid reply came.
    void menuBarItemCall(int tab);
    void menuBarItemCall(eng::Node* sender);
    [[nodiscard]] int currentTab() const { return storedCurrentTab; }
    /// "search", "bookMark", "friend" or "recent": the list the grid belongs to.
    [[nodiscard]] const std::string& currentList() const { return storedCurrentList; }
    /// The people search; it lives as long as the screen and shares its scroll view.
    [[nodiscard]] UserSearchLayer* searchLayer() const { return search.get(); }
    /// The scene file's "Canvas" and the nodes the screen works with.
    [[nodiscard]] eng::Node* sceneRoot() const { return storedSceneRoot.get(); }
    [[nodiscard]] eng::Node* resultPanel() const { return storedResultPanel.get(); }
    [[nodiscard]] eng::Node* searchPanel() const { return storedSearchPanel.get(); }
    [[nodiscard]] eng::ScrollView* scrollView() const { return view.get(); }
    /// The tab items, Search first.
    [[nodiscard]] eng::MenuItemLabel* tabItem(int tab) const;
    [[nodiscard]] eng::Node* selectLine() const { return storedSelectLine.get(); }
    /// The users the tab's grid holds now.
    [[nodiscard]] const std::vector<FriendsInfo>& shownUsers() const;
    [[nodiscard]] const std::vector<FriendsInfo>& friendList() const { return friends.users; }
    [[nodiscard]] const std::vector<FriendsInfo>& bookmarkList() const { return bookmarks.users; }
    /// Whether an accepted recent co-players reply has come: the tab is then drawn again from it.
    [[nodiscard]] bool hasRecentList() const { return recentCame; }
    /// The photo downloads of the cards on screen.
    [[nodiscard]] const PendingImageRequests& pendingImageRequests() const { return storedPendingImageRequests; }
    void removeLayer(eng::Node* sender);

    /// Page requests of Friends and Bookmarks: each sends the list's next page while no reply is awaited.
    void getUserFriendsList(bool showLoader, bool sendImmediately);
    void getUserBookMarkList(bool showLoader, bool sendImmediately);
    void getRecentCoUserList();
    /// Replies to one page, bound so that only the page its list awaits arrives, and for Bookmarks only for the
    /// latest choice of the tab. A list not shown is filled but not drawn.
    void onGetUserFriendRequestCompleted(int page, const ApiEnvelope& reply);
    void onGetUserBookMarkRequestCompleted(int page, const ApiEnvelope& reply);
    void onGetUserRecentListCompleted(const ApiEnvelope& reply);
    /// At the very bottom of the grid, the next page of the list shown, while pages came full.
    void friendScrollListner();
    void showUserFriendList();
    void showUserBookMarkList();
    void showRecentUserList();
    /// Counts the choices of the Bookmarks tab; a reply names the one it was asked for.
    [[nodiscard]] int bookmarkChoice() const { return storedBookmarkChoice; }

private:
    /// Paging of one list; Friends and Bookmarks never share it.
    struct ListState {
        std::vector<FriendsInfo> users;
        std::string listMessage;
        int pageIndex = 1;  ///< the page asked for next, or awaited while a request is out
        bool canRequest = true;
        bool pagingArmed = false;
        bool lastPageFull = false;
        float scrollOffset = 0;
    };

    bool init(int origin, int tab);
    void intializeVariables();
    void createComponentsNew();
    void fitToScreen(eng::Node* option);
    void createTabs(eng::Node* topBar);
    void showSearchLayer();
    void styleTab(int tab, bool chosen, std::uint8_t chosenOpacity);
    void underline(int tab);
    void leaveSearch();
    void chooseSearch();
    void chooseFriends();
    void askPage(ListState& list, bool friends, bool showLoader, bool sendImmediately);
    void takePage(ListState& list, bool friends, int page, const ApiEnvelope& reply);
    [[nodiscard]] static bool awaits(const ListState& list, int page);
    void pageLost(ListState& list);
    /// The list's grid in the timed redraw: the view takes no touches while it is built and for 0.3 s after.
    void drawList(const char* listName);
    void showFriendDetails(eng::Node* card);

    int origin = 0;
    int openTab = kSearchTab;
    int storedCurrentTab = kSearchTab;
    std::string storedCurrentList;
    int storedBookmarkChoice = 0;
    ListState bookmarks, friends;
    std::vector<FriendsInfo> recent;
    std::string recentMessage;
    bool recentCame = false;
    bool recentHeader = false;
    PendingImageRequests storedPendingImageRequests;
    std::vector<FriendsInfo> none;
    eng::Handle<eng::Node> storedSceneRoot, storedResultPanel, storedSearchPanel, filterButton, storedSelectLine;
    eng::Handle<eng::ScrollView> view;
    eng::Handle<UserSearchLayer> search;
    eng::Handle<eng::MenuItemLabel> searchTab, bookmarksTab, friendsTab, recentTab;
};
