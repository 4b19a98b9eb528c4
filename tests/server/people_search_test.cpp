/*
 * Tests the people search by sending getUsersList requests through the fixture's call and checking
 * which players come back and in what order. Before each test the fixture signs up four known
 * players and a separate searcher, then writes their details straight into the users table. Tests
 * pass to search only the form fields they change, and names reduces a reply to its player names.
 * Later tests cover hidden ages and places, paging, house players and the distance formula, which
 * is called directly without a server.
 */
#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "ServerFixture.h"
#include "server/api/PeopleSearch.h"

namespace srv::testing {
namespace {

// Field order matters: the rows below are filled by position. Coordinates and birthdays are
// strings because they are bound to the statement as text.
struct Player {
    const char* name;
    const char* gender;
    const char* dob;
    const char* city;
    const char* country;
    const char* latitude;
    const char* longitude;
    int chips;
    const char* hideLocation;
};

// The server's date is 2027-01-15.
const Player kPlayers[] = {
    {"Zq Astrid", "female", "2000-01-01", "Oslo", "Norway", "59.91", "10.75", 500, "No"},
    {"Zq Bjorn", "male", "1960-06-01", "Bergen", "Norway", "60.39", "5.32", 900, "No"},
    {"Zq Cecilia", "female", "2005-06-01", "Stockholm", "Sweden", "59.33", "18.07", 100, "Yes"},
    {"Zq Dag", "male", "0000-00-00", "", "", "", "", 50, "No"},
};

class PeopleSearchTest : public ServerTest {
protected:
    // GoogleTest builds a new fixture for each test, so changes one test makes to these rows never
    // reach another.
    PeopleSearchTest() {
        int device = 0;
        for (const Player& p : kPlayers) {
            call({{"purpose", "signUp"}, {"device_id", fmt::format("zq-{}", device++)}, {"user_token", ""}});
            // The row with the highest id is the account just signed up, so the update must run
            // before any other sign-up. For the same reason the searcher is created only after
            // this loop.
            SQLite::Statement update(backend.database().sql(),
                                     "UPDATE users SET name = ?, gender = ?, dob = ?, city = ?, country = ?, "
                                     "latitude = ?, longitude = ?, chips = ?, hide_location = ? "
                                     "WHERE id = (SELECT MAX(id) FROM users)");
            // SQLite parameters count from 1: the seven strings take 1 to 7, chips 8 and
            // hide_location 9. The list must keep the order of the SET clause, or values land in
            // the wrong columns.
            int i = 1;
            for (const char* value : {p.name, p.gender, p.dob, p.city, p.country, p.latitude, p.longitude})
                update.bind(i++, value);
            update.bind(i++, p.chips);
            update.bind(i++, p.hideLocation);
            update.exec();
        }
        // The token is copied into a string because the tests use it long after this reply is
        // gone.
        searcher = std::string(call({{"purpose", "signUp"}, {"device_id", "zq-searcher"}, {"user_token", ""}})
                                   .at("result")
                                   .at("user_token")
                                   .as_string());
        moveSearcher(kOslo);
    }

    /// Where the searcher keeps his own place, which every distance is measured from.
    struct Home {
        const char* latitude;
        const char* longitude;
        const char* city;
        const char* country;
    };
    // The same point as Astrid's, so from here her distance is 0 km and Bjorn's about 305 km.
    static constexpr Home kOslo{"59.91", "10.75", "Oslo", "Norway"};

    // Writes the row directly instead of sending a location update, so no limit on moves applies.
    // The searcher's token must already be set.
    void moveSearcher(const Home& home) {
        SQLite::Statement update(backend.database().sql(),
                                 "UPDATE users SET latitude = ?, longitude = ?, city = ?, country = ? WHERE id = ?");
        int i = 1;
        for (const char* value : {home.latitude, home.longitude, home.city, home.country}) update.bind(i++, value);
        // After four increments i is 5, the parameter of the WHERE clause.
        update.bind(i, *backend.users().userForToken(searcher));
        update.exec();
    }

    // The defaults let all four players through: with by_any the distance of 100 does not shut out
    // Bjorn, and ages 18 to 90 keep even Dag, whose birthday is unknown. Pages count from 1.
    boost::json::object search(const Form& extra, int pageIndex = 1, int perPage = 20) {
        Form form = {{"purpose", "getUsersList"},
                     {"class_name", "Account"},
                     {"user_token", searcher},
                     {"list_type", "search_user_list"},
                     {"page_index", std::to_string(pageIndex)},
                     {"per_page_items", std::to_string(perPage)},
                     {"search_name_id", "Zq"},
                     {"gender", "All"},
                     {"min_age", "18"},
                     {"max_age", "90"},
                     {"distance", "100"},
                     {"request_type", "by_any"},
                     {"sort_by", "recent"},
                     {"city", "Oslo"},
                     {"country", "Norway"}};
        // Assigning by key replaces a default of the same name, so {"max_age", "30"} leaves
        // min_age at 18.
        for (auto& [key, value] : extra) form[key] = value;
        return call(form);
    }

