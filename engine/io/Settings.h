#pragma once
// The settings store: integers, texts, truth values and doubles by key, kept in one SQLite file that
// only its owner may read.
//
// Values are read and written in memory; flush() makes every write so far durable in one transaction.
// A process killed at any moment loses no flushed write and leaves the file whole. The host flushes
// when the app goes to the background and when it exits. A file that cannot be read is set aside under
// a new name (never overwritten) and a fresh store is started. Use it on the frame thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

class Settings {
public:
    /// The application's store; the host opens it in the writable folder.
    static Settings& get();

    Settings();
    /// Flushes.
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    /// Opens the store at path, making it (and its folder) when missing, and reads it whole. False when
    /// the file cannot be used at all; the store then keeps its values in memory only.
    bool open(const std::string& path);
    /// Flushes and closes; the values stay readable in memory.
    void close();
    /// Closes, as close() does, and drops the values held in memory: the store is as a new process finds it,
    /// and the next open() reads only what its file holds.
    void unload();
    [[nodiscard]] bool isOpen() const;
    /// Where a damaged file was moved when this store was opened, or empty.
    [[nodiscard]] const std::string& setAsidePath() const { return setAside_; }

    // A value of another kind is converted where that is plain: true is 1 and "true", 1 is true, "12"
    // is 12. Otherwise, and for a missing key, the fallback is returned.
    [[nodiscard]] std::int64_t integer(std::string_view key, std::int64_t fallback = 0) const;
    [[nodiscard]] std::string text(std::string_view key, std::string_view fallback = {}) const;
    [[nodiscard]] bool boolean(std::string_view key, bool fallback = false) const;
    [[nodiscard]] double number(std::string_view key, double fallback = 0) const;
    [[nodiscard]] bool has(std::string_view key) const;

    void setInteger(std::string_view key, std::int64_t value);
    void setText(std::string_view key, std::string_view value);
    void setBoolean(std::string_view key, bool value);
    void setDouble(std::string_view key, double value);
    void remove(std::string_view key);

    /// Writes every change since the last flush; true once they are durable (or when there were none).
    bool flush();

private:
    using Value = std::variant<std::int64_t, std::string, bool, double>;
    struct Database;

    void set(std::string_view key, Value value);
    [[nodiscard]] const Value* find(std::string_view key) const;
    bool openDatabase(const std::string& path);
    bool startAfresh(const std::string& path);
    bool writeChanges();

    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> changed_;
    std::unique_ptr<Database> db_;
    std::string path_;
    std::string setAside_;
};

}  // namespace eng
