#pragma once
// Where a program finds the built assets, whatever the working folder.

#include <string>

namespace desktop {

/// The assets beside the program (../assets from bin/), else the build's own asset folder.
std::string findAssetRoot();

}  // namespace desktop
