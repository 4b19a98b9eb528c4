#pragma once
// What the text files share inside the engine: Pango's shaped text and its lines. Not for other users.

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pango/pangocairo.h>

#include "engine/text/TextLayout.h"

namespace eng::text_detail {

struct GObjectDeleter {
    void operator()(gpointer p) const { g_object_unref(p); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectDeleter>;

inline float fromPango(int units) {
    return float(units) / PANGO_SCALE;
}
inline int toPango(float points) {
    return int(std::lround(points * PANGO_SCALE));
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

/// What laying a text out came to: its metrics, and the wrapping its lines broke with, so that the same layout can
/// be built again without searching for the shrunk size.
struct Measured {
    TextMetrics metrics;
    PangoWrapMode wrap = PANGO_WRAP_WORD_CHAR;
};

/// The measurement cache, keyed by everything that shapes a text (not its colour).
std::string measureKey(const std::vector<TextRun>& runs, const TextFrame& frame);
std::optional<Measured> findMeasured(const std::string& key);
/// As findMeasured, but not counted as a hit or a miss: for shaping, which has asked the cache already.
std::optional<Measured> peekMeasured(const std::string& key);
void rememberMeasured(std::string key, const Measured& measured);
std::size_t measureHits();
std::size_t measureMisses();
void forgetMeasured();

}  // namespace eng::text_detail

namespace eng {

struct TextLayout::Shaped {
    text_detail::Built built;
};

}  // namespace eng
