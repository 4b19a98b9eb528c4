#pragma once
// A photo seen through the shape of a picture: the frames of player and profile photos.

namespace eng {
class Clip;
class Node;
class Sprite;
}  // namespace eng

/// Adds to holder a clip (node "cliping") whose stencil is a sprite of shape's texture at shape's position,
/// with alpha threshold 0, and puts photo in it at z -1; the photo stays tappable. Null when shape is null.
eng::Clip* addStencilledPhoto(eng::Node* holder, const eng::Sprite* shape, eng::Node* photo);
