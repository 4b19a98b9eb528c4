#pragma once
// The face rectangle stored with a gallery photo ("x1:N#y1:N#x2:N#y2:N", photo pixels) and how a photo is
// fitted into its frame around it.

#include <string>

#include "engine/base/Geometry.h"

struct FaceArea {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    /// y2 0 or y1 negative: no face was found, and the photo is only centred.
    [[nodiscard]] bool usable() const { return y2 != 0 && y1 >= 0; }
};

/// Unknown names, empty pairs and pairs that are not exactly a name and a value are ignored.
FaceArea parseFaceArea(const std::string& text);

struct FaceFit {
    float scale;
    eng::Vec2 anchor;
    eng::Vec2 position;  // in the frame
};

/// The photo's scale, anchor and place in a frame of frameSize: just covering the frame, or so that the face
/// with a margin fits the frame's height, and the face sits high in the frame.
FaceFit fitFace(const FaceArea& face, eng::Size photoSize, eng::Size frameSize);
