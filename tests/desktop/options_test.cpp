/*
 * Checks the desktop front end without opening a window: pure functions are fed tables of input,
 * while the last test lets SdlPlatform start a real child process. That process is a small shell
 * script placed first in PATH, and the test learns what it was given by polling a folder the
 * script writes to. Several tests set environment variables for the whole process and leave them
 * set, so code that runs later in the same process sees those values.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/Options.h"
#include "desktop/SdlPlatform.h"
#include "desktop/Window.h"

TEST(DesktopOptions, WindowSizesAreWidthByHeightInPositivePixels) {
    struct Case {
        const char* text;
        std::optional<eng::Size> size;
    };
    // Either case of the letter x separates the numbers, and nothing else may stand in the text:
    // no sign, space or third number. 99999x720 is refused although both numbers are positive, so
    // there is an upper bound as well.
    for (const Case& c : {
             Case{"1600x720", eng::Size{1600, 720}},
             Case{"800X600", eng::Size{800, 600}},
             Case{"0x720", std::nullopt},
             Case{"-1600x720", std::nullopt},
             Case{"1600x", std::nullopt},
             Case{"x720", std::nullopt},
             Case{"1600 x 720", std::nullopt},
             Case{"1600x720x3", std::nullopt},
             Case{"99999x720", std::nullopt},
             Case{"big", std::nullopt},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(desktop::parseWindowSize(c.text), c.size);
    }
}

TEST(DesktopOptions, ParsesTheCommandLine) {
    std::vector<std::string> words{
        "tavlin",   "--data-dir",   "/tmp/player two", "--server", "http://127.0.0.1:8123", "--size",
        "1280x640", "--fullscreen", "--verbose",       "--photos", "/home/ann/my photos"};
    // The pointers lead into the strings of words, so words must stay alive and unchanged while
    // argv is in use.
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    auto parsed = desktop::parseOptions(int(argv.size()), argv.data());
    // A fatal check, because the lines below dereference the options.
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->dataDir, "/tmp/player two");
    EXPECT_EQ(parsed.options->serverUrl, "http://127.0.0.1:8123");
    EXPECT_EQ(parsed.options->windowSize, (eng::Size{1280, 640}));
    EXPECT_TRUE(parsed.options->fullscreen);
    EXPECT_TRUE(parsed.options->verbose);
    EXPECT_EQ(parsed.options->photoDir, "/home/ann/my photos");
}

TEST(DesktopOptions, DataLivesUnderXdgDataHome) {
    setenv("XDG_DATA_HOME", "/tmp/xdg data", 1);
    EXPECT_EQ(desktop::defaultDataDir(), "/tmp/xdg data/tavlin");
    setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    // The fallback path is built from HOME, so a fixed value makes the expected path the same on
    // every machine.
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(desktop::defaultDataDir(), "/home/someone/.local/share/tavlin");
}

TEST(DesktopWindow, OpensAtTheDefaultSizeOrWhatFits) {
    EXPECT_EQ(desktop::Window::fit({1600, 720}, {1920, 1080}), (eng::Size{1600, 720}));
    // The width is the tighter limit: 1280 / 1600 = 0.8, and 720 * 0.8 = 576. The shape is kept
    // rather than each side being cut by itself.
    EXPECT_EQ(desktop::Window::fit({1600, 720}, {1280, 800}), (eng::Size{1280, 576}));
    // Here the height limits: 360 / 720 = 0.5, which halves the width to 800.
    EXPECT_EQ(desktop::Window::fit({1600, 720}, {1600, 360}), (eng::Size{800, 360}));
    // An area of zero size sets no limit, so the wanted size comes back unchanged.
    EXPECT_EQ(desktop::Window::fit({1600, 720}, {0, 0}), (eng::Size{1600, 720}));
}

TEST(DesktopPlatform, OpensOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme is matched without regard to case and something must follow the slashes. A space
    // or line break anywhere refuses the whole address, as does text that a command would read as
    // an option.
    for (const Case& c : {
             Case{"https://example.org/help?a=1&b=2", true},
             Case{"HTTP://example.org", true},
             Case{"http://", false},
             Case{"file:///etc/passwd", false},
             Case{"javascript:alert(1)", false},
             Case{"--help", false},
             Case{"https://example.org/a b", false},
             Case{"https://example.org/\n--new-window", false},
             Case{"", false},
         }) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(desktop::SdlPlatform::isOpenableUrl(c.url), c.opens);
    }
}

TEST(DesktopPlatform, HandsTheBrowserTheAddressAsOneArgument) {
    // A stand-in for xdg-open, first in PATH, that writes down its arguments one a line, in a file of each run's own.
    auto bin = std::filesystem::path(testing::TempDir()) / "fake-browser";
    auto runs = bin / "runs";
    std::filesystem::remove_all(runs);
    std::filesystem::create_directories(runs);
    // The script writes to a dot file named after its process id and then renames it within the
    // same folder. The reader skips dot files, so it meets a run's file only once it is whole.
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << runs.string()
                                    << "/.'$$ && mv '" << runs.string() << "/.'$$ '" << runs.string() << "/'$$\n";
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    // The old PATH stays behind the new folder because the script itself needs mv.
    setenv("PATH", (bin.string() + ":" + std::getenv("PATH")).c_str(), 1);

    desktop::SdlPlatform platform;
    using Runs = std::vector<std::vector<std::string>>;
    // The arguments of each run that has ended, in order of their texts, once there are count of them.
    auto runsOnceThere = [&](std::size_t count) {
        Runs found;
        // 200 tries with 10 ms sleeps give up after about two seconds. Whatever was found by then
        // is returned, so a missing run shows up in the caller's comparison.
        for (int tries = 0; tries < 200; ++tries) {
            found.clear();
            for (const auto& entry : std::filesystem::directory_iterator(runs)) {
                if (entry.path().filename().string().starts_with(".")) continue;  // still being written
                std::ifstream in(entry.path());
                found.emplace_back();
                for (std::string line; std::getline(in, line);) found.back().push_back(line);
            }
            if (found.size() >= count) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));  // a real process; nothing virtual here
            platform.reapChildren();
        }
        // Directory order is unspecified and the file names are process ids, so sorting is what
        // makes the result comparable.
        std::sort(found.begin(), found.end());
        return found;
    };
    // A shell would act on the &, $( ) and ; in this address. It arrives as one unchanged line
    // only if no shell takes it apart on the way.
    const std::string url = "https://example.org/a?b=1&c=$(touch%20x);d";
    platform.openUrl(url);
    EXPECT_EQ(runsOnceThere(1), (Runs{{url}}));

    // A refused address starts no run. The next address's run, started after the refused one would have been, is
    // the signal to look.
    platform.openUrl("file:///etc/passwd");
    const std::string next = "https://example.org/next";
    platform.openUrl(next);
    EXPECT_EQ(runsOnceThere(2), (Runs{{url}, {next}}));
}
