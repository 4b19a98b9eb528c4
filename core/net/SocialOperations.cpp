// Friends and friend requests, bookmarks, blocking, reporting, the paged user lists, the people search and
// the leaderboards.
#include "core/net/ApiForms.h"
#include "core/net/ApiFunctions.h"

using apiform::ownOperation;

namespace {

// Starts an own operation and names one other user, or one friend request, in it. The server reads
// that token under a different key for different operations ("friend_token", "bookmark_token",
// "blocked_user_token"), so the caller passes the key together with the purpose and class it
// belongs to.
ApiForm aboutUser(const char* purpose, const char* className, const char* tokenKey, const std::string& token) {
    ApiForm form = ownOperation(purpose, className);
    form.emplace(tokenKey, token);
    return form;
}

/// The one operation behind every user list; its "list_type" chooses the list.
ApiForm usersList(const char* listType, int pageIndex, int perPageItems) {
    // Each list shares this one purpose and class, so a change here reaches the bookmark, online,
    // blocked, co-player, friend, chat, invite and search lists at once. Both numbers go out as
    // text, like the other form values.
    ApiForm form = ownOperation("getUsersList", "Account");
    form.emplace("list_type", listType);
    form.emplace("page_index", apiform::number(pageIndex));
    form.emplace("per_page_items", apiform::number(perPageItems));
    return form;
}

}  // namespace

void ApiFunctions::sendRequestToCancelFriendRequest(Callback callback, const std::string& friendToken) {
    // The doubled backslash is C++ escaping: the form carries Accounts\Friend with a single one.
    // That class differs from the plain "Account" of most calls here, and blocking uses it too.
    // This is the one call here that fixes the loader off.
    post(aboutUser("cancelFriendRequest", "Accounts\\Friend", "friend_token", friendToken), std::move(callback),
         kNoLoader, kQueued);
}

void ApiFunctions::callFriendRequestAcceptedDeclined(Callback callback, const std::string& purpose,
                                                     const std::string& friendshipRequestToken) {
    // The caller chooses the operation, and its purpose goes into the form unchecked, so it must
    // be the exact name that the server knows. The token is that of the request, not of the user
    // who sent it.
    post(aboutUser(purpose.c_str(), "Account", "friendship_request_token", friendshipRequestToken), std::move(callback),
         kLoader, kQueued);
}

void ApiFunctions::getFriendRequestList(Callback callback, bool showLoader) {
    ApiForm form = ownOperation("getFriendshipRequestLists", "Account");
    // With an empty user token nothing is posted and the callback is not handed on, so a caller
    // must not wait for a reply in that case. No other call here makes this check.
    if (form["user_token"].empty()) return;
    post(form, std::move(callback), showLoader, kImmediate);
}

// Here true takes the bookmark away, whereas true in sendAddDeleteFriendRequest adds the friend;
// check the sense of the flag before copying a call from one to the other.
void ApiFunctions::sendUpdateBookmarkStatus(Callback callback, const std::string& userToken, bool remove) {
    post(aboutUser(remove ? "removeBookmark" : "addBookmark", "Account", "bookmark_token", userToken),
         std::move(callback), kLoader, kImmediate);
}

void ApiFunctions::sendAddDeleteFriendRequest(Callback callback, const std::string& userToken, bool add) {
    post(aboutUser(add ? "addAsFriend" : "removeAsFriend", "Account", "friend_token", userToken), std::move(callback),
         kLoader, kImmediate);
}

// The flag is true to lift a block: the blocked list passes true and gets "unblockUser", while the
// block confirmation passes false and gets "blockUser".
void ApiFunctions::sendUserBlockUnblockCall(Callback callback, const std::string& userToken, bool unblock) {
    post(aboutUser(unblock ? "unblockUser" : "blockUser", "Accounts\\Friend", "blocked_user_token", userToken),
         std::move(callback), kLoader, kImmediate);
}

