#pragma once
// The first theme's table pictures, put where the app keeps the theme art it has downloaded.

#include <filesystem>
#include <string>

#include "core/common/Common.h"

/// Copies one picture of the first theme into the saved theme folder.
inline void copyTableTheme(const std::string& name) {
    namespace fs = std::filesystem;
    fs::path target = Common::getSavedImagePath(0);
    target.replace_filename(Common::getSelectedTheme() + name);
    fs::create_directories(target.parent_path());
    fs::copy_file(fs::path(TAVLIN_ASSET_DIR) / "server/resources_hd/theme1" / name, target,
                  fs::copy_options::overwrite_existing);
}

/// Every picture a table scene draws: the table, the background and the chairs of the nine seat positions.
inline void copyTableThemeArt() {
    for (std::string name : {"table.png", "mainBg.jpg", "chair.png"}) copyTableTheme(name);
    for (int n = 1; n <= 9; ++n) copyTableTheme("chair-" + std::to_string(n) + ".png");
}
