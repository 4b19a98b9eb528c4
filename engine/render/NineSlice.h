#pragma once
// A nine-patch: the corners keep their size, the edges stretch along one axis and the middle along both.

#include "engine/render/Sprite.h"

namespace eng {

/// Widths of the fixed borders, in texture pixels.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
    constexpr bool operator==(const Insets&) const = default;
};

class NineSlice : public Sprite {
public:
    /// Null when the picture does not exist (reported once). Without insets each border is a third of the picture.
    static NineSlice* create(const std::string& file, Insets caps = {});
    static NineSlice* create(Ref<Texture> texture, Insets caps = {});
    /// The stretched middle as a rectangle in texture pixels from the top left.
    static Insets insetsFromCentre(Size picture, const Rect& centre);

    void setCapInsets(Insets caps);
    [[nodiscard]] Insets capInsets() const { return caps_; }
    /// The same as setContentSize.
    void setPreferredSize(Size s) { setContentSize(s); }

    [[nodiscard]] Description describe() const override { return {"nine-slice", {}, file_}; }
    /// The box less the picture's clear margins, when each margin lies within its fixed border.
    [[nodiscard]] Rect opaqueArea() const override;
    void draw(Renderer& r, const Affine& world) override;

private:
    [[nodiscard]] Insets effectiveCaps() const;
    Insets caps_;
};

}  // namespace eng
