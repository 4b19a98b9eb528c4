// The editor's location section: my location (the device's place) or a different one (picked in the
// host's place search), whether location and distance are hidden, and the host's place answers, which
// also fill the places where the player lives and comes from.

#include "core/common/Common.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/EditSelfProfileLayer.h"
#include "engine/io/Http.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace {

constexpr const char* kSelected = "creator/editProfile/checkLocationSelect.png";
constexpr const char* kNotSelected = "creator/editProfile/checkLocation.png";
constexpr const char* kTicked = "creator/editProfile/green tick.png";
constexpr const char* kUnticked = "creator/editProfile/checkBox.png";
constexpr const char* kModeLocation = "location";
// The permission answers that onClickSetCurrentLocation acts on; it ignores other values.
constexpr int kAllowed = 1, kNotAllowed = 0;
constexpr int kPopupZ = 10000;
constexpr eng::Color4 kValueColour{42, 36, 82, 255};

// Both picture arguments get the same file, so the button looks alike in either of them. A null
// button is ignored, which lets the callers pass handles to widgets that the layout may lack.
void showPicture(eng::Button* button, bool on, const char* onPicture, const char* offPicture) {
    if (button) button->loadPictures(on ? onPicture : offPicture, on ? onPicture : offPicture);
}

void enable(eng::Button* button, bool on) {
    if (button) button->setEnabled(on);
}

// Current and static are tested apart, not as opposites, because a stored type can be empty or
// something else and then matches neither.
bool isCurrent(const std::string& type) {
    return Common::checkStringMatch(type, "current");
}

bool isStatic(const std::string& type) {
    return Common::checkStringMatch(type, "static");
}

