// What anyone can learn of another player's place: the searches and profiles that a hostile player reads from as
// many places as he likes, and the bounds on how often he may move and search.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "ServerFixture.h"
#include "server/api/Places.h"

namespace srv::testing {
namespace {

using namespace std::chrono_literals;
using api::Place;

constexpr double kKmPerDegree = 6371.0 * std::numbers::pi / 180;

/// The place that lies the given kilometres north and east of another.
Place offset(Place from, double northKm, double eastKm) {
    return {from.latitude + northKm / kKmPerDegree,
            from.longitude + eastKm / (kKmPerDegree * std::cos(from.latitude * std::numbers::pi / 180))};
}

double kmApart(Place a, Place b) {
    return api::distanceKm(a.latitude, a.longitude, b.latitude, b.longitude);
}

bool sameCell(Place a, Place b) {
    const Place x = api::cellCentre(a), y = api::cellCentre(b);
    return x.latitude == y.latitude && x.longitude == y.longitude;
}

std::string degrees(double value) {
    return fmt::format("{:.6f}", value);
}

constexpr Place kOslo{59.9127, 10.7461};

class Places : public ServerTest {
protected:
    struct Account {
        std::string token, publicId;
    };

    Account player(const char* device) {
        const auto own =
            call({{"purpose", "signUp"}, {"device_id", device}, {"user_token", ""}}).at("result").as_object();
        return {text(own, "user_token"), text(own, "user_referral_id")};
    }

    /// Where a player keeps his place, stored as his device would send it.
    boost::json::object move(const Account& who, Place to) {
        return call({{"purpose", "updateUserDetails"},
                     {"request_type", "location_info"},
                     {"user_token", who.token},
                     {"location_type", "current"},
                     {"latitude", degrees(to.latitude)},
                     {"longitude", degrees(to.longitude)},
                     {"city", "Oslo"},
                     {"country", "Norway"},
                     {"hide_location", "No"},
                     {"hide_distance", "No"}});
    }

    /// A people search for one player by his public id within the distance, with a place in the form as the app
    /// sends one; a page after the first reads on in the search before it.
    boost::json::object searchNear(const Account& who, const Account& sought, const std::string& distance, Place probe,
                                   int page = 1) {
        return call({{"purpose", "getUsersList"},
                     {"class_name", "Account"},
                     {"list_type", "search_user_list"},
                     {"user_token", who.token},
                     {"page_index", std::to_string(page)},
                     {"per_page_items", "20"},
                     {"search_name_id", sought.publicId},
                     {"gender", "All"},
                     {"min_age", "18"},
                     {"max_age", "90"},
                     {"request_type", "by_current"},
                     {"distance", distance},
                     {"sort_by", "near_by"},
                     {"latitude", degrees(probe.latitude)},
                     {"longitude", degrees(probe.longitude)},
                     {"city", "Oslo"},
                     {"country", "Norway"}});
    }

