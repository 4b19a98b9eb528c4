// A real window under Xvfb takes a click and typed text from xdotool.
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "desktop/App.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "tests/desktop/ChildProcess.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::ChildProcess;
using desktop_test::findWindow;
using desktop_test::runToEnd;
using desktop_test::VirtualDisplay;
using desktop_test::xdotool;
using namespace std::chrono_literals;

constexpr eng::Size kProbeWindow{800, 400};

// The design point under a window pixel, as the engine maps it for a window of this size.
eng::Vec2 designPointAt(eng::Size window, float x, float y) {
    auto& director = eng::Director::get();
    director.setWindowSize(window);
    return director.windowToDesign({x, y});
}

// The probe's touch line, "touch X Y", as a point.
eng::Vec2 touchPoint(const std::string& line) {
    std::istringstream at(line.substr(line.find(' ') + 1));
    eng::Vec2 p;
    at >> p.x >> p.y;
    return p;
}

void expectNear(eng::Vec2 actual, eng::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 4);
    EXPECT_NEAR(actual.y, expected.y, 4);
}

// Xvfb running, DISPLAY naming it, and the probe's window up.
struct ProbeOnScreen {
    explicit ProbeOnScreen(std::vector<std::string> probeArgs = {}) {
        if (display.name().empty()) return;
        setenv("DISPLAY", display.name().c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
        probeArgs.insert(probeArgs.begin(), WINDOW_PROBE);
        probe = std::make_unique<ChildProcess>(probeArgs);
        if (!probe->started() || !probe->waitForLine("ready", 30s)) return;
        if (auto found = findWindow("tavlin-window-probe")) window = *found;
        xdotool({"windowfocus", "--sync", window});
    }
    [[nodiscard]] bool up() const { return !window.empty(); }

    VirtualDisplay display;
    std::unique_ptr<ChildProcess> probe;
    std::string window;
};

}  // namespace

TEST(DesktopWindow, TakesAClickAndTypedTextFromXdotool) {
    ProbeOnScreen screen;
    ASSERT_TRUE(screen.up()) << "no probe window on Xvfb " << screen.display.name();
    auto& probe = *screen.probe;
    const std::string& window = screen.window;

    // The middle of the window is the button's.
    ASSERT_TRUE(xdotool({"mousemove", "--window", window, "400", "200", "click", "1"}));
    EXPECT_TRUE(probe.waitForLine("tap button", 10s));

    // A corner is not: the touch reaches the scene at the design point under the pointer.
    ASSERT_TRUE(xdotool({"mousemove", "--window", window, "40", "60", "click", "1"}));
    auto touch = probe.waitForLine("touch ", 10s);
    ASSERT_TRUE(touch);
    expectNear(touchPoint(*touch), designPointAt(kProbeWindow, 40, 60));

    // The edit box lies below the button; a tap begins editing, and typing goes there.
    ASSERT_TRUE(xdotool({"mousemove", "--window", window, "400", "311", "click", "1"}));
    ASSERT_TRUE(probe.waitForLine("focus", 10s));
    // Characters outside the keyboard map make xdotool remap a key for each, which races with a slow
    // window; the text path is the same for every character.
    const std::string typed = "Hi there, 42!";
    ASSERT_TRUE(xdotool({"type", "--delay", "60", typed}));
    std::string last;
    while (auto text = probe.waitForLine("text ", 10s)) {
        last = text->substr(5);
        if (last == typed) break;
    }
    EXPECT_EQ(last, typed) << "the typed text did not arrive whole";

    // Enter ends editing with end action 1, reported before the return.
    ASSERT_TRUE(xdotool({"key", "Return"}));
    EXPECT_EQ(probe.waitForLine("end ", 10s), std::optional<std::string>("end 1"));
    EXPECT_TRUE(probe.waitForLine("return", 10s));
    EXPECT_EQ(probe.wait(10s), std::optional<int>(0)) << "the probe did not end cleanly";
}

TEST(DesktopWindow, FollowsItsSizeWhenResized) {
    ProbeOnScreen screen;
    ASSERT_TRUE(screen.up()) << "no probe window on Xvfb " << screen.display.name();
    auto& probe = *screen.probe;

    ASSERT_TRUE(xdotool({"windowsize", screen.window, "1000", "450"}));
    ASSERT_TRUE(probe.waitForLine("size 1000 450", 10s));
    ASSERT_TRUE(xdotool({"mousemove", "--window", screen.window, "30", "420", "click", "1"}));
    auto touch = probe.waitForLine("touch ", 10s);
    ASSERT_TRUE(touch);
    expectNear(touchPoint(*touch), designPointAt({1000, 450}, 30, 420));
}

