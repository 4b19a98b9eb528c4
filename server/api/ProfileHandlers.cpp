#include "server/api/Handlers.h"
#include "server/api/ProfileRecords.h"

namespace srv::api {

boost::json::value userDetails(ApiContext& context, const ApiRequest& request) {
    const std::string wanted = request.text("request_user_token");
    if (wanted.empty() || wanted == request.token()) return ownProfile(context, request.user(), request.token());
    // Anyone else is named by public id; a login token here names nobody, so it cannot be probed.
    const auto subject = context.users.userForPublicId(wanted);
    if (!subject) throw Refusal(kNotFound, "No such player", "That player could not be found.");
    if (*subject == request.user()) return ownProfile(context, request.user(), request.token());
    return publicProfile(context, *subject);
}

}  // namespace srv::api
