#pragma once
// A text label, shaped and wrapped by Pango. Its size is known as soon as its text is set (measuring
// draws nothing); its pixels are made only for the part that is in view. Any Unicode works, colour
// emoji and Devanagari included; invalid UTF-8 is shown with replacement characters; the text is never
// read as markup. The text colour is part of the pixels; the node's colour tints them on top.

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextTiles.h"

namespace eng {

class Label : public Node {
public:
    /// font is a file name such as "Roboto-Bold.ttf" or "arial.ttf"; the font map picks the face.
    static Label* create(std::string_view text, const std::string& font, float size, Size dimensions = {},
                         HAlign h = HAlign::Center, VAlign v = VAlign::Center);
    Label();

    /// Stored as shown: invalid UTF-8 already replaced.
    void setText(std::string_view utf8);
    [[nodiscard]] const std::string& text() const { return text_; }
    void setFont(const std::string& file);
    [[nodiscard]] const std::string& font() const { return font_; }
    void setFontSize(float points);
    [[nodiscard]] float fontSize() const { return fontSize_; }
    /// 0 for a dimension means "as wide (or tall) as the text". A width makes the text wrap.
    void setDimensions(Size box);
    [[nodiscard]] Size dimensions() const { return box_; }
    void setAlignment(HAlign h, VAlign v = VAlign::Center);
    [[nodiscard]] HAlign horizontalAlignment() const { return h_; }
    [[nodiscard]] VAlign verticalAlignment() const { return v_; }
    void setOverflow(Overflow o);
    [[nodiscard]] Overflow overflow() const { return overflow_; }
    void setTextColor(Color4 c);
    [[nodiscard]] Color4 textColor() const { return textColor_; }
    void enableOutline(Color4 c, float width);
    void enableShadow(Color4 c, Vec2 offset, float blur = 0);
    void disableEffects();
    void setBold(bool bold);
    [[nodiscard]] bool bold() const { return bold_; }
    void setItalic(bool italic);
    [[nodiscard]] bool italic() const { return italic_; }
    void setUnderline(bool underline);
    void setLineHeight(float points);  // 0: the font's own
    void setMaxLines(int lines);       // 0: no limit
    /// Whether lines may break inside a word (always when a single word is too long).
    void setBreakInsideWords(bool on);
    /// The font size actually used after shrinking to fit.
    [[nodiscard]] float renderedFontSize() const;
    /// The lines shown (after max lines and clamping); 0 for an empty text.
    [[nodiscard]] int lineCount() const;
    /// The extent of the shown text, which may be smaller (or, with Overflow::None, larger) than the box.
    [[nodiscard]] Size textSize() const { return metrics_.textSize; }
    /// Where the shown text lies, in node space: it may reach past the box (Overflow::None, or a shrink that
    /// reached its smallest size).
    [[nodiscard]] Rect textBox() const;
    /// Whether lines of the text are left out (max lines, or clamped to the box).
    [[nodiscard]] bool cutShort() const { return metrics_.shownLines < metrics_.lines; }

    /// Where a caret stands before the character at a byte offset of text() (past the end: after the
    /// last), in node space, as tall as its line; for edit boxes.
    [[nodiscard]] Rect caretRect(std::size_t byteOffset) const { return shaped().caretRect(byteOffset); }

    /// The whole label's pixels (its box grown by outline and shadow), without the node's tint; for
    /// tests and snapshots, needing no drawing context.
    [[nodiscard]] Image renderImage() const;
    /// How far outline and shadow reach beyond the box, in points.
    [[nodiscard]] float effectMargin() const { return effects_.margin(); }
    /// Tiles of pixels held now and made so far: a label out of view holds none.
    [[nodiscard]] std::size_t liveTiles() const { return tiles_.liveTiles(); }
    [[nodiscard]] std::size_t rasterisedTiles() const { return tiles_.rasterised(); }

    [[nodiscard]] Description describe() const override { return {"label", text_, {}}; }
    /// Sets the dimensions.
    void setContentSize(Size s) override;
    /// Drops the pixels of a label that was not drawn in this visit (hidden or out of view).
    void visit(Renderer& r, const Affine& parentWorld, bool parentDirty) override;
    void draw(Renderer& r, const Affine& world) override;

private:
    [[nodiscard]] TextStyle style() const;
    [[nodiscard]] TextFrame frame() const;
    /// Measures again (from the cache when it can) and takes the new size; the pixels are made anew.
    void relayout();
    /// The same layout, new pixels (effects changed).
    void repaint();
    const TextLayout& shaped() const;

    std::string text_, font_ = "Roboto-Regular.ttf";
    float fontSize_ = 24;
    Size box_;
    HAlign h_ = HAlign::Center;
    VAlign v_ = VAlign::Center;
    Overflow overflow_ = Overflow::None;
    Color4 textColor_;
    TextEffects effects_;
    float lineHeight_ = 0;
    bool bold_ = false, italic_ = false, underline_ = false, breakInsideWords_ = false;
    int maxLines_ = 0;

    TextMetrics metrics_;
    mutable std::unique_ptr<TextLayout> shaped_;  // made when first drawn
    TextTiles tiles_;
    bool drawnThisVisit_ = false;
};

}  // namespace eng
