#include "engine/text/FontMap.h"

#include <array>
#include <cctype>

#include <pango/pangocairo.h>

namespace eng {
namespace {

constexpr int kRegularWeight = 400;

struct FamilyRule {
    std::string_view stem;  // found anywhere in the folded file name
    std::string_view family;
    int plainWeight = kRegularWeight;  // for a name that gives no weight
};

// Earlier rows win, so the longer stems come first. A plain "BebasNeue-Regular" means the classic,
// heavy display face, which this family ships as its Bold.
constexpr std::array kFamilies{
    FamilyRule{"robotocondensed", "Roboto Condensed"},
    FamilyRule{"roboto", "Roboto"},
    FamilyRule{"bebas", "Bebas Neue", 700},
    FamilyRule{"noodle", "Bebas Neue", 700},  // the display titling face the shop and bonus screens name
    FamilyRule{"materialicons", "Material Icons"},
    FamilyRule{"materialdesign", "Material Icons"},
    FamilyRule{"coloremoji", "Noto Color Emoji"},
    FamilyRule{"emoji", "Noto Color Emoji"},
    FamilyRule{"lohit", "Lohit Devanagari"},
    FamilyRule{"devanagari", "Lohit Devanagari"},
};
constexpr FamilyRule kDefaultFamily{"", "Roboto"};

struct WeightRule {
    std::string_view word;
    int weight;
};

// "extrabold" and "semibold" before "bold", "extralight" before "light".
constexpr std::array kWeights{
    WeightRule{"extrabold", 800}, WeightRule{"ultrabold", 800},  WeightRule{"semibold", 600},
    WeightRule{"demibold", 600},  WeightRule{"bold", 700},       WeightRule{"black", 900},
    WeightRule{"heavy", 900},     WeightRule{"extralight", 200}, WeightRule{"light", 300},
    WeightRule{"thin", 100},      WeightRule{"medium", 500},
};
// Tried in this order after the face itself. Colour emoji are not listed: Pango gives characters of
// emoji presentation to the system's emoji face (Noto Color Emoji) by itself, while listing it here
// would pull digits and '#' into it too. Whatever is left falls back to any installed face.
constexpr std::array<std::string_view, 2> kFallbacks{"Roboto", "Lohit Devanagari"};

/// The file's base name without extension, lower-case letters and digits only.
std::string foldName(std::string_view file) {
    if (auto slash = file.find_last_of("/\\"); slash != std::string_view::npos) file.remove_prefix(slash + 1);
    if (auto dot = file.find_last_of('.'); dot != std::string_view::npos) file = file.substr(0, dot);
    std::string folded;
    for (char c : file)
        if (std::isalnum(static_cast<unsigned char>(c))) folded += char(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

const FamilyRule& familyFor(const std::string& folded) {
    for (const auto& rule : kFamilies)
        if (folded.find(rule.stem) != std::string::npos) return rule;
    return kDefaultFamily;
}

int weightFor(const std::string& folded, const FamilyRule& family) {
    for (const auto& rule : kWeights)
        if (folded.find(rule.word) != std::string::npos) return rule.weight;
    return family.plainWeight;
}

std::string familyListFor(std::string_view family) {
    std::string list(family);
    for (auto fallback : kFallbacks)
        if (fallback != family) list.append(",").append(fallback);
    return list;
}

}  // namespace

FontFace fontFaceFor(std::string_view fileName) {
    std::string folded = foldName(fileName);
    const FamilyRule& family = familyFor(folded);
    return FontFace{
        .family = std::string(family.family),
        .weight = weightFor(folded, family),
        .italic = folded.find("italic") != std::string::npos || folded.find("oblique") != std::string::npos,
        .familyList = familyListFor(family.family),
    };
}

constexpr double kProbeSize = 16;  // any size will do for finding the file

std::string installedFamilyFor(std::string_view fileName) {
    FontFace face = fontFaceFor(fileName);
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(map);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, face.family.c_str());
    pango_font_description_set_weight(desc, PangoWeight(face.weight));
    pango_font_description_set_absolute_size(desc, kProbeSize * PANGO_SCALE);
    std::string family;
    if (PangoFont* font = pango_font_map_load_font(map, context, desc)) {
        PangoFontDescription* loaded = pango_font_describe(font);
        family = pango_font_description_get_family(loaded);
        pango_font_description_free(loaded);
        g_object_unref(font);
    }
    pango_font_description_free(desc);
    g_object_unref(context);
    return family;
}

}  // namespace eng

// Fontconfig keeps its caches until the process ends (giving them back at exit aborts while any font
// is still in use), and the TLS library under the HTTP client keeps its process-wide state likewise, so the
// leak checker would report them in every program that shapes text or fetches a picture. Linked in with the
// font map, so wherever the engine is used.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker looks for this very name
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libcrypto.so\n";
}
