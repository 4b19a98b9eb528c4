#pragma once
// The profile editor; node "EDIT_SELF_DETAILS_LAYER".

#include <string>

#include "engine/scene/Node.h"

class EditSelfProfileLayer : public eng::Node {
public:
    /// monthIndex counts from 0.
    void getBirthDate(const std::string& year, const std::string& month, const std::string& day,
                      const std::string& monthIndex);
    void getUserLocation(const std::string& country, const std::string& city, const std::string& longitude,
                         const std::string& latitude, const std::string& countryCode, const std::string& state);
    void getUserCurrentLocation(const std::string& country, const std::string& city, const std::string& longitude,
                                const std::string& latitude);
    void denyLocationCall();
    void onImageUploadCallBack();
};
