#pragma once
// The list of friends to invite to the current table.

#include "engine/render/ColorLayer.h"

class InviteFriendLayer : public eng::ColorLayer {
public:
    static constexpr const char* kLayerName = "INVITE_FRIEND_LAYER";
    /// The caller sizes, places and adds it. Null while the list is not built.
    static InviteFriendLayer* create();
};
