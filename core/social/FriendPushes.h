#pragma once
// The pushes that one player's device sends to another: friend requests, accepted requests and table
// invitations, each a user notification record handed to the host.

#include <string>

#include "core/host/Host.h"

namespace FriendPushes {

inline constexpr const char* kFriendRequest = "SEND_FRIEND_REQUEST";
inline constexpr const char* kFriendAccepted = "ACCEPT_FRIEND_REQUEST";
inline constexpr const char* kTableInvitation = "INVITE_FRIEND_ON_TABLE";

/// The own first name as pushes show it: from the own profile record, without backslashes, up to the first
/// blank and at most 10 characters.
std::string ownFirstName();

/// Sends a push of kind to the player friendId names. The own picture goes with it; extra adds keys.
void send(const std::string& friendId, const std::string& friendSessionId, const std::string& kind,
          const std::string& title, const std::string& text, HostCommand extra = {});

}  // namespace FriendPushes
