/*
 * Answers people searches a page at a time from an order fixed when the search was run.
 * readPeopleSearch turns request texts into bounded values; searchPeople then either runs
 * matchPeople and stores the ids as the viewer's snapshot, or reuses the snapshot whose key equals
 * this search. Matching filters name, gender, age and blocks in SQL, then place and nearness in
 * memory, after readCandidate has emptied what a player hides. The snapshot lives in temporary
 * tables, which prepareSnapshots has to create before they are read or written, and snapshotPage
 * checks blocks afresh.
 */
#include "server/api/PeopleSearch.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <optional>

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

namespace srv::api {

namespace {

// With both ends at these bounds matchPeople drops its age condition, so players with a hidden or
// missing birth date are found too.
constexpr int kYoungest = 18, kNoUpperAge = 90;
constexpr std::int64_t kMostKm = 500;

// Takes the whole text or nothing: "12.5" gives 12.5, while "12km", " 12" and "" give nothing.
// from_chars also reads "inf" and "nan", hence the finite check.
std::optional<double> decimal(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Falls back for an empty text, for trailing characters as in "25x" and for numbers too large for
// an int.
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
    // Zero-padded year-month-day text sorts like the date, so SQL can compare it with dob as plain
    // text. On 29 February 2024, 18 years back gives "2006-02-29", no real day, yet it still sorts
    // between 28 February and 1 March.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", utc.tm_year + 1900 - years, utc.tm_mon + 1, utc.tm_mday);
    return text;
}

std::string likePattern(const std::string& text) {
    std::string pattern = "%";
    for (const char c : text) {
        // Wildcards in the typed text must match themselves: "a_b%" becomes "%a\_b\%%". The
        // backslash has to stay the ESCAPE character of the query in matchPeople.
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

/// Everything that decides which players a search finds and in which order.
std::string searchKey(const PeopleSearch& s) {
    // page and perPage are left out, so that the pages of one search share a key.
    return fmt::format("{}\n{}\n{}\n{}\n{}\n{}\n{}\n{}", s.text, s.gender, s.minAge, s.maxAge, s.requestType,
                       s.distanceKm, s.country, s.sortBy);
}

/// The order each viewer's last search found is kept in the connection's own temporary tables, so
/// that later pages follow it although chips and activity move on meanwhile: no player shows twice
/// or is skipped. One search per viewer.
void prepareSnapshots(SQLite::Database& sql) {
    sql.exec("CREATE TEMP TABLE IF NOT EXISTS search_keys (viewer INTEGER PRIMARY KEY, search TEXT NOT NULL)");
    sql.exec(
        "CREATE TEMP TABLE IF NOT EXISTS search_found (viewer INTEGER NOT NULL, position INTEGER NOT NULL, "
        "user_id INTEGER NOT NULL, PRIMARY KEY (viewer, position))");
}

bool hasSnapshot(SQLite::Database& sql, UserId viewer, const std::string& key) {
    SQLite::Statement query(sql, "SELECT search FROM temp.search_keys WHERE viewer = ?");
    query.bind(1, viewer);
    return query.executeStep() && query.getColumn(0).getString() == key;
}

void writeSnapshot(SQLite::Database& sql, UserId viewer, const std::string& key, const std::vector<UserId>& ids) {
    // The old rows go first: the new ones reuse positions from 0, which would clash on the primary
    // key, and a shorter list would keep the old tail.
    SQLite::Statement forget(sql, "DELETE FROM temp.search_found WHERE viewer = ?");
    forget.bind(1, viewer);
    forget.exec();
    SQLite::Statement remember(sql, "INSERT OR REPLACE INTO temp.search_keys (viewer, search) VALUES (?, ?)");
    remember.bind(1, viewer);
    remember.bind(2, key);
    remember.exec();
    SQLite::Statement add(sql, "INSERT INTO temp.search_found (viewer, position, user_id) VALUES (?, ?, ?)");
    for (std::size_t i = 0; i < ids.size(); ++i) {
        add.bind(1, viewer);
        add.bind(2, static_cast<std::int64_t>(i));
        add.bind(3, ids[i]);
        add.exec();
        add.reset();
    }
}

void keepSnapshot(Database& db, UserId viewer, const std::string& key, const std::vector<UserId>& ids) {
    // One transaction, so that the key and the list it vouches for change together.
    db.transaction([&] { writeSnapshot(db.sql(), viewer, key, ids); });
}

std::vector<UserId> snapshotPage(SQLite::Database& sql, UserId viewer, std::int64_t page, std::int64_t perPage) {
    // Someone the viewer blocked since page 1, or who blocked him, is left out.
    SQLite::Statement query(sql,
                            "SELECT user_id FROM temp.search_found WHERE viewer = ?1 AND user_id NOT IN "
                            "(SELECT other_id FROM blocks WHERE user_id = ?1) AND user_id NOT IN "
                            "(SELECT user_id FROM blocks WHERE other_id = ?1) ORDER BY position LIMIT ?2 OFFSET ?3");
    query.bind(1, viewer);
    query.bind(2, perPage);
    // Pages count from 1: page 3 of 20 skips 40 rows. A page past the end comes back empty.
    query.bind(3, (page - 1) * perPage);
    std::vector<UserId> ids;
    while (query.executeStep()) ids.push_back(query.getColumn(0).getInt64());
    return ids;
}

/// What a search may know of a player: a hidden age has filtered him out already when an age was asked for,
/// and a hidden place or distance is not known here at all, so that no filter or order can reveal it.
struct Candidate {
    UserId id;
    std::string country, city;
    std::optional<Place> at;
};

bool hides(const std::string& stored) {
    return stored == "1" || stored == "Yes" || stored == "YES";
}

// Reads columns by number, in the order of the SELECT in matchPeople; the two must change
// together.
Candidate readCandidate(SQLite::Statement& row) {
    Candidate candidate{row.getColumn(0).getInt64(), row.getColumn(1).getString(), row.getColumn(2).getString(),
                        storedPlace(row.getColumn(3).getString(), row.getColumn(4).getString())};
    const bool placeHidden = hides(row.getColumn(5).getString());
    if (placeHidden) {
        candidate.country.clear();
        candidate.city.clear();
    }
    // A hidden distance takes away just the coordinates: country and city stay, so the player can
    // still be found by them.
    if (placeHidden || hides(row.getColumn(6).getString())) candidate.at.reset();
    return candidate;
}

}  // namespace

PeopleSearch readPeopleSearch(const ApiRequest& request, std::int64_t page, std::int64_t perPage) {
    PeopleSearch search;
    search.text = request.text("search_name_id");
    search.gender = request.text("gender");
    if (search.gender == "All") search.gender.clear();
    search.minAge = std::clamp(wholeNumber(request.text("min_age"), kYoungest), kYoungest, kNoUpperAge);
    // The lower bound is the minimum age already read, so 40 to 30 becomes 40 to 40 and the range
    // is never upside down.
    search.maxAge = std::clamp(wholeNumber(request.text("max_age"), kNoUpperAge), search.minAge, kNoUpperAge);
    search.requestType = request.text("request_type");
    // A missing or unreadable distance means the full kMostKm; "12.9" is cut to 12 and "-3" raised
    // to 0.
    const double distance = std::clamp(decimal(request.text("distance")).value_or(kMostKm), 0.0, double(kMostKm));
    search.distanceKm = static_cast<std::int64_t>(std::floor(distance));
    search.country = request.text("country");
    search.sortBy = request.text("sort_by");
    search.page = page;
    search.perPage = perPage;
    return search;
}

namespace {

/// Where the searcher is, as he stored it.
struct Home {
    std::optional<Place> at;
    std::string city, country;
};

Home homeOf(ApiContext& context, UserId viewer) {
    SQLite::Statement query(context.db.sql(), "SELECT latitude, longitude, city, country FROM users WHERE id = ?");
    query.bind(1, viewer);
    if (!query.executeStep()) return {};
    return {storedPlace(query.getColumn(0).getString(), query.getColumn(1).getString()), query.getColumn(2).getString(),
            query.getColumn(3).getString()};
}

std::vector<UserId> matchPeople(ApiContext& context, UserId viewer, const PeopleSearch& search) {
    const bool anyAge = search.minAge <= kYoungest && search.maxAge >= kNoUpperAge;
    // Picked from two fixed texts, so no request text becomes part of the SQL. The id settles
    // ties, and "near_by" starts from the recent-activity order.
    const char* order = search.sortBy == "chips_wallet" ? "chips DESC, id" : "last_seen DESC, id";
    SQLite::Statement statement(
        context.db.sql(),
        std::string("SELECT id, country, city, latitude, longitude, hide_location, hide_distance FROM users "
                    "WHERE id != ?1 AND id NOT IN (SELECT other_id FROM blocks WHERE user_id = ?1) "
                    "AND id NOT IN (SELECT user_id FROM blocks WHERE other_id = ?1) "
                    "AND (name LIKE ?2 ESCAPE '\\' OR public_id = ?3) AND (?4 = '' OR gender = ?4 COLLATE NOCASE) "
                    "AND (?5 OR (hide_dob = '0' AND dob != '0000-00-00' AND dob <= ?6 AND (?7 OR dob > ?8))) "
                    "ORDER BY ") +
            order);
    const std::int64_t now = context.clock.seconds();
    statement.bind(1, viewer);
    statement.bind(2, likePattern(search.text));
    statement.bind(3, search.text);
    statement.bind(4, search.gender);
    statement.bind(5, anyAge);
    statement.bind(6, birthdayYearsAgo(now, search.minAge));
    statement.bind(7, search.maxAge >= kNoUpperAge);
    // The bound is the birthday of the first age too old, and it is exclusive. On 2024-06-15, ages
    // 25 to 30 mean dob <= 1999-06-15 and dob > 1993-06-15: a player born on 1993-06-15 is 31
    // today and out, one born a day later is still 30 and in.
    statement.bind(8, birthdayYearsAgo(now, search.maxAge + 1));
    std::vector<Candidate> found;
    while (statement.executeStep()) found.push_back(readCandidate(statement));
    const Home home = homeOf(context, viewer);
    const auto& from = home.at;
    // Ignores case byte by byte. The casts matter, as tolower is undefined for negative char
    // values.
    auto sameText = [](const std::string& a, const std::string& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
        });
    };
    if (search.requestType == "by_country") {
        std::erase_if(found,
                      [&](const Candidate& c) { return c.country.empty() || !sameText(c.country, search.country); });
    } else if (search.requestType == "by_current") {
        // Within the distance of the searcher's own place; without usable coordinates, in his city.
        std::erase_if(found, [&](const Candidate& c) {
            // Distances run between cell centres, so a limit of 0 still finds players in the
            // searcher's own cell.
            if (from && c.at) return kilometresApart(*from, *c.at) > search.distanceKm;
            // A searcher with coordinates drops players without them; the city is compared just
            // when he has none himself. An empty home city finds no one, since candidates with an
            // empty city are dropped first.
            return from || c.city.empty() || !sameText(c.city, home.city) || !sameText(c.country, home.country);
        });
    }
    if (search.sortBy == "near_by" && from) {
        // Players without a known place sort last. The sort is stable, so equally distant ones
        // keep their order by recent activity.
        auto away = [&](const Candidate& c) { return c.at ? kilometresApart(*from, *c.at) : INT64_MAX; };
        std::stable_sort(found.begin(), found.end(),
                         [&](const Candidate& a, const Candidate& b) { return away(a) < away(b); });
    }
    std::vector<UserId> ids;
    ids.reserve(found.size());
    for (const Candidate& c : found) ids.push_back(c.id);
    return ids;
}

}  // namespace

std::vector<UserId> searchPeople(ApiContext& context, UserId viewer, const PeopleSearch& search) {
    SQLite::Database& sql = context.db.sql();
    prepareSnapshots(sql);
    const std::string key = searchKey(search);
    if (search.page == 1 || !hasSnapshot(sql, viewer, key)) {
        // The allowance is spent before the search runs. A refusal leaves the stored snapshot
        // alone, so further pages of the last search can still be read.
        if (!context.allowances.searches.take(std::to_string(viewer))) {
            const std::int64_t minutes = (context.allowances.searches.wait(std::to_string(viewer)) + 59) / 60;
            throw Refusal(kTooManyTries, "Too many searches",
                          fmt::format("You searched very often. Please try again in {} minute{}.", minutes,
                                      minutes == 1 ? "" : "s"));
        }
        keepSnapshot(context.db, viewer, key, matchPeople(context, viewer, search));
    }
    return snapshotPage(sql, viewer, search.page, search.perPage);
}

}  // namespace srv::api
