#pragma once
// The people search; node "USER_SEARCH_LAYER" in the friends screen.

#include <string>

#include "engine/scene/Node.h"

class UserSearchLayer : public eng::Node {
public:
    void getUserLocation(const std::string& country, const std::string& city, const std::string& longitude,
                         const std::string& latitude);
    void getUserCurrentLocation(const std::string& country, const std::string& city, const std::string& longitude,
                                const std::string& latitude);
    void denyLocationCall();
};
