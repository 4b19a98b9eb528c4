#pragma once
// Shows its children only where its stencil node draws pixels whose alpha lies above the threshold
// (or, inverted, only where it does not). Clips nest. Without a stencil the children draw unclipped.
// Placed by its lower-left corner, like a layer.

#include "engine/scene/Node.h"

namespace eng {

class Clip : public Node {
public:
    static Clip* create(Node* stencil = nullptr);
    Clip();
    ~Clip() override;

    /// The stencil is drawn in the clip's own space; the clip keeps it alive (it is not a child).
    void setStencil(Node* stencil);
    [[nodiscard]] Node* stencil() const { return stencil_.get(); }
    /// Alpha from 0 to 1; the stencil's pixels at or below it do not count.
    void setAlphaThreshold(float threshold);
    [[nodiscard]] float alphaThreshold() const { return threshold_; }
    void setInverted(bool inverted);
    [[nodiscard]] bool inverted() const { return inverted_; }

    [[nodiscard]] Description describe() const override { return {"clip", {}, {}}; }
    /// The stencil's box, or for a picture the part of it whose pixels pass the threshold; none for an inverted clip
    /// or one without a stencil.
    [[nodiscard]] std::optional<Rect> clipArea() const override;
    void onEnter() override;
    void onExit() override;
    void visit(Renderer& r, const Affine& parentWorld, bool parentDirty) override;

private:
    Ref<Node> stencil_;
    float threshold_ = 0;
    bool inverted_ = false;
};

}  // namespace eng