/// "No" becomes "Yes" and back; any other value stays.
bool toggleYesNo(std::string& value) {
    if (Common::checkStringMatch(value, "No")) {
        value = "Yes";
    } else if (Common::checkStringMatch(value, "Yes")) {
        value = "No";
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Fills the pending location from the record, finds the widgets, connects the taps and then shows
// the stored state. The pending values are loaded before the panel test, so they are ready even
// when there is no panel to show.
void EditSelfProfileLayer::showLocationLayer(eng::Node* panel) {
    // The record's own type is kept apart from the pending one, because the decision on showing
    // the place further down needs to know what was really stored.
    const std::string storedType = ApiFunctions::getUserDetails("location_type", ApiFunctions::kTextMember);
    storedPending.loadLocation(
        [](const char* key) { return ApiFunctions::getUserDetails(key, ApiFunctions::kTextMember); });
    if (!panel) return;
    myLocation = panel->child<eng::Button>("chkMyLocation");
    diffLocation = panel->child<eng::Button>("chkDiffLocation");
    countryButton = panel->child<eng::Button>("btnCountry");
    cityButton = panel->child<eng::Button>("btnCity");
    countryLabel = panel->child<eng::Label>("lblCountry");
    cityLabel = panel->child<eng::Label>("lblCity");
    dontShow = panel->child<eng::Button>("chkDontShow");
    hideDistance = panel->child<eng::Button>("chkdistance");
    // onCountryOptionCall tells its senders apart by these tags, so they must be set before a tap
    // can arrive.
    if (countryButton) countryButton->setTag(kCountryTag);
    if (cityButton) cityButton->setTag(kCityTag);

    // The type is read at the time of the tap. Tapping the choice that already holds does nothing,
    // so it starts no second wait for the host.
    onSectionTap(myLocation.get(), true, [this] {
        if (!isCurrent(storedPending.locationType)) onClickSetCurrentLocation(myLocation.get());
    });
    onSectionTap(diffLocation.get(), true, [this] {
        if (!isStatic(storedPending.locationType)) onClickSetDiffLocation(diffLocation.get());
    });
    onSectionTap(countryButton.get(), true, [this] { onCountryOptionCall(countryButton.get()); });
    onSectionTap(cityButton.get(), true, [this] { onCountryOptionCall(cityButton.get()); });
    onSectionTap(dontShow.get(), true, [this] { onClickDontShowLocation(dontShow.get()); });
    onSectionTap(hideDistance.get(), true, [this] { onClickDistanceInvisible(hideDistance.get()); });

    // A stored type of neither kind changes nothing on screen. With no stored type the stored place is
    // what a save keeps, so it shows too when there is one.
    if (isStatic(storedPending.locationType)) {
        showLocationChoice();
        enable(cityButton.get(), true);
        // When the record does not say static and no city is held, the labels are left alone and
        // the layout's hints stay readable; writing the empty texts would blank them.
        if (isStatic(storedType) || !storedPending.chosenPlace.city.empty()) showChosenPlace();
    } else if (isCurrent(storedPending.locationType)) {
        showLocationChoice();
        enable(cityButton.get(), false);
    }
    showHideTicks();
}

// One flag drives both pictures, so exactly one choice looks selected. A type that is neither kind
// would show as the different location, which is why showLocationLayer calls this only after it
// has matched one of the two.
void EditSelfProfileLayer::showLocationChoice() {
    const bool current = isCurrent(storedPending.locationType);
    showPicture(myLocation.get(), current, kSelected, kNotSelected);
    showPicture(diffLocation.get(), !current, kSelected, kNotSelected);
}

// Copies the pending chosen place into the labels, so that place must be set before the call. Each
// label is optional on its own.
void EditSelfProfileLayer::showChosenPlace() {
    // A chosen place reads as a value, darker than the layout's hints.
    for (auto [label, text] : {std::pair{cityLabel.get(), &storedPending.chosenPlace.city},
                               std::pair{countryLabel.get(), &storedPending.chosenPlace.country}}) {
        if (!label) continue;
        label->setText(*text);
        label->setTextColor(kValueColour);
    }
}

void EditSelfProfileLayer::showHideTicks() {
    showPicture(dontShow.get(), Common::checkStringMatch(storedPending.hideLocation, "Yes"), kTicked, kUnticked);
    showPicture(hideDistance.get(), Common::checkStringMatch(storedPending.hideDistance, "Yes"), kTicked, kUnticked);
}

int EditSelfProfileLayer::checkLocationPermission() const {
    return CppToAndroid::getLocationPermission();
}

// Takes one of three paths by permission: not allowed asks the player and leaves the type as it
// is, allowed switches to the device's place, and a different answer changes nothing.
void EditSelfProfileLayer::onClickSetCurrentLocation(eng::Node*) {
    const int permission = checkLocationPermission();
    if (permission == kNotAllowed) {
        // The device place that follows the player's answer is the own location, whatever a search of
        // where the player lives or comes from set the mode to before.
        storedPlaceMode = kModeLocation;
        startLocationWait(true);
        return;
    }
    if (permission != kAllowed) return;
    // The place now comes from the device, so the search buttons are turned off until
    // onClickSetDiffLocation turns them on again.
    enable(countryButton.get(), false);
    enable(cityButton.get(), false);
    storedPending.locationType = "current";
    showLocationChoice();
    // All four values must be known to skip the host. If just the longitude is missing, the whole
    // place is asked for again, so that a place is not put together from two sources.
    if (!Common::selfUserCountry.empty() && !Common::selfUserCity.empty() && !Common::selfUserLatitude.empty() &&
        !Common::selfUserLongitude.empty()) {
        // EditorPlace is filled in the order city, country, latitude, longitude. The host's
        // callbacks pass country, city, longitude, latitude, so the two orders must not be mixed
        // up.
        storedPending.devicePlace = {Common::selfUserCity, Common::selfUserCountry, Common::selfUserLatitude,
                                     Common::selfUserLongitude};
        return;
    }
    // Mode and wait are set before the host is called, because its answer is stored by the mode
    // and ends the wait; both must be in place even if the answer comes at once.
    storedPlaceMode = kModeLocation;
    startLocationWait(false);
    CppToAndroid::getUserCurrentLocation();
}

// Switches the type and opens the search buttons. The chosen place keeps its value until a search
// answer replaces it.
void EditSelfProfileLayer::onClickSetDiffLocation(eng::Node*) {
    storedPending.locationType = "static";
    enable(countryButton.get(), true);
    enable(cityButton.get(), true);
    showLocationChoice();
}

// The answer arrives in getUserLocation and is stored by storedPlaceMode, so the caller must set
// the mode first.
void EditSelfProfileLayer::onClickGetLocation() {
    CppToAndroid::getUserSearchLocation();
}

// ---- the wait for the host ----

void EditSelfProfileLayer::startLocationWait(bool askPermission) {
    wait.start("Fetching Your City ...", askPermission ? LocationWait::Ask::Permission : LocationWait::Ask::Nothing);
}

// ---- host answers ----

void EditSelfProfileLayer::getUserCurrentLocation(const std::string& country, const std::string& city,
                                                  const std::string& longitude, const std::string& latitude) {
    wait.end();
    if (country.empty() || city.empty() || longitude.empty() || latitude.empty()) {
        auto* popup =
            CustomPopUpLayer::create("Message", "Did not found current location trye again.", "OK", "",
                                     "SGreen-btn.png", "", 1, CustomPopUpLayer::removePopUp, nullptr, nullptr);
        popup->setBackEnableStatus(false);
        Common::showLayerOnScene(popup);
        return;
    }
    const EditorPlace place{city, country, latitude, longitude};
    // Takes the base type, so the same lambda serves the plain device place and the fuller
    // regions, writing the four values that both share.
    auto fill = [&place](EditorPlace& target) { target = place; };
    // The mode decides which pending place gets the answer. An answer under a mode that is none of
    // these three is dropped.
    if (storedPlaceMode == "whereIFrom") {
        fill(storedPending.fromPlace);
    } else if (storedPlaceMode == "whereILive") {
        fill(storedPending.livePlace);
    } else if (storedPlaceMode == kModeLocation) {
        fill(storedPending.devicePlace);
    }
}

// Stores the result of a place search. Unlike the device answer it carries a state and a country
// code, and it ends no wait because onClickGetLocation starts none.
void EditSelfProfileLayer::getUserLocation(const std::string& country, const std::string& city,
                                           const std::string& longitude, const std::string& latitude,
                                           const std::string& countryCode, const std::string& state) {
    EditorRegion place;
    place.city = city;
    place.country = country;
    place.longitude = longitude;
    place.latitude = latitude;
    place.countryCode = countryCode;
    place.state = state;
    if (storedPlaceMode == "whereIFrom") {
        storedPending.fromPlace = place;
        if (fromLabel) fromLabel->setText("I am from " + city + ", " + country);
    } else if (storedPlaceMode == "whereILive") {
        storedPending.livePlace = place;
        if (liveLabel) liveLabel->setText("I Live in " + city + ", " + country);
    } else if (storedPlaceMode == kModeLocation) {
        storedPending.chosenPlace = place;  // the own location keeps no state or country code
        showChosenPlace();
    }
}

// Nothing needs undoing here: the type was not changed when the permission was asked for, so the
// earlier choice still holds.
void EditSelfProfileLayer::denyLocationCall() {
    wait.end();
}

// ---- hide toggles ----

void EditSelfProfileLayer::onClickDontShowLocation(eng::Node*) {
    if (toggleYesNo(storedPending.hideLocation)) showHideTicks();
}

void EditSelfProfileLayer::onClickDistanceInvisible(eng::Node*) {
    if (toggleYesNo(storedPending.hideDistance)) showHideTicks();
}

// ---- the list dispatcher ----

void EditSelfProfileLayer::onCountryOptionCall(eng::Node* sender) {
    const int kind = sender ? sender->tag() : 0;
    if (kind == kCountryTag || kind == kCityTag) {
        // The device supplies the place while the type is current, so a searched one would not
        // match the choice; the player is told to switch first.
        if (isCurrent(storedPending.locationType)) {
            showMessage("Please select different Location Option");
            return;
        }
        storedPlaceMode = kModeLocation;
        onClickGetLocation();
        return;
    }
    openFixedList(kind);
}

// The popup is added to the editor and so goes away with it, while the one in
// getUserCurrentLocation is placed on the scene.
void EditSelfProfileLayer::showMessage(const std::string& text) {
    auto* popup = CustomPopUpLayer::create("Message", text.c_str(), "OK", "", "SGreen-btn.png", "", 1,
                                           CustomPopUpLayer::removePopUp, nullptr, nullptr);
    popup->setBackEnableStatus(false);
    addChild(popup, kPopupZ);
}
