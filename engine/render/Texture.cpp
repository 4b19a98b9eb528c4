/*
 * Keeps decoded pixels in memory with a generation number, so a differing gpuGeneration tells that
 * the GPU copy is stale. The cache maps names to shared textures and reports a failed load once
 * per name, until add supplies a picture under it. The searches for opaque and visible areas read
 * the same pixels. A dying texture makes no GL call; its handle and context go into a queue for
 * the renderer.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <memory>
#include <set>
#include <unordered_map>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/render/PicturePreload.h"
#include "engine/scene/Node.h"

namespace eng {

std::vector<GpuRelease>& gpuReleaseQueue() {
    // Never destroyed: pictures also die in the destructors of other objects that live until exit.
    using Queue = std::vector<GpuRelease>;
    alignas(Queue) static unsigned char storage[sizeof(Queue)];
    // Constructing into static storage registers no destructor for the vector, and the static
    // pointer makes this run once, on the first call.
    static Queue* queue = std::construct_at(reinterpret_cast<Queue*>(storage));
    return *queue;
}

Ref<Texture> Texture::fromImage(Image image, std::string key) {
    Ref<Texture> t(new Texture);
    t->image_ = std::move(image);
    t->key_ = std::move(key);
    return t;
}

Texture::~Texture() {
    if (gpuHandle) gpuReleaseQueue().push_back({GpuRelease::Kind::Texture, gpuHandle, gpuContext});
}

void Texture::replace(Image image) {
    image_ = std::move(image);
    // The remembered rectangle belongs to the old pixels. Raising the generation then leaves
    // gpuGeneration behind, which marks the upload as outdated.
    opaque_.reset();
    ++generation_;
    Node::markFrameDirty();
}

void Texture::adoptRendered(Image image) {
    // Must be compared before the generation moves on. If the GPU copy was current, both numbers
    // go from, say, 4 to 5 and no upload is due; if it was behind, it stays behind.
    const bool current = gpuGeneration == generation_;
    image_ = std::move(image);
    opaque_.reset();
    ++generation_;
    if (current) gpuGeneration = generation_;
}

std::uint8_t Texture::alphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return 0;
    return image_.pixel(x, y)[3];
}

namespace {

// Alpha at or above which a pixel hides what lies under it.
constexpr std::uint8_t kOpaqueAlpha = 250;

struct PixelBox {
    int x0, y0, x1, y1;  // x1 and y1 one past the last
};

// How many pixels of a row or column of the box are opaque: none, some or all.
enum class Edge { Clear, Mixed, Opaque };

Edge rowEdge(const Image& image, int y, int x0, int x1) {
    int opaque = 0;
    for (int x = x0; x < x1; ++x) opaque += image.pixel(x, y)[3] >= kOpaqueAlpha ? 1 : 0;
    return opaque == 0 ? Edge::Clear : opaque == x1 - x0 ? Edge::Opaque : Edge::Mixed;
}

Edge columnEdge(const Image& image, int x, int y0, int y1) {
    int opaque = 0;
    for (int y = y0; y < y1; ++y) opaque += image.pixel(x, y)[3] >= kOpaqueAlpha ? 1 : 0;
    return opaque == 0 ? Edge::Clear : opaque == y1 - y0 ? Edge::Opaque : Edge::Mixed;
}

// Shrinks the whole picture a pixel at a time until its edges are opaque: first from the sides that are wholly
// clear (a margin, a shadow band), then from every side that still holds a clear pixel (rounded corners).
PixelBox shrinkToOpaque(const Image& image) {
    PixelBox box{0, 0, image.width, image.height};
    // Every pass either stops or cuts at least one row or column: with no clear side and not all
    // four opaque, some side must be mixed. So the loop ends, at worst with an empty box.
    while (box.x0 < box.x1 && box.y0 < box.y1) {
        const Edge top = rowEdge(image, box.y0, box.x0, box.x1);
        const Edge bottom = rowEdge(image, box.y1 - 1, box.x0, box.x1);
        const Edge left = columnEdge(image, box.x0, box.y0, box.y1);
        const Edge right = columnEdge(image, box.x1 - 1, box.y0, box.y1);
        const bool margins = top == Edge::Clear || bottom == Edge::Clear || left == Edge::Clear || right == Edge::Clear;
        // Mixed sides wait while any side is wholly clear, because a margin makes its neighbours
        // mixed. Take a solid 10 x 10 square under two clear rows: the left and right columns are
        // mixed, yet only the top is cut, twice, and the whole square remains. Cutting the mixed
        // sides as well would cost two columns on each side.
        const Edge cut = margins ? Edge::Clear : Edge::Mixed;
        if (!margins && top == Edge::Opaque && bottom == Edge::Opaque && left == Edge::Opaque && right == Edge::Opaque)
            break;
        // All four sides were judged on the same box, so a box one pixel high can lose that row
        // from both ends and leave y0 above y1. Callers must therefore compare with < and not look
        // for equality.
        box.y0 += top == cut ? 1 : 0;
        box.y1 -= bottom == cut ? 1 : 0;
        box.x0 += left == cut ? 1 : 0;
        box.x1 -= right == cut ? 1 : 0;
    }
    return box;
}

}  // namespace

Rect Texture::opaqueRect() const {
    if (!opaque_) {
        // Stored before the search so that a picture without an opaque middle also counts as
        // searched and is not scanned on every call.
        opaque_ = Rect{};
        if (!image_.empty()) {
            const PixelBox box = shrinkToOpaque(image_);
            if (box.x0 < box.x1 && box.y0 < box.y1)
                opaque_ = Rect{{float(box.x0), float(box.y0)}, {float(box.x1 - box.x0), float(box.y1 - box.y0)}};
        }
    }
    return *opaque_;
}

Rect Texture::boundsAbove(std::uint8_t alpha) const {
    // The bounds start inside out, so when no pixel qualifies, or the picture is empty, x0 >= x1
    // holds at the end. The upper bounds lie one past the last pixel: columns 3 to 5 give x0 = 3,
    // x1 = 6 and a width of 3.
    int x0 = image_.width, y0 = image_.height, x1 = 0, y1 = 0;
    for (int y = 0; y < image_.height; ++y)
        for (int x = 0; x < image_.width; ++x) {
            if (alphaAt(x, y) <= alpha) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
            y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
        }
    if (x0 >= x1 || y0 >= y1) return {};
    return {{float(x0), float(y0)}, {float(x1 - x0), float(y1 - y0)}};
}

struct TextureCache::State {
    std::unordered_map<std::string, Ref<Texture>> byKey;
    std::set<std::string> reportedMissing;
    std::function<void(const std::string&)> missingHandler;
};

TextureCache& TextureCache::get() {
    static TextureCache cache;
    return cache;
}

// One state serves the whole process. It is not a member, so const methods reach it as well.
TextureCache::State& TextureCache::state() const {
    static State s;
    return s;
}

Ref<Texture> TextureCache::load(const std::string& file) {
    State& s = state();
    // Callers share one texture per name, so replacing its pixels changes every sprite that shows
    // it.
    if (auto found = s.byKey.find(file); found != s.byKey.end()) return found->second;
    std::optional<Image> image;
    // When a preloaded result is taken, it stands even if it holds no image; the file is not read
    // again.
    if (!takePreloadedPicture(file, image)) {
        if (auto bytes = Files::get().readBytes(file)) image = Image::decode(bytes->data(), bytes->size());
    }
    if (!image) {
        // The name is recorded before the handler runs, so a handler that asks for it again sets
        // off no second report. The failure itself is not cached: a later load tries the file
        // again.
        if (s.reportedMissing.insert(file).second) {
            const bool exists = Files::get().exists(file);
            Log::error("texture", "%s picture \"%s\"", exists ? "broken or oversized" : "missing", file);
            if (s.missingHandler) s.missingHandler(file);
        }
        return nullptr;
    }
    return s.byKey[file] = Texture::fromImage(std::move(*image), file);
}

Ref<Texture> TextureCache::find(const std::string& key) const {
    const State& s = state();
    auto found = s.byKey.find(key);
    return found == s.byKey.end() ? nullptr : found->second;
}

Ref<Texture> TextureCache::add(const std::string& key, Image image) {
    State& s = state();
    // The name now has a picture, so wasMissing turns false, and a failure after its removal would
    // be reported anew.
    s.reportedMissing.erase(key);
    auto texture = Texture::fromImage(std::move(image), key);
    texture->mipmapped = true;
    return s.byKey[key] = texture;
}

void TextureCache::remove(const std::string& key) {
    state().byKey.erase(key);
}

void TextureCache::clear() {
    // Only the pictures go; the names reported missing and the handler stay.
    state().byKey.clear();
}

void TextureCache::setMissingHandler(std::function<void(const std::string&)> fn) {
    state().missingHandler = std::move(fn);
}

bool TextureCache::wasMissing(const std::string& file) const {
    return state().reportedMissing.count(file) > 0;
}

std::size_t TextureCache::size() const {
    return state().byKey.size();
}

}  // namespace eng
