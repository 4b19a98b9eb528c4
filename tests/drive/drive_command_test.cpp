#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

struct Outcome {
    int exitCode = -1;
    std::string errors;
};

// Runs tavlin-drive on a script given on standard input and collects what it wrote to stderr.
Outcome drive(const std::string& script, const std::string& arguments = {}) {
    std::string command = "printf '%s' '" + script + "' | " TAVLIN_DRIVE " " + arguments + " 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    Outcome run;
    std::array<char, 256> chunk{};
    while (std::size_t n = fread(chunk.data(), 1, chunk.size(), pipe)) run.errors.append(chunk.data(), n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

TEST(DriveCommand, ExitsNamingTheLineThatFailedAndWhatWasOnTheScreen) {
    Outcome run = drive("wait 0.1\ntap \"Nowhere at all\"\nwait 1\n");
    EXPECT_EQ(run.exitCode, 1);
    const std::string first = "tavlin-drive: line 2: nothing visible is called \"Nowhere at all\"\n";
    EXPECT_EQ(run.errors.substr(0, first.size()), first);
    const std::string rest = run.errors.substr(std::min(first.size(), run.errors.size()));
    EXPECT_TRUE(rest.starts_with("  on screen: scene \"") && rest.ends_with("\n") && rest.find('\n') == rest.size() - 1)
        << rest;
}

TEST(DriveCommand, SucceedsSilentlyOnAScriptThatPasses) {
    Outcome run = drive("# nothing but waiting\nwait 0.5\nkey back\n", "--seed 7 --size 1200x540");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errors, "");
}

TEST(DriveCommand, RefusesABadCommandLine) {
    EXPECT_EQ(drive("", "--size big").exitCode, 2);
}

TEST(DriveCommand, HomeStartsOnTheHomeScreenWithNoPopupOpen) {
    Outcome home = drive("expect-scene HOME_SCENE 0\nexpect \"Asha\" 0\n", "--home");
    EXPECT_EQ(home.exitCode, 0);
    EXPECT_EQ(home.errors, "");
    Outcome popup = drive("expect \"OK\" 3\n", "--home");
    EXPECT_EQ(popup.exitCode, 1);
}
