/*
 * Maps a request path below "up/uploads/" to a file and returns its bytes with a content type.
 * fetch strips the address down to a relative path, has isSafeRelativePath check it, and looks in
 * the upload folder before the asset folder. When the requested variant is in neither, it tries
 * the full picture, and last a generated placeholder for table art. has applies the same path
 * check and folder order but stops at the exact file.
 */
#include "server/files/Pictures.h"

#include <fstream>
#include <sstream>

#include "server/files/Placeholder.h"

namespace srv {

namespace {

constexpr std::string_view kUploads = "up/uploads/";
constexpr std::size_t kMaxPath = 200;

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // This catches a file that could not be opened. An empty file still succeeds with an empty
    // body, because the failure from copying no characters is set on bytes, not on in.
    if (!in) return std::nullopt;
    return bytes.str();
}

// Endings are compared with case, so "a.PNG" is served as application/octet-stream.
std::string contentType(std::string_view path) {
    if (path.ends_with(".png")) return "image/png";
    if (path.ends_with(".jpg") || path.ends_with(".jpeg")) return "image/jpeg";
    if (path.ends_with(".json")) return "application/json";
    if (path.ends_with(".atlas") || path.ends_with(".txt")) return "text/plain";
    return "application/octet-stream";
}

/// "a/thumbs/b.png" -> "a/b.png"; empty when the path names no variant.
std::string fullPicture(std::string_view path) {
    // For "a/thumbs/b.png", slash is 8 and folderStart is 1, so folder is "thumbs"; the result
    // joins "a/" and "b.png". The caller has already checked the path, so it cannot start with a
    // slash and slash - 1 does not wrap.
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    const auto folderStart = path.rfind('/', slash - 1);
    const std::string_view folder = path.substr(folderStart == std::string_view::npos ? 0 : folderStart + 1,
                                                slash - (folderStart == std::string_view::npos ? 0 : folderStart + 1));
    if (folder != "thumbs" && folder != "medium") return {};
    return std::string(path.substr(0, slash - folder.size())) + std::string(path.substr(slash + 1));
}

// The built assets hold every theme's table art. A server started without them (as some tests start it) hands
// out flat pictures instead, so that a client's start-up still completes.
std::optional<std::string> tableArtPlaceholder(std::string_view path) {
    if (!path.starts_with("resources_hd/")) return std::nullopt;
    // The colours are written as red, green, blue, alpha from the highest byte down; the final ff
    // makes them opaque.
    constexpr std::uint32_t kFelt = 0x1aa07aff;
    constexpr std::uint32_t kRail = 0x4a2c2aff;
    constexpr std::uint32_t kBackdrop = 0x34286bff;
    if (path.ends_with("/table.png")) return placeholderPng(1200, 560, kFelt);
    if (path.ends_with("/mainBg.jpg")) return placeholderPng(320, 180, kBackdrop);
    if (path.find("/chair") != std::string_view::npos) return placeholderPng(96, 96, kRail);
    return std::nullopt;
}

}  // namespace

bool isSafeRelativePath(std::string_view path) {
    if (path.empty() || path.size() > kMaxPath) return false;
    std::size_t start = 0;
    // The loop also runs when start equals the size, so that "a/" yields an empty last part and is
    // refused. After a normal last part, start is one past the size and the loop ends.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        // Refusing a leading dot covers ".", ".." and hidden names in one test.
        if (part.empty() || part.front() == '.') return false;
        for (const unsigned char c : part) {
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                               c == '_' || c == '.';
            if (!plain) return false;
        }
        start = end + 1;
    }
    return true;
}

bool Pictures::has(std::string_view path) const {
    if (!isSafeRelativePath(path)) return false;
    std::error_code error;
    for (const auto& root : {config.dataDir / "uploads", config.assetDir}) {
        // An unset data folder turns into the bare relative path "uploads", which would point into
        // the working directory, so it is skipped like an unset asset folder.
        if (root.empty() || root == "uploads") continue;
        if (std::filesystem::is_regular_file(root / path, error)) return true;
    }
    return false;
}

std::optional<FileReply> Pictures::fetch(std::string_view target) const {
    if (target.starts_with('/')) target.remove_prefix(1);
    // The query goes first, since '?' and '=' would fail the path check: "a/b.png?v=2" becomes
    // "a/b.png".
    if (const auto query = target.find('?'); query != std::string_view::npos) target = target.substr(0, query);
    if (!target.starts_with(kUploads)) return std::nullopt;
    const std::string_view path = target.substr(kUploads.size());
    if (!isSafeRelativePath(path)) return std::nullopt;

    const std::string full = fullPicture(path);
    // Both folders are searched for the exact path before either is searched for the full picture,
    // so a built thumbnail wins over an uploaded original.
    for (const std::string& candidate : {std::string(path), full}) {
        if (candidate.empty()) continue;
        for (const auto& root : {config.dataDir / "uploads", config.assetDir}) {
            if (root.empty() || root == "uploads") continue;
            if (auto bytes = readFile(root / candidate)) return FileReply{std::move(*bytes), contentType(path)};
        }
    }
    // The full path is used for a variant, so its placeholder matches the original's. The type is
    // fixed because even "mainBg.jpg" gets PNG bytes here.
    if (auto placeholder = tableArtPlaceholder(full.empty() ? path : std::string_view(full))) {
        return FileReply{std::move(*placeholder), "image/png"};
    }
    return std::nullopt;
}

}  // namespace srv
