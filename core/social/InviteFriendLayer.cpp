#include "core/social/InviteFriendLayer.h"

InviteFriendLayer* InviteFriendLayer::create() {
    // TODO: the friends list with an invite button each
    return nullptr;
}
