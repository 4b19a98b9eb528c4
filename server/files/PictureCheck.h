#pragma once

#include <optional>
#include <string>

namespace srv {

/// What a fully decoded upload turned out to be.
struct PictureCheck {
    std::string extension;  // ".png" or ".jpg"
    int width = 0;
    int height = 0;
};

/// The longest side, in pixels, that an uploaded picture may have.
inline constexpr int kMaxPictureSide = 4096;

/// Decodes every pixel of a PNG or JPEG file: nothing for anything else, for a file that is cut short or
/// damaged anywhere, and for one with a side of more than kMaxPictureSide pixels.
std::optional<PictureCheck> checkPicture(const std::string& bytes);

}  // namespace srv
