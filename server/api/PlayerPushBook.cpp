/*
 * Answers questions about accounts that concern pushes between players, each with a fresh lookup,
 * so a new block or friendship counts at the next call. claimTransfer is the one that also writes:
 * it marks a transfer as announced, so calling it again can give a different answer.
 */
#include "server/api/PlayerPushBook.h"

#include <SQLiteCpp/Statement.h>

#include "server/api/ProfileRecords.h"

namespace srv::api {

std::optional<UserId> PlayerPushBook::addressee(const std::string& publicId) {
    if (publicId.empty()) return std::nullopt;
    return users.userForPublicId(publicId);
}

// One block in either direction is enough, so the order of a and b does not matter.
bool PlayerPushBook::blockedBetween(UserId a, UserId b) {
    SQLite::Statement query(
        db.sql(), "SELECT 1 FROM blocks WHERE (user_id = ?1 AND other_id = ?2) OR (user_id = ?2 AND other_id = ?1)");
    query.bind(1, a);
    query.bind(2, b);
    return query.executeStep();
}

bool PlayerPushBook::isHouse(UserId user) {
    return users.kind(user) == UserKind::House;
}

PushBook::Sender PlayerPushBook::sender(UserId user) {
    SQLite::Statement query(db.sql(), "SELECT name, picture, public_id FROM users WHERE id = ?");
    query.bind(1, user);
    // An unknown user gives a default Sender rather than an error.
    if (!query.executeStep()) return {};
    return {query.getColumn(0).getString(), pictureAddress(config, query.getColumn(1).getString()),
            query.getColumn(2).getString()};
}

bool PlayerPushBook::requestPending(UserId from, UserId to) {
    SQLite::Statement query(db.sql(),
                            "SELECT 1 FROM friend_requests WHERE from_id = ? AND to_id = ? AND state = 'pending'");
    query.bind(1, from);
    query.bind(2, to);
    return query.executeStep();
}

bool PlayerPushBook::areFriends(UserId a, UserId b) {
    // Looks just for the row that a holds about b, so here the order of the arguments counts.
    SQLite::Statement query(db.sql(), "SELECT 1 FROM friends WHERE user_id = ? AND other_id = ?");
    query.bind(1, a);
    query.bind(2, b);
    return query.executeStep();
}

// Each transfer is announced once: a second notice for it finds it spent.
bool PlayerPushBook::claimTransfer(UserId from, UserId to, std::int64_t amount) {
    // Two transfers of 500 between the same players are claimed one by one, oldest first; a third
    // notice updates no row and gets false. Finding and marking are one statement, so no other
    // claim comes between.
    SQLite::Statement claim(db.sql(),
                            "UPDATE gifts SET announced = 1 WHERE id = (SELECT id FROM gifts WHERE from_id = ? AND "
                            "to_id = ? AND kind = 'transfer' AND amount = ? AND announced = 0 ORDER BY id LIMIT 1)");
    claim.bind(1, from);
    claim.bind(2, to);
    claim.bind(3, amount);
    return claim.exec() == 1;
}

}  // namespace srv::api
