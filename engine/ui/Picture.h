#pragma once
// One picture of a widget: a plain sprite that is stretched to a size, or a nine-patch whose corners
// keep their size. An empty or missing file shows nothing (the texture cache reports a missing one).

#include <string>

#include "engine/render/NineSlice.h"

namespace eng {

class Picture {
public:
    /// Shows file as a child of owner at z; false (and nothing shown) when it is empty or missing.
    bool load(Node* owner, const std::string& file, int z = 0);
    /// Nine-patch mode with cap insets in picture pixels; empty insets take a third of each side.
    void setNinePatch(bool on, Insets capInsets = {});
    [[nodiscard]] bool ninePatch() const { return nine_; }
    void clear();

    [[nodiscard]] Node* node() const { return node_.get(); }
    [[nodiscard]] const std::string& file() const { return file_; }
    [[nodiscard]] bool loaded() const { return node_.get() != nullptr; }
    /// The picture's own size in points; zero when nothing is shown.
    [[nodiscard]] Size naturalSize() const { return natural_; }
    /// Stretches the picture to s and centres it in a box of that size (lower-left at origin).
    void fit(Size s, Vec2 origin = {});
    /// Shows only a share (0..1) of the picture's width, from the left or the right, unstretched in
    /// height; used by bars.
    void crop(Size full, float share, bool fromRight);
    void setVisible(bool v) {
        if (node_) node_->setVisible(v);
    }

private:
    void rebuild();

    Node* owner_ = nullptr;
    Handle<Node> node_;
    std::string file_;
    int z_ = 0;
    bool nine_ = false;
    Insets insets_;
    Size natural_;
};

}  // namespace eng
