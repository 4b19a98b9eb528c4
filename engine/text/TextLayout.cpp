#include "engine/text/TextLayout.h"

#include <cmath>
#include <cstring>
#include <list>
#include <unordered_map>

#include <pango/pangocairo.h>

#include "engine/text/FontMap.h"

namespace eng {
namespace {

constexpr float kMinShrinkScale = 0.1f;
constexpr int kShrinkSteps = 10;       // halvings of the search interval
constexpr float kFitTolerance = 0.5f;  // points a line may overrun its box and still count as fitting
constexpr float kEffectPadding = 2;    // points for anti-aliasing and small overhangs of glyphs
constexpr int kBoldWeight = 700;
constexpr const char* kObjectCharacter = "\xEF\xBF\xBC";  // U+FFFC, stands for an object run

struct GObjectDeleter {
    void operator()(gpointer p) const { g_object_unref(p); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectDeleter>;

float fromPango(int units) {
    return float(units) / PANGO_SCALE;
}
int toPango(float points) {
    return int(std::lround(points * PANGO_SCALE));
}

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

struct LineBox {
    float top = 0, bottom = 0, x = 0, width = 0, baseline = 0;  // shaped-text coordinates, y down
    std::size_t start = 0, length = 0;                          // bytes
    PangoLayoutLine* line = nullptr;                            // owned by the layout
};

struct Built {
    LayoutPtr layout;
    std::string text;
    std::vector<std::size_t> objectIndices;  // byte offsets of the object characters
    std::vector<LineBox> lines;              // filled once the layout is final
};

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
};

/// The largest font scale at which the text fits the box, found by bisection.
ShrinkResult shrinkToFit(const std::vector<TextRun>& runs, const TextFrame& frame) {
    // Whole words only while searching, so that shrinking is what makes a long word fit.
    PangoWrapMode wrap = frame.breakInsideWords ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD;
    auto fitsAt = [&](float scale) { return fitsForShrink(buildLayout(runs, frame, scale, wrap).layout.get(), frame); };
    if (fitsAt(1)) return {1, wrap};
    if (!fitsAt(kMinShrinkScale)) return {kMinShrinkScale, normalWrap(frame)};
    float low = kMinShrinkScale, high = 1;
    for (int i = 0; i < kShrinkSteps; ++i) {
        float mid = (low + high) / 2;
        (fitsAt(mid) ? low : high) = mid;
    }
    return {low, wrap};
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

/// Lays the runs out as the frame asks: the font shrunk if it must, the usual wrapping.
Built layOut(const std::vector<TextRun>& runs, const TextFrame& frame, TextMetrics& metrics) {
    ShrinkResult fit;
    fit.wrap = normalWrap(frame);
    bool boxed = frame.box.width > 0 || frame.box.height > 0;
    if (frame.overflow == Overflow::Shrink && boxed) fit = shrinkToFit(runs, frame);
    float scale = fit.scale;
    Built built = buildLayout(runs, frame, scale, fit.wrap);
    built.lines = lineBoxes(built.layout.get());
    metrics = isEmpty(runs) ? emptyMetrics(frame) : metricsOf(built.layout.get(), built.lines, frame, scale);
    metrics.fontScale = scale;
    return built;
}

// ---- the measurement cache ----

constexpr std::size_t kCacheEntries = 4096;
constexpr std::size_t kCacheKeyBytes = 16u << 20;

template <class T>
void appendRaw(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string cacheKey(const std::vector<TextRun>& runs, const TextFrame& frame) {
    std::string key;
    for (const auto& run : runs) {
        appendRaw(key, run.text.size());
        key += run.text;
        appendRaw(key, run.style.font.size());
        key += run.style.font;
        appendRaw(key, run.style.size);
        appendRaw(key, run.style.bold);
        appendRaw(key, run.style.italic);
        appendRaw(key, run.style.lineHeight);
        appendRaw(key, run.object);
    }
    appendRaw(key, frame.box);
    appendRaw(key, frame.h);
    appendRaw(key, frame.v);
    appendRaw(key, frame.overflow);
    appendRaw(key, frame.maxLines);
    appendRaw(key, frame.breakInsideWords);
    return key;
}

class MeasureCache {
public:
    const TextMetrics* find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) {
            ++misses;
            return nullptr;
        }
        ++hits;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }
    void put(std::string key, const TextMetrics& m) {
        if (auto it = index_.find(key); it != index_.end()) {
            it->second->second = m;
            order_.splice(order_.begin(), order_, it->second);
            return;
        }
        keyBytes_ += key.size();
        order_.emplace_front(std::move(key), m);
        index_[order_.front().first] = order_.begin();
        while (order_.size() > kCacheEntries || (keyBytes_ > kCacheKeyBytes && order_.size() > 1)) {
            keyBytes_ -= order_.back().first.size();
            index_.erase(order_.back().first);
            order_.pop_back();
        }
    }
    void clear() {
        index_.clear();
        order_.clear();
        keyBytes_ = 0;
    }
    std::size_t hits = 0, misses = 0;

private:
    using Entry = std::pair<std::string, TextMetrics>;
    std::list<Entry> order_;
    std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
    std::size_t keyBytes_ = 0;
};

MeasureCache& measureCache() {
    static MeasureCache cache;
    return cache;
}

// ---- pixels ----

/// Three box blurs in a row approximate a Gaussian; premultiplied pixels, in place.
void blur(cairo_surface_t* surface, float radius) {
    int r = int(std::lround(radius));
    if (r <= 0) return;
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<int> line(std::size_t(std::max(w, h)) * 4);
    auto pass = [&](int count, int length, auto at) {
        for (int i = 0; i < count; ++i) {
            for (int j = 0; j < length; ++j)
                for (int c = 0; c < 4; ++c) line[std::size_t(j) * 4 + c] = at(i, j)[c];
            for (int j = 0; j < length; ++j) {
                int lo = std::max(0, j - r), hi = std::min(length - 1, j + r);
                for (int c = 0; c < 4; ++c) {
                    int sum = 0;
                    for (int k = lo; k <= hi; ++k) sum += line[std::size_t(k) * 4 + c];
                    at(i, j)[c] = static_cast<unsigned char>(sum / (2 * r + 1));
                }
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(h, w, [&](int y, int x) { return data + std::size_t(y) * stride + std::size_t(x) * 4; });
        pass(w, h, [&](int x, int y) { return data + std::size_t(y) * stride + std::size_t(x) * 4; });
    }
    cairo_surface_mark_dirty(surface);
}

/// Cairo's native-endian premultiplied ARGB to straight RGBA, rows from the top.
Image toImage(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Image image;
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    image.rgba.resize(std::size_t(image.width) * image.height * 4);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        std::uint8_t* out = &image.rgba[std::size_t(y) * image.width * 4];
        for (int x = 0; x < image.width; ++x, out += 4) {
            std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            auto unpremultiply = [a](std::uint32_t c) { return std::uint8_t(std::min(255u, (c * 255 + a / 2) / a)); };
            out[0] = unpremultiply((p >> 16) & 0xff);
            out[1] = unpremultiply((p >> 8) & 0xff);
            out[2] = unpremultiply(p & 0xff);
            out[3] = std::uint8_t(a);
        }
    }
    return image;
}

void setSource(cairo_t* cr, Color4 c) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

}  // namespace

struct TextLayout::Shaped {
    Built built;
};

float TextEffects::margin() const {
    float reach = hasOutline() ? outlineWidth : 0;
    if (hasShadow()) reach += shadowBlur * 3 + std::max(std::abs(shadowOffset.x), std::abs(shadowOffset.y));
    return std::ceil(reach + kEffectPadding);
}

std::string TextLayout::sanitise(std::string_view utf8) {
    if (g_utf8_validate(utf8.data(), gssize(utf8.size()), nullptr)) return std::string(utf8);
    gchar* valid = g_utf8_make_valid(utf8.data(), gssize(utf8.size()));
    std::string result(valid);
    g_free(valid);
    return result;
}

TextMetrics TextLayout::measure(const std::vector<TextRun>& runs, const TextFrame& frame) {
    std::string key = cacheKey(runs, frame);
    auto& cache = measureCache();
    if (const TextMetrics* hit = cache.find(key)) return *hit;
    TextMetrics metrics;
    layOut(runs, frame, metrics);
    cache.put(std::move(key), metrics);
    return metrics;
}

TextMetrics TextLayout::measure(std::string_view text, const TextStyle& style, const TextFrame& frame) {
    return measure(std::vector<TextRun>{TextRun{std::string(text), style, {}}}, frame);
}

std::optional<TextMetrics> TextLayout::cached(const std::vector<TextRun>& runs, const TextFrame& frame) {
    if (const TextMetrics* hit = measureCache().find(cacheKey(runs, frame))) return *hit;
    return std::nullopt;
}

std::unique_ptr<TextLayout> TextLayout::shape(std::vector<TextRun> runs, const TextFrame& frame) {
    TextMetrics metrics;
    auto shaped = std::make_unique<Shaped>(Shaped{layOut(runs, frame, metrics)});
    measureCache().put(cacheKey(runs, frame), metrics);
    return std::make_unique<TextLayout>(Passkey{}, std::move(shaped), std::move(runs), metrics);
}

TextLayout::TextLayout(Passkey, std::unique_ptr<Shaped> shaped, std::vector<TextRun> runs, TextMetrics metrics)
    : shaped_(std::move(shaped)), runs_(std::move(runs)), metrics_(metrics) {}

TextLayout::~TextLayout() = default;

const std::string& TextLayout::shapedText() const {
    return shaped_->built.text;
}

Image TextLayout::render(const Rect& region, const TextEffects& effects, float pixelsPerPoint) const {
    int width = std::max(1, int(std::ceil(region.size.width * pixelsPerPoint)));
    int height = std::max(1, int(std::ceil(region.size.height * pixelsPerPoint)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const TextMetrics& m = metrics_;

    // Only the shown lines that can reach into the region are drawn, so a tile of a tall text costs
    // what the tile shows. A line's ink may leave its box by about a line's height at most.
    float top = m.size.height - region.maxY() - m.textOrigin.y - effects.margin();
    float bottom = top + region.size.height + 2 * effects.margin();
    std::vector<const LineBox*> lines;
    for (int i = 0; i < m.shownLines; ++i) {
        const LineBox& line = shaped_->built.lines[std::size_t(i)];
        float slack = line.bottom - line.top;
        if (line.bottom + slack >= top && line.top - slack <= bottom) lines.push_back(&line);
    }

    // From shaped-text coordinates (y down) to the region's pixels.
    auto placeText = [&](cairo_t* cr, Vec2 shift) {
        cairo_scale(cr, pixelsPerPoint, pixelsPerPoint);
        cairo_translate(cr, -region.minX(), -(m.size.height - region.maxY()));
        cairo_translate(cr, m.textOrigin.x + shift.x, m.textOrigin.y - shift.y);
    };
    auto tracePath = [&](cairo_t* cr) {
        cairo_new_path(cr);
        for (const LineBox* line : lines) {
            cairo_move_to(cr, line->x, line->baseline);
            pango_cairo_layout_line_path(cr, line->line);
        }
    };
    auto strokeOutline = [&](cairo_t* cr, Color4 color, bool keepPath) {
        setSource(cr, color);
        cairo_set_line_width(cr, effects.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        keepPath ? cairo_stroke_preserve(cr) : cairo_stroke(cr);
    };

    if (!lines.empty()) {
        if (effects.hasShadow()) {
            cairo_surface_t* shadow = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
            cairo_t* sc = cairo_create(shadow);
            placeText(sc, effects.shadowOffset);
            tracePath(sc);
            if (effects.hasOutline()) strokeOutline(sc, effects.shadowColor, true);
            setSource(sc, effects.shadowColor);
            cairo_fill(sc);
            cairo_destroy(sc);
            blur(shadow, effects.shadowBlur * pixelsPerPoint);
            cairo_t* cr = cairo_create(surface);
            cairo_set_source_surface(cr, shadow, 0, 0);
            cairo_paint(cr);
            cairo_destroy(cr);
            cairo_surface_destroy(shadow);
        }
        cairo_t* cr = cairo_create(surface);
        placeText(cr, {});
        if (effects.hasOutline()) {
            tracePath(cr);
            strokeOutline(cr, effects.outlineColor, false);
        }
        setSource(cr, runs_.front().style.color);
        for (const LineBox* line : lines) {
            cairo_move_to(cr, line->x, line->baseline);
            pango_cairo_show_layout_line(cr, line->line);
        }
        cairo_destroy(cr);
    }
    Image image = toImage(surface);
    cairo_surface_destroy(surface);
    return image;
}

Image TextLayout::renderAll(const TextEffects& effects, float pixelsPerPoint) const {
    float margin = effects.margin();
    Rect all{{-margin, -margin}, {metrics_.size.width + 2 * margin, metrics_.size.height + 2 * margin}};
    return render(all, effects, pixelsPerPoint);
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

std::size_t TextLayout::cacheHits() {
    return measureCache().hits;
}
std::size_t TextLayout::cacheMisses() {
    return measureCache().misses;
}
void TextLayout::clearCache() {
    measureCache().clear();
}

}  // namespace eng
