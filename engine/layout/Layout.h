#pragma once
// Screen layouts: JSON files of our own ("creator/<Name>.ccreator", described in docs/layouts.md) read
// into engine nodes. The file's top-level nodes become the children of a fresh root, the file's depth is
// the tree's depth exactly, and every node keeps its name, so screens find "Canvas/panel/yesBtn" by path
// and climb parents as the file nests them.
//
//     auto* root = Layout::load("creator/MessagePopups.ccreator");
//     if (!root) return;                                  // missing or broken: reported
//     auto* canvas = root->childByName("Canvas");
//     canvas->removeFromParent(false);
//     addChild(canvas);

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace eng {

class Layout {
public:
    /// The layout file's nodes under a new root node that nothing holds yet (it dies at the end of the
    /// frame unless attached, like any made node). Null when the file is missing or is not a layout;
    /// both are reported, once per name.
    static Node* load(const std::string& file);
    /// The same from layout text; name is only used in reports.
    static Node* fromText(std::string_view text, std::string_view name = "layout");

    /// Told the name of every layout that could not be loaded (once per name), besides the log.
    static void setMissingHandler(std::function<void(const std::string& file, const std::string& why)> fn);
    /// The format version this reader understands.
    static constexpr int kVersion = 1;
};

}  // namespace eng
