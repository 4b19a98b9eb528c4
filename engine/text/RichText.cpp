/*
 * Holds a paragraph as a list of elements, each a text run and, for a picture, its texture. Every
 * change to the runs or the frame ends in relayout, which measures the whole paragraph and drops
 * the shaped layout; effects only drop the tiles. Drawing shapes the runs on demand, paints the
 * text tiles, then places the pictures by the rectangles that shaping gave. Those rectangles match
 * the picture runs by order alone, so both lists must keep the order of runs_.
 */
#include "engine/text/RichText.h"

#include "engine/render/Renderer.h"

namespace eng {

RichText* RichText::create(float width) {
    auto* text = make<RichText>();
    text->setWidth(width);
    return text;
}

RichText::RichText() {
    setAnchor({0.5f, 0.5f});
    relayout();
}

// Copies every run, pictures included, in the order of runs_: the layout must reserve room for
// each picture.
std::vector<TextRun> RichText::textRuns() const {
    std::vector<TextRun> runs;
    runs.reserve(runs_.size());
    for (const auto& e : runs_) runs.push_back(e.run);
    return runs;
}

void RichText::relayout() {
    metrics_ = TextLayout::measure(textRuns(), frame_);
    Node::setContentSize(metrics_.size);
    // pictureRects_ stays as it was until the next shaped(), so it must not be read before that
    // call.
    shaped_.reset();
    repaint();
}

void RichText::repaint() {
    tiles_.clear();
    markFrameDirty();
}

const TextLayout& RichText::shaped() const {
    if (!shaped_) {
        shaped_ = TextLayout::shape(textRuns(), frame_);
        // Filled together with shaped_, so the rectangles always belong to the layout held.
        pictureRects_ = shaped_->objectRects();
    }
    return *shaped_;
}

RichText* RichText::addText(std::string_view utf8, const TextStyle& style) {
    runs_.push_back({TextRun{TextLayout::sanitise(utf8), style, {}}, nullptr});
    relayout();
    return this;
}

RichText* RichText::addText(std::string_view utf8, Color4 color, const std::string& font, float size, bool bold) {
    return addText(utf8, TextStyle{.font = font, .size = size, .bold = bold, .color = color});
}

RichText* RichText::addImage(const std::string& file, Size size) {
    return addImage(TextureCache::get().load(file), size);
}

RichText* RichText::addImage(Ref<Texture> texture, Size size) {
    if (!texture) return this;
    // One missing dimension replaces both: a size of 50 by 0 gives the texture's full size, not a
    // scaled one.
    if (size.width <= 0 || size.height <= 0) size = texture->size();
    // The picture takes the style of the text before it, so its line keeps that text's height.
    TextStyle style = runs_.empty() ? TextStyle{} : runs_.back().run.style;
    runs_.push_back({TextRun{{}, style, size}, std::move(texture)});
    relayout();
    return this;
}

RichText* RichText::addLineBreak() {
    TextStyle style = runs_.empty() ? TextStyle{} : runs_.back().run.style;
    // A break is a run of its own and counts in run indices: text, break, text puts the second
    // text at index 2.
    runs_.push_back({TextRun{"\n", style, {}}, nullptr});
    relayout();
    return this;
}

RichText* RichText::replaceRun(std::size_t index, std::string_view utf8, const TextStyle& style) {
    if (index >= runs_.size()) return addText(utf8, style);
    // The whole element is replaced, so a picture at this index goes along with its run.
    runs_[index] = {TextRun{TextLayout::sanitise(utf8), style, {}}, nullptr};
    relayout();
    return this;
}

void RichText::removeRun(std::size_t index) {
    if (index >= runs_.size()) return;
    runs_.erase(runs_.begin() + std::ptrdiff_t(index));
    relayout();
}

void RichText::clear() {
    runs_.clear();
    relayout();
}

void RichText::setWidth(float points) {
    if (points == frame_.box.width) return;
    frame_.box.width = points;
    relayout();
}

void RichText::setAlignment(HAlign h) {
    if (h == frame_.h) return;
    frame_.h = h;
    relayout();
}

void RichText::setMaxLines(int lines) {
    if (lines == frame_.maxLines) return;
    frame_.maxLines = lines;
    relayout();
}

void RichText::setBreakInsideWords(bool on) {
    if (on == frame_.breakInsideWords) return;
    frame_.breakInsideWords = on;
    relayout();
}

void RichText::enableOutline(Color4 c, float width) {
    effects_.setOutline(c, width);
    repaint();
}

void RichText::enableShadow(Color4 c, Vec2 offset, float blur) {
    effects_.setShadow(c, offset, blur);
    repaint();
}

void RichText::disableEffects() {
    effects_ = {};
    repaint();
}

std::string RichText::plainText() const {
    std::string text;
    for (const auto& e : runs_) text += e.run.text;
    return text;
}

std::vector<Rect> RichText::imageRects() const {
    // Called for its side effect of bringing pictureRects_ up to date.
    shaped();
    return pictureRects_;
}

Image RichText::renderImage() const {
    return shaped().renderAll(effects_);
}

void RichText::visit(Renderer& r, const Affine& parentWorld, bool parentDirty) {
    drawnThisVisit_ = false;
    Node::visit(r, parentWorld, parentDirty);
    if (!drawnThisVisit_) tiles_.clear();
}

void RichText::draw(Renderer& r, const Affine& world) {
    drawnThisVisit_ = true;
    if (runs_.empty()) return;
    // Its pictures lie in its box: out of view, neither is shaped nor drawn.
    if (TextTiles::outOfView(r, world, metrics_.size, effects_.margin())) {
        tiles_.clear();
        return;
    }
    Color4 tint(displayedColor(), displayedOpacity());
    // Must come before pictureRects_ is read below, as shaping is what fills it.
    const TextLayout& layout = shaped();
    tiles_.draw(r, world, layout, effects_, tint);

    const auto& rects = pictureRects_;
    std::size_t next = 0;
    for (const auto& e : runs_) {
        if (!e.run.isObject()) continue;
        // Advances for every picture run, even one that is then skipped; otherwise later pictures
        // would take the wrong rectangle. With text, picture, text, picture, the pictures use
        // rects 0 and 1.
        const Rect& rect = rects[next++];
        // A picture on a line cut off by the line limit has an empty rectangle.
        if (rect.size.width <= 0) continue;
        // Each corner is transformed by itself, so the picture turns and skews with the node.
        // Outline and shadow go to the text tiles only, while the tint applies to both.
        Vec2 corners[4] = {world.apply({rect.minX(), rect.minY()}), world.apply({rect.maxX(), rect.minY()}),
                           world.apply({rect.maxX(), rect.maxY()}), world.apply({rect.minX(), rect.maxY()})};
        r.drawQuad(e.picture.get(), corners, Rect{{0, 0}, {1, 1}}, tint);
    }
}

}  // namespace eng
