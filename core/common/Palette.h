#pragma once
// The look's colours for what the screens colour in code: texts, marks and tints. Pictures take theirs from the
// asset builder's palette (tools/assets/svg.py), which holds the same values under the same names.

#include "engine/base/Geometry.h"

namespace look {

inline constexpr eng::Color3 kWhite{255, 255, 255};
/// Running text on a dark panel.
inline constexpr eng::Color3 kBody{228, 224, 255};
/// Secondary text on a dark panel: dates, hints, what is not chosen.
inline constexpr eng::Color3 kQuiet{185, 178, 240};
/// Chips, titles and what is chosen.
inline constexpr eng::Color3 kGold{255, 209, 102};
/// What stops or refuses: blocked, failed, the stop button's top.
inline constexpr eng::Color3 kStop{255, 107, 139};

}  // namespace look
