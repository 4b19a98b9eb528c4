/*
 * Builds a one-colour PNG in memory without a compression library. placeholderPng repeats one row
 * of pixels, zlibStored wraps the rows in uncompressed blocks with a checksum, and chunk frames
 * each section with its length and CRC. The output is therefore slightly larger than the raw
 * pixels.
 */
#include "server/files/Placeholder.h"

#include <array>
#include <vector>

namespace srv {

namespace {

std::uint32_t crc32(const std::string& bytes, std::size_t from) {
    // The table is built once, on the first call, and holds the CRC step for each possible byte.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i)
        c = table[(c ^ static_cast<std::uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void putBig32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift);
}

// The length counts the data alone, while the CRC covers the type and the data; start is therefore
// taken after the length is written.
void chunk(std::string& png, const char* type, const std::string& data) {
    putBig32(png, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = png.size();
    png += type;
    png += data;
    putBig32(png, crc32(png, start));
}

// zlib stream of stored (uncompressed) deflate blocks.
std::string zlibStored(const std::string& raw) {
    // A stored block keeps its length in 16 bits, so this is the most it can hold.
    constexpr std::size_t kBlock = 65535;
    std::string out = "\x78\x01";
    std::uint32_t a = 1, b = 0;
    for (const char c : raw) {
        // Adler-32, the checksum that ends a zlib stream: a sums the bytes and b sums the values
        // of a, both modulo 65521.
        a = (a + static_cast<std::uint8_t>(c)) % 65521;
        b = (b + a) % 65521;
    }
    // The test for at == 0 lets empty input still produce the one final block that a valid stream
    // needs. A 1200 x 560 picture has 560 rows of 4801 bytes, 2688560 in all: 41 full blocks and a
    // last one of 1625.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += kBlock) {
        const std::size_t length = std::min(kBlock, raw.size() - at);
        const bool last = at + length >= raw.size();
        out += static_cast<char>(last ? 1 : 0);
        // The length goes low byte first, followed by its complement: 1625 is 0x0659, written as
        // 59 06 A6 F9.
        out += static_cast<char>(length & 0xFF);
        out += static_cast<char>(length >> 8);
        out += static_cast<char>(~length & 0xFF);
        out += static_cast<char>((~length >> 8) & 0xFF);
        out.append(raw, at, length);
        if (last) break;
    }
    putBig32(out, b << 16 | a);
    return out;
}

}  // namespace

std::string placeholderPng(int width, int height, std::uint32_t rgba) {
    std::string header;
    putBig32(header, static_cast<std::uint32_t>(width));
    putBig32(header, static_cast<std::uint32_t>(height));
    // The explicit length keeps the zero bytes, which would otherwise end the text early.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace
    // Each PNG row starts with a filter byte; 0 means the pixels follow unfiltered.
    std::string row(1, '\0');
    for (int x = 0; x < width; ++x) {
        for (int shift = 24; shift >= 0; shift -= 8) row += static_cast<char>(rgba >> shift);
    }
    std::string pixels;
    for (int y = 0; y < height; ++y) pixels += row;
    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", zlibStored(pixels));
    chunk(png, "IEND", "");
    return png;
}

}  // namespace srv
