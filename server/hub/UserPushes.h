#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/store/Ledger.h"

namespace srv {

/// The host command by which one player's device pushes a notification to another player.
inline constexpr const char* kPushCommand = "sendNotificationToSpecificUser";
/// How the push reaches the addressee's device.
inline constexpr const char* kPushEvent = "user-to-user-notification";
inline constexpr const char* kTableInvitation = "INVITE_FRIEND_ON_TABLE";
inline constexpr const char* kFriendRequest = "SEND_FRIEND_REQUEST";
inline constexpr const char* kFriendAccepted = "ACCEPT_FRIEND_REQUEST";
/// The chips notice travels as a friend request that names an amount.
inline constexpr const char* kChipsAmount = "chipsAmount";

/// What a push needs to know of the players, answered from the accounts' storage: whom an id names, who has
/// blocked whom, what stands between the two, and how the sender shows. The sender's fields come from here,
/// never from the sender's device.
class PushBook {
public:
    struct Sender {
        std::string name;
        std::string picture;  ///< the whole address of the profile picture, or empty
        std::string publicId;
    };

    virtual ~PushBook() = default;
    /// The player named by a public id; nothing for an unknown one.
    virtual std::optional<UserId> addressee(const std::string& publicId) = 0;
    /// True when either player has blocked the other.
    virtual bool blockedBetween(UserId a, UserId b) = 0;
    virtual bool isHouse(UserId user) = 0;
    virtual Sender sender(UserId user) = 0;
    /// True while a friend request from one to the other waits for an answer.
    virtual bool requestPending(UserId from, UserId to) = 0;
    virtual bool areFriends(UserId a, UserId b) = 0;
    /// Marks one transfer of exactly this amount from one to the other as announced; false when no transfer of
    /// it is left to announce.
    virtual bool claimTransfer(UserId from, UserId to, std::int64_t amount) = 0;
};

/// The first word of a display name without backslashes, cut to at most kFirstNameLength characters.
std::string pushFirstName(const std::string& name);
inline constexpr std::size_t kFirstNameLength = 10;

}  // namespace srv
