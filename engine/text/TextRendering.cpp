/*
 * Turns shaped lines into pixels with Cairo and Pango. A render picks the lines near the requested
 * region, paints the blurred shadow, then the outline, then the glyphs, and converts the result to
 * straight RGBA. Every step shares one mapping from shaped-text coordinates to pixels, so the
 * layers line up and adjoining regions can be rendered separately. The effects' margin serves both
 * to choose lines and to size the picture of the whole box.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/text/TextShaped.h"

namespace eng {
namespace {

using text_detail::LineBox;

constexpr float kEffectPadding = 2;  // points for anti-aliasing and small overhangs of glyphs

/// Three box blurs in a row approximate a Gaussian; premultiplied pixels, in place.
void blur(cairo_surface_t* surface, float radius) {
    // The radius is in whole pixels: 0.4 rounds to 0 and leaves the surface as it was.
    int r = int(std::lround(radius));
    if (r <= 0) return;
    // Cairo needs a flush before its pixels are touched directly, and the mark_dirty at the end
    // before it draws with them again.
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Holds a copy of one row or column, since the pass overwrites pixels that later sums still
    // need. It is sized for the longer side, so both directions can use it.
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
                    // Dividing by the full window even at the border treats pixels beyond it as
                    // transparent. With r = 2, the first pixel of a solid 255 row sums three
                    // values and becomes 765 / 5 = 153.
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
        // Reading whole 32-bit values puts alpha in the top byte on any byte order, so the shifts
        // below need no special cases.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        std::uint8_t* out = &image.rgba[std::size_t(y) * image.width * 4];
        for (int x = 0; x < image.width; ++x, out += 4) {
            std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            // Rounds to the nearest value: c = 64 at a = 128 gives (16320 + 64) / 128 = 128. The
            // cap keeps the result within a byte.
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

float TextEffects::margin() const {
    float reach = hasOutline() ? outlineWidth : 0;
    // Three box blurs each spread by the radius, hence the factor 3. The larger offset counts for
    // all sides. An outline of 2, a blur of 3 and an offset of (1, -4) reach 2 + 9 + 4 = 15, and
    // the padding makes it 17.
    if (hasShadow()) reach += shadowBlur * 3 + std::max(std::abs(shadowOffset.x), std::abs(shadowOffset.y));
    return std::ceil(reach + kEffectPadding);
}

Image TextLayout::render(const Rect& region, const TextEffects& effects, float pixelsPerPoint) const {
    // Rounded up so that a fractional region is fully covered, and at least one pixel so that an
    // empty region still gives an image.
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
        // Cairo applies the last transform to points first: text is moved to its place in the box,
        // then relative to the region, then scaled. The shift's y is subtracted because it points
        // up while Cairo's points down.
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
        // A stroke is centred on the glyph's edge, so twice the width puts outlineWidth outside.
        // The inner half is covered when the glyphs are drawn over it.
        cairo_set_line_width(cr, effects.outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        keepPath ? cairo_stroke_preserve(cr) : cairo_stroke(cr);
    };

    if (!lines.empty()) {
        if (effects.hasShadow()) {
            // The shadow gets a surface of its own because blur() works on a whole surface and
            // must not touch anything else.
            cairo_surface_t* shadow = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
            cairo_t* sc = cairo_create(shadow);
            placeText(sc, effects.shadowOffset);
            tracePath(sc);
            // The path is kept so that the fill below can use it again: an outlined text casts the
            // shadow of its outline too.
            if (effects.hasOutline()) strokeOutline(sc, effects.shadowColor, true);
            setSource(sc, effects.shadowColor);
            cairo_fill(sc);
            cairo_destroy(sc);
            // The blur is given in points but works on pixels, so it scales with the density.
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
        // Pango uses this source for glyphs that carry no colour of their own. There must be at
        // least one run here.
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

}  // namespace eng
