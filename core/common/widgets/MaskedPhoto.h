#pragma once
// A player's photo shown in the shape of a mask picture: a packaged placeholder until the photo from its web
// address arrives. Screens put it over a frame of the mask's size.

#include <string>

namespace eng {
class Node;
}

/// The photo clipped to the opaque part of mask (scaled by maskScale about its centre); centred on the origin.
/// An empty address keeps the placeholder. Null when the mask picture is missing.
eng::Node* maskedPhoto(const std::string& placeholder, const std::string& address, const std::string& mask,
                       float maskScale = 1, float alphaThreshold = 0.05f);
