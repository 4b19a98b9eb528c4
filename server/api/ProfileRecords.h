#pragma once

#include <optional>
#include <vector>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include "server/api/ApiRequest.h"

namespace srv::api {

/// The signed-in player's own record: every member the client keeps, scalars as strings, the login token
/// repeated under "user_token".
boost::json::object ownProfile(ApiContext& context, UserId user, const std::string& token);

/// What another player may see of `subject`: the public id in place of any token, no address or sign-in ids,
/// and no coordinates (the places' names stay).
boost::json::object publicProfile(ApiContext& context, UserId subject);
/// The same, with what the viewer and the subject are to each other: friend, request, bookmark and block
/// ("is_blocked" is the viewer's own token when the viewer blocked, the subject's public id when he did).
boost::json::object publicProfile(ApiContext& context, UserId subject, UserId viewer, const std::string& viewerToken);

/// One row of a user list. A row about the viewer carries the viewer's own token, so that the client knows it.
boost::json::object userRow(ApiContext& context, UserId subject, UserId viewer, const std::string& viewerToken);
boost::json::array userRows(ApiContext& context, const std::vector<UserId>& subjects, UserId viewer,
                            const std::string& viewerToken);

/// The address of a stored picture (a path below "up/uploads/"); empty for none.
std::string pictureAddress(const ServerConfig& config, const std::string& picture);

bool isOnline(ApiContext& context, UserId user);

/// The player whom a public id names, for the viewer to read his profile: nobody when the id names no one, or
/// names a player who has blocked the viewer.
std::optional<UserId> profileSubject(ApiContext& context, const std::string& publicId, UserId viewer);

}  // namespace srv::api
