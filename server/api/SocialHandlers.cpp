/*
 * Answers requests for lists of people and for the viewer's friend requests. A people list is
 * checked by its type first; then either the friends filtered by presence come back as a finished
 * answer, or a search or a stored list yields user ids that are turned into rows for this viewer.
 * Friend requests take another path: one query for each state, with each row joined to the other
 * player's details.
 */
#include <algorithm>

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include "server/api/Handlers.h"
#include "server/api/PeopleSearch.h"
#include "server/api/ProfileRecords.h"
#include "server/api/UserLists.h"

namespace srv::api {

namespace {
// With both bounds kept, the largest offset a page can ask for is (100000 - 1) * 100 = 9,999,900
// rows.
constexpr std::int64_t kLastPage = 100'000;
constexpr std::int64_t kMostPerPage = 100;
constexpr std::size_t kMaxSearch = 100;
}  // namespace

boost::json::value usersList(ApiContext& context, const ApiRequest& request) {
    ListQuery query;
    query.type = request.text("list_type");
    // This has to be refused here, because listPage answers a type it does not know with an empty
    // page, which would look like a list without people.
    if (!isKnownList(query.type)) {
        throw Refusal(kBadRequest, "Unknown list", fmt::format("The server keeps no list \"{}\".", query.type));
    }
    query.page = request.number("page_index", 1, kLastPage);
    query.perPage = request.number("per_page_items", 1, kMostPerPage);
    // Any filter other than "online" asks for the offline friends. With an empty filter the same
    // list type goes on below as an ordinary page.
    if (const std::string presence = request.text("filter_type");
        query.type == "chat_friend_list" && !presence.empty()) {
        return invitableFriends(context, request.user(), request.token(), query, presence == "online");
    }
    std::vector<UserId> users;
    if (query.type == kSearchList) {
        PeopleSearch search = readPeopleSearch(request, query.page, query.perPage);
        // Cut before the search runs, so it gets at most 100 bytes; a shorter text passes
        // unchanged.
        search.text = search.text.substr(0, kMaxSearch);
        users = searchPeople(context, request.user(), search);
        if (users.empty()) context.reply.message = "No players match your search.";
    } else {
        users = listPage(context, request.user(), query);
    }
    // The friends screen heads the recent co-players with their count under exactly this title.
    if (query.type == "recent_coplayers") {
        context.reply.title = "Recent Co-Players List";
        if (users.empty()) context.reply.message = "You have not played with anyone yet.";
    }
    boost::json::array rows = userRows(context, users, request.user(), request.token());
    // Works on the finished rows, so it has to come after userRows.
    if (query.type == "blocked_users") addBlockDates(context, request.user(), rows);
    return rows;
}

}  // namespace srv::api

namespace srv::api {

namespace {

/// What a request row shows of the other player; a hidden birthday or place stays hidden.
boost::json::object senderDetails(ApiContext& context, UserId other, UserId viewer, const std::string& viewerToken) {
    auto details = userRow(context, other, viewer, viewerToken);
    const auto profile = publicProfile(context, other);
    for (const char* key : {"dob", "orientation", "relationship_status"}) {
        // if_contains gives null for a key the profile leaves out. The key is then sent as an
        // empty text, so a row has the same fields for each player.
        const auto* value = profile.if_contains(key);
        details[key] = value ? *value : boost::json::value("");
    }
    SQLite::Statement hidden(context.db.sql(), "SELECT hide_location FROM users WHERE id = ?");
    hidden.bind(1, other);
    // Comes last so that it overwrites the place already filled in by userRow. Only the exact
    // value "Yes" hides it; the keys stay, with empty texts.
    if (hidden.executeStep() && hidden.getColumn(0).getString() == "Yes") {
        for (const char* key : {"city", "country", "country_code"}) details[key] = "";
    }
    return details;
}

// Runs one request query for the viewer. The SQL must take the viewer as its single parameter and
// select, in this order, the other player's id, the request's public id and its time, since the
// columns are read by position.
boost::json::array requestRows(ApiContext& context, const ApiRequest& request, const char* sql) {
    SQLite::Statement query(context.db.sql(), sql);
    query.bind(1, request.user());
    boost::json::array rows;
    while (query.executeStep()) {
        boost::json::object row;
        row["friendship_request_token"] = query.getColumn(1).getString();
        row["sender_details"] = senderDetails(context, query.getColumn(0).getInt64(), request.user(), request.token());
        // A request stamped later than the clock now reads counts as 0 seconds old: a stamp of
        // 1000 at time 940 gives 0, not -60.
        row["time_diff"] = std::max<std::int64_t>(0, context.clock.seconds() - query.getColumn(2).getInt64());
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

boost::json::value friendshipRequestLists(ApiContext& context, const ApiRequest& request) {
    boost::json::object lists;
    // The direction changes between the lists. Pending requests are those sent to the viewer, so
    // the other player is from_id; accepted and declined ones are those the viewer sent, so there
    // it is to_id. Selecting the wrong column would show the viewer his own details.
    lists["pendingRequests"] = requestRows(context, request,
                                           "SELECT from_id, public_id, at FROM friend_requests WHERE to_id = ? AND "
                                           "state = 'pending' ORDER BY at DESC, id");
    lists["acceptedRequests"] = requestRows(context, request,
                                            "SELECT to_id, public_id, at FROM friend_requests WHERE from_id = ? AND "
                                            "state = 'accepted' ORDER BY at DESC, id");
    lists["declinedRequests"] = requestRows(context, request,
                                            "SELECT to_id, public_id, at FROM friend_requests WHERE from_id = ? AND "
                                            "state = 'declined' ORDER BY at DESC, id");
    return boost::json::object{{"list", std::move(lists)}};
}

}  // namespace srv::api
