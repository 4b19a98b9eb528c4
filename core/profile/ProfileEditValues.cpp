/*
 * Holds the profile editor's pending values, fills them from stored texts through a lookup
 * function and copies them into the one structure that a save sends. The location has three
 * copies: the device's place, the chosen place and the one to be saved, and the location type
 * decides which of the first two replaces the last. The free functions below are plain text
 * helpers without shared state.
 */
#include "core/profile/ProfileEditValues.h"

#include <array>

#include "core/common/Common.h"

// Only emptiness is tested, so a latitude of "0" counts as given.
bool EditorPlace::complete() const {
    return !country.empty() && !city.empty() && !longitude.empty() && !latitude.empty();
}

std::string ProfileEditValues::dateText() const {
    return birthYear + "-" + birthMonth + "-" + birthDay;
}

void ProfileEditValues::takeSelectedPlace() {
    const EditorPlace* selected = nullptr;
    if (Common::checkStringMatch(locationType, "current")) {
        selected = &devicePlace;
    } else if (Common::checkStringMatch(locationType, "static")) {
        selected = &chosenPlace;
    }
    if (selected && selected->complete()) profilePlace = *selected;
}

void ProfileEditValues::loadLocation(const std::function<std::string(const char*)>& stored) {
    // The order must follow the members of EditorPlace: city, country, latitude, longitude. They
    // are all strings, so a swap would compile and mix them up.
    profilePlace = {stored("city"), stored("country"), stored("latitude"), stored("longitude")};
    const std::string type = stored("location_type");
    if (type.empty() || Common::checkStringMatch(type, "static")) {
        // An empty type is turned into "static", and details() then sends that word. Seeding the
        // matching place lets takeSelectedPlace() work before the player has picked a new one.
        locationType = "static";
        chosenPlace = profilePlace;
    } else if (Common::checkStringMatch(type, "current")) {
        locationType = "current";
        devicePlace = profilePlace;
    }
    hideLocation = leadingInteger(stored("hide_location")) != 0 ? "Yes" : "No";
    hideDistance = leadingInteger(stored("hide_distance")) != 0 ? "Yes" : "No";
}

void ProfileEditValues::loadBasicInfo(const std::function<std::string(const char*)>& stored) {
    gender = stored("gender");
    auto region = [&](EditorRegion& place, const std::string& prefix) {
        // Joins prefix and key, so "live_" and "country_code" ask for "live_country_code". The
        // pointer is valid only during the call, so stored must not keep it.
        auto read = [&](const char* key) { return stored((prefix + key).c_str()); };
        place.city = read("city");
        place.country = read("country");
        place.countryCode = read("country_code");
        place.latitude = read("latitude");
        place.longitude = read("longitude");
        // Read as well, so that a save does not send the state empty and wipe it.
        place.state = read("state");
    };
    region(livePlace, "live_");
    region(fromPlace, "from_");
}

// Sends profilePlace as it stands; a newly picked place enters only if takeSelectedPlace() ran
// before.
ProfileDetails ProfileEditValues::details() const {
    ProfileDetails d;
    d.name = name;
    d.dob = dateText();
    d.hide_dob = hideDob;
    d.location_type = locationType;
    d.latitude = profilePlace.latitude;
    d.longitude = profilePlace.longitude;
    d.city = profilePlace.city;
    d.country = profilePlace.country;
    d.hide_location = hideLocation;
    d.hide_distance = hideDistance;
    d.job_title = jobTitle;
    d.university_name = education;
    d.gender = gender;
    d.from_latitude = fromPlace.latitude;
    d.from_longitude = fromPlace.longitude;
    d.from_city = fromPlace.city;
    d.from_country = fromPlace.country;
    d.live_latitude = livePlace.latitude;
    d.live_longitude = livePlace.longitude;
    d.live_city = livePlace.city;
    d.live_country = livePlace.country;
    d.live_country_code = livePlace.countryCode;
    d.from_country_code = fromPlace.countryCode;
    d.live_state = livePlace.state;
    d.from_state = fromPlace.state;
    return d;
}

std::string editorMonthName(int month) {
    static const std::array<const char*, 12> kNames{"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};
    if (month < 1) return kNames[0];
    if (month > 12) return "";
    return kNames[static_cast<std::size_t>(month - 1)];
}

int leadingInteger(const std::string& text) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') break;
        // Stops before the next step could overflow an int: "12345678901" ends as 123456789, and
        // the largest possible result is 1000000009.
        if (value > 100000000) break;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::string cutAtCharacter(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = maxBytes;
    // Step back over continuation bytes (10xxxxxx) to the start of the character that would be split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

std::string trimBlanks(const std::string& text) {
    constexpr const char* kBlanks = " \n\r\t\f\v";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Blank or empty text must leave here, as substr would throw on npos.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}
