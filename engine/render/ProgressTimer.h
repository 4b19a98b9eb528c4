#pragma once
// A picture shown in part: a radial sweep (clockwise from twelve o'clock about a midpoint) or a bar
// that grows from its midpoint along the directions of its change rate. Percent runs from 0 to 100.

#include "engine/action/ProgressTarget.h"
#include "engine/render/Sprite.h"

namespace eng {

/// progressTo() and progressFromTo() drive it.
class ProgressTimer : public Node, public ProgressTarget {
public:
    enum class Kind { Radial, Bar };
    /// Null when the sprite is null (its picture was missing).
    static ProgressTimer* create(Sprite* sprite);
    ProgressTimer();

    void setSprite(Sprite* sprite);
    [[nodiscard]] Sprite* sprite() const { return sprite_.get(); }
    void setKind(Kind kind);
    [[nodiscard]] Kind kind() const { return kind_; }
    /// Clamped to 0..100.
    void setPercent(float percent) override;
    [[nodiscard]] float percent() const override { return percent_; }
    /// Radial: the centre of the sweep. Bar: where the bar starts, e.g. (0, y) grows from the left.
    /// Fractions of the size, 0..1.
    void setMidpoint(Vec2 midpoint);
    [[nodiscard]] Vec2 midpoint() const { return midpoint_; }
    /// Bar: 1 on an axis lets the bar grow along it, 0 shows that axis whole.
    void setBarChangeRate(Vec2 rate);
    [[nodiscard]] Vec2 barChangeRate() const { return rate_; }
    /// Radial: counter-clockwise instead.
    void setReverseDirection(bool reverse);

    [[nodiscard]] Description describe() const override {
        return {"progress", {}, sprite_ ? sprite_->file() : std::string()};
    }
    void draw(Renderer& r, const Affine& world) override;

private:
    void drawRadial(Renderer& r, const Affine& world);
    void drawBar(Renderer& r, const Affine& world);
    /// A point in fractions of the picture, as a vertex.
    [[nodiscard]] Vertex vertexAt(const Affine& world, Vec2 fraction, Color4 color) const;
    [[nodiscard]] Color4 drawColor() const;

    Ref<Sprite> sprite_;
    Kind kind_ = Kind::Radial;
    float percent_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    bool reverse_ = false;
};

}  // namespace eng
