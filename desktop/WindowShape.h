#pragma once
// The window shapes the app is laid out for, and where in another window it is shown: every screen fits a
// landscape window from 16:9 to 21:9; a window outside that range (4:3, 16:10, portrait) shows the app at the
// nearest of those shapes, as large as it fits and centred, with black bars around it, so that the core never
// sees a shape it was not laid out for.

#include "engine/base/Geometry.h"

namespace desktop {

/// Width over height.
inline constexpr float kNarrowestShape = 16.0f / 9;
inline constexpr float kWidestShape = 21.0f / 9;

/// Whether a window of this size needs no bars.
[[nodiscard]] bool supportedShape(eng::Size window);

/// The part of a window of this size, in whole pixels from its top left, that shows the app: the whole window
/// when its shape is supported.
[[nodiscard]] eng::Rect appArea(eng::Size window);

}  // namespace desktop
