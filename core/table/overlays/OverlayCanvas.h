#pragma once
// The 1280 by 720 canvas on which the table's overlays built in code lay themselves out, fitted to and
// centred in what the window shows.

#include "engine/scene/Node.h"

/// A node of the canvas size, scaled to fit the visible area and centred in it, added to parent.
eng::Node* addFittedCanvas(eng::Node* parent, int z = 0);

/// A label of the overlays' look: Roboto, white, no outline or shadow, its text centred in box.
eng::Node* addCentredText(eng::Node* parent, const std::string& text, const char* font, float size, eng::Rect box);
