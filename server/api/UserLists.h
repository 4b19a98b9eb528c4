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
    std::string search;  ///< "search_user_list": part of a name, or a whole public id
    std::string gender;  ///< "search_user_list": "" for anyone
    std::string sortBy;  ///< "search_user_list": "recent", "near_by" or "chips_wallet"
};

bool isKnownList(const std::string& type);
std::vector<UserId> listPage(ApiContext& context, UserId viewer, const ListQuery& query);

}  // namespace srv::api
