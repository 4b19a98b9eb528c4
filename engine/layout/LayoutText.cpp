/*
 * Builds the label kind and applies the look that its fields describe. buildTextKind creates the
 * label with what its constructor call needs (text, font, size, box, alignment), then hands it to
 * applyLabelFields for the rest. That second step takes any Label, so it can also style one made
 * elsewhere.
 */
#include "engine/layout/LayoutReader.h"
#include "engine/text/Label.h"

namespace eng::layout {

namespace {

// A word that is neither left nor right centres the text and is not reported, unlike a wrong
// overflow.
HAlign hAlign(const std::string& s) {
    if (s == "left") return HAlign::Left;
    if (s == "right") return HAlign::Right;
    return HAlign::Center;
}

VAlign vAlign(const std::string& s) {
    if (s == "top") return VAlign::Top;
    if (s == "bottom") return VAlign::Bottom;
    return VAlign::Center;
}

Overflow overflow(Reader& reader, const std::string& s, std::string_view path) {
    // A missing field arrives as an empty string and means none, so only a word that is present
    // and wrong reaches the fault below.
    if (s.empty() || s == "none") return Overflow::None;
    if (s == "clamp") return Overflow::Clamp;
    if (s == "shrink") return Overflow::Shrink;
    if (s == "resize") return Overflow::Resize;
    reader.fault(path, "overflow must be none, clamp, shrink or resize");
    return Overflow::None;
}

}  // namespace

/// The label's look from its fields, shared with the titles of buttons where they match.
void applyLabelFields(Reader& reader, Label* label, const Json& f, std::string_view path) {
    // Overflow is set even when the field is missing, which puts the label back to none. The
    // fields tested with has() leave the label's present value alone when they are absent.
    label->setOverflow(overflow(reader, f["overflow"].text(), path));
    if (f.has("text_colour")) label->setTextColor(colour(f["text_colour"]));
    if (f.has("bold")) label->setBold(f["bold"].boolean());
    if (f.has("line_height")) label->setLineHeight(static_cast<float>(f["line_height"].number()));
    if (f.has("max_lines")) label->setMaxLines(static_cast<int>(f["max_lines"].integer()));
    if (f.has("break_words")) label->setBreakInsideWords(f["break_words"].boolean());
    // The outline is switched on by the object being there: an empty object gives an opaque black
    // outline of width 1.
    if (const Json o = f["outline"]; o.isObject()) {
        label->enableOutline(colour(o["colour"], {0, 0, 0, 255}), static_cast<float>(o["width"].number(1)));
    }
    // Likewise an empty object gives a half-transparent black shadow, 2 to the right and 2 down.
    if (const Json s = f["shadow"]; s.isObject()) {
        label->enableShadow(colour(s["colour"], {0, 0, 0, 128}), vec2(s["offset"], {2, -2}),
                            static_cast<float>(s["blur"].number()));
    }
}

Built buildTextKind(Reader& reader, std::string_view kind, const Json& f, std::string_view path) {
    if (kind != "label") return {};
    auto* label = Label::create(f["text"].text(), f["font"].text("Roboto-Regular.ttf"),
                                static_cast<float>(f["font_size"].number(24)), size(f["dimensions"]),
                                hAlign(f["h_align"].text("center")), vAlign(f["v_align"].text("center")));
    applyLabelFields(reader, label, f, path);
    return {label, nullptr};
}

}  // namespace eng::layout
