/*
 * Declares the PushBook that draws its answers from the database, the user store and the server's
 * configuration.
 */
#pragma once
// The hub's view of the accounts for pushes between players.

#include "server/Config.h"
#include "server/hub/UserPushes.h"
#include "server/store/Database.h"
#include "server/store/Users.h"

namespace srv::api {

class PlayerPushBook final : public PushBook {
public:
    PlayerPushBook(Database& db, Users& users, const ServerConfig& config) : db(db), users(users), config(config) {}

    std::optional<UserId> addressee(const std::string& publicId) override;
    bool blockedBetween(UserId a, UserId b) override;
    bool isHouse(UserId user) override;
    Sender sender(UserId user) override;
    bool requestPending(UserId from, UserId to) override;
    bool areFriends(UserId a, UserId b) override;
    bool claimTransfer(UserId from, UserId to, std::int64_t amount) override;

private:
    // Held by reference and not owned: all three must outlive the book.
    Database& db;
    Users& users;
    const ServerConfig& config;
};

}  // namespace srv::api
