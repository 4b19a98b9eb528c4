#include <fstream>
#include <functional>
#include <optional>

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>
#include <sodium.h>

#include "server/api/Handlers.h"
#include "server/api/ProfileRecords.h"

namespace srv::api {

namespace {

constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;
constexpr std::size_t kMaxGallery = 9;
constexpr std::size_t kNameBytes = 8;
constexpr std::string_view kGalleryFolder = "gallery/";

/// ".png" or ".jpg" when the bytes begin as such a file does; nothing otherwise.
std::optional<std::string> pictureKind(const std::string& bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return ".png";
    if (bytes.starts_with("\xff\xd8\xff")) return ".jpg";
    return std::nullopt;
}

std::string decodedPicture(const std::string& base64) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    std::string bytes(base64.size() / 4 * 3 + 3, '\0');
    std::size_t length = 0;
    const int failed = sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), base64.data(),
                                         base64.size(), " \r\n", &length, nullptr, sodium_base64_VARIANT_ORIGINAL);
    if (failed != 0 || length == 0) {
        throw Refusal(kBadRequest, "Invalid picture", "The picture did not arrive whole. Please try again.");
    }
    bytes.resize(length);
    if (bytes.size() > kMaxPictureBytes) {
        throw Refusal(kTooLarge, "Picture too large",
                      fmt::format("A picture has at most {} MB.", kMaxPictureBytes / (1024 * 1024)));
    }
    return bytes;
}

std::vector<std::string> listItems(const std::string& list) {
    std::vector<std::string> items;
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        if (end > start) items.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("the picture could not be stored");
}

struct Photos {
    std::string picture;
    std::string gallery;
};

Photos photosOf(ApiContext& context, UserId user) {
    SQLite::Statement query(context.db.sql(), "SELECT picture, gallery_images FROM users WHERE id = ?");
    query.bind(1, user);
    if (!query.executeStep()) throw Refusal(kNotFound, "No such player", "That player does not exist.");
    return {query.getColumn(0).getString(), query.getColumn(1).getString()};
}

/// Checks and keeps the uploaded picture; the caller records it, or removes the file when that fails.
std::filesystem::path storedUpload(ApiContext& context, const ApiRequest& request, std::string& name) {
    if (context.config.dataDir.empty()) {
        throw Refusal(kServerError, "Pictures off", "This server has no data folder to keep pictures in.");
    }
    const std::string bytes = decodedPicture(request.text("gallery_image"));
    const auto extension = pictureKind(bytes);
    if (!extension) throw Refusal(kBadRequest, "Invalid picture", "Only PNG and JPEG pictures can be uploaded.");
    name = fmt::format("{}{}-{}{}", kGalleryFolder, context.users.publicId(request.user()),
                       context.random.hex(kNameBytes), *extension);
    const auto file = context.config.dataDir / "uploads" / name;
    writeFile(file, bytes);
    return file;
}

void recordOrForget(const std::filesystem::path& file, const std::function<void()>& record) {
    try {
        record();
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        throw;
    }
}

}  // namespace

// The gallery holds picture addresses, as the gallery's own changes write them back; the first photo of a player
// without one becomes the profile photo as well.
boost::json::value addGalleryImage(ApiContext& context, const ApiRequest& request) {
    auto gallery = listItems(photosOf(context, request.user()).gallery);
    if (gallery.size() >= kMaxGallery) {
        throw Refusal(kConflict, "Gallery full",
                      fmt::format("A gallery holds {} photos. Please delete one first.", kMaxGallery));
    }
    std::string name;
    const auto file = storedUpload(context, request, name);
    gallery.push_back(pictureAddress(context.config, name));
    std::string list;
    for (const auto& item : gallery) list += (list.empty() ? "" : ",") + item;
    recordOrForget(file, [&] {
        SQLite::Statement update(context.db.sql(),
                                 "UPDATE users SET gallery_images = ?, picture = CASE WHEN picture = '' THEN ? "
                                 "ELSE picture END WHERE id = ?");
        update.bind(1, list);
        update.bind(2, name);
        update.bind(3, request.user());
        update.exec();
    });
    return ownProfile(context, request.user(), request.token());
}

boost::json::value replaceProfilePhoto(ApiContext& context, const ApiRequest& request) {
    std::string name;
    const auto file = storedUpload(context, request, name);
    recordOrForget(file, [&] {
        SQLite::Statement update(context.db.sql(), "UPDATE users SET picture = ? WHERE id = ?");
        update.bind(1, name);
        update.bind(2, request.user());
        update.exec();
    });
    return ownProfile(context, request.user(), request.token());
}

}  // namespace srv::api
