/*
 * Gives a test its own writable folder and settings file, and closes the settings before deleting
 * the folder.
 */
#include "tests/support/TempData.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/io/Files.h"
#include "engine/io/Settings.h"

TempData::TempData() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavlin-test-XXXXXX").string();
    // Replaces the six X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    dir_ = pattern;
    eng::Files::get().setWritableDir(dir_);
    eng::Settings::get().open(dir_ + "/settings.db");
}

TempData::~TempData() {
    eng::Settings::get().close();
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dir_, ignored);
}

void TempData::restart() {
    eng::Settings::get().close();
    eng::Settings::get().open(dir_ + "/settings.db");
}
