#pragma once
// Files: the asset root with its search folders, and the writable folder.
//
// A name such as "splashScreen/king.png" is looked up in each search folder in order and then in the
// asset root itself, so the search folders never hide the root. Names may hold blanks; case is exact.
// Paths given to the writing operations are taken inside the writable folder unless they are absolute.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Node;

class Files {
public:
    static Files& get();

    void setAssetRoot(std::string dir);
    [[nodiscard]] const std::string& assetRoot() const { return root_; }
    /// Folders below the asset root (or absolute ones, such as a download folder), searched in order.
    void setSearchPaths(std::vector<std::string> dirs);
    void addSearchPath(std::string dir, bool front = false);
    [[nodiscard]] const std::vector<std::string>& searchPaths() const { return search_; }
    /// The full path of an existing file, or empty. Absolute paths are taken as they are.
    [[nodiscard]] std::string fullPath(const std::string& name) const;
    [[nodiscard]] bool exists(const std::string& name) const { return !fullPath(name).empty(); }

    void setWritableDir(std::string dir);
    /// Ends with '/'.
    [[nodiscard]] const std::string& writableDir() const { return writable_; }
    /// The path that writing operations use for path: itself when absolute, else inside the writable folder.
    [[nodiscard]] std::string writablePath(const std::string& path) const;
    bool createDirectories(const std::string& path);

    [[nodiscard]] std::optional<std::vector<std::uint8_t>> readBytes(const std::string& name) const;
    [[nodiscard]] std::optional<std::string> readText(const std::string& name) const;
    /// Writes through a temporary file and a rename, so a crash never leaves half a file. Makes the
    /// missing folders on the way.
    bool writeBytes(const std::string& path, const void* data, std::size_t size);
    bool writeText(const std::string& path, const std::string& text) {
        return writeBytes(path, text.data(), text.size());
    }
    /// Writes on a thread of its own and reports success on the frame thread, to a live owner only (a
    /// null owner always hears). Writes given in turn reach the disk in turn.
    void writeAsync(Node* owner, std::string path, std::string data, std::function<void(bool ok)> done);
    /// Blocks until every asynchronous write so far is on disk and its report posted.
    void waitForWrites();
    bool remove(const std::string& path);

private:
    Files();
    ~Files();
    [[nodiscard]] std::string findFile(const std::string& name) const;

    std::string root_;
    std::vector<std::string> search_;
    std::string writable_;
    std::unique_ptr<class Worker> writer_;
};

}  // namespace eng
