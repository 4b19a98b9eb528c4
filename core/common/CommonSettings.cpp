/*
 * Thin access to the settings store, and the asset names and picture paths that depend on it.
 * Which downloaded picture is used follows from the pro-table flag of Common and the stored theme,
 * read afresh on each call. The thumbnail helpers work on path text alone and touch no files.
 */
#include "core/common/Common.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/render/Sprite.h"
#include "fmt/format.h"

namespace {

constexpr int kDefaultTheme = 1;
constexpr int kGirlEmoji = 1;
constexpr int kSeatChairs = 9;
constexpr int kBackgroundPicture = 10;
constexpr int kTablePicture = 11;

// Gives the file name for a picture kind; a kind outside 0 to 11 has none and yields an empty
// text.
std::string savedImageFile(int kind) {
    if (kind == 0) return "chair.png";
    if (kind >= 1 && kind <= kSeatChairs) return fmt::format("chair-{}.png", kind);
    if (kind == kBackgroundPicture) return "mainBg.jpg";
    if (kind == kTablePicture) return "table.png";
    return {};
}

}  // namespace

void Common::setUserDefaultIntegerValue(const char* key, int value) {
    eng::Settings::get().setInteger(key, value);
}

int Common::getUserDefaultIntegerValue(const char* key, int defaultValue) {
    return int(eng::Settings::get().integer(key, defaultValue));
}

void Common::setUserDefaultStringValue(const char* key, const std::string& value) {
    auto& settings = eng::Settings::get();
    settings.setText(key, value);
    settings.flush();
}

std::string Common::getUserDefaultStringValue(const char* key, const std::string& defaultValue) {
    return eng::Settings::get().text(key, defaultValue);
}

// A null url is stored as an empty text, as in setGameURL; a std::string cannot be built from
// null.
void Common::setPHPApiBaseURL(const char* url) {
    setUserDefaultStringValue("po_php_api_base_url", url ? url : "");
}

void Common::setGameURL(const char* url) {
    setUserDefaultStringValue("po_php_api_game_url", url ? url : "");
}

std::string Common::getSelectedTheme() {
    return fmt::format("theme_{}", getUserDefaultIntegerValue("po_selected_theme", kDefaultTheme));
}

std::string Common::getSavedImagePath(int kind) {
    // A pro table has its own pictures and overrides the player's theme.
    std::string folder = isProTable ? "pro-table" : getSelectedTheme();
    return eng::Files::get().writableDir() + folder + savedImageFile(kind);
}

// The file is looked up on every call, so a picture that arrives later is found the next time.
// Callers must handle null.
eng::Sprite* Common::getSavedImageSprite(int kind) {
    std::string path = getSavedImagePath(kind);
    return eng::Files::get().exists(path) ? eng::Sprite::create(path) : nullptr;
}

std::string Common::getEmojiFolderName() {
    return getUserDefaultIntegerValue("po_show_girl_emoji", 0) == kGirlEmoji ? "girl" : "boy";
}

std::string Common::getThumbProfileImage(std::string& url, const std::string& folder) {
    auto slash = url.rfind('/');
    // With "a/b/me.png" and "thumbs" the url becomes "a/b/thumbs/me.png". A url without a slash
    // gets the folder at its very front.
    url.insert(slash == std::string::npos ? 0 : slash + 1, folder + "/");
    return url;
}

// Changes path itself as well as returning it. The last piece is searched from the end, so a
// folder of the same name earlier in the path is not taken for the file: "me/me.png" with last
// piece "me.png" becomes "me/thumbs/me.png". No pieces, or a last piece that does not occur,
// leaves path unchanged.
std::string Common::makeThumbString(const std::vector<std::string>& parts, std::string& path) {
    if (parts.empty()) return path;
    auto at = path.rfind(parts.back());
    if (at != std::string::npos) path.insert(at, "thumbs/");
    return path;
}

// Removes the first "/thumbs" and keeps the slash after it: "a/thumbs/me.png" becomes "a/me.png".
// A path that merely starts with "thumbs/" has no slash before it and stays as it is.
std::string Common::removeTHumbString(const std::string& path) {
    auto at = path.find("/thumbs/");
    if (at == std::string::npos) return path;
    return path.substr(0, at) + path.substr(at + std::string("/thumbs").size());
}
