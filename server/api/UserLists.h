#pragma once

#include <string>
#include <vector>

#include "server/api/ApiRequest.h"

namespace srv::api {

/// A page of one of the user lists ("friend_list", "online_list", ...). Pages count from 1.
struct ListQuery {
    std::string type;
    std::int64_t page = 1;
    std::int64_t perPage = 9;
};

/// The people search's list type, answered by searchPeople.
inline constexpr const char* kSearchList = "search_user_list";

bool isKnownList(const std::string& type);
std::vector<UserId> listPage(ApiContext& context, UserId viewer, const ListQuery& query);
/// A page of the viewer's friends who are online (or offline), with "friends_count" of them all.
boost::json::object invitableFriends(ApiContext& context, UserId viewer, const std::string& viewerToken,
                                     const ListQuery& query, bool online);

}  // namespace srv::api
