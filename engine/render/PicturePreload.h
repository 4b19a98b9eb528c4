#pragma once
// Pictures decoded ahead, each on a thread of its own, while the process does other work (a window opening):
// the texture cache takes them when they are first loaded, waiting for a decoding that has not yet finished.

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace eng {

/// Starts decoding each file that exists now and is not cached yet; the others are left to the cache's load.
void preloadPictures(const std::vector<std::string>& files);

/// For the texture cache: the picture preloaded for file, if it was read from the file that the name finds now;
/// false when there is none (a preloaded picture of another file is dropped).
bool takePreloadedPicture(const std::string& file, std::optional<Image>& image);

}  // namespace eng
