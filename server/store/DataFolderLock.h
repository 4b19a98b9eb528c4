#pragma once

#include <filesystem>

namespace srv {

/// Keeps a second server away from a data folder while this one uses it.
class DataFolderLock {
public:
    /// Creates the folder when needed; throws StartError when another server holds it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace srv
