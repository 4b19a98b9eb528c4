/*
 * Turns a list type and a page number into the user ids a viewer gets to see. Lists stored as
 * relations each have a fixed query, and the database cuts the page; the online list reads every
 * candidate and cuts its page in memory. Callers are expected to check the type first, because an
 * unknown type yields an empty page and not an error.
 */
#include "server/api/UserLists.h"

#include <array>
#include <string_view>

#include <SQLiteCpp/Statement.h>

#include "server/api/ProfileRecords.h"

namespace srv::api {

namespace {

// Ties a list type to its query. An entry added to the table below is picked up by both the type
// check and the paging, provided its SQL keeps the same three parameters.
struct RelationList {
    std::string_view type;
    const char* sql;  // one bound viewer, then LIMIT and OFFSET
};

// Lists kept as relations of the viewer. Users whom the viewer blocked appear only in their own list.
constexpr std::array kRelationLists = {
    RelationList{"friend_list",
                 "SELECT other_id FROM friends WHERE user_id = ?1 AND other_id NOT IN "
                 "(SELECT other_id FROM blocks WHERE user_id = ?1) ORDER BY other_id LIMIT ?2 OFFSET ?3"},
    RelationList{"chat_friend_list",
                 "SELECT other_id FROM friends WHERE user_id = ?1 AND other_id NOT IN "
                 "(SELECT other_id FROM blocks WHERE user_id = ?1) ORDER BY other_id LIMIT ?2 OFFSET ?3"},
    RelationList{"bookmark_list",
                 "SELECT other_id FROM bookmarks WHERE user_id = ?1 AND other_id NOT IN "
                 "(SELECT other_id FROM blocks WHERE user_id = ?1) ORDER BY other_id LIMIT ?2 OFFSET ?3"},
    RelationList{"blocked_users",
                 "SELECT other_id FROM blocks WHERE user_id = ?1 ORDER BY other_id LIMIT ?2 OFFSET ?3"},
    RelationList{"recent_coplayers",
                 "SELECT other_id FROM recent_players WHERE user_id = ?1 AND other_id NOT IN "
                 "(SELECT other_id FROM blocks WHERE user_id = ?1) ORDER BY at DESC LIMIT ?2 OFFSET ?3"},
};

// The result points into a constant table, so it stays valid for the whole run. It is null for
// types that are not stored relations, the online and search lists among them.
const RelationList* findRelationList(const std::string& type) {
    for (const auto& list : kRelationLists) {
        if (list.type == type) return &list;
    }
    return nullptr;
}

// Reads only the first column, so a query passed here must select the user id first and have its
// parameters bound already.
std::vector<UserId> collect(SQLite::Statement& query) {
    std::vector<UserId> ids;
    while (query.executeStep()) ids.push_back(query.getColumn(0).getInt64());
    return ids;
}

std::vector<UserId> relationPage(ApiContext& context, UserId viewer, const RelationList& list, const ListQuery& query) {
    SQLite::Statement statement(context.db.sql(), list.sql);
    statement.bind(1, viewer);
    statement.bind(2, query.perPage);
    // Pages count from 1, so page 1 skips nothing and page 3 of 9 skips 18 rows. A page of 0 would
    // give a negative offset.
    statement.bind(3, (query.page - 1) * query.perPage);
    return collect(statement);
}

std::vector<UserId> onlinePage(ApiContext& context, UserId viewer, const ListQuery& query) {
    // Presence lives in the hub, not in the database, so the page is cut here.
    SQLite::Statement statement(context.db.sql(),
                                "SELECT id FROM users WHERE id != ?1 AND id NOT IN "
                                "(SELECT other_id FROM blocks WHERE user_id = ?1) ORDER BY last_seen DESC, id");
    statement.bind(1, viewer);
    std::vector<UserId> online;
    // Presence is tested before the page is cut. With a LIMIT in the query, a page could come back
    // short or empty although more online users follow further down.
    for (const UserId user : collect(statement)) {
        if (isOnline(context, user)) online.push_back(user);
    }
    const auto first = static_cast<std::size_t>((query.page - 1) * query.perPage);
    // A page past the end is empty, and returning here keeps the iterators below within the
    // vector. With 20 users online and 9 a page, page 3 holds places 18 and 19, while page 4 would
    // start at 27.
    if (first >= online.size()) return {};
    const auto last = std::min(online.size(), first + static_cast<std::size_t>(query.perPage));
    return {online.begin() + static_cast<std::ptrdiff_t>(first), online.begin() + static_cast<std::ptrdiff_t>(last)};
}

}  // namespace

// The search type counts as known although listPage has no page for it, so a caller must send that
// type to searchPeople before it gets there.
bool isKnownList(const std::string& type) {
    return findRelationList(type) || type == "online_list" || type == kSearchList;
}

std::vector<UserId> listPage(ApiContext& context, UserId viewer, const ListQuery& query) {
    if (const auto* list = findRelationList(query.type)) return relationPage(context, viewer, *list, query);
    if (query.type == "online_list") return onlinePage(context, viewer, query);
    return {};
}

}  // namespace srv::api
