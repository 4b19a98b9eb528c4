#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "wire/HostNames.h"  // kDefaultPort

namespace srv {

/// Where the server keeps and finds things, and how clients reach it.
struct ServerConfig {
    std::filesystem::path dataDir;   ///< the database and uploaded pictures; empty: an in-memory database
    std::filesystem::path assetDir;  ///< built pictures served below "up/uploads/"
    std::string publicBase = "http://127.0.0.1:47800/";  ///< the game address; ends in "/"
    std::string resourceVersion = "2";                   ///< announced by "getAppResources"; clients start at "1"
};

/// The largest API request body read; a bigger one is refused unread.
inline constexpr std::size_t kMaxApiBody = 64 * 1024;
/// A photo upload ("addGalleryImage") may be larger: its picture travels in the form as base64.
inline constexpr std::size_t kMaxUploadBody = 6 * 1024 * 1024;
/// The largest picture a photo upload may hold, once decoded.
inline constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;

}  // namespace srv
