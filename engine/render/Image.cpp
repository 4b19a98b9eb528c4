/*
 * Loads pictures from files or memory into tightly packed RGBA pixels and saves them as PNG or
 * JPEG. Decoding first reads the size that a PNG, JPEG or WebP header declares and refuses large
 * ones, then lets SDL_image decode, and finally checks the real size while converting. Failures
 * come back as an empty optional or false. SDL surfaces are held in a SurfacePtr, so each early
 * return frees them.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/io/Files.h"

namespace eng {

namespace {

constexpr int kJpegQuality = 92;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

bool tooLarge(int w, int h) {
    // Zero and negative sides are refused as well, so the pixel buffer below is never sized from
    // them.
    return w <= 0 || h <= 0 || w > Image::kMaxSide || h > Image::kMaxSide;
}

std::uint32_t bigEndian32(const std::uint8_t* p) {
    // Each byte is widened to unsigned before shifting; a high first byte would otherwise shift
    // into the sign of an int.
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
std::uint32_t bigEndian16(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 8 | p[1];
}
std::uint32_t littleEndian(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    // The last byte is the most significant, so the loop runs backwards: the bytes 0x20 0x03 give
    // 0x320, which is 800.
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

struct Declared {
    std::uint32_t width = 0, height = 0;
};

std::optional<Declared> pngSize(const std::uint8_t* data, std::size_t size) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The first chunk of a PNG is its header, with width at byte 16 and height at byte 20, so 24
    // bytes are enough.
    if (size < 24 || std::memcmp(data, kSignature, 8) != 0) return std::nullopt;
    return Declared{bigEndian32(data + 16), bigEndian32(data + 20)};
}

// The first start-of-frame segment holds the size; the markers before it are skipped by their lengths.
std::optional<Declared> jpegSize(const std::uint8_t* data, std::size_t size) {
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return std::nullopt;
    std::size_t at = 2;
    // The bound covers the farthest byte read below, at + 8, the second byte of the width.
    while (at + 9 < size) {
        if (data[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = data[at + 1];
        // A marker may be preceded by extra 0xFF fill bytes; stepping one byte at a time finds the
        // real code.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // JPEG stores the height before the width, hence the offset 7 ahead of 5.
        if (startOfFrame) return Declared{bigEndian16(data + at + 7), bigEndian16(data + at + 5)};
        // The stored length counts its own two bytes but not the marker's two, which are added
        // here.
        at += 2 + bigEndian16(data + at + 2);
    }
    return std::nullopt;
}

std::optional<Declared> webpSize(const std::uint8_t* data, std::size_t size) {
    // The 30 bytes cover the last field read by any of the three variants, which ends at byte 29.
    if (size < 30 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WEBP", 4) != 0) return std::nullopt;
    const std::uint8_t* chunk = data + 12;
    // Only the low 14 bits are the size; the two above them hold a scaling hint.
    if (std::memcmp(chunk, "VP8 ", 4) == 0)
        return Declared{littleEndian(data + 26, 2) & 0x3FFF, littleEndian(data + 28, 2) & 0x3FFF};
    if (std::memcmp(chunk, "VP8L", 4) == 0) {
        const std::uint32_t bits = littleEndian(data + 21, 4);
        // The lossless form packs both sides into one number, 14 bits each and stored less one:
        // 799 stands for 800.
        return Declared{(bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1};
    }
    if (std::memcmp(chunk, "VP8X", 4) == 0)
        return Declared{littleEndian(data + 24, 3) + 1, littleEndian(data + 27, 3) + 1};
    return std::nullopt;
}

// Pictures declare their size in their first bytes, so a picture bomb is refused before any pixel is
// allocated; the decoded size is checked again afterwards.
bool declaredTooLarge(const std::uint8_t* data, std::size_t size) {
    // The first reader that recognises the data decides. Data that none recognises passes here and
    // meets its size check in fromSurface.
    for (auto read : {pngSize, jpegSize, webpSize}) {
        if (std::optional<Declared> d = read(data, size))
            return d->width > std::uint32_t(Image::kMaxSide) || d->height > std::uint32_t(Image::kMaxSide);
    }
    return false;
}

std::optional<Image> fromSurface(SDL_Surface* raw) {
    // Takes ownership at once, so the surface is freed on every path; a null one, from a failed
    // decode, ends in an empty result.
    SurfacePtr surface(raw);
    if (!surface || tooLarge(surface->w, surface->h)) return std::nullopt;
    // On little-endian machines this format lies in memory as red, green, blue, alpha, the order
    // the image keeps.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    if (!rgba) return std::nullopt;
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(std::size_t(image.width) * image.height * 4);
    const auto rowBytes = std::size_t(image.width) * 4;
    SDL_LockSurface(rgba.get());
    for (int y = 0; y < image.height; ++y) {
        // SDL may pad its rows, so the source advances by pitch while the destination advances by
        // exactly four bytes a pixel.
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch;
        std::memcpy(image.rgba.data() + y * rowBytes, src, rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

std::string lowerEnding(const std::string& path) {
    auto dot = path.find_last_of('.');
    if (dot == std::string::npos) return {};
    std::string ending = path.substr(dot + 1);
    // Going through unsigned char matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
    return ending;
}

}  // namespace

std::optional<Image> Image::load(const std::string& path) {
    const auto bytes = Files::get().readBytes(path);
    if (!bytes) return std::nullopt;
    return decode(bytes->data(), bytes->size());
}

std::optional<Image> Image::decode(const void* data, std::size_t size) {
    // SDL takes the length as an int, so the size must fit one before the cast below.
    if (!data || size == 0 || size > std::size_t(INT32_MAX)) return std::nullopt;
    if (declaredTooLarge(static_cast<const std::uint8_t*>(data), size)) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(data, int(size));
    if (!rw) return std::nullopt;
    // The 1 makes SDL_image close the stream itself, whether or not decoding succeeds.
    return fromSurface(IMG_Load_RW(rw, 1));
}

bool Image::save(const std::string& path) const {
    // SDL trusts the given width and height, so a buffer too short for them would be read past its
    // end.
    if (empty() || rgba.size() < std::size_t(width) * height * 4) return false;
    const std::string ending = lowerEnding(path);
    const bool jpeg = ending == "jpg" || ending == "jpeg";
    if (!jpeg && ending != "png") return false;
    // The surface borrows the image's pixels instead of copying them, and freeing it leaves them
    // alone. The cast is there because SDL asks for a mutable pointer.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                          width * 4, SDL_PIXELFORMAT_ABGR8888));
    if (!surface) return false;
    return (jpeg ? IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality) : IMG_SavePNG(surface.get(), path.c_str())) ==
           0;
}

}  // namespace eng