void ApiFunctions::sendUserReportCall(Callback callback, const std::string& reason,
                                      const std::string& reportedUserToken) {
    ApiForm form = aboutUser("reportUser", "Account", "reported_user_token", reportedUserToken);
    form.emplace("reporting_reason", reason);
    post(form, std::move(callback), kLoader, kQueued);
}

// Serves the lists that need no more than a type and a page. A list with further fields, such as
// the invite list or the search, takes the form from usersList, adds to it and posts it itself.
void ApiFunctions::postUsersList(Callback callback, const char* listType, int pageIndex, int perPageItems,
                                 bool showLoader, bool sendImmediate) {
    post(usersList(listType, pageIndex, perPageItems), std::move(callback), showLoader, sendImmediate);
}

void ApiFunctions::sendGetBookMarkedFriendsListCall(Callback callback, int pageIndex, int perPageItems, bool showLoader,
                                                    bool sendImmediate) {
    postUsersList(std::move(callback), "bookmark_list", pageIndex, perPageItems, showLoader, sendImmediate);
}

void ApiFunctions::sendGetOnlinePlayersListCall(Callback callback, int pageIndex, int perPageItems) {
    postUsersList(std::move(callback), "online_list", pageIndex, perPageItems, kLoader, kQueued);
}

void ApiFunctions::sendGetBlockedUserList(Callback callback, int pageIndex, int perPageItems) {
    postUsersList(std::move(callback), "blocked_users", pageIndex, perPageItems, kLoader, kImmediate);
}

void ApiFunctions::sendGetRecentUserlistCall(Callback callback, int pageIndex, int perPageItems) {
    postUsersList(std::move(callback), "recent_coplayers", pageIndex, perPageItems, kLoader, kQueued);
}

void ApiFunctions::sendGetFriendsListCall(Callback callback, int pageIndex, int perPageItems, bool showLoader,
                                          bool sendImmediate) {
    postUsersList(std::move(callback), "friend_list", pageIndex, perPageItems, showLoader, sendImmediate);
}

void ApiFunctions::getChatFriendList(Callback callback, int pageIndex, int perPageItems, bool showLoader,
                                     bool sendImmediate) {
    postUsersList(std::move(callback), "chat_friend_list", pageIndex, perPageItems, showLoader, sendImmediate);
}

void ApiFunctions::getInviteFriendList(Callback callback, int pageIndex, int perPageItems,
                                       const std::string& filterType, bool showLoader, bool sendImmediate) {
    // The same "chat_friend_list" as getChatFriendList, told apart only by the added
    // "filter_type".
    ApiForm form = usersList("chat_friend_list", pageIndex, perPageItems);
    form.emplace("filter_type", filterType);
    post(form, std::move(callback), showLoader, sendImmediate);
}

void ApiFunctions::sendSearchUsersCall(Callback callback, const UserSearch& search, int pageIndex, int perPageItems,
                                       bool showLoader, bool sendImmediate) {
    // Each criterion is put in the form as the search holds it, without a check or a default, so
    // one left blank goes out blank. The typed text travels under "search_name_id".
    ApiForm form = usersList("search_user_list", pageIndex, perPageItems);
    form.emplace("city", search.city);
    form.emplace("country", search.country);
    form.emplace("distance", search.distance);
    form.emplace("gender", search.gender);
    form.emplace("latitude", search.latitude);
    form.emplace("longitude", search.longitude);
    form.emplace("max_age", search.maxAge);
    form.emplace("min_age", search.minAge);
    form.emplace("request_type", search.requestType);
    form.emplace("search_name_id", search.searchText);
    form.emplace("sort_by", search.sortBy);
    post(form, std::move(callback), showLoader, sendImmediate);
}

// Takes no page, unlike the user lists, and differs from the full leaderboard below only in its
// purpose.
void ApiFunctions::sendGetLeaderboardTopListCall(Callback callback) {
    post(ownOperation("getTopTenUsers", "LeaderBoard"), std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendGetLeaderboardListCall(Callback callback) {
    post(ownOperation("getLeaderBoard", "LeaderBoard"), std::move(callback), kLoader, kQueued);
}