    // Keeps the reply's order, which the sorting tests rely on, and copies each name so that the
    // result outlives a temporary reply.
    static std::vector<std::string> names(const boost::json::object& reply) {
        std::vector<std::string> out;
        for (const auto& row : reply.at("result").as_array()) out.emplace_back(row.at("name").as_string());
        return out;
    }

    std::string searcher;
};

using Names = std::vector<std::string>;

TEST_F(PeopleSearchTest, FiltersByGenderAgeAndPlace) {
    // Each case changes the default form. On the server's date Astrid is 27, Bjorn 66 and Cecilia
    // 21, so a max_age of 30 keeps the two women, while Dag drops out once the range is narrowed.
    const struct {
        const char* what;
        Form form;
        Names expected;  // in order only where the sort fixes it
        bool ordered;
    } cases[] = {
        {"anyone anywhere", {}, {"Zq Astrid", "Zq Bjorn", "Zq Cecilia", "Zq Dag"}, false},
        {"women", {{"gender", "Female"}}, {"Zq Astrid", "Zq Cecilia"}, false},
        {"18 to 30, unknown birthdays left out", {{"max_age", "30"}}, {"Zq Astrid", "Zq Cecilia"}, false},
        {"60 and over", {{"min_age", "60"}}, {"Zq Bjorn"}, false},
        {"exactly 27", {{"min_age", "27"}, {"max_age", "27"}}, {"Zq Astrid"}, false},
        {"within 100 km of Oslo", {{"request_type", "by_current"}, {"distance", "100"}}, {"Zq Astrid"}, false},
        {"within 350 km of Oslo",
         {{"request_type", "by_current"}, {"distance", "350"}},
         {"Zq Astrid", "Zq Bjorn"},
         false},
        {"the whole country", {{"request_type", "by_country"}, {"distance", "75"}}, {"Zq Astrid", "Zq Bjorn"}, false},
        {"a hidden place's country", {{"request_type", "by_country"}, {"country", "sweden"}}, {}, false},
        {"richest first", {{"sort_by", "chips_wallet"}}, {"Zq Bjorn", "Zq Astrid", "Zq Cecilia", "Zq Dag"}, true},
        {"nearest first", {{"sort_by", "near_by"}}, {"Zq Astrid", "Zq Bjorn", "Zq Cecilia", "Zq Dag"}, true},
        {"by public id", {{"search_name_id", "no such player"}}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reply = search(c.form);
        // Stops the test on a refused search, before the result list is read.
        ASSERT_EQ(reply.at("status").as_int64(), 1);
        Names got = names(reply);
        Names expected = c.expected;
        // Sorting both sides compares membership alone; a missing, extra or repeated player still
        // fails.
        if (!c.ordered) {
            std::sort(got.begin(), got.end());
            std::sort(expected.begin(), expected.end());
        }
        EXPECT_EQ(got, expected);
    }
}

// Cecilia, 21, in Stockholm, hides her age and her place; Bjorn in Bergen shows his city but hides his distance.
// Narrowing filters around them must find neither, and no order may place them by what they hide.
TEST_F(PeopleSearchTest, HiddenAgesAndPlacesNeitherFilterNorRank) {
    // The two flags are stored differently, '1' here and 'Yes' below. Cecilia's place is already
    // hidden by the fixture.
    backend.database().sql().exec("UPDATE users SET hide_dob = '1' WHERE name = 'Zq Cecilia'");
    backend.database().sql().exec("UPDATE users SET hide_distance = 'Yes' WHERE name = 'Zq Bjorn'");
    // Both points equal the stored coordinates of the player concerned, so the true distance is 0
    // km and even a 1 km filter would match if it used the hidden place.
    constexpr Home nearCecilia{"59.33", "18.07", "Stockholm", "Sweden"};
    constexpr Home nearBjorn{"60.39", "5.32", "Bergen", "Norway"};
    const struct {
        const char* what;
        Home from;
        Form form;
        const char* hidden;  // who must not be found
    } narrowing[] = {
        {"her exact age", kOslo, {{"min_age", "21"}, {"max_age", "21"}}, "Zq Cecilia"},
        {"18 to 25", kOslo, {{"max_age", "25"}}, "Zq Cecilia"},
        {"20 and over", kOslo, {{"min_age", "20"}}, "Zq Cecilia"},
        {"within 1 km of her", nearCecilia, {{"request_type", "by_current"}, {"distance", "1"}}, "Zq Cecilia"},
        {"within 500 km of her", nearCecilia, {{"request_type", "by_current"}, {"distance", "500"}}, "Zq Cecilia"},
        {"within 1 km of him", nearBjorn, {{"request_type", "by_current"}, {"distance", "1"}}, "Zq Bjorn"},
    };
    for (const auto& c : narrowing) {
        SCOPED_TRACE(c.what);
        moveSearcher(c.from);
        // Only the hidden player must be absent. Others may match, such as Astrid, about 417 km
        // from Stockholm, in the 500 km case.
        EXPECT_EQ(std::ranges::count(names(search(c.form)), c.hidden), 0);
    }
    // Nearest first from either of them: both rank among those with no known place, after Astrid.
    for (const Home& from : {nearCecilia, nearBjorn}) {
        moveSearcher(from);
        // Astrid is hundreds of kilometres away and the hidden player at 0 km, so ranking by the
        // real distance would put that player first.
        EXPECT_EQ(names(search({{"sort_by", "near_by"}})), (Names{"Zq Astrid", "Zq Bjorn", "Zq Cecilia", "Zq Dag"}));
    }
    // Guards the checks above, which would also pass if the two players could not be found at all.
    EXPECT_EQ(names(search({})).size(), 4u) << "with no filter everyone is found";
}

TEST_F(PeopleSearchTest, PagesFollowTheFirstOrderEndEmptyAndKeepHiddenPlacesHidden) {
    Names all;
    // Page 1 holds Bjorn (900) and Astrid (500). Sorting afresh after Cecilia rises to 5000 would
    // make page 2 Astrid and Dag, repeating one player and losing another.
    for (int index = 1; index <= 2; ++index) {
        const auto reply = search({{"sort_by", "chips_wallet"}}, index, 2);
        ASSERT_EQ(reply.at("result").as_array().size(), 2u);
        for (const auto& name : names(reply)) all.push_back(name);
        // The richest player changes between pages: the search keeps the order it found.
        backend.database().sql().exec("UPDATE users SET chips = 5000 WHERE name = 'Zq Cecilia'");
    }
    EXPECT_EQ(all, (Names{"Zq Bjorn", "Zq Astrid", "Zq Cecilia", "Zq Dag"}));
    // At two per page, page 3 would start at the fifth match of four; this counts as a success
    // with no rows, not an error.
    const auto past = search({}, 3, 2);
    EXPECT_EQ(past.at("status").as_int64(), 1);
    EXPECT_TRUE(past.at("result").as_array().empty());
    EXPECT_EQ(past.at("message"), "No players match your search.");  // the empty list's own text

    const auto everyone = search({});
    for (const auto& row : everyone.at("result").as_array()) {
        const auto& user = row.as_object();
        EXPECT_NE(user.at("user_token").as_string(), searcher);
        if (user.at("name") == "Zq Cecilia") {
            EXPECT_EQ(user.at("city"), "");
            EXPECT_EQ(user.at("country"), "");
        }
        // The contrast with Cecilia: a player who hides nothing still has her city in the reply.
        if (user.at("name") == "Zq Astrid") {
            EXPECT_EQ(user.at("city"), "Oslo");
        }
    }
}

TEST_F(PeopleSearchTest, HousePlayersAreFoundAndTheSearcherIsNot) {
    // Replacing the "Zq" text widens the search beyond the fixture's players, and 100 per page
    // leaves room for more than those four.
    const auto reply = search({{"search_name_id", ""}}, 1, 100);
    const auto& rows = reply.at("result").as_array();
    EXPECT_GT(rows.size(), std::size(kPlayers));  // the house players too
    for (const auto& row : rows) EXPECT_NE(row.at("user_token").as_string(), searcher);
}

TEST(PeopleSearchDistance, MeasuresGreatCircles) {
    EXPECT_NEAR(api::distanceKm(59.91, 10.75, 60.39, 5.32), 305, 5);
    // Half the equator on a sphere of radius 6371 km: 6371 × π ≈ 20015.
    EXPECT_NEAR(api::distanceKm(0, 0, 0, 180), 20015, 5);
    // Identical points must give zero; a NaN from rounding inside the formula would fail here.
    EXPECT_DOUBLE_EQ(api::distanceKm(10, 10, 10, 10), 0);
}

}  // namespace
}  // namespace srv::testing
