#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cstdlib>

#include "engine/text/FontMap.h"
#include "engine/text/TextShaped.h"

namespace eng {
namespace {

// A shrunk text's scale is a whole number of steps: each scale tried makes a font of its own size, which the font
// libraries keep in their caches, so a search over any fraction would fill them with sizes met once.
constexpr int kShrinkGrid = 128;  // steps from nothing to the full size
constexpr int kMinShrinkStep = 13;
constexpr float kMinShrinkScale = float(kMinShrinkStep) / kShrinkGrid;  // about a tenth
constexpr float kFitTolerance = 0.5f;  // points a line may overrun its box and still count as fitting
constexpr int kBoldWeight = 700;
constexpr const char* kObjectCharacter = "\xEF\xBF\xBC";  // U+FFFC, stands for an object run

using namespace text_detail;

/// One shared context: unhinted metrics, so sizes do not depend on where the text is drawn.
PangoContext* sharedContext() {
    static PangoContext* context = [] {
        PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(c, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(c, FALSE);
        return c;
    }();
    return context;
}

PangoFontDescription* describeFont(const TextStyle& style, float scale) {
    FontFace face = fontFaceFor(style.font);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, face.familyList.c_str());
    int weight = style.bold ? std::max(face.weight, kBoldWeight) : face.weight;
    pango_font_description_set_weight(desc, PangoWeight(weight));
    pango_font_description_set_style(desc, face.italic || style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(desc, std::max(1.0f, style.size * scale) * PANGO_SCALE);
    return desc;
}

void insertAttribute(PangoAttrList* list, PangoAttribute* attr, std::size_t start, std::size_t end) {
    attr->start_index = guint(start);
    attr->end_index = guint(end);
    pango_attr_list_insert(list, attr);
}

guint16 channel16(std::uint8_t c) {
    return guint16(c * 257);
}

void styleRange(PangoAttrList* attrs, const TextStyle& style, float scale, std::size_t start, std::size_t end) {
    PangoFontDescription* desc = describeFont(style, scale);
    insertAttribute(attrs, pango_attr_font_desc_new(desc), start, end);
    pango_font_description_free(desc);
    Color4 c = style.color;
    insertAttribute(attrs, pango_attr_foreground_new(channel16(c.r), channel16(c.g), channel16(c.b)), start, end);
    insertAttribute(attrs, pango_attr_foreground_alpha_new(channel16(c.a)), start, end);
    if (style.lineHeight > 0)
        insertAttribute(attrs, pango_attr_line_height_new_absolute(toPango(style.lineHeight * scale)), start, end);
    if (style.underline) insertAttribute(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), start, end);
}

void objectRange(PangoAttrList* attrs, Size object, float scale, std::size_t start, std::size_t end) {
    // Sits on the baseline: the logical box rises above it.
    PangoRectangle box{0, -toPango(object.height * scale), toPango(object.width * scale),
                       toPango(object.height * scale)};
    insertAttribute(attrs, pango_attr_shape_new(&box, &box), start, end);
}

Built buildLayout(const std::vector<TextRun>& runs, const TextFrame& frame, float scale, PangoWrapMode wrap) {
    Built built;
    PangoAttrList* attrs = pango_attr_list_new();
    for (const auto& run : runs) {
        std::size_t start = built.text.size();
        if (run.isObject()) {
            built.objectIndices.push_back(start);
            built.text += kObjectCharacter;
            objectRange(attrs, run.object, scale, start, built.text.size());
        } else {
            built.text += TextLayout::sanitise(run.text);
        }
        styleRange(attrs, run.style, scale, start, built.text.size());
    }
    // Breaking inside a word must not add hyphens that the text does not have.
    insertAttribute(attrs, pango_attr_insert_hyphens_new(FALSE), 0, built.text.size());

    built.layout.reset(pango_layout_new(sharedContext()));
    PangoLayout* layout = built.layout.get();
    if (!runs.empty()) {
        PangoFontDescription* base = describeFont(runs.front().style, scale);
        pango_layout_set_font_description(layout, base);
        pango_font_description_free(base);
    }
    pango_layout_set_text(layout, built.text.data(), int(built.text.size()));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
    pango_layout_set_width(layout, frame.box.width > 0 ? toPango(frame.box.width) : -1);
    pango_layout_set_wrap(layout, wrap);
    static constexpr PangoAlignment kAlign[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout, kAlign[int(frame.h)]);
    return built;
}

std::vector<LineBox> lineBoxes(PangoLayout* layout) {
    std::vector<LineBox> lines;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
        lines.push_back({fromPango(logical.y), fromPango(logical.y + logical.height), fromPango(logical.x),
                         fromPango(logical.width), fromPango(pango_layout_iter_get_baseline(iter)),
                         std::size_t(line->start_index), std::size_t(line->length), line});
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    return lines;
}

bool isEmpty(const std::vector<TextRun>& runs) {
    return std::all_of(runs.begin(), runs.end(), [](const TextRun& r) { return !r.isObject() && r.text.empty(); });
}

/// The lines shown: those within max lines and, when clamping, those that fit the box's height.
int shownLineCount(const std::vector<LineBox>& lines, const TextFrame& frame) {
    int shown = int(lines.size());
    if (frame.maxLines > 0) shown = std::min(shown, frame.maxLines);
    if (frame.overflow == Overflow::Clamp && frame.box.height > 0) {
        int fitting = 0;
        while (fitting < shown && lines[fitting].bottom <= frame.box.height + kFitTolerance) ++fitting;
        shown = std::max(1, fitting);
    }
    return shown;
}

/// The lines a text has before any wrapping.
int paragraphCount(PangoLayout* layout) {
    std::string_view text = pango_layout_get_text(layout);
    return 1 + int(std::count(text.begin(), text.end(), '\n'));
}

bool fitsForShrink(PangoLayout* layout, const TextFrame& frame) {
    auto lines = lineBoxes(layout);
    // With no height to fill, no paragraph may wrap.
    int allowedLines = frame.maxLines > 0 ? frame.maxLines : (frame.box.height > 0 ? 0 : paragraphCount(layout));
    if (allowedLines > 0 && int(lines.size()) > allowedLines) return false;
    if (frame.box.width > 0)
        for (const auto& line : lines)
            if (line.width > frame.box.width + kFitTolerance) return false;
    return frame.box.height <= 0 || lines.back().bottom <= frame.box.height + kFitTolerance;
}

PangoWrapMode normalWrap(const TextFrame& frame) {
    return frame.breakInsideWords ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR;
}

struct ShrinkResult {
    float scale = 1;
    PangoWrapMode wrap = PANGO_WRAP_WORD_CHAR;  // how the text broke when it fitted
    Built built;                                // the layout at that scale and wrap, when the search made it
};

/// The largest font scale on the grid at which the text fits the box, found by bisection.
ShrinkResult shrinkToFit(const std::vector<TextRun>& runs, const TextFrame& frame) {
    // Whole words only while searching, so that shrinking is what makes a long word fit.
    PangoWrapMode wrap = frame.breakInsideWords ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD;
    // The layout that fitted last is the one the text ends with: kept, so it is not built again.
    Built fitted;
    auto fitsAt = [&](float scale) {
        Built built = buildLayout(runs, frame, scale, wrap);
        if (!fitsForShrink(built.layout.get(), frame)) return false;
        fitted = std::move(built);
        return true;
    };
    if (fitsAt(1)) return {1, wrap, std::move(fitted)};
    if (!fitsAt(kMinShrinkScale)) return {kMinShrinkScale, normalWrap(frame), {}};
    int low = kMinShrinkStep, high = kShrinkGrid;  // fits at low, not at high
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        (fitsAt(float(mid) / kShrinkGrid) ? low : high) = mid;
    }
    return {float(low) / kShrinkGrid, wrap, std::move(fitted)};
}

TextMetrics metricsOf(PangoLayout* layout, const std::vector<LineBox>& lines, const TextFrame& frame, float scale) {
    TextMetrics m;
    m.fontScale = scale;
    m.lines = int(lines.size());
    m.shownLines = shownLineCount(lines, frame);
    float textWidth = 0;
    for (int i = 0; i < m.shownLines; ++i) textWidth = std::max(textWidth, lines[i].width);
    float textHeight = lines[m.shownLines - 1].bottom;
    m.textSize = {textWidth, textHeight};

    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    bool autoWidth = frame.box.width <= 0;
    bool followHeight = frame.box.height <= 0 || frame.overflow == Overflow::Resize;
    m.size = {autoWidth ? textWidth : frame.box.width, followHeight ? textHeight : frame.box.height};
    float spare = m.size.height - textHeight;
    float down = frame.v == VAlign::Top ? 0 : frame.v == VAlign::Center ? spare / 2 : spare;
    m.textOrigin = {autoWidth ? -fromPango(logical.x) : 0, down};
    return m;
}

TextMetrics emptyMetrics(const TextFrame& frame) {
    TextMetrics m;
    m.size = {std::max(0.0f, frame.box.width),
              frame.overflow == Overflow::Resize ? 0 : std::max(0.0f, frame.box.height)};
    return m;
}

/// Lays the runs out as the frame asks: the font shrunk if it must, the usual wrapping. With what an earlier layout
/// of the same runs in the same frame came to, its scale and wrapping are taken without the search.
Built layOut(const std::vector<TextRun>& runs, const TextFrame& frame, Measured& measured,
             const std::optional<Measured>& known = std::nullopt) {
    ShrinkResult fit;
    fit.wrap = normalWrap(frame);
    bool boxed = frame.box.width > 0 || frame.box.height > 0;
    if (known) {
        fit.scale = known->metrics.fontScale;
        fit.wrap = known->wrap;
    } else if (frame.overflow == Overflow::Shrink && boxed) {
        fit = shrinkToFit(runs, frame);
    }
    float scale = fit.scale;
    Built built = fit.built.layout ? std::move(fit.built) : buildLayout(runs, frame, scale, fit.wrap);
    built.lines = lineBoxes(built.layout.get());
    TextMetrics& metrics = measured.metrics;
    metrics = isEmpty(runs) ? emptyMetrics(frame) : metricsOf(built.layout.get(), built.lines, frame, scale);
    metrics.fontScale = scale;
    measured.wrap = fit.wrap;
    return built;
}

}  // namespace

