#pragma once
// How far a backdrop reaches past its box to cover the window, shared by colour layers and pictures.

#include "engine/scene/Node.h"

namespace eng {

/// The part of the visible area, in world points, that a backdrop whose box lies at `world` must cover: as far as
/// the visible area can lie beyond a box that covers the design (the window's strips beside the design, what a
/// parent's scale took off) and a nudge off its place (a screen moved up over the keyboard), by `shift` points in
/// each direction. Moved further away (a panel slid out of view), the backdrop goes with its box, the nudge's reach
/// fading over as far again so that a slide does not jump. Empty when none of the window is left to cover.
[[nodiscard]] Rect visibleAreaToCover(const Rect& world, Vec2 shift);

}  // namespace eng
