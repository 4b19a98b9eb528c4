#include "core/social/FriendsLayer.h"

FriendsLayer* FriendsLayer::create(int /*origin*/, int /*tab*/) {
    // TODO: the friends screen
    return nullptr;
}