std::string TextLayout::sanitise(std::string_view utf8) {
    if (g_utf8_validate(utf8.data(), gssize(utf8.size()), nullptr)) return std::string(utf8);
    gchar* valid = g_utf8_make_valid(utf8.data(), gssize(utf8.size()));
    std::string result(valid);
    g_free(valid);
    return result;
}

TextMetrics TextLayout::measure(const std::vector<TextRun>& runs, const TextFrame& frame) {
    std::string key = measureKey(runs, frame);
    if (auto known = findMeasured(key)) return known->metrics;
    Measured measured;
    layOut(runs, frame, measured);
    rememberMeasured(std::move(key), measured);
    return measured.metrics;
}

TextMetrics TextLayout::measure(std::string_view text, const TextStyle& style, const TextFrame& frame) {
    return measure(std::vector<TextRun>{TextRun{std::string(text), style, {}}}, frame);
}

std::optional<TextMetrics> TextLayout::cached(const std::vector<TextRun>& runs, const TextFrame& frame) {
    if (auto known = findMeasured(measureKey(runs, frame))) return known->metrics;
    return std::nullopt;
}

namespace {
std::size_t shapeCount = 0;
}  // namespace

std::size_t TextLayout::shapes() {
    return shapeCount;
}

std::unique_ptr<TextLayout> TextLayout::shape(std::vector<TextRun> runs, const TextFrame& frame) {
    ++shapeCount;
    // A text measured before (a label that is drawn after it was laid out) is built at once at its known size.
    std::string key = measureKey(runs, frame);
    Measured measured;
    auto shaped = std::make_unique<Shaped>(Shaped{layOut(runs, frame, measured, peekMeasured(key))});
    rememberMeasured(std::move(key), measured);
    return std::make_unique<TextLayout>(Passkey{}, std::move(shaped), std::move(runs), measured.metrics);
}

