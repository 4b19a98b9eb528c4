#pragma once
// Shaped, wrapped text in a box: what labels and rich texts are made of. Measuring needs no drawing
// context and is cached; rendering gives the pixels of any part of the box, so a tall text is drawn
// a strip at a time. Text is always taken literally (never as markup) and invalid UTF-8 is replaced.
//
// Geometry is in points with the origin at the lower left of the box, like node space.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace eng {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
/// What a box with fixed dimensions does with text that does not fit.
///   None: the text runs over the box. Clamp: only the lines that fit are shown.
///   Shrink: the font shrinks until the text fits (one line when the box has no height).
///   Resize: the height follows the text.
enum class Overflow { None, Clamp, Shrink, Resize };

/// How one run of text looks.
struct TextStyle {
    std::string font = "Roboto-Regular.ttf";  // a file name, through the font map
    float size = 24;                          // points: the em size
    bool bold = false;
    bool italic = false;  // besides what the font's name says
    bool underline = false;
    Color4 color;
    float lineHeight = 0;  // points between baselines; 0 for the font's own
};

/// A run of a text: characters in one style, or an object (a picture) of a given size that flows
/// with the text and sits on its baseline.
struct TextRun {
    std::string text;
    TextStyle style;
    Size object;  // non-zero for an object

    [[nodiscard]] bool isObject() const { return object.width > 0 || object.height > 0; }
};

/// The box that a text is laid out in.
struct TextFrame {
    Size box;  // 0 for a dimension: as wide (or tall) as the text
    HAlign h = HAlign::Left;
    VAlign v = VAlign::Top;
    Overflow overflow = Overflow::None;
    int maxLines = 0;  // 0: no limit
    bool breakInsideWords = false;
};

/// Drawn around the glyphs; do not change the layout.
struct TextEffects {
    Color4 outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;  // points outside the glyph edge
    Color4 shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset;  // points, y up
    float shadowBlur = 0;

    void setOutline(Color4 c, float width) {
        outlineColor = c;
        outlineWidth = width;
    }
    void setShadow(Color4 c, Vec2 offset, float blur) {
        shadowColor = c;
        shadowOffset = offset;
        shadowBlur = blur;
    }
    [[nodiscard]] bool hasOutline() const { return outlineWidth > 0 && outlineColor.a > 0; }
    [[nodiscard]] bool hasShadow() const { return shadowColor.a > 0; }
    /// How far the effects reach beyond the box, in points.
    [[nodiscard]] float margin() const;
};

struct TextMetrics {
    Size size;            // the box as laid out: given dimensions, or the text's where they are 0
    Size textSize;        // the shown lines' extent
    int lines = 0;        // lines of the whole text
    int shownLines = 0;   // after max lines and clamping
    float fontScale = 1;  // the factor applied to every run's size (below 1 after shrinking)
    Vec2 textOrigin;      // the top left of the shaped text, in points from the box's top left (y down)
};

class TextLayout {
public:
    /// The metrics of runs in a frame, from a cache keyed by everything that shapes them.
    static TextMetrics measure(const std::vector<TextRun>& runs, const TextFrame& frame);
    static TextMetrics measure(std::string_view text, const TextStyle& style, const TextFrame& frame);
    /// The cached metrics, if these runs were measured or shaped before.
    static std::optional<TextMetrics> cached(const std::vector<TextRun>& runs, const TextFrame& frame);
    /// Shapes the runs and keeps them for rendering; the metrics go into the cache too.
    static std::unique_ptr<TextLayout> shape(std::vector<TextRun> runs, const TextFrame& frame);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    [[nodiscard]] const TextMetrics& metrics() const { return metrics_; }
    /// The pixels of region (points, box space, y up) at pixelsPerPoint, rows from the top. Effects
    /// are drawn too; anything outside region is cut off.
    [[nodiscard]] Image render(const Rect& region, const TextEffects& effects, float pixelsPerPoint = 1) const;
    /// The whole box grown by the effects' margin.
    [[nodiscard]] Image renderAll(const TextEffects& effects, float pixelsPerPoint = 1) const;
    /// Where each object run sits, in box space (y up), in the order of the runs; empty rectangles for
    /// objects on hidden lines.
    [[nodiscard]] std::vector<Rect> objectRects() const;
    /// The caret before the character at a byte offset of shapedText() (the end for an offset past
    /// it), in box space: as tall as its line, no wider than zero.
    [[nodiscard]] Rect caretRect(std::size_t byteOffset) const;
    /// The text as shaped, after replacement of invalid UTF-8 (objects read as U+FFFC).
    [[nodiscard]] const std::string& shapedText() const;

    /// Measurement cache statistics, for tests and the benchmark.
    static std::size_t cacheHits();
    static std::size_t cacheMisses();
    /// Texts shaped in full since the start, for tests and the benchmark.
    static std::size_t shapes();
    static void clearCache();

    /// Valid UTF-8: each invalid byte sequence becomes U+FFFD.
    static std::string sanitise(std::string_view utf8);

    struct Shaped;
    class Passkey {
        friend class TextLayout;
        Passkey() = default;
    };
    TextLayout(Passkey, std::unique_ptr<Shaped> shaped, std::vector<TextRun> runs, TextMetrics metrics);

private:
    std::unique_ptr<Shaped> shaped_;
    std::vector<TextRun> runs_;
    TextMetrics metrics_;
};

}  // namespace eng
