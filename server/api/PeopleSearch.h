#pragma once
// The people search: other players, house players included, found by name or public id, gender, age
// and place, sorted by recent activity, nearness or chips, a page at a time.

#include <string>
#include <vector>

#include "server/api/ApiRequest.h"

namespace srv::api {

struct PeopleSearch {
    std::string text;         ///< part of a name, or a whole public id; empty matches everyone
    std::string gender;       ///< "Male", "Female"; "" or "All" for anyone
    int minAge = 18;          ///< ages are whole years on the server's date
    int maxAge = 90;          ///< 90 and above: no upper limit
    std::string requestType;  ///< "by_current" (within distance km), "by_country" or "by_any"
    double distanceKm = 0;
    std::string country, city;
    std::string latitude, longitude;  ///< where the distance and nearness are measured from
    std::string sortBy;               ///< "recent", "near_by" or "chips_wallet"
    std::int64_t page = 1, perPage = 20;
};

/// Reads the search from a "search_user_list" request; out-of-range ages are clamped, not refused.
PeopleSearch readPeopleSearch(const ApiRequest& request, std::int64_t page, std::int64_t perPage);
/// One page of the players that match, never the searcher nor anyone the searcher blocked.
std::vector<UserId> searchPeople(ApiContext& context, UserId viewer, const PeopleSearch& search);
/// Great-circle distance in kilometres.
double distanceKm(double latitude1, double longitude1, double latitude2, double longitude2);

}  // namespace srv::api
