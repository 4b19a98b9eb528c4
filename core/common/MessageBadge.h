#pragma once
// The messages badge: home, the lobby and the table show it on their messages button, the icon column on its
// messages icon, and the chat writes its tabs' counts the same way. One count, one way to write a number on a badge,
// and one redraw, which the scenes that show the badge answer.

#include <cstdint>
#include <string>

namespace eng {
class Node;
}  // namespace eng

/// What waits for the player: the friend requests and table invitations plus the unread chats.
[[nodiscard]] int messageBadgeCount();

/// A number as a badge shows it: "99+" above 99.
[[nodiscard]] std::string badgeText(std::int64_t count);

/// Redraws the messages badge of scene when it shows one (home, the lobby or the table); else nothing.
void redrawMessageBadgeOf(eng::Node* scene);
