#pragma once
// A user's profile screen; node "USER_DETAILS_LAYER".

#include <string>

#include "engine/scene/Node.h"

class UserProfileLayer : public eng::Node {
public:
    static constexpr const char* kNodeName = "USER_DETAILS_LAYER";

    /// The profile of the user with that token; opener 1 is the home screen, the friends screens and the
    /// lobby, tableSource 0 means not opened from a table seat. Null while it cannot be built.
    static UserProfileLayer* create(int opener, int tableSource, const std::string& userToken);
};
