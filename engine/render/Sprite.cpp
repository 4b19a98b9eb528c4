/*
 * Shows a texture, or a rectangle of it, as a scene node. Setting a picture resets the shown pixel
 * rectangle and the content size together, while changing the content size alone stretches the
 * picture. When drawing, drawnRect decides where the picture lies in node points and uvRect which
 * part of the texture fills it. The area queries go through the same drawnRect, so they follow a
 * grown or stretched picture too.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/render/CoverArea.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

}  // namespace

Sprite::Sprite() {
    setAnchor(kCentre);
}

Sprite* Sprite::create(const std::string& file) {
    Ref<Texture> texture = TextureCache::get().load(file);
    if (!texture) return nullptr;
    Sprite* s = create(texture);
    s->file_ = file;
    return s;
}

Sprite* Sprite::create(Ref<Texture> texture) {
    Sprite* s = make<Sprite>();
    s->setTexture(std::move(texture));
    return s;
}

Sprite* Sprite::create(Ref<Texture> texture, const Rect& pixelRect) {
    Sprite* s = make<Sprite>();
    s->setTexture(std::move(texture));
    // Must follow setTexture, which resets the rectangle and the content size to the whole
    // texture.
    s->setTextureRect(pixelRect);
    return s;
}

Sprite* Sprite::createEmpty() {
    return make<Sprite>();
}

bool Sprite::setTexture(const std::string& file) {
    Ref<Texture> texture = TextureCache::get().load(file);
    if (!texture) return false;
    setTexture(std::move(texture));
    file_ = file;
    return true;
}

// Null is allowed: it empties the name, the rectangle and the content size, and draw then returns
// at once. With a texture, an earlier part rectangle or stretched size is lost, because both are
// taken anew from the whole picture.
void Sprite::setTexture(Ref<Texture> texture) {
    texture_ = std::move(texture);
    file_ = texture_ ? texture_->key() : std::string();
    rect_ = texture_ ? Rect{{0, 0}, texture_->size()} : Rect{};
    setContentSize(rect_.size);
    markFrameDirty();
}

void Sprite::setTextureRect(const Rect& pixelRect) {
    rect_ = pixelRect;
    setContentSize(pixelRect.size);
    markFrameDirty();
}

Rect Sprite::uvRect() const {
    if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return {{0, 0}, {1, 1}};
    const float w = float(texture_->width()), h = float(texture_->height());
    // A 32 x 32 rectangle at (64, 0) of a 128 x 64 texture gives u from 0.5 to 0.75 and v from 0
    // to 0.5.
    Rect uv{{rect_.minX() / w, rect_.minY() / h}, {rect_.size.width / w, rect_.size.height / h}};
    // A flip starts at the far edge and runs back with a negative size: u from 0.5 to 0.75 becomes
    // origin 0.75 with width -0.25, so drawQuad reads the two edges swapped.
    if (flippedX()) uv = {{uv.maxX(), uv.minY()}, {-uv.size.width, uv.size.height}};
    if (flippedY()) uv = {{uv.minX(), uv.maxY()}, {uv.size.width, -uv.size.height}};
    return uv;
}

void Sprite::setCoverVisibleArea(bool cover) {
    coverVisible_ = cover;
    markFrameDirty();
}

void Sprite::setSpanVisibleWidth(bool span) {
    spanVisibleWidth_ = span;
    markFrameDirty();
}

Rect Sprite::drawnRect() const {
    const Size size = contentSize();
    const Rect box{{0, 0}, size};
    if ((!coverVisible_ && !spanVisibleWidth_) || size.width <= 0 || size.height <= 0) return box;
    const Director& director = Director::get();
    // Covering wins when both flags are set. Here 0 and the box's width take part in the minimum
    // and maximum, so the picture can grow but not shrink: a box 640 wide with the visible area
    // from -100 to 740 is drawn from -100, 840 wide. Taking both corners for each side also
    // handles a mirrored node.
    if (!coverVisible_) {
        const Vec2 origin = director.visibleOrigin();
        const Size visible = director.visibleSize();
        const Vec2 a = toLocal(origin), b = toLocal({origin.x + visible.width, origin.y + visible.height});
        const float left = std::min({0.0f, a.x, b.x}), right = std::max({size.width, a.x, b.x});
        return {{left, 0}, {right - left, size.height}};
    }
    // A backdrop stands at the design's centre: how far its centre lies off it is its nudge. Slid further away, it
    // takes its picture with it instead of growing from there until it reaches the window.
    if (!worldTransform().invertible()) return box;
    const Rect world = worldTransform().applyToRect(box);
    const Size design = director.designSize();
    const Rect cover = visibleAreaToCover(world, {world.midX() - design.width / 2, world.midY() - design.height / 2});
    if (cover.size.width <= 0 || cover.size.height <= 0) return box;
    const Vec2 a = toLocal(cover.origin), b = toLocal({cover.maxX(), cover.maxY()});
    const float halfW = size.width / 2, halfH = size.height / 2;
    const float reachX = std::max({halfW - a.x, b.x - halfW, a.x - halfW, halfW - b.x});
    const float reachY = std::max({halfH - a.y, b.y - halfH, a.y - halfH, halfH - b.y});
    // One factor for both axes keeps the aspect, and the 1 keeps the picture from shrinking below
    // its box. A 100 x 200 box whose centre must reach 75 sideways and 100 upwards gets 1.5: it is
    // drawn at (-25, -50), 150 x 300.
    const float scale = std::max({1.0f, reachX / halfW, reachY / halfH});
    return {{halfW * (1 - scale), halfH * (1 - scale)}, {size.width * scale, size.height * scale}};
}

Color4 Sprite::drawColor() const {
    return Color4(displayedColor(), displayedOpacity());
}

// A shader of the sprite's own may put out any alpha, and additive drawing lets what lies beneath
// shine through, so neither counts as hiding anything.
bool Sprite::drawsOpaque() const {
    return texture_ && !shader_ && blend_ != Blend::Additive && displayedOpacity() == 255;
}

Rect Sprite::opaqueArea() const {
    if (!drawsOpaque()) return {};
    return nodeRectOf(texture_->opaqueRect());
}

Rect Sprite::areaAbove(float alpha) const {
    if (!texture_) return {};
    const float level = std::clamp(alpha, 0.0f, 1.0f) * 255;
    // The cast drops the fraction: 0.5 becomes 127.5 and then 127, so pixels of alpha 128 and up
    // count. The clamp keeps the value within a byte.
    return nodeRectOf(texture_->boundsAbove(std::uint8_t(level)));
}

Rect Sprite::nodeRectOf(const Rect& pixels) const {
    if (rect_.size.width <= 0 || rect_.size.height <= 0) return {};
    // Pixels outside the shown part are not drawn, so only the overlap is converted.
    const float x0 = std::max(pixels.minX(), rect_.minX()), x1 = std::min(pixels.maxX(), rect_.maxX());
    const float y0 = std::max(pixels.minY(), rect_.minY()), y1 = std::min(pixels.maxY(), rect_.maxY());
    if (x0 >= x1 || y0 >= y1) return {};
    // Texture pixels run down from the top left of the shown part; node space runs up from the lower left.
    const Rect drawn = drawnRect();
    const Size size = drawn.size;
    const float sx = size.width / rect_.size.width, sy = size.height / rect_.size.height;
    float left = (x0 - rect_.minX()) * sx, right = (x1 - rect_.minX()) * sx;
    // For a shown part 100 pixels high, starting at row 0 and drawn 200 points high, rows 10 to 30
    // become bottom 140 and top 180.
    float bottom = (rect_.maxY() - y1) * sy, top = (rect_.maxY() - y0) * sy;
    // The pair is computed in full before either variable is assigned; setting left first would
    // spoil the new right.
    if (flippedX()) std::tie(left, right) = std::pair(size.width - right, size.width - left);
    if (flippedY()) std::tie(bottom, top) = std::pair(size.height - top, size.height - bottom);
    return {{drawn.minX() + left, drawn.minY() + bottom}, {right - left, top - bottom}};
}

void Sprite::draw(Renderer& r, const Affine& world) {
    if (!texture_) return;
    const Rect local = drawnRect();
    // Tests the drawn rectangle, not the box, so a backdrop grown beyond its box is not skipped
    // while its picture still shows.
    if (r.outOfView(world, local)) return;
    const Vec2 corners[4] = {world.apply({local.minX(), local.minY()}), world.apply({local.maxX(), local.minY()}),
                             world.apply({local.maxX(), local.maxY()}), world.apply({local.minX(), local.maxY()})};
    r.drawQuad(texture_.get(), corners, uvRect(), drawColor(), blend_, shader_.get());
}

}  // namespace eng
