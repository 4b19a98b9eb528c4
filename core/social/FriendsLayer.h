#pragma once
// The friends screen: friends, bookmarks and recent co-players; node "USER_FRIENDS_LAYER".

#include "engine/scene/Node.h"

class FriendsLayer : public eng::Node {
public:
    static constexpr const char* kNodeName = "USER_FRIENDS_LAYER";
    /// Where it was opened from: the lobby's closes without telling the home screen.
    static constexpr int kFromLobby = 1;
    static constexpr int kBookmarksTab = 2;
    static constexpr int kFriendsTab = 3;

    /// Null while it cannot be built.
    static FriendsLayer* create(int origin, int tab);
};
