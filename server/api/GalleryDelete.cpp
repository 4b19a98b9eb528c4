#include <algorithm>
#include <filesystem>

#include "server/api/GalleryPhotos.h"
#include "server/api/Handlers.h"
#include "server/api/ProfileRecords.h"

namespace srv::api {

namespace {

constexpr std::string_view kUploads = "up/uploads/";
constexpr std::string_view kGalleryFolder = "gallery/";

/// The stored file that an address of the caller's own uploads names, or empty: a gallery may also list
/// addresses that this server does not keep, or (written through a profile update) files of other players.
std::string ownUploadName(ApiContext& context, UserId user, const std::string& address) {
    const std::string prefix = context.config.publicBase + std::string(kUploads);
    if (!address.starts_with(prefix)) return {};
    std::string name = address.substr(prefix.size());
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

// "gallery_image" is a photo's full address as the gallery lists it; its face area goes with it.
boost::json::value deleteGalleryImage(ApiContext& context, const ApiRequest& request) {
    const std::string address = request.text("gallery_image");
    Photos photos = photosOf(context, request.user());
    const auto found = std::find(photos.gallery.begin(), photos.gallery.end(), address);
    if (address.empty() || found == photos.gallery.end()) {
        throw Refusal(kNotFound, "No such photo", "That photo is not in your gallery.");
    }
    const auto index = found - photos.gallery.begin();
    photos.gallery.erase(found);
    photos.faces.erase(photos.faces.begin() + index);
    storeGallery(context, request.user(), photos);

    // The profile photo may be the same file; it stays while the profile shows it.
    const std::string name = ownUploadName(context, request.user(), address);
    const bool stillListed = std::find(photos.gallery.begin(), photos.gallery.end(), address) != photos.gallery.end();
    if (name != photos.picture && !stillListed) forgetFile(context, name);
    context.reply.message = "Gallery Image Successfully Deleted.";
    context.reply.title = "Success";
    return ownProfile(context, request.user(), request.token());
}

}  // namespace srv::api
