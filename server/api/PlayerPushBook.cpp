#include "server/api/PlayerPushBook.h"

#include <SQLiteCpp/Statement.h>

#include "server/api/ProfileRecords.h"

namespace srv::api {

std::optional<UserId> PlayerPushBook::addressee(const std::string& publicId) {
    if (publicId.empty()) return std::nullopt;
    return users.userForPublicId(publicId);
}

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
    if (!query.executeStep()) return {};
    return {query.getColumn(0).getString(), pictureAddress(config, query.getColumn(1).getString()),
            query.getColumn(2).getString()};
}

}  // namespace srv::api
