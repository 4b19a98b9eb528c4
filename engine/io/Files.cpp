/*
 * Resolves names to existing files, reads them whole, and writes files by replacing them in one
 * step. Reads go through fullPath, which tries the search folders and then the root; writes go
 * through writablePath and end in writeWhole. Asynchronous writes do the same on the writer
 * thread, which receives a finished path because the folder members have no lock. Synchronous
 * writes do not queue behind them, so call waitForWrites first when both touch the same path.
 */
#include "engine/io/Files.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/io/Delivery.h"
#include "engine/io/Log.h"
#include "engine/io/Worker.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTag = "files";

// The slash lets later code join by plain concatenation. An empty folder stays empty, since adding
// a slash would turn it into the file system's root.
std::string asFolder(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

bool isAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

// The error_code form returns false for a missing or unreadable path where the other would throw.
// Folders do not count as files.
bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    // write may take less than it was offered: if 4 of 10 bytes go out, the next round offers the
    // remaining 6. A call interrupted by a signal is simply repeated.
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

/// A name beside target that no other writer, in this process or another, is using.
std::string temporaryName(const std::string& target) {
    // The process id separates processes and the counter separates calls within one. For target
    // "a.txt" in process 42 the first name is "a.txt.tmp-42-0".
    static std::atomic<unsigned> counter{0};
    return target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

/// Writes through a temporary file beside target and renames it over target once it is on disk.
bool writeWhole(const fs::path& target, const void* data, std::size_t size) {
    std::error_code error;
    // The error is not examined here, because a folder that could not be made causes the open
    // below to fail and be reported.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);

    const std::string temporary = temporaryName(target.string());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::warn(kTag, "cannot write %s", target.string());
        return false;
    }
    // The data must be on disk before the rename, or a power loss could leave the target's name on
    // an incomplete file. The rename replaces the old file in one step because both names lie in
    // the same folder.
    const bool written = writeAll(fd, data, size) && ::fsync(fd) == 0;
    // Closed even when writing failed, so the descriptor does not leak. A failed close counts as a
    // failed write.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        Log::warn(kTag, "cannot write %s", target.string());
        return false;
    }
    return true;
}

}  // namespace

Files& Files::get() {
    static Files files;
    return files;
}

Files::Files() : writer_(std::make_unique<Worker>()) {}

Files::~Files() = default;

void Files::setAssetRoot(std::string dir) {
    root_ = asFolder(std::move(dir));
}

void Files::setSearchPaths(std::vector<std::string> dirs) {
    search_.clear();
    for (auto& dir : dirs) search_.push_back(asFolder(std::move(dir)));
}

void Files::addSearchPath(std::string dir, bool front) {
    dir = asFolder(std::move(dir));
    if (front)
        search_.insert(search_.begin(), std::move(dir));
    else
        search_.push_back(std::move(dir));
}

std::string Files::findFile(const std::string& name) const {
    for (const auto& dir : search_) {
        // With root "assets/" and search folder "hd/", the name "king.png" is tried as
        // "assets/hd/king.png" and, after all search folders, as "assets/king.png". The first hit
        // wins.
        std::string candidate = isAbsolute(dir) ? dir : root_ + dir;
        candidate += name;
        if (isFile(candidate)) return candidate;
    }
    std::string inRoot = root_ + name;
    return isFile(inRoot) ? inRoot : std::string();
}

std::string Files::fullPath(const std::string& name) const {
    if (name.empty()) return {};
    // An absolute name skips the search folders, and a missing file still gives an empty result.
    if (isAbsolute(name)) return isFile(name) ? name : std::string();
    return findFile(name);
}

void Files::setWritableDir(std::string dir) {
    // Held absolute: the paths built on it are passed on whole, and a relative one would be read against the
    // asset folders or doubled by a later relative join.
    std::error_code error;
    if (!dir.empty() && !isAbsolute(dir)) {
        std::filesystem::path whole = std::filesystem::absolute(dir, error);
        if (!error) dir = whole.lexically_normal().string();
    }
    writable_ = asFolder(std::move(dir));
    // An empty folder makes this return without creating anything.
    createDirectories(writable_);
}

std::string Files::writablePath(const std::string& path) const {
    return isAbsolute(path) ? path : writable_ + path;
}

bool Files::createDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::error_code error;
    const std::string full = writablePath(path);
    fs::create_directories(full, error);
    return !error && fs::is_directory(full, error);
}

std::optional<std::vector<std::uint8_t>> Files::readBytes(const std::string& name) const {
    const std::string path = fullPath(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Read in large pieces: a picture of megabytes, read a character at a time, costs more than its decoding.
    std::vector<std::uint8_t> bytes;
    std::error_code unknown;
    // The size serves only to reserve memory; how much is read is decided by the loop, so a file
    // whose size is unknown is still read.
    if (const auto size = fs::file_size(path, unknown); !unknown) bytes.reserve(size);
    std::array<char, 1 << 16> piece;
    // The last piece is usually short, which makes read fail although it delivered bytes, so
    // gcount is checked as well. A file of 100000 bytes arrives as 65536, then 34464, then 0,
    // which ends the loop.
    while (in.read(piece.data(), piece.size()) || in.gcount() > 0)
        bytes.insert(bytes.end(), piece.data(), piece.data() + in.gcount());
    // Reaching the end also leaves the stream in a failed state; bad() singles out a real read
    // error, for which the partial data is dropped.
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> Files::readText(const std::string& name) const {
    auto bytes = readBytes(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Files::writeBytes(const std::string& path, const void* data, std::size_t size) {
    // An empty path would name the writable folder itself, so it is refused.
    return !path.empty() && writeWhole(writablePath(path), data, size);
}

void Files::writeAsync(Node* owner, std::string path, std::string data, std::function<void(bool ok)> done) {
    // The path is settled here, on the frame thread, so that the writer never reads the folders.
    if (path.empty()) path = "/";  // fails on the writer, like any other unwritable path
    fs::path target = writablePath(path);
    // The owner's handle is made here on the frame thread and only moved by the writer; whether
    // the node lives is asked later, back on the frame thread. The lambda is mutable so that owner
    // and done can be moved out of it.
    writer_->run([owner = CompletionOwner(owner), target = std::move(target), data = std::move(data),
                  done = std::move(done)]() mutable {
        const bool ok = writeWhole(target, data.data(), data.size());
        if (done) deliverOnFrame(std::move(owner), [done = std::move(done), ok] { done(ok); });
    });
}

void Files::waitForWrites() {
    writer_->waitIdle();
}

// Also false when there was nothing to remove. A folder is removed only if it is empty.
bool Files::remove(const std::string& path) {
    std::error_code error;
    return fs::remove(writablePath(path), error) && !error;
}

}  // namespace eng
