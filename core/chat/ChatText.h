#pragma once
// What the chat screens draw alike: their plain texts and the profile a photo opens.

#include <string>

#include "engine/base/Geometry.h"

namespace eng {
class Label;
}

namespace chat {

inline constexpr const char* kRegular = "Roboto-Regular.ttf";
inline constexpr const char* kBold = "Roboto-Bold.ttf";

/// A text without outline or shadow, anchored at its left middle unless told otherwise.
eng::Label* plainLabel(const std::string& text, const char* font, float size, eng::Color3 colour, eng::Vec2 at = {},
                       eng::Vec2 anchor = {0, 0.5f});

/// A new label in the given font styled as model: its size, colour, opacity, alignment, anchor and position; a
/// plain 30-point white text at the origin without a model.
eng::Label* labelLike(const eng::Label* model, const std::string& text, const char* font);

/// Opens the profile of the user with that token or referral id over the running scene; when a profile is already
/// open there, closes it instead.
void toggleProfile(const std::string& userKey);

}  // namespace chat
