#pragma once
// A user's profile screen; node "USER_DETAILS_LAYER".

#include "engine/scene/Node.h"

class UserProfileLayer : public eng::Node {
public:
};
