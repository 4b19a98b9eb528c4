#pragma once
// A player's photo shown in the shape of a mask picture: a packaged placeholder until the photo from its web
// address arrives. Screens put it over a frame of the mask's size.

#include <string>

#include "engine/io/Http.h"

namespace eng {
class Node;
}
class CustomButton;

/// The photo clipped to the opaque part of mask (scaled by maskScale about its centre); centred on the origin.
/// An empty address keeps the placeholder. Null when the mask picture is missing.
eng::Node* maskedPhoto(const std::string& placeholder, const std::string& address, const std::string& mask,
                       float maskScale = 1, float alphaThreshold = 0.05f);

/// A photo button shown in the shape of mask: both centred on the clip's origin, the button scaled to the
/// mask's height. The button keeps its tap. Null (and the button unused) when the mask picture is missing.
eng::Node* maskedButton(CustomButton* button, const std::string& mask, float alphaThreshold = 0);

/// The download under way for a masked photo, 0 when none: lists cancel those of rows they rebuild.
eng::Http::RequestId maskedPhotoRequest(const eng::Node* photo);
