#pragma once
// The sign-up sheet made in the editor: one layout holding the name, photo and location panels.

namespace eng {
class Node;
}

/// Lays the sheet over owner behind an invisible touch blocker and shows only its panel of that name
/// ("namePanel", "addPhotoPanel" or "locationPanel"). The panel, or null when the layout lacks it; canvas, when
/// given, receives the adopted canvas (null when the layout did not load).
eng::Node* showSignUpSheetPanel(eng::Node* owner, const char* panelName, eng::Node** canvas = nullptr);
