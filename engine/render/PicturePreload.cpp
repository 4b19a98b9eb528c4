/*
 * Runs each decoding on its own thread and holds its future under the requested name until that
 * name is asked for, which removes the entry.
 */
#include "engine/render/PicturePreload.h"

#include <future>
#include <map>

#include "engine/io/Files.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

struct Pending {
    std::string path;
    std::future<std::optional<Image>> image;
};

// Asked and answered on the main thread only; the futures carry the pictures across.
std::map<std::string, Pending>& pending() {
    static std::map<std::string, Pending> files;
    return files;
}

}  // namespace

void preloadPictures(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        std::string path = Files::get().fullPath(file);
        if (path.empty() || pending().count(file) || TextureCache::get().find(file)) continue;
        // The path is captured by copy because the thread can outlive this pass of the loop.
        auto image = std::async(std::launch::async, [path] { return Image::load(path); });
        pending().emplace(file, Pending{std::move(path), std::move(image)});
    }
}

bool takePreloadedPicture(const std::string& file, std::optional<Image>& image) {
    auto found = pending().find(file);
    if (found == pending().end()) return false;
    Pending taken = std::move(found->second);
    pending().erase(found);
    // Dropping the future of a std::async task still waits for its thread to finish.
    if (Files::get().fullPath(file) != taken.path) return false;
    image = taken.image.get();
    // True even when decoding failed; image is then empty.
    return true;
}

}  // namespace eng
