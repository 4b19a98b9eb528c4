/*
 * Claims a data folder for one server process by holding a lock on a file inside it from
 * construction to destruction.
 */
#include "server/store/DataFolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "server/StartError.h"

namespace srv {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    const bool created = std::filesystem::create_directories(folder, error);
    if (error) {
        throw StartError(
            fmt::format("Cannot create the data folder {} ({}); pass --data-dir with a folder you may write.",
                        folder.string(), error.message()));
    }
    // The database holds password and token hashes: only the owner may look into a folder made for it.
    if (created) std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    const auto file = folder / "server.lock";
    // Close-on-exec keeps the descriptor out of programs this process starts, which could
    // otherwise hold the lock after the server has gone.
    descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        throw StartError(fmt::format("Cannot open {}; pass --data-dir with a folder you may write.", file.string()));
    }
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting for its holder to end.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        descriptor = -1;
        throw StartError(
            fmt::format("The data folder {} is in use by another Tavlin server; stop that one, or pass "
                        "--data-dir with another folder.",
                        folder.string()));
    }
}

DataFolderLock::~DataFolderLock() {
    // Closing drops the lock; the file stays behind, and its mere presence does not block the next
    // start.
    if (descriptor >= 0) ::close(descriptor);
}

}  // namespace srv
