/*
 * Runs the driver as a separate program and judges it by its exit status, its error output and how
 * it takes a signal. Scripts go in on standard input. For short scripts drive() waits for the end
 * and hands back an Outcome; for the signal test startLongWait() leaves the program running and
 * passes the caller its pid and an open pipe, both of which the caller has to clean up.
 */
#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Outcome {
    int exitCode = -1;
    std::string errors;
};

// Runs tavlin-drive on a script given on standard input and collects what it wrote to stderr.
Outcome drive(const std::string& script, const std::string& arguments = {}) {
    // The order of the redirections matters: stderr is sent to the pipe first and stdout is
    // dropped after; the other way round both would be dropped. The script stands in single
    // quotes, so it must not hold one itself.
    std::string command = "printf '%s' '" + script + "' | " TAVLIN_DRIVE " " + arguments + " 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    Outcome run;
    std::array<char, 256> chunk{};
    while (std::size_t n = fread(chunk.data(), 1, chunk.size(), pipe)) run.errors.append(chunk.data(), n);
    int status = pclose(pipe);
    // The shell's status is that of the last command in its pipe, the driver. -1 stands for a
    // shell that did not exit normally.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Starts tavlin-drive on a script that prints the scene's tree once the app runs, then waits an hour of the app's
// time; returns its pid once the tree has come, and its output's reading end in *output.
pid_t startLongWait(int* output) {
    int script[2], said[2];
    if (pipe(script) != 0 || pipe(said) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, script[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, said[1], STDOUT_FILENO);
    // These closes run after the two dup2 steps. If the child kept its copy of script[1], its
    // standard input would not reach the end of the script.
    for (int end : {script[0], script[1], said[0], said[1]}) posix_spawn_file_actions_addclose(&actions, end);
    char program[] = TAVLIN_DRIVE;
    char home[] = "--home";
    char* argv[] = {program, home, nullptr};
    pid_t pid = -1;
    int failed = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(script[0]);
    close(said[1]);
    if (failed) return -1;
    const std::string lines = "tree\nwait 3600\n";
    [[maybe_unused]] auto written = write(script[1], lines.data(), lines.size());
    close(script[1]);
    char first = 0;
    // Blocks until the tree's first byte, so the signal meets an app that already runs.
    if (read(said[0], &first, 1) != 1) return -1;
    *output = said[0];
    return pid;
}

}  // namespace

// A long run is stopped as any program is, by Ctrl-C or by `kill`: nothing in the driver holds the signal back.
TEST(DriveCommand, EndsAtOnceOnAnInterruptOrATerminate) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(signal));
        int output = -1;
        pid_t pid = startLongWait(&output);
        ASSERT_GT(pid, 0);
        kill(pid, signal);
        int status = 0;
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Polled rather than waited for, so that a driver which ignores the signal fails the test
        // after 30 s instead of hanging it.
        while (waitpid(pid, &status, WNOHANG) != pid) {
            if (std::chrono::steady_clock::now() > until) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                close(output);
                FAIL() << "still running 30 s after the signal";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        close(output);
        // True if the signal itself ended the process; a handler that called exit would fail here.
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), signal);
    }
}

TEST(DriveCommand, ExitsNamingTheLineThatFailedAndWhatWasOnTheScreen) {
    Outcome run = drive("wait 0.1\ntap \"Nowhere at all\"\nwait 1\n");
    EXPECT_EQ(run.exitCode, 1);
    const std::string first = "tavlin-drive: line 2: nothing visible is called \"Nowhere at all\"\n";
    EXPECT_EQ(run.errors.substr(0, first.size()), first);
    // substr throws when it starts past the end, hence the min for a shorter output.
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
    // A bad command line gives 2, a script that fails gives 1.
    EXPECT_EQ(drive("", "--size big").exitCode, 2);
}

TEST(DriveCommand, HomeStartsOnTheHomeScreenWithNoPopupOpen) {
    Outcome home = drive("expect-scene HOME_SCENE 0\nexpect \"Asha\" 0\n", "--home");
    EXPECT_EQ(home.exitCode, 0);
    EXPECT_EQ(home.errors, "");
    // This script is meant to fail: no "OK" turning up in 3 s shows that no such popup opened.
    Outcome popup = drive("expect \"OK\" 3\n", "--home");
    EXPECT_EQ(popup.exitCode, 1);
}
