// Changes of friendship: requests sent, cancelled, accepted and declined, and friendships ended. House players
// answer every request at once with a yes.
#include <SQLiteCpp/Statement.h>

#include "server/api/Handlers.h"
#include "server/api/ProfileRecords.h"
#include "server/api/UserLists.h"

namespace srv::api {

namespace {

constexpr const char* kTitle = "Friends";
constexpr int kChanged = 201;
constexpr std::int64_t kFriendsReturned = 100;

// Tells whether a query finds a row. The SQL must take exactly two parameters, with a bound first
// and b second.
bool exists(ApiContext& context, const char* sql, UserId a, UserId b) {
    SQLite::Statement query(context.db.sql(), sql);
    query.bind(1, a);
    query.bind(2, b);
    return query.executeStep();
}

void run(ApiContext& context, const char* sql, UserId a, UserId b) {
    SQLite::Statement statement(context.db.sql(), sql);
    statement.bind(1, a);
    statement.bind(2, b);
    statement.exec();
}

// A friendship is two rows, one in each direction, so a search by user_id alone finds it from
// either side. Existing rows are ignored, which lets a repeated call pass without error.
void befriend(ApiContext& context, UserId a, UserId b) {
    run(context, "INSERT OR IGNORE INTO friends (user_id, other_id) VALUES (?1, ?2)", a, b);
    run(context, "INSERT OR IGNORE INTO friends (user_id, other_id) VALUES (?2, ?1)", a, b);
}

// Only the first page is sent, so a player with more than kFriendsReturned friends gets a part of
// the list.
boost::json::array friendsOf(ApiContext& context, const ApiRequest& request) {
    const ListQuery query{.type = "friend_list", .page = 1, .perPage = kFriendsReturned};
    return userRows(context, listPage(context, request.user(), query), request.user(), request.token());
}

/// The other player named by a key; the own player, an unknown one and one who blocked or was blocked is refused.
UserId otherPlayer(ApiContext& context, const ApiRequest& request, const char* key) {
    const auto other = context.users.userForPublicId(request.text(key));
    if (!other || *other == request.user()) throw Refusal(kNotFound, kTitle, "That player could not be found.");
    // A block counts in both directions, and the message does not tell who blocked whom.
    if (exists(context,
               "SELECT 1 FROM blocks WHERE (user_id = ?1 AND other_id = ?2) OR (user_id = ?2 AND other_id = ?1)",
               request.user(), *other)) {
        throw Refusal(kConflict, kTitle, "You cannot be friends with this player.");
    }
    return *other;
}

struct PendingRequest {
    std::int64_t id;
    UserId from;
};

/// A request waiting for the caller's answer, named by its public token.
PendingRequest pendingFor(ApiContext& context, const ApiRequest& request) {
    SQLite::Statement query(context.db.sql(),
                            "SELECT id, from_id FROM friend_requests WHERE public_id = ? AND to_id = ? AND "
                            "state = 'pending'");
    query.bind(1, request.text("friendship_request_token"));
    query.bind(2, request.user());
    if (!query.executeStep()) throw Refusal(kNotFound, kTitle, "This friend request is no longer open.");
    return {query.getColumn(0).getInt64(), query.getColumn(1).getInt64()};
}

// Does not look at the present state: callers pass ids that they have just found as pending.
void settle(ApiContext& context, std::int64_t requestId, const char* state) {
    SQLite::Statement update(context.db.sql(), "UPDATE friend_requests SET state = ?, at = ? WHERE id = ?");
    update.bind(1, state);
    update.bind(2, context.clock.seconds());
    update.bind(3, requestId);
    update.exec();
}

boost::json::object withLists(ApiContext& context, const ApiRequest& request) {
    return friendshipRequestLists(context, request).as_object();
}

}  // namespace

// Sends a request, or makes the friendship at once when the other player has already asked or is a
// house player.
boost::json::value addAsFriend(ApiContext& context, const ApiRequest& request) {
    const UserId me = request.user();
    const UserId other = otherPlayer(context, request, "friend_token");
    if (exists(context, "SELECT 1 FROM friends WHERE user_id = ? AND other_id = ?", me, other)) {
        throw Refusal(kConflict, kTitle, "You are already friends.");
    }
    context.db.transaction([&] {
        // A request the other player already sent is answered by this one.
        SQLite::Statement theirs(
            context.db.sql(), "SELECT id FROM friend_requests WHERE from_id = ? AND to_id = ? AND state = 'pending'");
        theirs.bind(1, other);
        theirs.bind(2, me);
        const bool crossed = theirs.executeStep();
        // When two requests cross, the other player's row is settled here and the caller's own is
        // stored as accepted below, so neither is left pending.
        if (crossed) settle(context, theirs.getColumn(0).getInt64(), "accepted");
        const bool house = context.users.kind(other) == UserKind::House;
        // There is one row for each sender and recipient, so asking again after a refusal reopens
        // the old row. The update leaves public_id alone: the row keeps its first token, and the
        // new one is dropped.
        SQLite::Statement ask(
            context.db.sql(),
            "INSERT INTO friend_requests (public_id, from_id, to_id, state, at) VALUES (?, ?, ?, ?, ?) "
            "ON CONFLICT (from_id, to_id) DO UPDATE SET state = excluded.state, at = excluded.at");
        ask.bind(1, context.random.hex(8));
        ask.bind(2, me);
        ask.bind(3, other);
        ask.bind(4, crossed || house ? "accepted" : "pending");
        ask.bind(5, context.clock.seconds());
        ask.exec();
        if (crossed || house) befriend(context, me, other);
        context.reply.message = crossed || house ? "You are now friends." : "Your friend request has been sent.";
    });
    context.reply.title = kTitle;
    context.reply.statusCode = kChanged;
    return friendsOf(context, request);
}

// Looks the player up directly and not through otherPlayer, so a block between the two does not
// prevent ending the friendship.
boost::json::value removeAsFriend(ApiContext& context, const ApiRequest& request) {
    const auto other = context.users.userForPublicId(request.text("friend_token"));
    if (!other ||
        !exists(context, "SELECT 1 FROM friends WHERE user_id = ? AND other_id = ?", request.user(), *other)) {
        throw Refusal(kNotFound, kTitle, "This player is not your friend.");
    }
    context.db.transaction([&] {
        run(context, "DELETE FROM friends WHERE (user_id = ?1 AND other_id = ?2) OR (user_id = ?2 AND other_id = ?1)",
            request.user(), *other);
        // Requests go in both directions and in any state. A later request therefore starts as a
        // new row with a new token.
        run(context, "DELETE FROM friend_requests WHERE (from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND to_id = ?1)",
            request.user(), *other);
    });
    context.reply.title = kTitle;
    context.reply.message = "You are no longer friends.";
    context.reply.statusCode = kChanged;
    return friendsOf(context, request);
}

// Withdraws only the caller's own request, and only while it is pending. Answered requests keep
// their rows.
boost::json::value cancelFriendRequest(ApiContext& context, const ApiRequest& request) {
    const auto other = context.users.userForPublicId(request.text("friend_token"));
    if (!other ||
        !exists(context, "SELECT 1 FROM friend_requests WHERE from_id = ? AND to_id = ? AND state = 'pending'",
                request.user(), *other)) {
        throw Refusal(kNotFound, kTitle, "There is no open request to this player.");
    }
    run(context, "DELETE FROM friend_requests WHERE from_id = ? AND to_id = ? AND state = 'pending'", request.user(),
        *other);
    context.reply.title = kTitle;
    context.reply.message = "Your friend request has been withdrawn.";
    return boost::json::object{};
}

boost::json::value acceptFriendship(ApiContext& context, const ApiRequest& request) {
    const PendingRequest pending = pendingFor(context, request);
    // The answer and the friendship are written together, so that no request counts as accepted
    // without the two friend rows.
    context.db.transaction([&] {
        settle(context, pending.id, "accepted");
        befriend(context, request.user(), pending.from);
    });
    // The lists are read after the change, so the reply already shows the request as answered and
    // the sender among the friends.
    auto reply = withLists(context, request);
    reply["friends_list"] = friendsOf(context, request);
    const std::string id = context.users.publicId(pending.from);
    // Both keys carry the same public id of the player who sent the request.
    reply["accepted_user_details"] = boost::json::object{{"user_referral_id", id}, {"session_id", id}};
    context.reply.title = kTitle;
    context.reply.message = "You are now friends.";
    return reply;
}

boost::json::value declineFriendship(ApiContext& context, const ApiRequest& request) {
    // pendingFor throws when there is no open request, so settle then does not run. The declined
    // row stays, and addAsFriend sets it back to pending if the sender asks again.
    settle(context, pendingFor(context, request).id, "declined");
    context.reply.title = kTitle;
    context.reply.message = "The friend request has been declined.";
    return withLists(context, request);
}

}  // namespace srv::api
