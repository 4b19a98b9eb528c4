/*
 * Keeps a text with its style, box and effects, measures it as soon as they change, and makes
 * pixels only when drawn. Setters that can alter the size end in relayout, which takes new metrics
 * and hands the size to the node; those that alter only the look end in repaint, which drops the
 * tiles. The layout in shaped_ may be empty at any time between draws, so readers go through
 * shaped(), which builds it on demand.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"

namespace eng {

// The fields are written directly and laid out once at the end; going through the setters would
// measure the text after each change.
Label* Label::create(std::string_view text, const std::string& font, float size, Size dimensions, HAlign h, VAlign v) {
    auto* label = make<Label>();
    label->font_ = font;
    label->fontSize_ = size;
    label->box_ = dimensions;
    label->h_ = h;
    label->v_ = v;
    label->text_ = TextLayout::sanitise(text);
    label->relayout();
    return label;
}

Label::Label() {
    setAnchor({0.5f, 0.5f});
    relayout();
}

TextStyle Label::style() const {
    return TextStyle{.font = font_,
                     .size = fontSize_,
                     .bold = bold_,
                     .italic = italic_,
                     .underline = underline_,
                     .color = textColor_,
                     .lineHeight = lineHeight_};
}

TextFrame Label::frame() const {
    return TextFrame{.box = box_,
                     .h = h_,
                     .v = v_,
                     .overflow = overflow_,
                     .maxLines = maxLines_,
                     .breakInsideWords = breakInsideWords_};
}

void Label::relayout() {
    // Measured before: the size is known without shaping. Otherwise the text is shaped once, for
    // its size now and its pixels later.
    std::vector<TextRun> runs{TextRun{text_, style(), {}}};
    if (auto known = TextLayout::cached(runs, frame())) {
        metrics_ = *known;
        shaped_.reset();
    } else {
        shaped_ = TextLayout::shape(std::move(runs), frame());
        metrics_ = shaped_->metrics();
    }
    // The base class is called by name because the label's own override stores its argument as the
    // box: a dimension of 0 would then turn into a fixed one and stop following the text.
    Node::setContentSize(metrics_.size);
    repaint();
}

// The shaped layout is kept, so a new outline or shadow costs new pixels but no text layout.
void Label::repaint() {
    tiles_.clear();
    markFrameDirty();
}

const TextLayout& Label::shaped() const {
    if (!shaped_) shaped_ = TextLayout::shape({TextRun{text_, style(), {}}}, frame());
    return *shaped_;
}

void Label::setText(std::string_view utf8) {
    std::string text = TextLayout::sanitise(utf8);
    // Compared after sanitising, since text_ holds the sanitised form: bad bytes that come out as
    // the same text change nothing.
    if (text == text_) return;
    text_ = std::move(text);
    relayout();
}

void Label::setFont(const std::string& file) {
    if (file == font_) return;
    font_ = file;
    relayout();
}

void Label::setFontSize(float points) {
    if (points == fontSize_) return;
    fontSize_ = points;
    relayout();
}

void Label::setDimensions(Size box) {
    if (box == box_) return;
    box_ = box;
    relayout();
}

void Label::setContentSize(Size s) {
    setDimensions(s);
}

void Label::setAlignment(HAlign h, VAlign v) {
    if (h == h_ && v == v_) return;
    h_ = h;
    v_ = v;
    relayout();
}

void Label::setOverflow(Overflow o) {
    if (o == overflow_) return;
    overflow_ = o;
    relayout();
}

void Label::setTextColor(Color4 c) {
    if (c == textColor_) return;
    textColor_ = c;
    shaped_.reset();  // the colour is shaped in with the text
    repaint();
}

void Label::enableOutline(Color4 c, float width) {
    effects_.setOutline(c, width);
    repaint();
}

void Label::enableShadow(Color4 c, Vec2 offset, float blur) {
    effects_.setShadow(c, offset, blur);
    repaint();
}

void Label::disableEffects() {
    effects_ = {};
    repaint();
}

void Label::setBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    relayout();
}

void Label::setItalic(bool italic) {
    if (italic == italic_) return;
    italic_ = italic;
    relayout();
}

void Label::setUnderline(bool underline) {
    if (underline == underline_) return;
    underline_ = underline;
    shaped_.reset();  // drawn with the glyphs; the size stays
    repaint();
}

void Label::setLineHeight(float points) {
    if (points == lineHeight_) return;
    lineHeight_ = points;
    relayout();
}

void Label::setMaxLines(int lines) {
    if (lines == maxLines_) return;
    maxLines_ = lines;
    relayout();
}

void Label::setBreakInsideWords(bool on) {
    if (on == breakInsideWords_) return;
    breakInsideWords_ = on;
    relayout();
}

float Label::renderedFontSize() const {
    return fontSize_ * metrics_.fontScale;
}

// Node space has y going up, while textOrigin.y counts down from the top of the box. A text of 60
// by 20 centred in a box of 100 by 40 has 40 to spare, so left is 20; its origin is 10 down, so
// top is 30 and the rectangle starts at (20, 10). Text wider than the box makes spare negative,
// and a centred or right-aligned text then starts left of 0.
Rect Label::textBox() const {
    const Size box = metrics_.size, text = metrics_.textSize;
    const float spare = box.width - text.width;
    const float left = h_ == HAlign::Left ? 0 : h_ == HAlign::Center ? spare / 2 : spare;
    const float top = box.height - metrics_.textOrigin.y;
    return {{left, top - text.height}, text};
}

int Label::lineCount() const {
    return metrics_.shownLines;
}

Image Label::renderImage() const {
    return shaped().renderAll(effects_);
}

void Label::visit(Renderer& r, const Affine& parentWorld, bool parentDirty) {
    drawnThisVisit_ = false;
    Node::visit(r, parentWorld, parentDirty);
    if (!drawnThisVisit_) tiles_.clear();
}

void Label::draw(Renderer& r, const Affine& world) {
    // Set before the early returns, so visit clears tiles only when draw was not reached; the
    // out-of-view branch clears them itself.
    drawnThisVisit_ = true;
    if (text_.empty()) return;
    // A measured label out of view is not shaped: a long list scrolled away costs no text layout.
    if (TextTiles::outOfView(r, world, metrics_.size, effects_.margin())) {
        tiles_.clear();
        return;
    }
    tiles_.draw(r, world, shaped(), effects_, Color4(displayedColor(), displayedOpacity()));
}

}  // namespace eng
