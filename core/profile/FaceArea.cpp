#include "core/profile/FaceArea.h"

#include <algorithm>
#include <limits>

#include "core/common/Common.h"
#include "core/host/HostValues.h"

namespace {

constexpr float kFaceMargin = 50;
constexpr float kLowFace = 0.4f;
constexpr float kFaceHeight = 0.6f;

}  // namespace

FaceArea parseFaceArea(const std::string& text) {
    FaceArea face;
    for (const std::string& pair : Common::splitString(text, '#')) {
        const auto parts = Common::splitString(pair, ':');
        // A place beyond an int counts as a missing one; one below 0 makes the area unusable.
        const auto place = parts.size() == 2 ? hostValue::integer(parts[1]) : std::nullopt;
        if (!place || parts[0].empty() || *place < std::numeric_limits<int>::min() || *place > hostValue::kMaxInt)
            continue;
        const int value = static_cast<int>(*place);
        if (parts[0] == "x1")
            face.x1 = value;
        else if (parts[0] == "y1")
            face.y1 = value;
        else if (parts[0] == "x2")
            face.x2 = value;
        else if (parts[0] == "y2")
            face.y2 = value;
    }
    return face;
}

namespace {

/// Moves the photo up or down as little as needs be for it to cover the frame's height, when it is as tall.
FaceFit covering(FaceFit fit, float photoHeight, float frameHeight) {
    const float tall = photoHeight * fit.scale;
    if (tall < frameHeight) return fit;
    const float bottom = fit.position.y - fit.anchor.y * tall;
    if (bottom > 0) fit.position.y -= bottom;
    if (bottom + tall < frameHeight) fit.position.y += frameHeight - (bottom + tall);
    return fit;
}

}  // namespace

FaceFit fitFace(const FaceArea& face, eng::Size photoSize, eng::Size frameSize) {
    const eng::Vec2 centre{frameSize.width / 2, frameSize.height / 2};
    if (photoSize.width <= 0 || photoSize.height <= 0) return {1, {0.5f, 0.5f}, centre};
    // Covering the whole frame, so that no edge of the photo shows inside its shape; a face, with its margin, at
    // most as tall as the frame.
    const float scale = std::max(frameSize.width / photoSize.width, frameSize.height / photoSize.height);
    const float slot = frameSize.height;
    if (!face.usable()) return {scale, {0.5f, 0.5f}, centre};
    const float h = photoSize.height;
    const float bottom = std::min(float(face.y2) + kFaceMargin, h);
    const float faceHeight = bottom - float(face.y1);
    const float middle = float(int((float(face.y1) + bottom) / 2));
    if (int(faceHeight * scale) > int(slot)) {
        return {slot / faceHeight, {0.5f, middle / h}, centre};
    }
    if ((h - middle) * scale < kLowFace * frameSize.height) {
        return covering({scale, {0.5f, 1}, {frameSize.width / 2, frameSize.height}}, h, slot);
    }
    return covering({scale, {0.5f, middle / h}, {frameSize.width / 2, kFaceHeight * frameSize.height}}, h, slot);
}
