#pragma once
// Every screen and popup that the driver's `screens`, `open` and `gallery` know, each filled with sample
// data. A screen joins with one line in the table in ScreenCatalogue.cpp.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Scene;
}

namespace drive {

struct ScreenSample {
    std::string name;   // what `open` takes
    std::string about;  // the line `screens` prints beside it
    /// What shows it, as a target names it (a node's name, a text or a picture's file name): the check finds a
    /// sample that shows another screen or popup, by this missing or under a modal layer that does not hold it.
    std::string shows;
    /// A new scene that shows it, or null while it is not built.
    std::function<eng::Scene*()> make;
    /// How long the gallery lets it run before the shot, when it needs longer than most (it waits for the
    /// server, say); 0 for the gallery's own time.
    double settleSeconds = 0;
};

const std::vector<ScreenSample>& screenCatalogue();
/// The sample called name, or null.
const ScreenSample* findScreen(std::string_view name);

}  // namespace drive
