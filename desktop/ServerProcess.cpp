/*
 * Runs the game server as a child process and locks the data folder against a second host. launch
 * checks the port, forks and keeps the read end of a pipe that carries the server's output; ready
 * reads that pipe until the server reports that it listens, then hands it to a draining thread.
 * The end of the pipe's data is the sign that the server has ended, both while waiting and at
 * shutdown. Errors come back as text in *error.
 */
#include "desktop/ServerProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace desktop {
namespace {

// The server writes this line once it listens.
constexpr std::string_view kReadyLine = "Tavlin server on ";
constexpr std::string_view kServerPrefix = "tavlin-server: ";
constexpr int kStartMilliseconds = 20'000;

// Runs in the forked child and never returns: either execl replaces the process or _exit ends it.
[[noreturn]] void runServer(const std::filesystem::path& program, std::uint16_t port,
                            const std::filesystem::path& dataDir, int output) {
    // The server ends with the host, even when the host is killed.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Both streams go into the pipe, so the parent sees the ready line and error messages alike.
    // The copies made by dup2 stay open across execl, while the pipe's own descriptors are
    // close-on-exec.
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    close(output);
    std::string portText = std::to_string(port);
    std::string dataText = dataDir.string();
    execl(program.c_str(), program.c_str(), "--port", portText.c_str(), "--data-dir", dataText.c_str(), nullptr);
    // Reached only when execl fails. stderr is the pipe by now, so the parent receives this as the
    // server's last line and reports it without the prefix. _exit then skips the exit handlers and
    // buffers copied from the host.
    std::fprintf(stderr, "tavlin-server: cannot run %s: %s\n", program.c_str(), std::strerror(errno));
    _exit(127);
}

// The server's last line, without its program name.
std::string lastLine(const std::string& output) {
    std::string text = output;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // "loading\ntavlin-server: port taken\n" has lost its final newline by now, so the cut leaves
    // the second line, and without the prefix "port taken" remains.
    auto start = text.rfind('\n');
    std::string line = start == std::string::npos ? text : text.substr(start + 1);
    if (line.starts_with(kServerPrefix)) line.erase(0, kServerPrefix.size());
    return line.empty() ? std::string("the local server stopped at once") : line;
}

// Reads the server's output until it says that it listens (true) or ends (false).
bool waitUntilListening(int output, std::string* said) {
    // Only silent polls count towards the limit: 200 of them at 100 ms make 20 s. Time in which
    // output arrives is not added.
    for (int waited = 0; waited < kStartMilliseconds;) {
        pollfd ready{output, POLLIN, 0};
        constexpr int kStep = 100;
        int got = poll(&ready, 1, kStep);
        if (got == 0) {
            waited += kStep;
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        char chunk[512];
        ssize_t n = got < 0 ? -1 : read(output, chunk, sizeof chunk);
        // A read of 0 bytes is the end of the pipe: no process holds its write end any more.
        if (n <= 0) return false;
        said->append(chunk, std::size_t(n));
        // The search covers everything read so far, because the ready line may be split between
        // two reads.
        if (said->find(kReadyLine) != std::string::npos) return true;
    }
    *said += "\nthe local server did not start within 20 s";
    return false;
}

}  // namespace

// Defined only here, so that make_unique can use the public constructor while code elsewhere
// cannot make the Token it asks for.
struct ServerProcess::Token {};

std::filesystem::path ServerProcess::besideThisProgram() {
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path(".") : program.parent_path()) / "tavlin-server";
}

bool ServerProcess::portBusy(std::uint16_t port) {
    int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return false;
    int on = 1;
    // Lets the probe bind while old connections on the port linger in TIME_WAIT; a socket that
    // listens there still gives EADDRINUSE.
    setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Any other bind error counts as not busy. errno is read before close can change it.
    bool busy = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 && errno == EADDRINUSE;
    close(probe);
    return busy;
}

std::unique_ptr<ServerProcess> ServerProcess::start(const std::filesystem::path& program, std::uint16_t port,
                                                    const std::filesystem::path& dataDir, bool verbose,
                                                    std::string* error) {
    auto server = launch(program, port, dataDir, verbose, error);
    if (!server || !server->ready(error)) return nullptr;
    return server;
}

std::unique_ptr<ServerProcess> ServerProcess::launch(const std::filesystem::path& program, std::uint16_t port,
                                                     const std::filesystem::path& dataDir, bool verbose,
                                                     std::string* error) {
    if (portBusy(port)) {
        *error = fmt::format(
            "port {0} on 127.0.0.1 is in use, perhaps by another Tavlin; close it, or play against its server "
            "with --server http://127.0.0.1:{0}/ and another --data-dir",
            port);
        return nullptr;
    }
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        *error = fmt::format("cannot start the local server: {}", std::strerror(errno));
        return nullptr;
    }
    pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        runServer(program, port, dataDir, pipeEnds[1]);
    }
    // The host must give up its copy of the write end, or its reads would never see the end of the
    // output after the server dies.
    close(pipeEnds[1]);
    if (pid < 0) {
        close(pipeEnds[0]);
        *error = fmt::format("cannot start the local server: {}", std::strerror(errno));
        return nullptr;
    }
    return std::make_unique<ServerProcess>(Token{}, pid, pipeEnds[0], verbose);
}

ServerProcess::ServerProcess(const Token&, int pid, int output, bool verbose)
    : pid_(pid), output_(output), verbose_(verbose) {}

// May be called again: after success it returns true at once, after a failure it returns false and
// leaves *error alone.
bool ServerProcess::ready(std::string* error) {
    if (listening_) return true;
    if (pid_ < 0) return false;
    std::string said;
    if (!waitUntilListening(output_, &said)) {
        // Covers both a server that ended and one that took too long. An ended child keeps its id
        // until waitpid collects it, so the signal cannot hit a stranger; -1 then stops the
        // destructor from signalling an id that may be reused.
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        *error = lastLine(said);
        return false;
    }
    if (verbose_) std::fputs(said.c_str(), stderr);
    listening_ = true;
    // The thread works on copies of the descriptor and the flag, not on the object. It ends when
    // read returns 0, once the server is gone.
    drain_ = std::thread([output = output_, verbose = verbose_] {
        char chunk[512];
        for (ssize_t n; (n = read(output, chunk, sizeof chunk)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            if (verbose) std::fwrite(chunk, 1, std::size_t(n), stderr);
        }
    });
    return true;
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) {
        // The order matters: ending the server ends its output, which lets the draining thread
        // finish and be joined, and only then is the descriptor it reads from closed.
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    if (drain_.joinable()) drain_.join();
    close(output_);
}

std::unique_ptr<DataFolderLock> DataFolderLock::take(const std::filesystem::path& folder, std::string* error) {
    const auto file = folder / "tavlin.lock";
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        *error = fmt::format("cannot open {}: {}; pass --data-dir with a folder you may write", file.string(),
                             std::strerror(errno));
        return nullptr;
    }
    // The lock belongs to the open descriptor, not to the file's existence, so a tavlin.lock left
    // on disk blocks nobody. LOCK_NB makes a held lock fail at once instead of waiting.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        *error = fmt::format(
            "the data folder {} is in use by another Tavlin window; close that one, or pass --data-dir with "
            "another folder",
            folder.string());
        return nullptr;
    }
    return std::make_unique<DataFolderLock>(descriptor);
}

DataFolderLock::~DataFolderLock() {
    // Closing the descriptor releases the lock; the file stays in the folder.
    close(descriptor_);
}

}  // namespace desktop
