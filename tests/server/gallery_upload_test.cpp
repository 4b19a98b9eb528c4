/*
 * Pictures built in memory go to the server as base64 form fields, and the tests compare its
 * replies, the bytes it serves back, its stored state and the files in its upload folder.
 * GalleryUpload starts from an emptied data folder and a guest's token, and GalleryChanges adds
 * three photos and a second player on top of that. Status 1 in a reply means the request was
 * carried out, and 0 that it was refused. Refusals are checked twice over: by the reply, and by
 * what is stored afterwards being unchanged.
 */
#include <cstdio>
#include <random>

#include <jpeglib.h>
#include <sodium.h>
#include <unistd.h>

#include "ServerFixture.h"
#include "server/files/PictureCheck.h"
#include "server/files/Placeholder.h"

namespace srv::testing {
namespace {

std::string base64(const std::string& bytes) {
    // The length macro counts the closing NUL as well: 3 bytes give 4 characters and the NUL, so
    // 5. The original variant pads with "=", which the length includes.
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    // Drops that NUL, which would otherwise be sent as part of the form field.
    text.pop_back();
    return text;
}

/// A real JPEG of noise, so that it compresses poorly and its size grows with its sides.
std::string jpegBytes(int width, int height) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler is set before the compressor is created, because creating it can already
    // report an error. The struct keeps a pointer to errors, so both live in this function.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 the library allocates the output itself and may replace it as
    // it grows. Both variables are final only after jpeg_finish_compress, and the buffer is the
    // caller's to free.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first. They also set a quality, so the
    // call for 95 has to follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // A fixed seed makes the noise repeat: two calls with the same sides give the same picture,
    // and a failing test fails again in the same way.
    std::mt19937 noise(5);
    // Three bytes a pixel, without padding: a width of 240 needs a row of 720 bytes.
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (info.next_scanline < info.image_height) {
        for (auto& byte : row) byte = static_cast<unsigned char>(noise());
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // Copies the result while the buffer still exists. Destroying the compressor does not release
    // a memory destination's buffer, hence the separate free.
    std::string bytes(reinterpret_cast<const char*>(out), size);
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

// The process id keeps test programs that run side by side out of each other's files. Tests within
// one process get the same path, so whatever is there is removed first; a folder that does not
// exist is no error. The folder is not created here.
std::filesystem::path uploadTestFolder() {
    auto folder = std::filesystem::temp_directory_path() / ("tavlin-gallery-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

/// A player of a server with a data folder, where uploaded photos are kept.
class GalleryUpload : public ServerTest {
protected:
    // The base class is constructed before token, so guestToken() already has a server with this
    // data folder to work with.
    GalleryUpload() : ServerTest(ServerConfig{.dataDir = uploadTestFolder()}), token(guestToken()) {}
    // The body of a derived destructor runs before the base is destroyed, so the backend can still
    // be asked for its folder.
    ~GalleryUpload() override { std::filesystem::remove_all(backend.config().dataDir); }

    // Sends one picture, already in base64, in the name of the player whose token is who. The
    // caller checks the status, since refusals come back as ordinary replies too.
    boost::json::object upload(const std::string& picture, const std::string& who) {
        return call({{"purpose", "addGalleryImage"},
                     {"class_name", "Accounts\\User"},
                     {"user_token", who},
                     {"gallery_image", picture}});
    }
    boost::json::object removePhoto(const std::string& address, const std::string& who);
    std::size_t storedFiles() {
        const auto folder = backend.config().dataDir / "uploads" / "gallery";
        // Before the first stored photo the folder may not exist, and a directory_iterator on a
        // path that does not exist throws.
        if (!std::filesystem::exists(folder)) return 0;
        // The empty braces make a default iterator, which is the end of any directory, so the
        // distance is the number of entries.
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }
    /// The address's path, as the client would ask for it.
    static std::string pathOf(const std::string& address) { return address.substr(address.find("/up/uploads/")); }

    std::string token;
};

TEST_F(GalleryUpload, TheFirstPhotoIsAlsoTheProfilePhoto) {
    const std::string png = placeholderPng(40, 30, 0x336699ff);
    const auto first = upload(base64(png), token);
    ASSERT_EQ(first.at("status").as_int64(), 1) << boost::json::serialize(first);
    const auto& record = first.at("result").as_object();
    const std::string profile = text(record, "profile_image");
    EXPECT_TRUE(profile.ends_with(".png")) << profile;
    EXPECT_EQ(text(record, "gallery_images"), profile);
    EXPECT_TRUE(record.contains("gallery_face_area"));
    // No "#" or "," in an address: the device splits the photo lists at them.
    EXPECT_EQ(profile.find_first_of("#,"), std::string::npos);
    // pathOf cuts the address at "/up/uploads/"; an address without that part makes substr throw
    // and fails the test. Photos are asked for with POST here and with GET further down, and both
    // must work.
    const auto served = backend.answer("POST", pathOf(profile), "");
    EXPECT_EQ(served.status, 200);
    // The served bytes equal the uploaded ones, so a picture has to be stored as it came and not
    // encoded anew.
    EXPECT_EQ(served.body, png);

    // A later photo joins the gallery and leaves the profile photo.
    const std::string jpeg = jpegBytes(240, 180);
    // Goes to the API's body handler directly and without class_name, which an upload must
    // therefore not depend on.
    const auto second = backend.api().handleBody(
        encodeForm({{"purpose", "addGalleryImage"}, {"user_token", token}, {"gallery_image", base64(jpeg)}}));
    const auto reply = boost::json::parse(second).as_object();
    ASSERT_EQ(reply.at("status").as_int64(), 1) << second.substr(0, 300);
    const std::string gallery = text(reply.at("result").as_object(), "gallery_images");
    EXPECT_EQ(text(reply.at("result").as_object(), "profile_image"), profile);
    // The gallery lists photos in upload order with a comma between them. This has to hold before
    // the rest of the list is cut out below, at profile.size() + 1, just past that comma.
    ASSERT_EQ(gallery.find(profile + ","), 0u) << gallery;
    EXPECT_TRUE(gallery.ends_with(".jpg")) << gallery;
    EXPECT_EQ(backend.answer("GET", pathOf(gallery.substr(profile.size() + 1)), "").body, jpeg);
}

// Nine photos a gallery: the tenth is refused and leaves no file.
TEST_F(GalleryUpload, AGalleryHoldsNinePhotos) {
    const std::string png = base64(placeholderPng(8, 8, 0x112233ff));
    // The same picture nine times over must give nine files: equal contents are not merged, and
    // each copy takes a place in the gallery.
    for (int i = 0; i < 9; ++i) ASSERT_EQ(upload(png, token).at("status").as_int64(), 1) << i;
    ASSERT_EQ(storedFiles(), 9U);
    const auto tenth = upload(png, token);
    EXPECT_EQ(tenth.at("status").as_int64(), 0);
    EXPECT_NE(text(tenth, "message").find("9 photos"), std::string::npos) << text(tenth, "message");
    EXPECT_EQ(storedFiles(), 9U);
}

TEST_F(GalleryUpload, AProfileUploadReplacesOnlyTheProfilePhoto) {
    // The first photo is a PNG and the next a JPEG, so the ending of an address tells which of the
    // two it is.
    ASSERT_EQ(upload(base64(placeholderPng(8, 8, 0x112233ff)), token).at("status").as_int64(), 1);
    const std::string jpeg = jpegBytes(200, 200);
    const auto reply =
        boost::json::parse(backend.api().handleBody(encodeForm(
                               {{"purpose", "updateProfile"}, {"user_token", token}, {"gallery_image", base64(jpeg)}})))
            .as_object();
    ASSERT_EQ(reply.at("status").as_int64(), 1) << boost::json::serialize(reply).substr(0, 300);
    const auto& record = reply.at("result").as_object();
    const std::string profile = text(record, "profile_image");
    EXPECT_TRUE(profile.ends_with(".jpg")) << profile;
    // No JPEG in the gallery means that the new profile photo did not join it.
    EXPECT_EQ(text(record, "gallery_images").find(".jpg"), std::string::npos);
    EXPECT_EQ(backend.answer("GET", pathOf(profile), "").body, jpeg);
}

TEST_F(GalleryUpload, RefusedUploadsStoreNothing) {
    // One snapshot serves all the cases below, so a change left by any of them shows up at once.
    const std::string before = storedState();
    struct Case {
        const char* what;
        std::string picture;
        std::string who;
    };
    // Each picture is meant to fail at a different stage. The 60 bytes of PNG go past its 33 bytes
    // of signature and header, so its sides can be read though its data is incomplete. The wide
    // picture is one pixel over the limit and one pixel high, which leaves its width as the
    // reason.
    const std::vector<Case> cases = {
        {"no picture", "", token},
        {"not base64", "@@@not base64@@@", token},
        {"not a picture", base64("#!/bin/sh\nrm -rf /\n"), token},
        {"only a picture's first bytes", base64(std::string("\xff\xd8\xff\xe0", 4) + std::string(9'000, 'j')), token},
        {"a PNG cut short", base64(placeholderPng(64, 64, 0x336699ff).substr(0, 60)), token},
        {"a JPEG cut short", base64(jpegBytes(64, 64).substr(0, 900)), token},
        {"too wide", base64(placeholderPng(kMaxPictureSide + 1, 1, 0x336699ff)), token},
        {"signed out", base64(placeholderPng(4, 4, 0xffffffff)), std::string(64, '0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reply = upload(c.picture, c.who);
        EXPECT_EQ(reply.at("status").as_int64(), 0);
        EXPECT_FALSE(text(reply, "message").empty());
        EXPECT_EQ(storedState(), before);
        EXPECT_EQ(storedFiles(), 0u);
    }
    // Asks as the client would, so the refusals are checked through the player's own record as
    // well as through the stored state.
    const auto own = call({{"purpose", "userDetails"}, {"user_token", token}}).at("result").as_object();
    EXPECT_EQ(text(own, "gallery_images"), "");
    EXPECT_EQ(text(own, "profile_image"), "");
    // Only an upload may be this large.
    const std::string large = base64(std::string("\xff\xd8\xff", 3) + std::string(80'000, 'j'));
    const auto refused =
        boost::json::parse(backend.api().handleBody(
                               encodeForm({{"purpose", "updateProfile"}, {"user_token", token}, {"about", large}})))
            .as_object();
    // The 80,003 bytes become 106,672 characters of base64. They sit in "about", and neither a
    // purpose that can also carry a picture nor a JPEG's first bytes may lift the limit for them.
    EXPECT_EQ(refused.at("statusCode").as_int64(), kTooLarge);

    // A picture over its limit once decoded, to the gallery or as the profile's photo, is answered as a body too
    // large to read.
    const std::string picture(kMaxPictureBytes + 1, 'j');
    // The picture is one byte over the limit and is no real image, so size has to be judged before
    // content; otherwise the answer would be that of a broken picture. The request goes through
    // backend.answer because the HTTP status is checked too.
    for (const char* purpose : {"addGalleryImage", "updateProfile"}) {
        SCOPED_TRACE(purpose);
        const HttpAnswer answer = backend.answer(
            "POST", "/api",
            encodeForm({{"purpose", purpose}, {"user_token", token}, {"gallery_image", base64(picture)}}));
        EXPECT_EQ(answer.status, 413);
        EXPECT_EQ(answer.body, ApiServer::tooLargeReply());
        EXPECT_EQ(storedState(), before);
        EXPECT_EQ(storedFiles(), 0u);
    }
}

// Takes the full address as gallery_images lists it, not a file name as reorder does.
boost::json::object GalleryUpload::removePhoto(const std::string& address, const std::string& who) {
    return call({{"purpose", "deleteGalleryImage"},
                 {"class_name", "Accounts\\User"},
                 {"user_token", who},
                 {"gallery_image", address}});
}

TEST_F(GalleryUpload, ADeletedPhotoLeavesTheGalleryWithItsFaceRecord) {
    ASSERT_EQ(upload(base64(placeholderPng(8, 8, 0x112233ff)), token).at("status").as_int64(), 1);
    const auto second = upload(base64(placeholderPng(9, 9, 0x445566ff)), token);
    ASSERT_EQ(second.at("status").as_int64(), 1);
    const std::string profile = text(second.at("result").as_object(), "profile_image");
    const std::string gallery = text(second.at("result").as_object(), "gallery_images");
    // With two photos in the list, what follows the first comma is exactly the later address.
    const std::string later = gallery.substr(gallery.find(',') + 1);
    // Records pair with photos from the end: with one record, it is the later photo's.
    backend.database().sql().exec("UPDATE users SET gallery_face_area = 'x1:1#y1:2#x2:3#y2:4'");

    const auto kept = removePhoto(profile, token);
    ASSERT_EQ(kept.at("status").as_int64(), 1) << boost::json::serialize(kept);
    EXPECT_EQ(text(kept, "message"), "Gallery Image Successfully Deleted.");
    const auto& record = kept.at("result").as_object();
    EXPECT_EQ(text(record, "gallery_images"), later);
    // Two photos shared one record. Counted from the end it belongs to the later photo, so
    // removing the first must keep it; counting from the front would have dropped it.
    EXPECT_EQ(text(record, "gallery_face_area"), "x1:1#y1:2#x2:3#y2:4");
    // Still the profile photo, so its file stays.
    EXPECT_EQ(text(record, "profile_image"), profile);
    EXPECT_EQ(storedFiles(), 2u);

    // This photo is not the profile photo, so its record and its file both go: two files become
    // one, and the address answers 404.
    const auto emptied = removePhoto(later, token).at("result").as_object();
    EXPECT_EQ(text(emptied, "gallery_images"), "");
    EXPECT_EQ(text(emptied, "gallery_face_area"), "");
    EXPECT_EQ(storedFiles(), 1u);
    EXPECT_EQ(backend.answer("POST", pathOf(later), "").status, 404);
}

TEST_F(GalleryUpload, OnlyTheOwnerDeletesAPhoto) {
    ASSERT_EQ(upload(base64(placeholderPng(8, 8, 0x112233ff)), token).at("status").as_int64(), 1);
    const auto mine = upload(base64(placeholderPng(9, 9, 0x445566ff)), token).at("result").as_object();
    const std::string gallery = text(mine, "gallery_images");
    const std::string photo = gallery.substr(gallery.find(',') + 1);
    // This player must be the last to sign up, because the UPDATE below finds the row by the
    // highest id.
    const std::string other = guestToken();
    auto galleryOf = [this](const std::string& who) {
        return text(call({{"purpose", "userDetails"}, {"user_token", who}}).at("result").as_object(), "gallery_images");
    };

    struct Case {
        const char* what;
        std::string address;
        std::string who;
    };
    // The address with an "x" added differs by one character, so a match on the beginning alone
    // would wrongly delete the photo.
    const std::vector<Case> cases = {
        {"another player's photo", photo, other},
        {"not in the gallery", photo + "x", token},
        {"no address", "", token},
        {"signed out", photo, std::string(64, '0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reply = removePhoto(c.address, c.who);
        EXPECT_EQ(reply.at("status").as_int64(), 0);
        EXPECT_FALSE(text(reply, "message").empty());
        EXPECT_EQ(galleryOf(token), gallery);
        EXPECT_EQ(storedFiles(), 2u);
    }

    // A gallery may list any address through a profile update; deleting it there never touches the owner's file.
    SQLite::Statement write(backend.database().sql(),
                            "UPDATE users SET gallery_images = ? WHERE id = (SELECT MAX(id) FROM users)");
    // Writes the row directly, so the borrowed address is in the gallery whatever an update
    // request would accept.
    write.bind(1, photo);
    write.exec();
    // The same request was refused above, when the address was not in this player's gallery. Now
    // it succeeds, but just the list entry goes: the file count stays 2 and the owner's photo is
    // still served.
    const auto borrowed = removePhoto(photo, other);
    ASSERT_EQ(borrowed.at("status").as_int64(), 1) << boost::json::serialize(borrowed);
    EXPECT_EQ(text(borrowed.at("result").as_object(), "gallery_images"), "");
    EXPECT_EQ(galleryOf(token), gallery);
    EXPECT_EQ(storedFiles(), 2u);
    EXPECT_EQ(backend.answer("POST", pathOf(photo), "").status, 200);
}

/// A player with three photos uploaded, and another player who has one of his own.
class GalleryChanges : public GalleryUpload {
protected:
    GalleryChanges() {
        // EXPECT is used because GoogleTest's ASSERT macros return from the function, which a
        // constructor does not allow.
        for (std::uint32_t colour : {0x112233ffu, 0x445566ffu, 0x778899ffu}) {
            const auto reply = upload(base64(placeholderPng(12, 12, colour)), token);
            EXPECT_EQ(reply.at("status").as_int64(), 1) << boost::json::serialize(reply);
            own = text(reply.at("result").as_object(), "gallery_images");
        }
        other =
            text(call({{"purpose", "signUp"}, {"device_id", "device-2"}, {"user_token", ""}}).at("result").as_object(),
                 "user_token");
        // With a single photo uploaded, the whole gallery_images text is that photo's address.
        otherPhoto =
            text(upload(base64(placeholderPng(9, 9, 0xff0000ff)), other).at("result").as_object(), "gallery_images");
    }
    // Asks the server afresh at each call, so a test sees the stored order and not the one in an
    // earlier reply.
    std::vector<std::string> photos() {
        std::vector<std::string> list;
        const std::string gallery = ownField("gallery_images");
        for (std::size_t start = 0; start < gallery.size();) {
            // The last photo has no comma after it, so find gives npos and the text's size takes
            // its place. For "a,b" the pieces are 0 to 1 and 2 to 3, then start is 4 and the loop
            // ends. An empty gallery gives an empty list.
            const std::size_t end = std::min(gallery.find(',', start), gallery.size());
            list.push_back(gallery.substr(start, end - start));
            start = end + 1;
        }
        return list;
    }
    std::string ownField(const char* key) {
        return text(call({{"purpose", "userDetails"}, {"user_token", token}}).at("result").as_object(), key);
    }
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole text is returned.
    static std::string fileName(const std::string& address) { return address.substr(address.rfind('/') + 1); }
    // The two lists pair by position: the first face area belongs to the first name.
    boost::json::object reorder(const std::string& names, const std::string& faces, const std::string& who) {
        return call({{"purpose", "updateUserDetails"},
                     {"request_type", "swap_profileimage"},
                     {"user_token", who},
                     {"gallery_images", names},
                     {"gallery_face_area", faces}});
    }

    std::string own, other, otherPhoto;
};

TEST_F(GalleryChanges, EveryPhotoHasAFaceAreaAndANewOrderOfTheOwnPhotosIsKept) {
    // The uploads sent no face area, so the server must have added an all-zero one for each of the
    // three photos.
    EXPECT_EQ(ownField("gallery_face_area"), "x1:0#y1:0#x2:0#y2:0,x1:0#y1:0#x2:0#y2:0,x1:0#y1:0#x2:0#y2:0");
    const auto before = photos();
    ASSERT_EQ(before.size(), 3u);
    // As the editor sends it: file names, each followed by a comma; face areas between commas.
    const auto reply = reorder(fileName(before[1]) + "," + fileName(before[2]) + "," + fileName(before[0]) + ",",
                               "x1:1#y1:2#x2:3#y2:4,x1:0#y1:0#x2:0#y2:0,x1:5#y1:6#x2:7#y2:8", token);
    ASSERT_EQ(reply.at("status").as_int64(), 1) << boost::json::serialize(reply);
    // File names were sent, yet full addresses are stored: the server has to match each name to a
    // photo it already lists.
    EXPECT_EQ(photos(), (std::vector<std::string>{before[1], before[2], before[0]}));
    // The areas are kept in the order sent, already matching the new photo order, and are not
    // moved a second time.
    EXPECT_EQ(ownField("gallery_face_area"), "x1:1#y1:2#x2:3#y2:4,x1:0#y1:0#x2:0#y2:0,x1:5#y1:6#x2:7#y2:8");
    EXPECT_EQ(text(reply.at("result").as_object(), "gallery_images"), ownField("gallery_images"));
}

TEST_F(GalleryChanges, AnOrderThatIsNotExactlyTheOwnPhotosIsRefused) {
    const auto mine = photos();
    const std::string a = fileName(mine[0]), b = fileName(mine[1]), c = fileName(mine[2]);
    const std::string faces = "x1:0#y1:0#x2:0#y2:0,x1:0#y1:0#x2:0#y2:0,x1:0#y1:0#x2:0#y2:0";
    struct Case {
        const char* what;
        std::string names, faces;
    };
    // In the first four cases there are as many face areas as names, so the names must cause the
    // refusal. The last two name all three photos in a valid new order, so the areas must. The
    // markup case still has three areas, which makes their content the reason and not their
    // number.
    for (const Case& k : std::vector<Case>{
             {"another player's photo", a + "," + b + "," + fileName(otherPhoto) + ",", faces},
             {"one photo twice", a + "," + a + "," + b + ",", faces},
             {"one photo left out", a + "," + b + ",", "x1:0#y1:0#x2:0#y2:0,x1:0#y1:0#x2:0#y2:0"},
             {"a path instead of a name", a + "," + b + ",../../" + c + ",", faces},
             {"too few face areas", c + "," + b + "," + a + ",", "x1:0#y1:0#x2:0#y2:0"},
             {"a face area with markup", c + "," + b + "," + a + ",", "<b>,x1:0#y1:0#x2:0#y2:0,x1:0"},
         }) {
        SCOPED_TRACE(k.what);
        const auto reply = reorder(k.names, k.faces, token);
        EXPECT_EQ(reply.at("status").as_int64(), 0);
        EXPECT_FALSE(text(reply, "message").empty());
        // Compares the order as well as the photos, so a list that was partly rearranged would
        // fail.
        EXPECT_EQ(photos(), mine);
    }
}

}  // namespace
}  // namespace srv::testing