TextLayout::TextLayout(Passkey, std::unique_ptr<Shaped> shaped, std::vector<TextRun> runs, TextMetrics metrics)
    : shaped_(std::move(shaped)), runs_(std::move(runs)), metrics_(metrics) {}

TextLayout::~TextLayout() = default;

const std::string& TextLayout::shapedText() const {
    return shaped_->built.text;
}

std::vector<Rect> TextLayout::objectRects() const {
    std::vector<Rect> rects;
    PangoLayout* layout = shaped_->built.layout.get();
    const auto& lines = shaped_->built.lines;
    std::size_t objectIndex = 0;
    for (const auto& run : runs_) {
        if (!run.isObject()) continue;
        std::size_t byte = shaped_->built.objectIndices[objectIndex++];
        auto line = std::find_if(lines.begin(), lines.end(),
                                 [byte](const LineBox& l) { return byte >= l.start && byte < l.start + l.length; });
        if (line == lines.end() || int(line - lines.begin()) >= metrics_.shownLines) {
            rects.push_back({});
            continue;
        }
        PangoRectangle pos;
        pango_layout_index_to_pos(layout, int(byte), &pos);
        Size size = run.object * metrics_.fontScale;
        float left = metrics_.textOrigin.x + fromPango(std::min(pos.x, pos.x + pos.width));
        float topDown = metrics_.textOrigin.y + line->baseline - size.height;
        rects.push_back({{left, metrics_.size.height - topDown - size.height}, size});
    }
    return rects;
}

Rect TextLayout::caretRect(std::size_t byteOffset) const {
    const std::string& text = shaped_->built.text;
    std::size_t index = std::min(byteOffset, text.size());
    while (index > 0 && index < text.size() && (static_cast<unsigned char>(text[index]) & 0xC0) == 0x80) --index;
    PangoRectangle strong;
    pango_layout_get_cursor_pos(shaped_->built.layout.get(), int(index), &strong, nullptr);
    float x = metrics_.textOrigin.x + fromPango(strong.x);
    float height = fromPango(strong.height);
    float topDown = metrics_.textOrigin.y + fromPango(strong.y);
    return {{x, metrics_.size.height - topDown - height}, {0, height}};
}

}  // namespace eng
