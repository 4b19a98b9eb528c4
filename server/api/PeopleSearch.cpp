#include "server/api/PeopleSearch.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <optional>

#include <SQLiteCpp/Statement.h>

namespace srv::api {

namespace {

constexpr int kYoungest = 18, kNoUpperAge = 90;
constexpr double kEarthRadiusKm = 6371.0;
constexpr double kMostKm = 500;

std::optional<double> decimal(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::pair<double, double>> place(const std::string& latitude, const std::string& longitude) {
    const auto lat = decimal(latitude), lon = decimal(longitude);
    if (!lat || !lon || std::abs(*lat) > 90 || std::abs(*lon) > 180) return std::nullopt;
    return std::pair{*lat, *lon};
}

int wholeNumber(const std::string& text, int fallback) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end ? value : fallback;
}

/// The date a player born on it turns years old today, as "YYYY-MM-DD".
std::string birthdayYearsAgo(std::int64_t now, int years) {
    const std::time_t t = now;
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", utc.tm_year + 1900 - years, utc.tm_mon + 1, utc.tm_mday);
    return text;
}

std::string likePattern(const std::string& text) {
    std::string pattern = "%";
    for (const char c : text) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

struct Candidate {
    UserId id;
    std::string country, city;
    std::optional<std::pair<double, double>> at;
};

}  // namespace

double distanceKm(double latitude1, double longitude1, double latitude2, double longitude2) {
    constexpr double kRadians = M_PI / 180.0;
    const double dLat = (latitude2 - latitude1) * kRadians, dLon = (longitude2 - longitude1) * kRadians;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(latitude1 * kRadians) *
                                                                   std::cos(latitude2 * kRadians) * std::sin(dLon / 2) *
                                                                   std::sin(dLon / 2);
    return 2 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}

PeopleSearch readPeopleSearch(const ApiRequest& request, std::int64_t page, std::int64_t perPage) {
    PeopleSearch search;
    search.text = request.text("search_name_id");
    search.gender = request.text("gender");
    if (search.gender == "All") search.gender.clear();
    search.minAge = std::clamp(wholeNumber(request.text("min_age"), kYoungest), kYoungest, kNoUpperAge);
    search.maxAge = std::clamp(wholeNumber(request.text("max_age"), kNoUpperAge), search.minAge, kNoUpperAge);
    search.requestType = request.text("request_type");
    search.distanceKm = std::clamp(decimal(request.text("distance")).value_or(kMostKm), 0.0, kMostKm);
    search.country = request.text("country");
    search.city = request.text("city");
    search.latitude = request.text("latitude");
    search.longitude = request.text("longitude");
    search.sortBy = request.text("sort_by");
    search.page = page;
    search.perPage = perPage;
    return search;
}

std::vector<UserId> searchPeople(ApiContext& context, UserId viewer, const PeopleSearch& search) {
    const bool anyAge = search.minAge <= kYoungest && search.maxAge >= kNoUpperAge;
    const char* order = search.sortBy == "chips_wallet" ? "chips DESC, id" : "last_seen DESC, id";
    SQLite::Statement statement(
        context.db.sql(),
        std::string("SELECT id, country, city, latitude, longitude FROM users WHERE id != ?1 AND id NOT IN "
                    "(SELECT other_id FROM blocks WHERE user_id = ?1) "
                    "AND (name LIKE ?2 ESCAPE '\\' OR public_id = ?3) AND (?4 = '' OR gender = ?4 COLLATE NOCASE) "
                    "AND (?5 OR (dob != '0000-00-00' AND dob <= ?6 AND (?7 OR dob > ?8))) ORDER BY ") +
            order);
    const std::int64_t now = context.clock.seconds();
    statement.bind(1, viewer);
    statement.bind(2, likePattern(search.text));
    statement.bind(3, search.text);
    statement.bind(4, search.gender);
    statement.bind(5, anyAge);
    statement.bind(6, birthdayYearsAgo(now, search.minAge));
    statement.bind(7, search.maxAge >= kNoUpperAge);
    statement.bind(8, birthdayYearsAgo(now, search.maxAge + 1));
    std::vector<Candidate> found;
    while (statement.executeStep()) {
        found.push_back({statement.getColumn(0).getInt64(), statement.getColumn(1).getString(),
                         statement.getColumn(2).getString(),
                         place(statement.getColumn(3).getString(), statement.getColumn(4).getString())});
    }
    const auto from = place(search.latitude, search.longitude);
    auto sameText = [](const std::string& a, const std::string& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        });
    };
    if (search.requestType == "by_country") {
        std::erase_if(found,
                      [&](const Candidate& c) { return c.country.empty() || !sameText(c.country, search.country); });
    } else if (search.requestType == "by_current") {
        // Within the distance of the given place; without usable coordinates, the same city.
        std::erase_if(found, [&](const Candidate& c) {
            if (from && c.at)
                return distanceKm(from->first, from->second, c.at->first, c.at->second) > search.distanceKm;
            return from || c.city.empty() || !sameText(c.city, search.city) || !sameText(c.country, search.country);
        });
    }
    if (search.sortBy == "near_by" && from) {
        auto away = [&](const Candidate& c) {
            return c.at ? distanceKm(from->first, from->second, c.at->first, c.at->second) : HUGE_VAL;
        };
        std::stable_sort(found.begin(), found.end(),
                         [&](const Candidate& a, const Candidate& b) { return away(a) < away(b); });
    }
    std::vector<UserId> page;
    const auto first = static_cast<std::size_t>((search.page - 1) * search.perPage);
    for (std::size_t i = first; i < found.size() && page.size() < static_cast<std::size_t>(search.perPage); ++i)
        page.push_back(found[i].id);
    return page;
}

}  // namespace srv::api
