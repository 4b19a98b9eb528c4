/*
 * Decides whether an upload is a sound PNG or JPEG by decoding it completely, and reports its kind
 * and size. checkPicture picks the decoder from the leading bytes. Both paths read the header
 * first, refuse a side out of range, and only then decode the pixels, which are thrown away
 * afterwards. The JPEG path turns libjpeg's error callbacks into a plain false through JpegFailure
 * and longjmp.
 */
#include "server/files/PictureCheck.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace srv {

namespace {

// The parameters are long long so that the unsigned sizes of both libraries fit without wrapping
// into a negative or small number.
bool sideAllowed(long long width, long long height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

std::optional<PictureCheck> checkPng(const std::string& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    // This check must come before the pixel buffer is sized: at 4 bytes per pixel, the largest
    // allowed picture of 4096 x 4096 already takes 64 MiB.
    if (!sideAllowed(image.width, image.height)) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    // A damaged stream, a bad checksum or missing rows fail here; the whole picture must decode.
    const bool whole =
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0 && PNG_IMAGE_FAILED(image) == 0;
    png_image_free(&image);
    if (!whole) return std::nullopt;
    return PictureCheck{".png", static_cast<int>(image.width), static_cast<int>(image.height)};
}

// manager must stay the first member: libjpeg hands back a pointer to it, and the callbacks cast
// that pointer to the whole struct.
struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    int warnings = 0;
};

// libjpeg requires error_exit not to return, so this jumps back to the setjmp in decodeJpeg.
[[noreturn]] void jpegFailed(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegFailure*>(info->err)->jump, 1);
}

void jpegMessage(j_common_ptr info, int level) {
    // Level -1 is a warning about damaged data (such as a cut-short file, which the decoder pads).
    if (level < 0) ++reinterpret_cast<JpegFailure*>(info->err)->warnings;
}

// Holds nothing with a destructor: a decoding error leaves it by longjmp.
bool decodeJpeg(const std::string& bytes, jpeg_decompress_struct& info, JpegFailure& failure, int& width, int& height) {
    // A decoding error resumes here with a nonzero value. width and height belong to the caller
    // and are set only after the last decoding step.
    if (setjmp(failure.jump)) return false;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    if (!sideAllowed(info.image_width, info.image_height)) return false;
    jpeg_start_decompress(&info);
    // The decoder's own pool holds the row, so that nothing here needs a destructor.
    JSAMPARRAY rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                info.output_width * static_cast<JDIMENSION>(info.output_components), 1);
    while (info.output_scanline < info.output_height) jpeg_read_scanlines(&info, rows, 1);
    jpeg_finish_decompress(&info);
    width = static_cast<int>(info.image_width);
    height = static_cast<int>(info.image_height);
    // Padded or repaired data still decodes to the end, so a single warning is enough to refuse
    // the file.
    return failure.warnings == 0;
}

std::optional<PictureCheck> checkJpeg(const std::string& bytes) {
    jpeg_decompress_struct info{};
    JpegFailure failure{};
    // jpeg_std_error fills in every default handler, so the two replacements must be set after it.
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = jpegFailed;
    failure.manager.emit_message = jpegMessage;
    jpeg_create_decompress(&info);
    int width = 0, height = 0;
    const bool whole = decodeJpeg(bytes, info, failure, width, height);
    // Reached after success, an early return and a jump alike; it also frees the row taken from
    // the decoder's pool.
    jpeg_destroy_decompress(&info);
    if (!whole) return std::nullopt;
    return PictureCheck{".jpg", width, height};
}

}  // namespace

std::optional<PictureCheck> checkPicture(const std::string& bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return checkPng(bytes);
    if (bytes.starts_with("\xff\xd8\xff")) return checkJpeg(bytes);
    return std::nullopt;
}

}  // namespace srv
