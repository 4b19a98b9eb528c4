/*
 * Takes a new user's city and country and reports the outcome to the sign-up sequence. A place
 * comes in through getUserCurrentLocation, getUserLocation or the cached Common::selfUser texts,
 * and all three routes end in showPlace, which stores it and enables Done. The radio button flips
 * between the current place and a picked one, and decides whether a tap on country or city gets as
 * far as the place search. Back and Skip go straight to the parent UserSignUpPanels, while Done
 * first sends the stored place and moves on when the result arrives.
 */
#include "core/account/Self_UserLocationPanel.h"

#include "core/account/SignUpSheet.h"
#include "core/account/UserSignUpPanels.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace {

constexpr const char* kScreen = "SignUpLocation";
constexpr const char* kContinueOn = "Sign_Up_panels/countinue.png";
constexpr const char* kContinueOff = "Sign_Up_panels/countinue_disable.png";
constexpr const char* kRadioOff = "EditProfileImg/normalRedioBtn.png";
constexpr const char* kRadioOn = "EditProfileImg/selectedRedioBtn.png";
constexpr int kMessageZ = 10000;
constexpr int kAllowed = 1, kRefused = 0;

}  // namespace

Self_UserLocationPanel* Self_UserLocationPanel::create() {
    auto* panel = make<Self_UserLocationPanel>();
    panel->setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    panel->setName(kNodeName);
    CppToAndroid::setFireBaseScreen(kScreen, kScreen);
    panel->createComponents();
    return panel;
}

// When the layout lacks the panel, this returns early and the button and label handles stay null,
// so the methods that use them test them first.
void Self_UserLocationPanel::createComponents() {
    eng::Node* panel = showSignUpSheetPanel(this, "locationPanel");
    if (!panel) return;
    // Returns the button so that the caller can keep it, or null when the layout has none of that
    // name. Tag 0 means that the button keeps the tag it already has.
    auto wire = [panel](const char* name, int tag, std::function<void(eng::Node*)> fn) {
        auto* button = panel->child<eng::Button>(name);
        if (!button) return button;
        if (tag) button->setTag(tag);
        button->onTap([fn = std::move(fn)](eng::Widget* sender) { fn(sender); });
        return button;
    };
    auto proceed = [this](eng::Node* sender) { onClickContinueBtn(sender); };
    auto place = [this](eng::Node* sender) { onClickLocationBtn(sender); };
    wire("btnBack", kBackTag, proceed);
    radio = wire("btnDiffLocatio", 0, [this](eng::Node* sender) { onClickRadioBtn(sender); });
    if (radio) radio->loadPictures(kRadioOff, kRadioOff);
    // The country and city tags have the same numbers as Back and Skip (1 and 2). They do not
    // clash because these two buttons go to onClickLocationBtn, which ignores its sender; wired to
    // proceed, a tap on the country would act as Back.
    wire("btnCountry", kCountryTag, place);
    wire("btnCity", kCityTag, place);
    wire("btnSkip", kSkipTag, proceed);
    done = wire("btnDone", kDoneTag, proceed);
    countryLabel = panel->child<eng::Label>("lblCountry");
    cityLabel = panel->child<eng::Label>("lblCity");
    // No place is stored yet, so this starts Done off as disabled.
    updateContinue();
}

int Self_UserLocationPanel::checkLocationPermission() const {
    return CppToAndroid::getLocationPermission();
}

void Self_UserLocationPanel::onAllowLocation() {
    // Here any answer other than 0 counts as permission.
    if (checkLocationPermission() != kRefused) {
        // The host is asked only while all four cached texts are empty. One filled text is enough
        // to show the cached place at once instead.
        if (Common::selfUserCountry.empty() && Common::selfUserCity.empty() && Common::selfUserLatitude.empty() &&
            Common::selfUserLongitude.empty()) {
            CppToAndroid::getUserCurrentLocation();
            return;
        }
        showPlace(Common::selfUserCountry, Common::selfUserCity, Common::selfUserLongitude, Common::selfUserLatitude);
        return;
    }
    startFetching();
}

void Self_UserLocationPanel::startFetching() {
    wait.start("Fetching Your City ...", LocationWait::Ask::PermissionWithClose);
}

void Self_UserLocationPanel::removeFetchingLoader() {
    wait.end();
}

// Longitude comes before latitude here, but the update request in onClickContinueBtn takes
// latitude first. All four are strings, so the compiler will not notice a swap.
void Self_UserLocationPanel::showPlace(const std::string& newCountry, const std::string& newCity,
                                       const std::string& newLongitude, const std::string& newLatitude) {
    country = newCountry;
    city = newCity;
    longitude = newLongitude;
    latitude = newLatitude;
    if (cityLabel) cityLabel->setText(newCity);
    if (countryLabel) countryLabel->setText(newCountry);
    if (!done) return;
    done->setEnabled(true);
    done->loadPictures(kContinueOn, kContinueOn);
}

