/*
 * Answers two read requests about a player, the profile and the statistics. Both take
 * "request_user_token": empty, or equal to the caller's login token, it means the caller, and
 * otherwise it goes through profileSubject, which yields nobody for an unknown id or for a player
 * who has blocked the caller. The SQL here only reads, and a player who cannot be found ends the
 * request with a thrown Refusal.
 */
#include <chrono>

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include "server/api/Handlers.h"
#include "server/api/ProfileRecords.h"

namespace srv::api {

boost::json::value userDetails(ApiContext& context, const ApiRequest& request) {
    const std::string wanted = request.text("request_user_token");
    if (wanted.empty() || wanted == request.token()) return ownProfile(context, request.user(), request.token());
    // Anyone else is named by public id; a login token here names nobody, so it cannot be probed.
    const auto subject = profileSubject(context, wanted, request.user());
    if (!subject) throw Refusal(kNotFound, "No such player", "That player could not be found.");
    // The caller's own public id resolves to the caller, who then gets the full own profile
    // instead of the public one.
    if (*subject == request.user()) return ownProfile(context, request.user(), request.token());
    return publicProfile(context, *subject, request.user(), request.token());
}

}  // namespace srv::api

namespace srv::api {

namespace {

// The UTC day as text without padding: 0 gives "1 Jan 1970" and 1700000000 gives "14 Nov 2023".
// Months count from 1, hence the - 1 into kMonths.
std::string startedPlaying(std::int64_t seconds) {
    const auto day = std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds{std::chrono::seconds(seconds)});
    const std::chrono::year_month_day date{day};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return fmt::format("{} {} {}", static_cast<unsigned>(date.day()), kMonths[static_cast<unsigned>(date.month()) - 1],
                       static_cast<int>(date.year()));
}

/// One player's statistics, every value a string; a game never played reads as zeros.
boost::json::object statistics(ApiContext& context, UserId user) {
    SQLite::Statement player(context.db.sql(), "SELECT chips, created_at FROM users WHERE id = ?");
    player.bind(1, user);
    if (!player.executeStep()) throw Refusal(kNotFound, "No such player", "That player could not be found.");
    boost::json::object stats{{"chips_amount", player.getColumn(0).getString()},
                              {"started_playing", startedPlaying(player.getColumn(1).getInt64())}};
    for (const char* game : {"poker", "teenpatti"}) {
        const std::string prefix(game);
        SQLite::Statement query(context.db.sql(),
                                "SELECT hands_played, hands_won, biggest_win, best_hand, best_cards, best_strength "
                                "FROM stats WHERE user_id = ? AND game = ?");
        query.bind(1, user);
        query.bind(2, game);
        // Without a row getColumn would throw, so the lambda below tests played first and falls
        // back to the text it is given.
        const bool played = query.executeStep();
        const auto column = [&](int i, const char* none) { return played ? query.getColumn(i).getString() : none; };
        stats[prefix + "_game_played"] = column(0, "0");
        stats[prefix + "_game_won"] = column(1, "0");
        stats[prefix + "_biggest_win"] = column(2, "0");
        stats[prefix + "_winning_hand_text"] = column(3, "");
        stats[prefix + "_best_strength"] = column(4, "");
        stats[prefix + "_best_strength_val"] = column(5, "0");
    }
    return stats;
}

}  // namespace

boost::json::value userStats(ApiContext& context, const ApiRequest& request) {
    const std::string wanted = request.text("request_user_token");
    // Starts as the caller, so when no other player is named both halves of the answer hold the
    // caller's own figures.
    UserId other = request.user();
    if (!wanted.empty() && wanted != request.token()) {
        const auto subject = profileSubject(context, wanted, request.user());
        if (!subject) throw Refusal(kNotFound, "No such player", "That player could not be found.");
        other = *subject;
    }
    return boost::json::object{{"mainuser", statistics(context, request.user())},
                               {"otheruser", statistics(context, other)}};
}

}  // namespace srv::api
