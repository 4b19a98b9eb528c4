// The real app, a process of its own in a window on a virtual display, as a player starts it.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/bench/Benches.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

// Left untimed after the first frame, so that the work that follows a start does not count as a
// still screen's.
constexpr auto kSettle = 8s;
constexpr auto kStillWindow = 10s;

/// A child process whose standard output and error come through one pipe, killed when it goes.
class Child {
public:
    // extraFd is the number under which the child finds the writing end of a second pipe; at -1
    // there is none, and the extra pipe's ends stay -1 so that the destructor passes them over.
    Child(const std::vector<std::string>& argv, int extraFd = -1) {
        int out[2], extra[2] = {-1, -1};
        if (pipe(out) != 0 || (extraFd >= 0 && pipe(extra) != 0)) throw std::runtime_error("no pipe");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            dup2(out[1], STDERR_FILENO);
            if (extraFd >= 0) dup2(extra[1], extraFd);
            // execvp wants an array of mutable pointers ended by a null one. The characters still
            // belong to argv, which lives until the child's program is replaced.
            std::vector<char*> args;
            args.reserve(argv.size() + 1);
            for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execvp(args[0], args.data());
            // Reached only when execvp failed. _exit skips the exit handlers and the flushing of
            // buffers copied from the parent, which would otherwise run twice; 127 is the shell's
            // code for a command not found.
            _exit(127);
        }
        // The parent gives up its writing end, since a read reports the end of the output only
        // once no writer is left.
        close(out[1]);
        out_ = out[0];
        if (extraFd >= 0) {
            close(extra[1]);
            extra_ = extra[0];
        }
    }
    // Asks with SIGTERM first and looks every 50 ms, up to 100 times, so a child gets about 5 s to
    // end by itself before SIGKILL.
    ~Child() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            for (int i = 0; i < 100 && waitpid(pid_, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(50ms);
            // A child already collected in the loop makes waitpid return -1 here, not 0, so
            // SIGKILL goes only to one that is still running.
            if (waitpid(pid_, &status, WNOHANG) == 0) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
            }
        }
        if (out_ >= 0) close(out_);
        if (extra_ >= 0) close(extra_);
    }
    // A copy would signal the same process and close the same descriptors a second time.
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    [[nodiscard]] pid_t pid() const { return pid_; }
    /// Reads the output until a line contains text; false when the time runs out or the output closes.
    bool waitFor(const std::string& text, std::chrono::milliseconds within) { return readUntil(out_, text, within); }
    // Gives the first line without its newline, "99\n" becoming "99". It is empty when the time
    // runs out or the pipe closes first, because readUntil fills line only on success.
    std::string readExtraLine(std::chrono::milliseconds within) {
        std::string line;
        readUntil(extra_, "\n", within, &line);
        return line.substr(0, line.find('\n'));
    }

private:
    // The search covers all that this call has read, so a text split between two reads is found.
    // What came in after the match is not kept for the next call.
    bool readUntil(int fd, const std::string& text, std::chrono::milliseconds within, std::string* got = nullptr) {
        std::string seen;
        const auto end = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < end) {
            pollfd p{fd, POLLIN, 0};
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            // At least 1 ms: a remainder under a millisecond is cut to 0, which would make poll
            // return at once and the loop spin, and a negative one would wait without end.
            if (poll(&p, 1, int(std::max<long>(1, long(left.count())))) <= 0) continue;
            char buffer[4096];
            ssize_t n = read(fd, buffer, sizeof buffer);
            if (n <= 0) return false;
            seen.append(buffer, std::size_t(n));
            if (seen.find(text) != std::string::npos) {
                if (got) *got = seen;
                return true;
            }
        }
        return false;
    }

    pid_t pid_ = -1;
    int out_ = -1, extra_ = -1;
};

/// Processor time the process has used so far, in seconds.
double cpuSeconds(pid_t pid) {
    std::ifstream stat(fmt::format("/proc/{}/stat", pid));
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the name in parentheses; utime and stime are the 14th and 15th of the line.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    // Counting starts at 3 because the process state, the first field after the name, is the
    // line's third.
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    // Both values are in clock ticks: with 100 ticks a second, 150 of user and 50 of system time
    // make 2 s.
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// stillCpuShare is a percentage of one core, and stays 0 when it was not measured.
struct Start {
    double firstFrameMs = 0;
    double stillCpuShare = 0;
};

// Each call is a whole life of the app: the child is ended on return, before the next one opens
// the same data folder. DISPLAY is set in this process because the child inherits its environment.
Start startApp(const std::string& display, const std::filesystem::path& data, bool measureStill) {
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    // Started before the fork, so that making the process and loading the program count too.
    Stopwatch watch;
    Child app({TAVLIN_APP, "--data-dir", data.string(), "--size", "1600x720", "--verbose"});
    if (!app.waitFor("first frame shown", 60s)) throw std::runtime_error("the app showed no frame within a minute");
    Start start{watch.milliseconds(), 0};
    if (measureStill) {
        std::this_thread::sleep_for(kSettle);
        const double before = cpuSeconds(app.pid());
        std::this_thread::sleep_for(kStillWindow);
        // Processor time over elapsed time: 0.05 s used in the 10 s window gives 0.5 %.
        start.stillCpuShare =
            100 * (cpuSeconds(app.pid()) - before) / std::chrono::duration<double>(kStillWindow).count();
    }
    return start;
}

}  // namespace

// The app is started twice on one data folder, empty for the first start and filled by it for the
// second. The display is declared before them and so outlives both.
void processFigures(std::vector<Figure>& figures) {
    // Xvfb on a display it picks itself, told back on descriptor 3.
    Child xvfb({"Xvfb", "-displayfd", "3", "-screen", "0", "1600x720x24", "-nolisten", "tcp"}, 3);
    const std::string number = xvfb.readExtraLine(20s);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    const std::string display = ":" + number;
    const auto data = std::filesystem::temp_directory_path() / fmt::format("tavlin-bench-{}", getpid());
    // An earlier process with the same number may have left a folder here, and the first start has
    // to find none.
    std::filesystem::remove_all(data);
    const Start first = startApp(display, data, false);
    const Start second = startApp(display, data, true);
    std::filesystem::remove_all(data);
    // The slower of the two starts is held against the target; the note gives both.
    figures.push_back(
        {"process start to first frame", std::max(first.firstFrameMs, second.firstFrameMs), 200, "ms",
         fmt::format("first start {:.0f} ms, second {:.0f} ms", first.firstFrameMs, second.firstFrameMs)});
    figures.push_back({"a still screen", second.stillCpuShare, 1, "%",
                       fmt::format("of one core, the returning player's first screen over {} s",
                                   std::chrono::duration_cast<std::chrono::seconds>(kStillWindow).count())});
}

}  // namespace bench