// Works out the state of Done from the stored texts: both country and city must be filled, and the
// coordinates do not count. With country "France" and an empty city, Done is disabled and shows
// the grey picture.
void Self_UserLocationPanel::updateContinue() {
    if (!done) return;
    bool known = !country.empty() && !city.empty();
    done->setEnabled(known);
    done->loadPictures(known ? kContinueOn : kContinueOff, known ? kContinueOn : kContinueOff);
}

void Self_UserLocationPanel::getUserCurrentLocation(const std::string& newCountry, const std::string& newCity,
                                                    const std::string& newLongitude, const std::string& newLatitude) {
    Common::printCall("value of current location is country %s and city %s", newCountry.c_str(), newCity.c_str());
    // The wait ends first, so that neither the loader nor its time-out outlives the answer.
    removeFetchingLoader();
    showPlace(newCountry, newCity, newLongitude, newLatitude);
}

// Leaves the wait alone, unlike getUserCurrentLocation, because onClickGetLocation starts no
// loader when it opens the place search.
void Self_UserLocationPanel::getUserLocation(const std::string& newCountry, const std::string& newCity,
                                             const std::string& newLongitude, const std::string& newLatitude) {
    showPlace(newCountry, newCity, newLongitude, newLatitude);
}

// Ends the wait only; a place stored earlier and the state of Done stay as they were.
void Self_UserLocationPanel::denyLocationCall() {
    removeFetchingLoader();
}

void Self_UserLocationPanel::onClickRadioBtn(eng::Node*) {
    // The two texts change as a pair: "No" goes with "current" and "Yes" with "static". From the
    // initial "No", the first tap gives "static", "Yes" and the selected picture, and the second
    // tap restores the start. The stored place is not cleared.
    bool wasNo = differentLocation == "No";
    storedLocationType = wasNo ? "static" : "current";
    differentLocation = wasNo ? "Yes" : "No";
    if (radio) radio->loadPictures(wasNo ? kRadioOn : kRadioOff, wasNo ? kRadioOn : kRadioOff);
    updateContinue();
}

void Self_UserLocationPanel::onClickLocationBtn(eng::Node*) {
    if (differentLocation == "No") {
        auto* message =
            CustomPopUpLayer::create("Message", "Please select different Location Option", "OK", "", "SGreen-btn.png",
                                     "", 1, CustomPopUpLayer::removePopUp, nullptr, nullptr);
        message->setBackEnableStatus(false);
        addChild(message, kMessageZ);
        return;
    }
    onClickGetLocation();
}

void Self_UserLocationPanel::onClickGetLocation() {
    // Answer 0 starts the wait with its permission request and 1 opens the place search. Any other
    // value does nothing.
    int permission = checkLocationPermission();
    if (permission == kRefused) {
        startFetching();
    } else if (permission == kAllowed) {
        CppToAndroid::getUserSearchLocation();
    }
}

void Self_UserLocationPanel::onClickContinueBtn(eng::Node* sender) {
    // Null when the panel sits under some other parent; Back and Skip then report to nobody.
    auto* sequence = dynamic_cast<UserSignUpPanels*>(parent());
    // A null sender gives 0, which matches no case, so the call has no effect.
    switch (sender ? sender->tag() : 0) {
        case kBackTag:
            if (sequence) sequence->onSelf_UserLocationPanelCallBack(kBackTag);
            break;
        case kSkipTag:
            CppToAndroid::setEvent(kScreen, "Skip", "Skip");
            if (sequence) sequence->onSelf_UserLocationPanelCallBack(kSkipTag);
            break;
        case kDoneTag:
            CppToAndroid::setEvent(kScreen, "Countinue", "Countinue");
            // The panel does not advance here. That happens in onLocationInfoUpdateComplete, so
            // the sequence cannot move on before the request has its result.
            ApiFunctions().sendLocationInfoUpdateRequest(
                // Only while the sign-up panels run: elsewhere even a refusal shows nothing.
                onResult(this, [this](const eng::Json&) { onLocationInfoUpdateComplete(); })
                    .logged("User Details")
                    .whileAwaited([] { return UserSignUpPanels::running() != nullptr; }),
                storedLocationType, latitude, longitude, city, country, "No", "No", true);
            break;
        default:
            break;
    }
}

void Self_UserLocationPanel::onLocationInfoUpdateComplete() {
    // Looks the parent up again instead of reusing the pointer from the tap, since the panel may
    // have left the sequence by the time the result arrives.
    if (auto* sequence = dynamic_cast<UserSignUpPanels*>(parent()))
        sequence->onSelf_UserLocationPanelCallBack(kDoneTag);
}
