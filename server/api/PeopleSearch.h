#pragma once
// The people search: other players, house players included, found by name or public id, gender, age
// and place, sorted by recent activity, nearness or chips, a page at a time. Nearness is measured from the
// searcher's own stored place as server/api/Places.h tells it, never from a point that the request names.

#include <string>
#include <vector>

#include "server/api/ApiRequest.h"
#include "server/api/Places.h"

namespace srv::api {

struct PeopleSearch {
    std::string text;             ///< part of a name, or a whole public id; empty matches everyone
    std::string gender;           ///< "Male", "Female"; "" or "All" for anyone
    int minAge = 18;              ///< ages are whole years on the server's date
    int maxAge = 90;              ///< 90 and above: no upper limit
    std::string requestType;      ///< "by_current" (within distance km of the searcher), "by_country" or "by_any"
    std::int64_t distanceKm = 0;  ///< whole kilometres
    std::string country;          ///< the country of "by_country"
    std::string sortBy;           ///< "recent", "near_by" or "chips_wallet"
    std::int64_t page = 1, perPage = 20;
};

/// Reads the search from a "search_user_list" request; out-of-range ages and distances are clamped, not refused, and
/// a distance is cut to whole kilometres. The place the app sends ("latitude", "longitude", "city") is not read.
PeopleSearch readPeopleSearch(const ApiRequest& request, std::int64_t page, std::int64_t perPage);
/// One page of the players that match, never the searcher, anyone the searcher blocked nor anyone who blocked him.
/// A first page, or a page of a search other than the last, finds anew and spends one of the searcher's
/// kPeopleSearches; beyond them it is refused.
std::vector<UserId> searchPeople(ApiContext& context, UserId viewer, const PeopleSearch& search);

}  // namespace srv::api
