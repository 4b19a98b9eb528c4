/*
 * Derives the asset folder from the running executable's path: /opt/game/bin/app gives
 * /opt/game/assets; an unreadable link or missing folder gives TAVLIN_ASSET_DIR instead.
 */
#include "desktop/AssetRoot.h"

#include <filesystem>
#include <system_error>

namespace desktop {

std::string findAssetRoot() {
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        auto beside = program.parent_path().parent_path() / "assets";
        if (std::filesystem::is_directory(beside, error)) return beside.string();
    }
    return TAVLIN_ASSET_DIR;
}

}  // namespace desktop
