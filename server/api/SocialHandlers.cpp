#include <fmt/format.h>

#include "server/api/Handlers.h"
#include "server/api/ProfileRecords.h"
#include "server/api/UserLists.h"

namespace srv::api {

namespace {
constexpr std::int64_t kLastPage = 100'000;
constexpr std::int64_t kMostPerPage = 100;
constexpr std::size_t kMaxSearch = 100;
}  // namespace

boost::json::value usersList(ApiContext& context, const ApiRequest& request) {
    ListQuery query;
    query.type = request.text("list_type");
    if (!isKnownList(query.type)) {
        throw Refusal(kBadRequest, "Unknown list", fmt::format("The server keeps no list \"{}\".", query.type));
    }
    query.page = request.number("page_index", 1, kLastPage);
    query.perPage = request.number("per_page_items", 1, kMostPerPage);
    query.search = request.text("search_name_id").substr(0, kMaxSearch);
    query.gender = request.text("gender");
    query.sortBy = request.text("sort_by");
    return userRows(context, listPage(context, request.user(), query), request.user(), request.token());
}

}  // namespace srv::api
