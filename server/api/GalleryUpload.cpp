/*
 * Takes base64 pictures into the server's upload folder and keeps each player's gallery, face
 * areas and profile photo in the users row. A new picture is decoded, checked and written to disk
 * first, and then the database row is changed; when that change fails, the file is removed again.
 * Gallery changes read the whole record with photosOf, edit it in memory and write it back with
 * storeGallery, holding one face area per photo at the same index. The two lists are stored as
 * comma-separated text, so an item can never contain a comma.
 */
#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <optional>

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>
#include <sodium.h>

#include "server/api/GalleryPhotos.h"
#include "server/api/Handlers.h"
#include "server/api/ProfileRecords.h"
#include "server/files/PictureCheck.h"

namespace srv::api {

namespace {

// Compared before a new photo is added: with 8 photos one more is accepted, with 9 the upload is
// refused.
constexpr std::size_t kMaxGallery = 9;
constexpr std::size_t kNameBytes = 8;
constexpr std::string_view kGalleryFolder = "gallery/";
// The face area of a photo in which none was looked for: the device only centres it.
constexpr std::size_t kMaxFaceArea = 80;

// Turns the request's base64 text into raw picture bytes, or refuses it when it is malformed,
// empty or too large.
std::string decodedPicture(const std::string& base64) {
    // sodium_init may be called again at any time; it returns 1 when the library is already
    // running, so only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    // Room for the largest possible result: 10 characters give 10 / 4 * 3 + 3 = 9 bytes, while
    // they can decode to 7 at most. The surplus is cut off once the true length is known.
    std::string bytes(base64.size() / 4 * 3 + 3, '\0');
    std::size_t length = 0;
    // Spaces and line breaks inside the text are skipped. With no end pointer passed, text left
    // over after the base64 counts as a failure too.
    const int failed = sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), base64.data(),
                                         base64.size(), " \r\n", &length, nullptr, sodium_base64_VARIANT_ORIGINAL);
    if (failed != 0 || length == 0) {
        throw Refusal(kBadRequest, "Invalid picture", "The picture did not arrive whole. Please try again.");
    }
    bytes.resize(length);
    // The limit applies to the decoded bytes, not to the base64 text, which is about a third
    // longer.
    if (bytes.size() > kMaxPictureBytes) {
        throw tooLarge();
    }
    return bytes;
}

