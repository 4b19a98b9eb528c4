#pragma once
// The friends screen: friends, bookmarks and recent co-players; node "USER_FRIENDS_LAYER".

#include <string>
#include <vector>

#include "core/social/UserCardGrid.h"
#include "core/social/UserSearchLayer.h"
#include "engine/render/ColorLayer.h"

namespace eng {
class Label;
class ScrollView;
struct HttpResponse;
}  // namespace eng

class FriendsLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "USER_FRIENDS_LAYER";
    /// Where it was opened from: the lobby's closes without telling the home screen.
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

    /// Switches to a tab (1 to 4); the list tabs load their first pages.
    void menuBarItemCall(int tab);
    [[nodiscard]] int currentTab() const { return currentTab_; }
    /// The people search while its tab shows.
    [[nodiscard]] UserSearchLayer* searchPanel() const { return search_.get(); }
    /// The users the tab's grid holds now.
    [[nodiscard]] const std::vector<FriendsInfo>& shownUsers() const;
    void removeLayer(eng::Node* sender);

    /// A reply to one page of a list; exposed for the screen's tests. Replies for another tab, an older opening
    /// of the same tab, or a page other than the next are dropped.
    void onListPage(int tab, int generation, int page, const std::string& body);
    /// Counts the openings of tabs; a reply names the one it was asked for.
    [[nodiscard]] int generation() const { return generation_; }

private:
    /// Paging of one list; the lists never share it.
    struct ListState {
        std::vector<FriendsInfo> users;
        std::string message;
        int nextPage = 1;       ///< the page the next reply must be
        int requestedPage = 0;  ///< the last page asked for
        bool more = false;
        float scrollOffset = 0;
    };

    bool init(int origin, int tab);
    void createComponents();
    ListState& state(int tab);
    void requestPage(int tab, int page);
    void redraw();
    void onScrolled();
    void showFriendDetails(eng::Node* card);
    void showSearch(bool show);

    int origin_ = 0;
    int currentTab_ = 1;
    int generation_ = 0;
    bool isAlive_ = false;
    ListState bookmarks_, friends_, recent_;
    std::vector<FriendsInfo> none_;
    eng::Handle<eng::ScrollView> view_;
    eng::Handle<UserSearchLayer> search_;
    eng::Handle<eng::Node> selectLine_;
    std::vector<eng::Handle<eng::Label>> tabLabels_;
};
