#pragma once
// What the profile editor keeps of the player's changes until its Done button sends them in one save,
// and the small text rules of its sections.

#include <functional>
#include <string>

#include "core/net/ApiFunctions.h"

/// A place as the host and the server write it: four texts, never parsed.
struct EditorPlace {
    std::string city, country, latitude, longitude;
    /// Country, city, longitude and latitude all given.
    [[nodiscard]] bool complete() const;
};

/// A place with the parts that only the live and from places have.
struct EditorRegion : EditorPlace {
    std::string state, countryCode;
};

struct ProfileEditValues {
    std::string name;
    std::string birthYear, birthMonth, birthDay;  // as held: no leading zeros added
    std::string hideDob = "NO";
    std::string locationType;  // "current", "static" or empty
    EditorPlace profilePlace;  // what the save sends
    EditorPlace devicePlace, chosenPlace;
    std::string hideLocation = "NO", hideDistance = "NO";
    std::string jobTitle, education;
    std::string gender;
    EditorRegion livePlace, fromPlace;

    /// The stored location: type, place and the two hide flags (a number, non-zero when hidden). An empty
    /// type counts as a chosen place, which the stored place starts as; a type of "current" starts the
    /// device place so; any other type stays empty and the save keeps the stored place.
    void loadLocation(const std::function<std::string(const char*)>& stored);
    /// The stored gender and the places where the player lives and comes from, states included.
    void loadBasicInfo(const std::function<std::string(const char*)>& stored);
    /// year-month-day joined by "-", the three exactly as held ("1990-5-3", "--").
    [[nodiscard]] std::string dateText() const;
    /// The location type picks the device place ("current") or the chosen one ("static") as the profile
    /// place; one that is incomplete keeps the profile place, so a save never wipes the stored location.
    void takeSelectedPlace();
    /// The 25 values of the save, from the pending values.
    [[nodiscard]] ProfileDetails details() const;
};

/// "January".."December" for 1..12; "January" below 1, as the stored "0000-00-00" shows; empty above 12.
std::string editorMonthName(int month);
/// The leading decimal digits as a number; 0 for anything else.
int leadingInteger(const std::string& text);
/// text cut to at most maxBytes, ending at a UTF-8 character boundary.
std::string cutAtCharacter(const std::string& text, std::size_t maxBytes);
/// Without leading and trailing blanks (space, line feed, carriage return, tab, form feed, vertical tab).
std::string trimBlanks(const std::string& text);
