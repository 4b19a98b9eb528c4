// The desktop host's device dialogs: the date picker, the place search and the photo source, shown as
// cards over the game, and the uploads that a phone's host would make of the picture chosen.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "desktop/AssetRoot.h"
#include "desktop/DesktopHost.h"
#include "desktop/DeviceCards.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"

namespace desktop {
namespace {

constexpr const char* kTag = "host";
// This limit cuts both lists that photoChoices can return, the folder's pictures and the
// portraits.
constexpr std::size_t kPortraits = 8;
constexpr const char* kUploadFailed = "The photo could not be sent. Please try again.";

// A missing key reads as the empty text, so uploadPicture treats a field left out and a field left
// empty alike.
std::string valueIn(const HostCommand& record, const char* key) {
    auto it = record.find(key);
    return it == record.end() ? std::string() : it->second;
}

// Packs three bytes into 24 bits and writes them as four digits of 6 bits; "=" stands in for the
// bytes a short last group lacks. "Ma" gives the chunk 0x4D6100, whose digits 19, 22 and 4 read
// "TWE", so the result is "TWE=".
std::string base64(const std::string& bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups: 4 bytes make (4 + 2) / 3 = 2 groups, so 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to an unsigned byte comes first because char may be signed: a byte such as 0xFF
        // would otherwise widen to a negative number and spill ones over the rest of the chunk.
        std::uint32_t chunk = std::uint8_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= std::uint8_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= std::uint8_t(bytes[i + 2]);
        out += kDigits[(chunk >> 18) & 63];
        out += kDigits[(chunk >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[chunk & 63] : '=';
    }
    return out;
}

// A file that cannot be opened reads as no bytes, which callFromCForCamera takes as its sign to
// stop.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// The house players' portraits that the build made, by their names below the asset root.
std::vector<std::string> portraitPictures() {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    // With an error code instead of exceptions, a missing folder ends the loop and leaves the list
    // empty.
    std::error_code error;
    for (fs::directory_iterator it(fs::path(findAssetRoot()) / "server" / "avatars", error), end; !error && it != end;
         it.increment(error))
        // The default avatars beside them ("avt_N.png") are the avatar picker's, not photos.
        if (it->path().extension() == ".png" && it->path().filename().string().starts_with("emoji-"))
            names.push_back("server/avatars/" + it->path().filename().string());
    // A directory is walked in no particular order, so sorting has to come before the cut for the
    // same pictures to be offered each time.
    std::sort(names.begin(), names.end());
    if (names.size() > kPortraits) names.resize(kPortraits);
    return names;
}

// Goes by the extension alone, in upper or lower case; the content is not looked at.
bool isPictureFile(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

}  // namespace

std::vector<std::string> photoChoices(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code error;
    // The paths are made absolute because callFromCForCamera joins each choice to the asset root:
    // a relative one would be looked for below that root.
    if (!folder.empty())
        for (fs::directory_iterator it(fs::absolute(folder, error), error), end; !error && it != end;
             it.increment(error))
            if (it->is_regular_file(error) && isPictureFile(it->path())) files.push_back(it->path().string());
    if (files.empty()) return portraitPictures();
    std::sort(files.begin(), files.end());
    if (files.size() > kPortraits) files.resize(kPortraits);
    return files;
}

void DesktopHost::getUserBornDate() {
    // The card may answer after the host is gone, so it holds self_ weakly and a late answer is
    // dropped.
    cards::datePicker([alive = std::weak_ptr(self_)](int year, int monthIndex, int day) {
        auto self = alive.lock();
        if (!self) return;
        (*self)->later([year, monthIndex, day](CoreEntry& core) {
            core.birthDate(std::to_string(year), cards::monthName(monthIndex), std::to_string(day),
                           std::to_string(monthIndex));
        });
    });
}

void DesktopHost::getUserLocaction() {
    std::vector<CardPlace> list;
    list.reserve(std::size(kPlaces));
    for (const Place& at : kPlaces) list.push_back({at.country, at.city, at.longitude, at.latitude});
    cards::places(list, [alive = std::weak_ptr(self_)](const CardPlace& at) {
        auto self = alive.lock();
        if (!self) return;
        (*self)->later([at](CoreEntry& core) { core.searchLocation(at.country, at.city, at.longitude, at.latitude); });
    });
}

// Instead of the camera or the gallery, a few pictures; the one chosen is uploaded as the request says.
void DesktopHost::callFromCForCamera(const HostCommand& request) {
    // The request is captured by copy, since the reference may no longer be valid when a picture
    // is picked.
    cards::portraits(photoChoices(photoFolder_), [alive = std::weak_ptr(self_), request](const std::string& picture) {
        auto self = alive.lock();
        if (!self) return;
        // A folder's picture comes as a full path, which the join leaves as it is.
        std::string bytes = readFile(std::filesystem::path(findAssetRoot()) / picture);
        // Nothing is uploaded then, and the core gets no imageUpload answer to this request.
        if (bytes.empty()) return eng::Log::warn(kTag, "no picture at %s", picture);
        (*self)->uploadPicture(request, bytes);
    });
}

void DesktopHost::uploadPicture(const HostCommand& request, const std::string& bytes) {
    std::vector<std::pair<std::string, std::string>> form{{"purpose", valueIn(request, "purpose")},
                                                          {"user_token", valueIn(request, "token")}};
    if (std::string module = valueIn(request, "class_name"); !module.empty()) form.emplace_back("class_name", module);
    std::string field = valueIn(request, "field_name");
    // The picture travels as base64 text in an ordinary form field, under the name the request
    // gives or "gallery_image" when it gives none.
    form.emplace_back(field.empty() ? "gallery_image" : field, base64(bytes));
    eng::Http::get().send(nullptr, eng::HttpRequest::post(addresses_.api, form),
                          [alive = std::weak_ptr(self_)](const eng::HttpResponse& reply) {
                              if (auto self = alive.lock()) (*self)->reportUpload(reply.body);
                          });
}

// Counts as done only when the body parses, its status is 1 and its result is an object; an empty
// or garbled body therefore ends as a refused upload.
void DesktopHost::reportUpload(const std::string& body) {
    auto parsed = eng::Json::parse(body);
    bool done = parsed && (*parsed)["status"].integer() == 1 && (*parsed)["result"].isObject();
    std::string message = parsed ? (*parsed)["message"].text() : std::string();
    std::string images, faces;
    if (done) {
        eng::Json record = (*parsed)["result"];
        // Both picture values share one text, split by "#": "a.png" and "b.png" become
        // "a.png#b.png". After a refusal the text stays empty, without the "#".
        images = record["profile_image"].text() + "#" + record["gallery_images"].text();
        faces = record["gallery_face_area"].text();
    }
    later([done, message, images, faces](CoreEntry& core) {
        // The core keeps nothing of a refused upload; like a phone's own photo service, the host says why.
        if (!done) cards::notice("Photo not uploaded", message.empty() ? kUploadFailed : message);
        // The first argument is "profile_image" whatever field name the picture was sent under.
        core.imageUpload("profile_image", done ? "1" : "0", message, images, faces);
    });
}

// The social sign-in's picture becomes the profile photo of the account with this token.
void DesktopHost::callFromCForUploadFbPhoto(const std::string& pictureAddress, const std::string& userToken) {
    if (pictureAddress.empty() || userToken.empty()) return;
    eng::Http::get().send(nullptr, eng::HttpRequest::get(pictureAddress),
                          [alive = std::weak_ptr(self_), userToken](const eng::HttpResponse& reply) {
                              // Only a 200 reply with a body goes on to uploadPicture, whose
                              // result then reaches the core through reportUpload; otherwise the
                              // core hears nothing.
                              auto self = alive.lock();
                              if (!self || reply.code != 200 || reply.body.empty()) return;
                              (*self)->uploadPicture(
                                  {{"purpose", "updateProfile"}, {"token", userToken}, {"field_name", "gallery_image"}},
                                  reply.body);
                          });
}

}  // namespace desktop