TEST(DesktopWindow, AWindowOfAnotherShapeShowsTheAppInBarsAndTheCoreNeverSeesIt) {
    ProbeOnScreen screen;
    ASSERT_TRUE(screen.up()) << "no probe window on Xvfb " << screen.display.name();
    auto& probe = *screen.probe;

    // 4:3: the app gets 16:9 across the width, with bars of 75 pixels above and below.
    ASSERT_TRUE(xdotool({"windowsize", screen.window, "800", "600"}));
    ASSERT_TRUE(probe.waitForLine("size 800 450", 10s));
    // A press on the top bar is no touch; one just below it is the app's top left corner.
    ASSERT_TRUE(xdotool({"mousemove", "--window", screen.window, "30", "40", "click", "1"}));
    ASSERT_TRUE(xdotool({"mousemove", "--window", screen.window, "30", "105", "click", "1"}));
    auto touch = probe.waitForLine("touch ", 10s);
    ASSERT_TRUE(touch);
    expectNear(touchPoint(*touch), designPointAt({800, 450}, 30, 30));

    // Wider than 21:9: bars left and right.
    ASSERT_TRUE(xdotool({"windowsize", screen.window, "1000", "300"}));
    ASSERT_TRUE(probe.waitForLine("size 700 300", 10s));
    ASSERT_TRUE(xdotool({"mousemove", "--window", screen.window, "180", "270", "click", "1"}));
    touch = probe.waitForLine("touch ", 10s);
    ASSERT_TRUE(touch);
    expectNear(touchPoint(*touch), designPointAt({700, 300}, 30, 270));
}

TEST(DesktopWindow, AHiddenWindowIsTheBackground) {
    ProbeOnScreen screen;
    ASSERT_TRUE(screen.up()) << "no probe window on Xvfb " << screen.display.name();
    auto& probe = *screen.probe;

    // Without a window manager, minimising is unmapping: the window is hidden.
    ASSERT_TRUE(xdotool({"windowunmap", "--sync", screen.window}));
    ASSERT_TRUE(probe.waitForLine("background", 10s));
    ASSERT_TRUE(xdotool({"windowmap", "--sync", screen.window}));
    ASSERT_TRUE(probe.waitForLine("foreground", 10s));
}

TEST(DesktopWindow, CtrlCEndsCleanlyAndLosesNoSetting) {
    std::string dataDir = testing::TempDir() + "window-probe-data";
    std::filesystem::remove_all(dataDir);
    {
        ProbeOnScreen screen({dataDir});
        ASSERT_TRUE(screen.up()) << "no probe window on Xvfb " << screen.display.name();
        ASSERT_TRUE(xdotool({"mousemove", "--window", screen.window, "400", "200", "click", "1"}));
        ASSERT_TRUE(screen.probe->waitForLine("tap button", 10s));
        screen.probe->signal(SIGINT);
        EXPECT_EQ(screen.probe->wait(20s), std::optional<int>(0));
    }
    eng::Settings settings;
    ASSERT_TRUE(settings.open(dataDir + "/" + desktop::kSettingsFile));
    EXPECT_EQ(settings.text("probe.tapped"), "yes");
}

TEST(DesktopWindow, WithoutADisplayTheAppEndsWithOneClearLine) {
    // --server keeps the local server out of it; no connection is made before the window opens.
    std::string dataDir = testing::TempDir() + "no-display-data";
    struct Case {
        const char* environment;
        const char* line;
    };
    for (const Case& c :
         {Case{"-u DISPLAY",
               "tavlin: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY "
               "is set)"},
          Case{"DISPLAY=:12345", "tavlin: cannot reach the display DISPLAY=:12345 (x11 not available)"}}) {
        SCOPED_TRACE(c.environment);
        std::string command = std::string("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") + c.environment + " " +
                              TAVLIN_DESKTOP + " --server http://127.0.0.1:9/ --data-dir '" + dataDir +
                              "' 2>&1; echo \"exit $?\"";
        auto output = runToEnd({"sh", "-c", command}, 20s);
        ASSERT_TRUE(output);
        EXPECT_EQ(*output, std::string(c.line) + "\nexit 1\n");
    }
}
