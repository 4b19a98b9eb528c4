/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#pragma once
// A fresh folder for one test, removed afterwards.

#include <filesystem>
#include <string>

#include <stdlib.h>

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavlin-io-XXXXXX").string();
        // The call writes the unique name over the X's in place, so it needs the string's own
        // writable buffer.
        path_ = ::mkdtemp(pattern.data());
        path_ += '/';
    }
    ~TempDir() {
        std::error_code ignored;
        // The error-code form reports failure without throwing, which matters in a destructor.
        std::filesystem::remove_all(path_, ignored);
    }
    // Two copies would share one folder, and the first destroyed would delete it under the other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// Ends with '/'.
    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] std::string operator/(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};