    static bool refusedForTooMany(const boost::json::object& reply) {
        return reply.at("status").as_int64() == 0 && reply.at("statusCode").as_int64() == 429;
    }
};

// A hostile player who knows roughly where his victim lives measures him from 24 places around, each as his own
// stored place, reading the distance on the victim's profile and bisecting the search's distance filter with
// fractional kilometres and a probe point in the form; he waits out every limit. Then he trilaterates. The victim
// stands near one corner of his grid cell, then near the opposite corner, 2.5 km away: the attacker must hear the
// same answers both times, so that whatever he works out from them is at least 1.25 km from one of the two.
TEST_F(Places, NoNumberOfSearchesAndProfilesFromAnyPlacesLocatesAPlayerWithinHisCell) {
    const Account victim = player("victim-device");
    const Account attacker = player("attacker-device");
    const Place centre = api::cellCentre(kOslo);
    double reach = 0;  // kilometres north and east, or south and west, from the centre that stay in the cell
    while (sameCell(offset(centre, reach + 0.01, reach + 0.01), centre) &&
           sameCell(offset(centre, -reach - 0.01, -reach - 0.01), centre))
        reach += 0.01;
    const Place corner = offset(centre, -0.95 * reach, -0.95 * reach), opposite = offset(centre, reach, reach);
    ASSERT_TRUE(sameCell(corner, opposite));
    ASSERT_GT(kmApart(corner, opposite), 2.5);

    struct Finding {
        Place from;
        double km;  // the bisected distance
    };
    auto attack = [&](std::vector<std::string>& heard) {
        std::vector<Finding> findings;
        for (const double radius : {3.0, 8.0}) {
            for (int i = 0; i < 12; ++i) {
                const double angle = 2 * std::numbers::pi * (i + radius / 10) / 12;
                const Place from = offset(kOslo, radius * std::sin(angle), radius * std::cos(angle));
                while (refusedForTooMany(move(attacker, from))) clock.advance(5min);
                heard.push_back(text(call({{"purpose", "userDetails"},
                                           {"user_token", attacker.token},
                                           {"request_user_token", victim.publicId}})
                                         .at("result")
                                         .as_object(),
                                     "distance"));
                double low = 0, high = 40;
                for (int halving = 0; halving < 20; ++halving) {
                    const double middle = (low + high) / 2;
                    boost::json::object reply;
                    while (refusedForTooMany(reply = searchNear(attacker, victim, fmt::format("{:.6f}", middle), from)))
                        clock.advance(1min);
                    const bool found = !reply.at("result").as_array().empty();
                    heard.push_back(found ? "found" : "not found");
                    (found ? high : low) = middle;
                }
                findings.push_back({from, high});
            }
        }
        return findings;
    };
    // The place that fits the distances best, on a grid of 100 m and then of 5 m around the best of those.
    auto trilaterate = [](const std::vector<Finding>& findings) {
        auto misfit = [&](Place p) {
            double sum = 0;
            for (const auto& f : findings) sum += std::pow(kmApart(p, f.from) - f.km, 2);
            return sum;
        };
        Place best = kOslo;
        double bestMisfit = misfit(best);
        for (const auto& [span, step] : {std::pair{8.0, 0.1}, std::pair{0.2, 0.005}}) {
            const Place around = best;
            for (double north = -span; north <= span; north += step) {
                for (double east = -span; east <= span; east += step) {
                    const Place p = offset(around, north, east);
                    if (const double m = misfit(p); m < bestMisfit) {
                        best = p;
                        bestMisfit = m;
                    }
                }
            }
        }
        return best;
    };

    std::vector<std::string> heardAtCorner, heardAtOpposite;
    backend.database().sql().exec(
        fmt::format("UPDATE users SET latitude = '{}', longitude = '{}' WHERE public_id = '{}'",
                    degrees(corner.latitude), degrees(corner.longitude), victim.publicId));
    const Place guessAtCorner = trilaterate(attack(heardAtCorner));
    backend.database().sql().exec(
        fmt::format("UPDATE users SET latitude = '{}', longitude = '{}' WHERE public_id = '{}'",
                    degrees(opposite.latitude), degrees(opposite.longitude), victim.publicId));
    const Place guessAtOpposite = trilaterate(attack(heardAtOpposite));

    EXPECT_EQ(heardAtCorner, heardAtOpposite) << "the answers told the two places apart";
    const double missedAtCorner = kmApart(guessAtCorner, corner), missedAtOpposite = kmApart(guessAtOpposite, opposite);
    EXPECT_GT(std::max(missedAtCorner, missedAtOpposite), 1.0)
        << "missed by " << missedAtCorner << " km and " << missedAtOpposite << " km";
    // Every distance he was told is in whole kilometres.
    for (const std::string& answer : heardAtCorner) EXPECT_EQ(answer.find('.'), std::string::npos) << answer;
}

// Measured from the searcher's own stored place, whatever place the form names: those near are found, those far are
// not, and a profile tells the distance in whole kilometres.
TEST_F(Places, TheSearchFindsThoseNearTheSearchersOwnPlaceAndLeavesOutThoseFar) {
    const Account searcher = player("searcher-device");
    ASSERT_EQ(move(searcher, kOslo).at("status").as_int64(), 1);
    const struct {
        const char* device;
        double northKm, eastKm;
        const char* distance;  // the filter, as the app sends it
        bool found;            // from the searcher's place, also with a probe point beside the player
    } players[] = {
        {"across-the-street", 0.1, 0.1, "2", true}, {"a-street-away", 1.8, 0, "2", true},
        {"across-town", 4, 2, "10", true},          {"in-drammen", -10, -35, "50", true},
        {"in-drammen-too", -10, -35, "20", false},  {"in-lillehammer", 120, 10, "100", false},
        {"in-bergen", -20, -300, "100", false},
    };
    for (const auto& p : players) {
        SCOPED_TRACE(p.device);
        const Account other = player(p.device);
        const Place at = offset(kOslo, p.northKm, p.eastKm);
        ASSERT_EQ(move(other, at).at("status").as_int64(), 1);
        for (const Place probe : {kOslo, at, offset(at, 0.01, 0)}) {
            const auto reply = searchNear(searcher, other, p.distance, probe);
            ASSERT_EQ(reply.at("status").as_int64(), 1);
            EXPECT_EQ(reply.at("result").as_array().size(), p.found ? 1u : 0u);
        }
        const std::string shown = text(
            call({{"purpose", "userDetails"}, {"user_token", searcher.token}, {"request_user_token", other.publicId}})
                .at("result")
                .as_object(),
            "distance");
        EXPECT_NEAR(std::stod(shown), std::hypot(p.northKm, p.eastKm), 3) << shown;
        EXPECT_EQ(shown, fmt::format("{}", std::stoll(shown)));
    }
}

// A player's own place moves into another cell of the grid at most kPlaceMoves.most times an hour, and he searches
// anew at most kPeopleSearches.most times in its window; moves within a cell and later pages of a search are free.
TEST_F(Places, MovingTheOwnPlaceAndSearchingAreBoundedPerAccount) {
    const Account mover = player("mover-device"), other = player("other-device");
    int moved = 0;
    for (; moved < kPlaceMoves.most; ++moved) {
        ASSERT_EQ(move(mover, offset(kOslo, 5.0 * moved, 0)).at("status").as_int64(), 1) << moved;
        EXPECT_EQ(move(mover, offset(kOslo, 5.0 * moved + 0.05, 0.05)).at("status").as_int64(), 1)
            << "a move within the cell is free";
    }
    const auto refused = move(mover, offset(kOslo, -5, 0));
    EXPECT_TRUE(refusedForTooMany(refused));
    EXPECT_EQ(refused.at("messageTitle"), "Too many moves");
    EXPECT_EQ(move(other, offset(kOslo, -5, 0)).at("status").as_int64(), 1) << "another account moves";
    clock.advance(kPlaceMoves.window);
    EXPECT_EQ(move(mover, offset(kOslo, -5, 0)).at("status").as_int64(), 1) << "an hour later";

    for (int searched = 0; searched < kPeopleSearches.most; ++searched) {
        ASSERT_EQ(searchNear(mover, other, std::to_string(searched + 1), kOslo).at("status").as_int64(), 1) << searched;
    }
    EXPECT_TRUE(refusedForTooMany(searchNear(mover, other, "100", kOslo)));
    const auto page2 = searchNear(mover, other, std::to_string(kPeopleSearches.most), kOslo, 2);
    EXPECT_EQ(page2.at("status").as_int64(), 1) << "a later page of the last search reads what it found";
    clock.advance(kPeopleSearches.window);
    EXPECT_EQ(searchNear(mover, other, "100", kOslo).at("status").as_int64(), 1);
}

}  // namespace
}  // namespace srv::testing
