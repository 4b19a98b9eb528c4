// The friends a seated player can invite, online and offline apart. Unlike the chat list it keeps the friends
// whom the player blocked, marked with the player's own token, so that the table can offer to lift the block.
#include <SQLiteCpp/Statement.h>

#include "server/api/ProfileRecords.h"
#include "server/api/UserLists.h"

namespace srv::api {

namespace {

std::string blockedMark(ApiContext& context, UserId viewer, UserId other, const std::string& viewerToken,
                        const std::string& otherId) {
    SQLite::Statement query(context.db.sql(),
                            "SELECT user_id FROM blocks WHERE (user_id = ?1 AND other_id = ?2) OR "
                            "(user_id = ?2 AND other_id = ?1) ORDER BY user_id != ?1");
    query.bind(1, viewer);
    query.bind(2, other);
    if (!query.executeStep()) return "";
    return query.getColumn(0).getInt64() == viewer ? viewerToken : otherId;
}

}  // namespace

boost::json::object invitableFriends(ApiContext& context, UserId viewer, const std::string& viewerToken,
                                     const ListQuery& query, bool online) {
    SQLite::Statement friends(context.db.sql(), "SELECT other_id FROM friends WHERE user_id = ? ORDER BY other_id");
    friends.bind(1, viewer);
    std::vector<UserId> wanted;
    while (friends.executeStep()) {
        const UserId other = friends.getColumn(0).getInt64();
        if (isOnline(context, other) == online) wanted.push_back(other);
    }
    const auto first = static_cast<std::size_t>((query.page - 1) * query.perPage);
    const auto last = std::min(wanted.size(), first + static_cast<std::size_t>(query.perPage));
    std::vector<UserId> page;
    if (first < wanted.size())
        page.assign(wanted.begin() + static_cast<std::ptrdiff_t>(first),
                    wanted.begin() + static_cast<std::ptrdiff_t>(last));
    boost::json::array rows = userRows(context, page, viewer, viewerToken);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& row = rows[i].as_object();
        row["is_blocked"] =
            blockedMark(context, viewer, page[i], viewerToken, std::string(row["user_token"].as_string()));
    }
    return {{"friends_list", std::move(rows)}, {"friends_count", static_cast<std::int64_t>(wanted.size())}};
}

}  // namespace srv::api
