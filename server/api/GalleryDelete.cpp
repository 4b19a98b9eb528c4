#include <algorithm>
#include <filesystem>

#include <SQLiteCpp/Statement.h>

#include "server/api/Handlers.h"
#include "server/api/ProfileRecords.h"

namespace srv::api {

namespace {

constexpr std::string_view kUploads = "up/uploads/";
constexpr std::string_view kGalleryFolder = "gallery/";

std::vector<std::string> splitList(const std::string& list) {
    std::vector<std::string> items;
    if (list.empty()) return items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = list.find(',', start);
        items.push_back(list.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return items;
}

std::string joinList(const std::vector<std::string>& items) {
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) list += (i == 0 ? "" : ",") + items[i];
    return list;
}

struct Gallery {
    std::string picture;
    std::vector<std::string> images;
    std::vector<std::string> faces;
};

Gallery galleryOf(ApiContext& context, UserId user) {
    SQLite::Statement query(context.db.sql(),
                            "SELECT picture, gallery_images, gallery_face_area FROM users WHERE id = ?");
    query.bind(1, user);
    if (!query.executeStep()) throw Refusal(kNotFound, "No such player", "That player does not exist.");
    return {query.getColumn(0).getString(), splitList(query.getColumn(1).getString()),
            splitList(query.getColumn(2).getString())};
}

/// The stored file an address of the caller's own uploads names, or empty: a gallery may also list addresses
/// that this server does not keep, or (written through a profile update) files of other players.
std::string ownUploadName(ApiContext& context, UserId user, const std::string& address) {
    const std::string prefix = context.config.publicBase + std::string(kUploads);
    if (!address.starts_with(prefix)) return {};
    const std::string name = address.substr(prefix.size());
    const std::string ownPrefix = std::string(kGalleryFolder) + context.users.publicId(user) + "-";
    if (!name.starts_with(ownPrefix) || name.find('/', kGalleryFolder.size()) != std::string::npos) return {};
    if (name.find("..") != std::string::npos) return {};
    return name;
}

void forgetFile(ApiContext& context, const std::string& name) {
    if (name.empty() || context.config.dataDir.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(context.config.dataDir / "uploads" / name, ignored);
}

}  // namespace

// "gallery_image" is a photo's full address as the gallery lists it. Face records pair with photos counted from
// the end of both lists, so the record that goes is the one the profile strip showed with that photo.
boost::json::value deleteGalleryImage(ApiContext& context, const ApiRequest& request) {
    const std::string address = request.text("gallery_image");
    Gallery gallery = galleryOf(context, request.user());
    const auto found = std::find(gallery.images.begin(), gallery.images.end(), address);
    if (address.empty() || found == gallery.images.end()) {
        throw Refusal(kNotFound, "No such photo", "That photo is not in your gallery.");
    }
    const auto index = static_cast<std::ptrdiff_t>(found - gallery.images.begin());
    const auto faceIndex = index - static_cast<std::ptrdiff_t>(gallery.images.size() - gallery.faces.size());
    gallery.images.erase(found);
    if (faceIndex >= 0 && faceIndex < static_cast<std::ptrdiff_t>(gallery.faces.size())) {
        gallery.faces.erase(gallery.faces.begin() + faceIndex);
    }

    SQLite::Statement update(context.db.sql(),
                             "UPDATE users SET gallery_images = ?, gallery_face_area = ? WHERE id = ?");
    update.bind(1, joinList(gallery.images));
    update.bind(2, joinList(gallery.faces));
    update.bind(3, request.user());
    update.exec();

    // The profile photo may be the same file; it stays while the profile shows it.
    const std::string name = ownUploadName(context, request.user(), address);
    if (name != gallery.picture &&
        std::find(gallery.images.begin(), gallery.images.end(), address) == gallery.images.end()) {
        forgetFile(context, name);
    }
    context.reply.message = "Gallery Image Successfully Deleted.";
    context.reply.title = "Success";
    return ownProfile(context, request.user(), request.token());
}

}  // namespace srv::api
