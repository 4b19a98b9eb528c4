// The two rankings of every player of this server, house players included: by chips held (the wallet and what
// lies on tables), then by hands won, then by hands played, the older account first. "getTopTenUsers" answers the
// first ten; "getLeaderBoard" the stretch of the ranking around the caller, so a new player finds himself too.
#include <algorithm>
#include <string>
#include <vector>

#include <SQLiteCpp/Statement.h>

#include "server/api/Handlers.h"
#include "server/api/ProfileRecords.h"

namespace srv::api {

namespace {

constexpr std::size_t kTopLength = 10;
constexpr std::size_t kBoardLength = 30;

struct Ranked {
    UserId id;
    std::string name, picture;
    std::int64_t chips;
};

std::vector<Ranked> ranking(ApiContext& context) {
    SQLite::Statement query(context.db.sql(),
                            "SELECT u.id, u.name, u.picture,"
                            " u.chips + COALESCE((SELECT SUM(amount) FROM table_chips t WHERE t.user_id = u.id), 0)"
                            " AS held,"
                            " COALESCE((SELECT SUM(hands_won) FROM stats s WHERE s.user_id = u.id), 0) AS won,"
                            " COALESCE((SELECT SUM(hands_played) FROM stats s WHERE s.user_id = u.id), 0) AS played"
                            " FROM users u ORDER BY held DESC, won DESC, played DESC, u.id ASC");
    std::vector<Ranked> players;
    while (query.executeStep()) {
        players.push_back({query.getColumn(0).getInt64(), query.getColumn(1).getString(),
                           query.getColumn(2).getString(), query.getColumn(3).getInt64()});
    }
    return players;
}

/// Entries first to last - 1 of the ranking; the caller's own carries his token and "self_user" "true".
boost::json::array entries(ApiContext& context, const ApiRequest& request, const std::vector<Ranked>& players,
                           std::size_t first, std::size_t last) {
    boost::json::array rows;
    for (std::size_t i = first; i < last && i < players.size(); ++i) {
        const Ranked& player = players[i];
        const bool self = player.id == request.user();
        rows.push_back(boost::json::object{
            {"user_token", self ? request.token() : context.users.publicId(player.id)},
            {"name", player.name},
            {"profile_image", pictureAddress(context.config, player.picture)},
            {"chips_amount", std::to_string(player.chips)},
            {"rank", std::to_string(i + 1)},
            {"self_user", self ? "true" : "false"},
        });
    }
    return rows;
}

}  // namespace

boost::json::value leaderBoard(ApiContext& context, const ApiRequest& request) {
    const auto players = ranking(context);
    const auto own =
        std::find_if(players.begin(), players.end(), [&](const Ranked& player) { return player.id == request.user(); });
    const std::size_t at = static_cast<std::size_t>(own - players.begin());
    // The caller stands about a third of the way down, unless the ranking's top or end is nearer.
    std::size_t first = at > kBoardLength / 3 ? at - kBoardLength / 3 : 0;
    if (players.size() > kBoardLength)
        first = std::min(first, players.size() - kBoardLength);
    else
        first = 0;
    return entries(context, request, players, first, first + kBoardLength);
}

boost::json::value topTenUsers(ApiContext& context, const ApiRequest& request) {
    return entries(context, request, ranking(context), 0, kTopLength);
}

}  // namespace srv::api
