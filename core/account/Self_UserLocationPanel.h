#pragma once
// The last sign-up panel: the city and country, from the device's current place or from a place the
// user picks in the host's place search, saved with the location update. Back returns to the photo
// panel; Skip leaves the sequence without a place.

#include <string>

#include "core/account/LocationWait.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace eng {
class Json;
}

class Self_UserLocationPanel : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "POKER_SELF_NAME";
    static constexpr int kBackTag = 1, kSkipTag = 2, kDoneTag = 3;
    static constexpr int kCountryTag = 1, kCityTag = 2;
    static constexpr float kLoaderTimeout = LocationWait::kTimeout;

    static Self_UserLocationPanel* create();
    void onAllowLocation();
    void getUserCurrentLocation(const std::string& country, const std::string& city, const std::string& longitude,
                                const std::string& latitude);
    void getUserLocation(const std::string& country, const std::string& city, const std::string& longitude,
                         const std::string& latitude);
    void denyLocationCall();
    [[nodiscard]] int checkLocationPermission() const;
    void onClickRadioBtn(eng::Node* sender);
    void onClickLocationBtn(eng::Node* sender);
    void onClickContinueBtn(eng::Node* sender);
    void onLocationInfoUpdateComplete();
    /// Removes the "Fetching Your City ..." loader, if it shows, and the time-out that came with it.
    void removeFetchingLoader();

    [[nodiscard]] LoaderLayer* fetchingLoader() const { return wait.loader(); }
    [[nodiscard]] LocationPermissionPopup* permissionPopup() const { return wait.permissionPopup(); }
    [[nodiscard]] const std::string& locationType() const { return storedLocationType; }

private:
    void createComponents();
    void onClickGetLocation();
    void startFetching();
    void showPlace(const std::string& country, const std::string& city, const std::string& longitude,
                   const std::string& latitude);
    void updateContinue();

    std::string differentLocation = "No";
    std::string country, city, latitude, longitude;
    std::string storedLocationType = "current";
    LocationWait wait{*this};
    eng::Handle<eng::Button> done, radio;
    eng::Handle<eng::Label> countryLabel, cityLabel;
};
