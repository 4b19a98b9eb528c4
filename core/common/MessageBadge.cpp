/*
 * Adds up what waits for the player, writes counts for badges and passes redraws to a hook, so
 * that it needs no knowledge of the scenes.
 */
#include "core/common/MessageBadge.h"

#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/common/UpperHooks.h"

int messageBadgeCount() {
    return chips::count(chips::add(Common::totalNotifications, Common::totalUnreadChatCounter));
}

std::string badgeText(std::int64_t count) {
    constexpr int kMostShown = 99;
    return count > kMostShown ? std::to_string(kMostShown) + "+" : std::to_string(count);
}

void redrawMessageBadgeOf(eng::Node* scene) {
    // With no hook set, the call does nothing.
    if (upperHooks().redrawMessageBadge) upperHooks().redrawMessageBadge(scene);
}
