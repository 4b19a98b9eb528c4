#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/Config.h"

namespace srv {

struct FileReply {
    std::string body;
    std::string contentType;
};

/// Pictures and resource files below "up/uploads/": uploaded ones in the data folder, built ones in the asset
/// folder, which mirrors that address layout. A "thumbs/" or "medium/" variant that was not built is served
/// from the full picture.
class Pictures {
public:
    explicit Pictures(const ServerConfig& config) : config(config) {}

    /// `target` is the request path, such as "/up/uploads/resources_hd/theme1/table.png". Nothing for a
    /// path outside the folders or a file that does not exist.
    std::optional<FileReply> fetch(std::string_view target) const;
    /// Whether a file below "up/uploads/" was built or uploaded (no variants, no placeholders).
    bool has(std::string_view path) const;

private:
    const ServerConfig& config;
};

/// A path below "up/uploads/" made only of plain names: no "..", no hidden or empty parts, no control bytes.
bool isSafeRelativePath(std::string_view path);

}  // namespace srv
