#pragma once
// A picture that can be drawn. It keeps its pixels, so it knows its size without a drawing context,
// uploads itself when first drawn, and survives a lost context. Sprites hold Refs to theirs, so
// emptying the cache never takes a picture from a live sprite.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Image.h"

namespace eng {

class Texture : public Object {
public:
    static Ref<Texture> fromImage(Image image, std::string key = {});
    ~Texture() override;
    [[nodiscard]] int width() const { return image_.width; }
    [[nodiscard]] int height() const { return image_.height; }
    [[nodiscard]] Size size() const { return {float(image_.width), float(image_.height)}; }
    [[nodiscard]] const Image& image() const { return image_; }
    [[nodiscard]] const std::string& key() const { return key_; }
    /// Replaces the pixels (text labels redraw into their texture).
    void replace(Image image);
    /// Alpha at a pixel, for hit tests and stencils; 0 outside.
    [[nodiscard]] std::uint8_t alphaAt(int x, int y) const;
    /// The rectangle about the picture's middle whose pixels are all opaque, in pixels from the top left: a
    /// rounded panel less its corners; empty when the middle is not opaque. Layout tools ask what hides what.
    [[nodiscard]] Rect opaqueRect() const;
    /// The smallest rectangle that holds every pixel whose alpha lies above the threshold (0 to 255), in pixels
    /// from the top left; empty when none does. What a stencil lets through.
    [[nodiscard]] Rect boundsAbove(std::uint8_t alpha) const;

    /// Takes pixels that the renderer drew into this texture itself, so its upload stays current.
    void adoptRendered(Image image);

    /// Set by the renderer: its own handle, the generation of pixels that it uploaded and the
    /// drawing context that holds the handle (a new context uploads again).
    unsigned gpuHandle = 0;
    unsigned gpuGeneration = 0;
    unsigned gpuContext = 0;
    bool gpuMipmaps = false;  // whether the upload made the smaller copies
    [[nodiscard]] unsigned generation() const { return generation_; }
    bool linearFilter = true;
    /// Sampled from the copy of itself, halved as often as needed, nearest the size it is drawn at: a picture
    /// drawn at many sizes well below its own (a photo in a small portrait and in a profile's oval) stays smooth.
    /// A copy is taken only below seven tenths of the picture's size, so one drawn near its own size shows as sharp.
    bool mipmapped = false;

private:
    Image image_;
    std::string key_;
    unsigned generation_ = 1;
    mutable std::optional<Rect> opaque_;  // found on first use, for the pixels of this generation
};

/// Pictures by file name (through the search paths) or by a key such as a remote address.
class TextureCache {
public:
    static TextureCache& get();
    /// Loads once and keeps it; null, reported once per name, when the picture does not exist or is broken.
    Ref<Texture> load(const std::string& file);
    [[nodiscard]] Ref<Texture> find(const std::string& key) const;
    /// A picture handed over at run time (a download), which comes at the size its sender chose: it is mipmapped.
    Ref<Texture> add(const std::string& key, Image image);
    void remove(const std::string& key);
    /// Forgets every picture; live sprites keep theirs.
    void clear();
    /// Called once for every name asked for that does not exist (the driver fails on it).
    void setMissingHandler(std::function<void(const std::string&)> fn);

    /// Whether a name was asked for and found missing.
    [[nodiscard]] bool wasMissing(const std::string& file) const;
    [[nodiscard]] std::size_t size() const;

private:
    struct State;
    State& state() const;
};

/// GPU objects whose owners died; the renderer of the matching context deletes them at its next frame.
struct GpuRelease {
    enum class Kind { Texture, Framebuffer, Renderbuffer, Program };
    Kind kind;
    unsigned handle;
    unsigned context;
};
std::vector<GpuRelease>& gpuReleaseQueue();

}  // namespace eng
