#pragma once
// The font map: screens name fonts by file ("Roboto-Bold.ttf", "arial.ttf", "fonts/BebasNeue-Regular.ttf");
// the map turns any such name into one of the app's faces, with fallbacks so that any Unicode shows.

#include <string>
#include <string_view>

namespace eng {

struct FontFace {
    std::string family;  // the face the name asked for
    int weight = 400;    // CSS weights: 100 thin ... 400 regular ... 700 bold ... 900 black
    bool italic = false;
    std::string familyList;  // family, then the fallbacks, comma-separated (colour emoji come by themselves)
};

/// The face for a font file name. Unknown names read as Roboto; the weight and slant come from the name.
FontFace fontFaceFor(std::string_view fileName);
/// The family of the font file that the system actually loads for a name: the face itself when it is
/// installed, otherwise whatever stands in for it.
std::string installedFamilyFor(std::string_view fileName);

}  // namespace eng
