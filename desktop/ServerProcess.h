#pragma once
// The local server in a process of its own (build/bin/tavlin-server), started by the desktop host when
// no --server is given, and stopped with it. Its output goes nowhere unless the host is verbose.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace desktop {

class ServerProcess {
public:
    /// Starts the server and waits until it listens; null with one line in *error that says what to do.
    static std::unique_ptr<ServerProcess> start(const std::filesystem::path& program, std::uint16_t port,
                                                const std::filesystem::path& dataDir, bool verbose, std::string* error);
    /// Starts the server without waiting for it, so that the window can open meanwhile; ready() waits.
    static std::unique_ptr<ServerProcess> launch(const std::filesystem::path& program, std::uint16_t port,
                                                 const std::filesystem::path& dataDir, bool verbose,
                                                 std::string* error);
    /// Waits until the launched server listens; false, with one line in *error, when it ended instead.
    bool ready(std::string* error);
    /// The server program beside this one.
    static std::filesystem::path besideThisProgram();
    /// Stops the server and waits for it.
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// Whether another program listens on 127.0.0.1:port already.
    static bool portBusy(std::uint16_t port);

    struct Token;
    ServerProcess(const Token&, int pid, int output, bool verbose);

private:
    int pid_;
    int output_;
    bool verbose_;
    bool listening_ = false;
    std::thread drain_;  // once it listens, keeps reading its output, so that it never blocks on a full pipe
};

/// Keeps a second desktop host away from a data folder. Null with one line in *error when it is in use.
class DataFolderLock {
public:
    static std::unique_ptr<DataFolderLock> take(const std::filesystem::path& folder, std::string* error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    explicit DataFolderLock(int descriptor) : descriptor_(descriptor) {}

private:
    int descriptor_;
};

}  // namespace desktop
