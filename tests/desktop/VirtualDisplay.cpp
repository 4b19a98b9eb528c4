#include "tests/desktop/VirtualDisplay.h"

#include <chrono>

namespace desktop_test {
namespace {

using namespace std::chrono_literals;

constexpr int kDisplayFd = 3;

}  // namespace

VirtualDisplay::VirtualDisplay(const std::string& screen)
    : server_({"Xvfb", "-displayfd", std::to_string(kDisplayFd), "-screen", "0", screen, "-nolisten", "tcp"},
              kDisplayFd) {
    if (auto number = server_.readExtraLine(20s)) name_ = ":" + *number;
}

bool xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    return runToEnd(std::move(args), 20s).has_value();
}

std::optional<std::string> findWindow(const std::string& title) {
    // A whole app's first window under the sanitizers, on a busy machine, has taken longer than 20 s.
    auto found = runToEnd({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + title + "$"}, 90s);
    if (!found || found->empty()) return std::nullopt;
    return found->substr(0, found->find('\n'));
}

}  // namespace desktop_test
