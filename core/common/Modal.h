#pragma once
// What every popup, panel and blocker shares: claiming every touch that reaches it, the back-key
// rule, taking a layout's "Canvas" as its own content, and the callback deferred to the next step.

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace eng {
class ColorLayer;
class Node;
struct TouchListener;
}  // namespace eng

/// The one dim that every popup, panel and sheet taking every touch lays over the screen below it: black at half
/// strength, so that what lies below reads as out of reach, the same under every popup.
inline constexpr eng::Color4 kModalDim{0, 0, 0, 127};

/// Makes layer the one dim: kModalDim at the layer's full opacity. A layer that claims every touch draws it over
/// all that the window shows.
void dimAsModal(eng::ColorLayer* layer);

/// Claims every touch that reaches node, with no hit test, so nothing below reacts. Buttons drawn
/// above it still get theirs first. onEnded, when given, runs at the next step after a claimed touch ends. A colour
/// layer of the design's size or more draws its colour over all that the window shows, its box and children staying.
/// Returns the listener, for a layer that the touch closes to say so (TouchListener::dismisses).
eng::TouchListener& claimAllTouches(eng::Node* node, std::function<void()> onEnded = {});

/// On release of the back key: consumes it (no screen below sees it), then runs onBack.
void consumeBackKey(eng::Node* node, std::function<void()> onBack);

/// Loads a layout, takes its "Canvas" out (keeping its listeners) and adds it to into; null when the
/// layout or its canvas is missing (reported by the loader).
eng::Node* adoptCanvas(eng::Node* into, const std::string& layoutFile);

/// Sizes node to the part of the design that the window shows and places it there (by its lower-left
/// corner, unscaled), wherever its parent stands: a parent at the visible origin or at the world origin
/// alike. Call it once node has its parent; without one it is placed in world points.
void coverVisibleArea(eng::Node* node);

/// Gives node the visible area's size in design points and sets it over that area at the scene's own scale,
/// undoing whatever scale its parent was given: a full-screen layer opened inside a screen that was shrunk to fit
/// the window still covers the whole window, its content laid out as on the scene. Call it once node has its
/// parent; without one it is placed in world points.
void coverVisibleAreaAtSceneScale(eng::Node* node);

/// coverVisibleArea for a popup laid out on a design-sized canvas: the canvas stands at the middle of it.
void coverVisibleAreaAround(eng::Node* popup, eng::Node* canvas);

/// Runs fn at the next step of owner's actions, never inside the current notification.
void callNextStep(eng::Node* owner, std::function<void()> fn);
