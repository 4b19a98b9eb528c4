#pragma once
// Pixels in memory: 8-bit RGBA, rows from the top, straight (not premultiplied) alpha.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] const std::uint8_t* pixel(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }

    /// The largest picture accepted, in pixels per side; larger or broken files are refused.
    static constexpr int kMaxSide = 8192;
    /// Decodes PNG, JPEG or WebP from a file or from memory; empty on failure.
    static std::optional<Image> load(const std::string& path);
    static std::optional<Image> decode(const void* data, std::size_t size);
    /// Writes PNG or JPEG, chosen by the file's ending.
    bool save(const std::string& path) const;
};

}  // namespace eng
