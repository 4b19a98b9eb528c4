#pragma once
// A paged strip of user pictures, three to a page; a tap on a user calls the owner back with that
// user's button, named with the user's token. Turning onto the last page asks the web API for the
// next nine users of the strip's list ("friend_list", "bookmark_list" or "online_list").

#include <functional>
#include <string>
#include <vector>

#include "engine/io/Http.h"
#include "engine/ui/PageView.h"

class ApiCallback;

namespace eng {
class Json;
}

class CustomPageView : public eng::PageView {
public:
    using Callback = std::function<void(eng::Node* sender)>;

    /// The second size and the second flag are accepted and not used. listType is also the node's name.
    static CustomPageView* create(Direction direction, eng::Size viewSize, eng::Size unusedSize, bool indicator,
                                  bool unusedFlag, int pageLimit, bool loadMore, Callback callback,
                                  const std::string& listType);
    bool initObj(Direction direction, eng::Size viewSize, bool indicator, int pageLimit, bool loadMore,
                 Callback callback, const std::string& listType);
    ~CustomPageView() override;

    /// Appends pages for an array of user records; with reset, replaces them. A missing value changes nothing.
    void addItems(const eng::Json& users, bool reset, const std::string& listType);
    void addItem(eng::Node* page, const eng::Json& record, int index, const std::string& listType);
    /// Asks for the page after the last one that arrived.
    void getFriendsList(const std::string& listType);
    /// The completion of a list request, bound to this view: appends the pages of an accepted reply, then runs
    /// arrived.
    ApiCallback pageReply(std::function<void()> arrived);

    void showSpecificPage(int index);
    void showNextPage() { showSpecificPage(storedCurrentPage + 1); }
    void showPreviousPage() { showSpecificPage(storedCurrentPage - 1); }
    void removeAllItemsAndResetVariables();
    /// Runs after every page turn, once the page counter follows the page that shows.
    void setPageTurnListener(std::function<void()> fn) { turnListener = std::move(fn); }

    [[nodiscard]] int nextPageIndex() const { return storedNextPageIndex; }
    [[nodiscard]] int currentPage() const { return storedCurrentPage; }

    static constexpr int kUsersPerPage = 3;
    static constexpr int kUsersPerRequest = 9;

private:
    void onTurned();
    void finishPage(eng::Node*& page);
    void placeIndicator();

    eng::Size pageSize;
    int storedPageCount = 0;
    Callback callback;
    bool loadMore = false;
    int storedNextPageIndex = 1;
    int storedCurrentPage = 0;
    int pageLimit = 0;
    std::string listType;
    std::vector<eng::Http::RequestId> pictureRequests;
    std::function<void()> turnListener;
};
