#pragma once
// A text label, shaped and wrapped by Pango, drawn into a texture of its own. Its size is known as
// soon as its text is set. Any Unicode works, colour emoji and Devanagari included; invalid UTF-8
// is shown with replacement characters; the text is never read as markup.

#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
/// What a label with fixed dimensions does with text that does not fit.
enum class Overflow { None, Clamp, Shrink, Resize };

class Label : public Node {
public:
    /// font is a file name such as "Roboto-Bold.ttf" or "arial.ttf"; the font map picks the face.
    static Label* create(std::string_view text, const std::string& font, float size, Size dimensions = {},
                         HAlign h = HAlign::Center, VAlign v = VAlign::Center);
    Label();

    void setText(std::string_view utf8);
    [[nodiscard]] const std::string& text() const { return text_; }
    void setFont(const std::string& file);
    [[nodiscard]] const std::string& font() const { return font_; }
    void setFontSize(float points);
    [[nodiscard]] float fontSize() const { return fontSize_; }
    /// 0 for a dimension means "as wide (or tall) as the text".
    void setDimensions(Size box);
    [[nodiscard]] Size dimensions() const { return box_; }
    void setAlignment(HAlign h, VAlign v = VAlign::Center);
    void setOverflow(Overflow o);
    [[nodiscard]] Overflow overflow() const { return overflow_; }
    void setTextColor(Color4 c);
    [[nodiscard]] Color4 textColor() const { return textColor_; }
    void enableOutline(Color4 c, float width);
    void enableShadow(Color4 c, Vec2 offset, float blur = 0);
    void disableEffects();
    void setBold(bool bold);
    void setLineHeight(float points);  // 0: the font's own
    void setMaxLines(int lines);       // 0: no limit
    /// Whether lines may break inside a word (always when a single word is too long).
    void setBreakInsideWords(bool on);
    /// The font size actually used after shrinking to fit.
    [[nodiscard]] float renderedFontSize() const;
    [[nodiscard]] int lineCount() const;

    [[nodiscard]] Description describe() const override { return {"label", text_, {}}; }
    void setContentSize(Size s) override;
    void visit(Renderer& r, const Affine& parentWorld, bool parentDirty) override;
    void draw(Renderer& r, const Affine& world) override;

private:
    void relayout() const;
    void rasterise() const;

    std::string text_, font_ = "Roboto-Regular.ttf";
    float fontSize_ = 24;
    Size box_;
    HAlign h_ = HAlign::Center;
    VAlign v_ = VAlign::Center;
    Overflow overflow_ = Overflow::None;
    Color4 textColor_;
    Color4 outlineColor_{0, 0, 0, 0}, shadowColor_{0, 0, 0, 0};
    float outlineWidth_ = 0, shadowBlur_ = 0, lineHeight_ = 0;
    Vec2 shadowOffset_;
    bool bold_ = false, breakInsideWords_ = false;
    int maxLines_ = 0;

    mutable bool layoutDirty_ = true, pixelsDirty_ = true;
    mutable float usedSize_ = 0;
    mutable int lines_ = 1;
    mutable Ref<Texture> texture_;
};

}  // namespace eng
