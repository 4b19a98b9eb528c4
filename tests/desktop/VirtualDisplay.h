#pragma once
// Xvfb on a display that it picks itself, so that tests running side by side never collide, and xdotool to
// reach the windows on it.

#include <optional>
#include <string>
#include <vector>

#include "tests/desktop/ChildProcess.h"

namespace desktop_test {

class VirtualDisplay {
public:
    /// screen is Xvfb's "WIDTHxHEIGHTxDEPTH".
    explicit VirtualDisplay(const std::string& screen = "1024x768x24");
    /// ":N", or empty when Xvfb did not start.
    [[nodiscard]] const std::string& name() const { return name_; }

private:
    ChildProcess server_;
    std::string name_;
};

/// Runs xdotool with these arguments on the current DISPLAY; whether it succeeded.
bool xdotool(std::vector<std::string> args);
/// The id of the visible window whose whole title is this, waiting for it to show.
std::optional<std::string> findWindow(const std::string& title);

}  // namespace desktop_test
