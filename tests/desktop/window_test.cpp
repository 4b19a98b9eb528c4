// A real window under Xvfb takes a click and typed text from xdotool.
#include <cstdlib>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "tests/desktop/ChildProcess.h"

namespace {

using desktop_test::ChildProcess;
using desktop_test::runToEnd;
using namespace std::chrono_literals;

constexpr int kDisplayFd = 3;
constexpr eng::Size kProbeWindow{800, 400};

// Xvfb on a display that it picks itself, so that tests running side by side never collide.
class VirtualDisplay {
public:
    VirtualDisplay()
        : server_({"Xvfb", "-displayfd", std::to_string(kDisplayFd), "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
                  kDisplayFd) {
        if (auto number = server_.readExtraLine(20s)) name_ = ":" + *number;
    }
    [[nodiscard]] const std::string& name() const { return name_; }

private:
    ChildProcess server_;
    std::string name_;
};

bool xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    return runToEnd(std::move(args), 20s).has_value();
}

std::optional<std::string> findWindow(const std::string& title) {
    auto found = runToEnd({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + title + "$"}, 20s);
    if (!found || found->empty()) return std::nullopt;
    return found->substr(0, found->find('\n'));
}

// The design point under a window pixel, as the engine maps it for a window of the probe's size.
eng::Vec2 designPointAt(float x, float y) {
    auto& director = eng::Director::get();
    director.setWindowSize(kProbeWindow);
    return director.windowToDesign({x, y});
}

}  // namespace

TEST(DesktopWindow, TakesAClickAndTypedTextFromXdotool) {
    VirtualDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
    setenv("DISPLAY", display.name().c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");

    ChildProcess probe({WINDOW_PROBE});
    ASSERT_TRUE(probe.started());
    ASSERT_TRUE(probe.waitForLine("ready", 30s)) << "the probe's window did not come up";
    auto window = findWindow("tavlin-window-probe");
    ASSERT_TRUE(window) << "xdotool cannot see the window";
    xdotool({"windowfocus", "--sync", *window});

    // The middle of the window is the button's.
    ASSERT_TRUE(xdotool({"mousemove", "--window", *window, "400", "200", "click", "1"}));
    EXPECT_TRUE(probe.waitForLine("tap button", 10s));

    // A corner is not: the touch reaches the scene at the design point under the pointer.
    ASSERT_TRUE(xdotool({"mousemove", "--window", *window, "40", "60", "click", "1"}));
    auto touch = probe.waitForLine("touch ", 10s);
    ASSERT_TRUE(touch);
    std::istringstream at(touch->substr(6));
    float x = 0, y = 0;
    at >> x >> y;
    eng::Vec2 expected = designPointAt(40, 60);
    EXPECT_NEAR(x, expected.x, 4);
    EXPECT_NEAR(y, expected.y, 4);

    // The edit box lies below the button; a tap begins editing, and typing goes there.
    ASSERT_TRUE(xdotool({"mousemove", "--window", *window, "400", "311", "click", "1"}));
    ASSERT_TRUE(probe.waitForLine("focus", 10s));
    const std::string typed = "Hi there, é";
    ASSERT_TRUE(xdotool({"type", "--delay", "60", typed}));
    EXPECT_TRUE(probe.waitForLine("text " + typed, 10s)) << "the typed text did not arrive whole";

    // Enter ends editing with end action 1, reported before the return.
    ASSERT_TRUE(xdotool({"key", "Return"}));
    EXPECT_EQ(probe.waitForLine("end ", 10s), std::optional<std::string>("end 1"));
    EXPECT_TRUE(probe.waitForLine("return", 10s));
    EXPECT_EQ(probe.wait(10s), std::optional<int>(0)) << "the probe did not end cleanly";
}
