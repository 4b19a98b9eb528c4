#pragma once
// The sign-up location panel.

#include <string>

#include "engine/scene/Node.h"

class Self_UserLocationPanel : public eng::Node {
public:
    void getUserLocation(const std::string& country, const std::string& city, const std::string& longitude,
                         const std::string& latitude);
    void getUserCurrentLocation(const std::string& country, const std::string& city, const std::string& longitude,
                                const std::string& latitude);
    void denyLocationCall();
};