// Splits at commas and drops empty items: "a,,b" gives "a" and "b", and an empty text gives an
// empty list.
std::vector<std::string> listItems(const std::string& list) {
    std::vector<std::string> items;
    for (std::size_t start = 0; start < list.size();) {
        // Without a further comma, find returns npos and min turns it into the end of the text;
        // start then passes the end and the loop stops.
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
    // Closing flushes the buffered bytes, so the check that follows also sees a write that fails
    // only at this point.
    out.close();
    if (!out) throw std::runtime_error("the picture could not be stored");
}

// The reverse of listItems for items that are not empty and hold no comma.
std::string joined(const std::vector<std::string>& items) {
    std::string list;
    for (const auto& item : items) list += (list.empty() ? "" : ",") + item;
    return list;
}

[[noreturn]] void refuseOrder(const char* why) {
    throw Refusal(kBadRequest, "Photos not reordered", why);
}

// The part after the last slash; an address without a slash is returned whole.
std::string fileNameOf(const std::string& address) {
    const std::size_t slash = address.rfind('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

/// Checks and keeps the uploaded picture; the caller records it, or removes the file when that fails.
std::filesystem::path storedUpload(ApiContext& context, const ApiRequest& request, std::string& name) {
    // Checked before decoding, since without a data folder the picture could not be kept anyway.
    if (context.config.dataDir.empty()) {
        throw Refusal(kServerError, "Pictures off", "This server has no data folder to keep pictures in.");
    }
    const std::string bytes = decodedPicture(request.text("gallery_image"));
    const auto picture = checkPicture(bytes);
    if (!picture) {
        throw Refusal(kBadRequest, "Invalid picture",
                      fmt::format("Only whole PNG and JPEG pictures of at most {0} by {0} pixels can be uploaded.",
                                  kMaxPictureSide));
    }
    // The name is relative to the uploads folder and starts with "gallery/", the owner's public id
    // and a dash. Deleting a photo recognises the player's own files by that same prefix, so both
    // must change together. The extension comes from the checked content, not from the request.
    name = fmt::format("{}{}-{}{}", kGalleryFolder, context.users.publicId(request.user()),
                       context.random.hex(kNameBytes), picture->extension);
    auto file = context.config.dataDir / "uploads" / name;
    writeFile(file, bytes);
    return file;
}

// Runs the database change for a file already on disk. The original exception goes on to the
// caller, and the removal reports through an error code so that it cannot throw in its place.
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

Photos photosOf(ApiContext& context, UserId user) {
    SQLite::Statement query(context.db.sql(),
                            "SELECT picture, gallery_images, gallery_face_area FROM users WHERE id = ?");
    query.bind(1, user);
    if (!query.executeStep()) throw Refusal(kNotFound, "No such player", "That player does not exist.");
    Photos photos{query.getColumn(0).getString(), listItems(query.getColumn(1).getString()),
                  listItems(query.getColumn(2).getString())};
    // Face areas pair with photos counted from the end of both lists; photos at the front of an older gallery
    // that lack one get the empty area, so that every photo has one from here on.
    if (photos.faces.size() > photos.gallery.size())
        photos.faces.erase(photos.faces.begin(),
                           photos.faces.end() - static_cast<std::ptrdiff_t>(photos.gallery.size()));
    // With 3 photos and 1 face area, two empty areas go in front and the stored one stays with the
    // last photo. Surplus areas were cut above, so this subtraction cannot wrap below zero.
    photos.faces.insert(photos.faces.begin(), photos.gallery.size() - photos.faces.size(), std::string(kNoFaceArea));
    return photos;
}

// Overwrites all three columns, so the record passed in should come from photosOf, with the change
// applied to it; a blank picture would clear the profile photo.
void storeGallery(ApiContext& context, UserId user, const Photos& photos) {
    SQLite::Statement update(context.db.sql(),
                             "UPDATE users SET gallery_images = ?, gallery_face_area = ?, picture = ? WHERE id = ?");
    update.bind(1, joined(photos.gallery));
    update.bind(2, joined(photos.faces));
    update.bind(3, photos.picture);
    update.bind(4, user);
    update.exec();
}

// The gallery holds picture addresses, as the gallery's own changes write them back; the first photo of a player
// without one becomes the profile photo as well.
boost::json::value addGalleryImage(ApiContext& context, const ApiRequest& request) {
    Photos photos = photosOf(context, request.user());
    // Refusing here, before the upload is stored, means a full gallery leaves no file behind.
    if (photos.gallery.size() >= kMaxGallery) {
        throw Refusal(kConflict, "Gallery full",
                      fmt::format("A gallery holds {} photos. Please delete one first.", kMaxGallery));
    }
    std::string name;
    const auto file = storedUpload(context, request, name);
    // The gallery keeps the full address, while the profile photo below keeps only the stored
    // name.
    photos.gallery.push_back(pictureAddress(context.config, name));
    photos.faces.emplace_back(kNoFaceArea);
    if (photos.picture.empty()) photos.picture = name;
    recordOrForget(file, [&] { storeGallery(context, request.user(), photos); });
    return ownProfile(context, request.user(), request.token());
}

// The new order names every photo of the caller's gallery once, by its file name, each with its face area.
boost::json::value reorderGallery(ApiContext& context, const ApiRequest& request) {
    const auto names = listItems(request.text("gallery_images"));
    const auto faces = listItems(request.text("gallery_face_area"));
    Photos photos = photosOf(context, request.user());
    // Equal counts, together with the one-time matching below, make the new list a permutation of
    // the old one: no photo can be lost or added.
    if (names.size() != photos.gallery.size()) refuseOrder("The new order must name each of your photos once.");
    if (faces.size() != names.size()) refuseOrder("Each photo needs its face area.");
    std::vector<std::string> gallery;
    // Marks photos already placed. For photos a.png and b.png, the order "a.png,a.png" fails at
    // its second name, because a.png is taken and b.png does not match.
    std::vector<bool> taken(photos.gallery.size(), false);
    for (const auto& name : names) {
        std::size_t at = 0;
        while (at < photos.gallery.size() && (taken[at] || fileNameOf(photos.gallery[at]) != name)) ++at;
        if (at == photos.gallery.size()) refuseOrder("The new order must name each of your photos once.");
        taken[at] = true;
        // Copies the stored address, so the request decides the order only and never the addresses
        // themselves.
        gallery.push_back(photos.gallery[at]);
    }
    // These areas are stored as sent, so their length and characters are limited first. The empty
    // area passes, at 19 characters.
    for (const auto& face : faces) {
        const bool plain = face.size() <= kMaxFaceArea && std::all_of(face.begin(), face.end(), [](char c) {
                               return std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '#' || c == '-';
                           });
        if (!plain) refuseOrder("A face area is written x1:N#y1:N#x2:N#y2:N.");
    }
    // Reached only when every name and area was accepted; a refused order leaves the stored
    // gallery as it was.
    photos.gallery = std::move(gallery);
    photos.faces = faces;
    storeGallery(context, request.user(), photos);
    return ownProfile(context, request.user(), request.token());
}

// Changes the picture column alone; the new photo does not join the gallery and does not count
// towards its limit.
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
