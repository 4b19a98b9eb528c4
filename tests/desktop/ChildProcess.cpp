/*
 * Starts a program with its standard output, and if asked one more descriptor, tied to pipes, then
 * reads lines from them and collects the exit code, each within a time limit. Both readers share
 * readLineFrom(), which keeps what it read too early in a buffer of its own for each pipe. wait()
 * stores the exit code once the child is reaped, and from then on signal() and the destructor
 * leave the process id alone, since the system may give it to another process.
 */
#include "tests/desktop/ChildProcess.h"

#include <thread>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace desktop_test {
namespace {

using Clock = std::chrono::steady_clock;

// Never negative, because poll() takes a negative timeout as no limit at all. A deadline 5 ms past
// gives 0, a single look without waiting.
int remainingMs(Clock::time_point due) {
    return int(std::max<long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count()));
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> argv, int extraFd) {
    int out[2], extra[2] = {-1, -1};
    if (pipe(out) != 0) return;
    if (extraFd >= 3 && pipe(extra) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    if (extraFd >= 3) posix_spawn_file_actions_adddup2(&actions, extra[1], extraFd);
    // The pointers lead into argv's own strings, and the list must end with a null pointer.
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up its writing end; while it held one, the pipe would never report its end
    // after the child exits.
    close(out[1]);
    out_ = out[0];
    if (extraFd >= 3) {
        close(extra[1]);
        extra_ = extra[0];
    }
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !exitCode_) {
        kill(pid_, SIGTERM);
        if (!wait(std::chrono::seconds(5))) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    if (out_ >= 0) close(out_);
    if (extra_ >= 0) close(extra_);
}

std::optional<std::string> ChildProcess::readLineFrom(int fd, std::string& buffer, std::chrono::milliseconds within) {
    auto due = Clock::now() + within;
    for (;;) {
        // The buffer is searched before polling: after a read of "a\nb\n", the second call returns
        // "b" at once, even with no time left.
        if (auto end = buffer.find('\n'); end != std::string::npos) {
            std::string line = buffer.substr(0, end);
            buffer.erase(0, end + 1);
            return line;
        }
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, remainingMs(due)) <= 0) return std::nullopt;
        char chunk[512];
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n <= 0) return std::nullopt;
        buffer.append(chunk, std::size_t(n));
    }
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds within) {
    return readLineFrom(out_, outBuffer_, within);
}

std::optional<std::string> ChildProcess::readExtraLine(std::chrono::milliseconds within) {
    return readLineFrom(extra_, extraBuffer_, within);
}

std::optional<std::string> ChildProcess::waitForLine(const std::string& prefix, std::chrono::milliseconds within) {
    // One deadline covers the whole search, so a chatty child cannot extend it. Lines that do not
    // match are dropped.
    auto due = Clock::now() + within;
    while (auto line = readLine(std::chrono::milliseconds(remainingMs(due)))) {
        if (line->rfind(prefix, 0) == 0) return line;
    }
    return std::nullopt;
}

void ChildProcess::signal(int number) {
    if (pid_ > 0 && !exitCode_) kill(pid_, number);
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds within) {
    if (exitCode_) return exitCode_;
    auto due = Clock::now() + within;
    for (;;) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // Death by a signal becomes 128 plus its number, as in a shell: SIGKILL, 9, gives 137.
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return exitCode_;
        }
        if (Clock::now() >= due) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::optional<std::string> runToEnd(std::vector<std::string> argv, std::chrono::milliseconds within) {
    ChildProcess child(std::move(argv));
    if (!child.started()) return std::nullopt;
    std::string output;
    while (auto line = child.readLine(within)) output += *line + "\n";
    // Output is drained before this wait, since a child blocked on a full pipe would never exit.
    // The time limit applies to each line and again here, not to the whole run.
    auto code = child.wait(within);
    if (!code || *code != 0) return std::nullopt;
    return output;
}

}  // namespace desktop_test
