/*
 * Keeps the settings as a map in memory and mirrors it into one SQLite table. open() merges the
 * stored rows into the map, readers and setters touch only memory, and changed keys are noted in
 * changed_ until flush() writes them in one transaction. A key noted there but missing from the
 * map means a deletion. Damage found on opening or writing leads to startAfresh(), which moves the
 * file away and begins a new one; other SQLite failures are logged and returned as false.
 */
#include "engine/io/Settings.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <type_traits>
#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/Log.h"

namespace eng {

namespace {

constexpr const char* kTag = "settings";
constexpr mode_t kOwnerOnly = 0600;
constexpr int kBusyTimeoutMs = 5000;
constexpr const char* kSetAsideMark = ".damaged-";
const char* const kCompanions[] = {"-wal", "-shm", "-journal"};

// These numbers are stored in the kind column and equal the index of each type in Value, so
// changing either order would make existing rows read as the wrong type.
enum class Kind : int { Integer = 0, Text = 1, Boolean = 2, Double = 3 };

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// SQLite keeps the primary code in the low byte of an extended one: 267, a form of SQLITE_CORRUPT,
// masks to 11 and still counts as damage. A busy database or a full disk does not, so neither
// causes a file to be set aside.
bool isDamage(const SQLite::Exception& e) {
    const int code = e.getErrorCode() & 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

/// Makes the file (owner-only) before SQLite does, so that it is never readable by others, not even
/// for a moment; an existing file is narrowed to the owner too. SQLite gives its companion files the
/// mode of the main file.
bool prepareOwnerOnlyFile(const std::string& path) {
    std::error_code error;
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    // The mode given here applies only to a new file and is cut by the umask; fchmod() below sets
    // it exactly in either case.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) return false;
    const bool narrowed = ::fchmod(fd, kOwnerOnly) == 0;
    ::close(fd);
    for (const char* suffix : kCompanions) ::chmod((path + suffix).c_str(), kOwnerOnly);
    return narrowed;
}

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    ::gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

/// Moves path aside under a name that is not yet taken: link() never replaces an existing file.
std::string setAside(const std::string& path) {
    const std::string base = path + kSetAsideMark + timeStamp();
    // The second try adds "-2", the third "-3", and so on, but only while the name is taken
    // (EEXIST). Any other failure returns an empty string, which startAfresh() takes as not moved.
    for (int attempt = 1;; ++attempt) {
        std::string target = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        if (::link(path.c_str(), target.c_str()) == 0) {
            ::unlink(path.c_str());
            // The companions must go along: a -wal left beside the path would meet the new
            // database, though it belongs to the old one.
            for (const char* suffix : kCompanions) {
                const std::string companion = path + suffix;
                if (::link(companion.c_str(), (target + suffix).c_str()) == 0) ::unlink(companion.c_str());
            }
            return target;
        }
        if (errno != EEXIST) return {};
    }
}

template <class Number>
bool parseWhole(std::string_view text, Number& out) {
    // The whole text must be the number: "12" gives 12, but "12a" stops early and " 12" does not
    // start, so both fail.
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end && !text.empty();
}

}  // namespace

struct Settings::Database {
    explicit Database(const std::string& path)
        : db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_FULLMUTEX) {
        db.setBusyTimeout(kBusyTimeoutMs);
        // WAL keeps every committed transaction whole through a kill; FULL makes a commit durable
        // before it returns.
        db.exec("PRAGMA journal_mode=WAL");
        db.exec("PRAGMA synchronous=FULL");
        const std::string check = db.execAndGet("PRAGMA quick_check").getString();
        // Thrown as SQLITE_CORRUPT so that open() handles a failed check like damage that SQLite
        // reports by itself.
        if (check != "ok") throw SQLite::Exception("quick check: " + check, SQLITE_CORRUPT);
        db.exec("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
    }
    SQLite::Database db;
};

Settings& Settings::get() {
    static Settings settings;
    return settings;
}

Settings::Settings() = default;

Settings::~Settings() {
    try {
        close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "settings: the last changes were not saved: %s\n", e.what());
    }
}

bool Settings::isOpen() const {
    return db_ != nullptr;
}

bool Settings::open(const std::string& path) {
    close();
    path_ = path;
    setAside_.clear();
    if (!prepareOwnerOnlyFile(path)) {
        Log::error(kTag, "cannot create %s", path);
        return false;
    }
    try {
        return openDatabase(path);
    } catch (const SQLite::Exception& e) {
        if (!isDamage(e)) {
            Log::error(kTag, "cannot open %s: %s", path, e.what());
            // Reading rows can fail after db_ was set; without the reset isOpen() would be true
            // for a store that was not fully read.
            db_.reset();
            return false;
        }
        Log::warn(kTag, "%s is damaged (%s)", path, e.what());
        return startAfresh(path);
    }
}

bool Settings::openDatabase(const std::string& path) {
    db_ = std::make_unique<Database>(path);
    SQLite::Statement rows(db_->db, "SELECT key, kind, value FROM entries");
    // Rows are gathered apart from values_, so a read that fails halfway leaves the memory as it
    // was.
    std::map<std::string, Value, std::less<>> stored;
    while (rows.executeStep()) {
        std::string key = rows.getColumn(0).getString();
        const auto column = rows.getColumn(2);
        switch (static_cast<Kind>(rows.getColumn(1).getInt())) {
            case Kind::Integer:
                stored[key] = static_cast<std::int64_t>(column.getInt64());
                break;
            case Kind::Text:
                stored[key] = column.getString();
                break;
            case Kind::Boolean:
                stored[key] = column.getInt() != 0;
                break;
            case Kind::Double:
                stored[key] = column.getDouble();
                break;
        }
    }
    // Values set before opening win over what the file held, and are written at the next flush.
    for (auto& [key, value] : stored) values_.try_emplace(key, std::move(value));
    // The loop above moved out only values whose key was missing, and stored keeps its keys after
    // the move, so the count below still works. With volume=3 in memory and an empty file, volume
    // is put in changed_ and gets written.
    for (const auto& [key, value] : values_)
        if (!stored.count(key)) changed_.insert(key);
    return true;
}

// The order matters: the connection closes before the file moves, and the file moves before a new
// one is made at the same path.
bool Settings::startAfresh(const std::string& path) {
    db_.reset();
    setAside_ = setAside(path);
    if (setAside_.empty()) {
        Log::error(kTag, "cannot set %s aside; the settings stay in memory", path);
        return false;
    }
    Log::warn(kTag, "set the damaged store aside as %s", setAside_);
    if (!prepareOwnerOnlyFile(path)) return false;
    try {
        return openDatabase(path);
    } catch (const SQLite::Exception& e) {
        Log::error(kTag, "cannot start %s afresh: %s", path, e.what());
        db_.reset();
        return false;
    }
}

void Settings::close() {
    if (!db_) return;
    flush();
    db_.reset();
}

// close() must come first: with values_ already cleared, its flush would take every changed key
// for a removal and delete the rows.
void Settings::unload() {
    close();
    values_.clear();
    changed_.clear();
    path_.clear();
    setAside_.clear();
}

// The pointer leads into the map, so it holds only until the key is removed or the map cleared.
const Settings::Value* Settings::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool Settings::has(std::string_view key) const {
    return find(key) != nullptr;
}

std::int64_t Settings::integer(std::string_view key, std::int64_t fallback) const {
    const Value* v = find(key);
    if (!v) return fallback;
    if (auto* i = std::get_if<std::int64_t>(v)) return *i;
    if (auto* b = std::get_if<bool>(v)) return *b ? 1 : 0;
    if (auto* d = std::get_if<double>(v)) return static_cast<std::int64_t>(*d);
    // Text counts only when all of it is an integer in range: "12" gives 12, while "12.5" stops at
    // the point and gives the fallback.
    std::int64_t parsed = 0;
    return parseWhole(std::get<std::string>(*v), parsed) ? parsed : fallback;
}

std::string Settings::text(std::string_view key, std::string_view fallback) const {
    const Value* v = find(key);
    if (!v) return std::string(fallback);
    if (auto* s = std::get_if<std::string>(v)) return *s;
    if (auto* i = std::get_if<std::int64_t>(v)) return std::to_string(*i);
    if (auto* b = std::get_if<bool>(v)) return *b ? "true" : "false";
    return fmt::format("{}", std::get<double>(*v));
}

bool Settings::boolean(std::string_view key, bool fallback) const {
    const Value* v = find(key);
    if (!v) return fallback;
    if (auto* b = std::get_if<bool>(v)) return *b;
    if (auto* i = std::get_if<std::int64_t>(v)) return *i != 0;
    if (auto* d = std::get_if<double>(v)) return *d != 0;
    // Text knows only these four words, in any case: "TRUE" is true, but "yes" and even "2" give
    // the fallback, though the integer 2 is true.
    const std::string s = lowerAscii(std::get<std::string>(*v));
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
    return fallback;
}

double Settings::number(std::string_view key, double fallback) const {
    const Value* v = find(key);
    if (!v) return fallback;
    if (auto* d = std::get_if<double>(v)) return *d;
    if (auto* i = std::get_if<std::int64_t>(v)) return static_cast<double>(*i);
    if (auto* b = std::get_if<bool>(v)) return *b ? 1 : 0;
    double parsed = 0;
    return parseWhole(std::get<std::string>(*v), parsed) ? parsed : fallback;
}

void Settings::set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    changed_.emplace(key);
}

void Settings::setInteger(std::string_view key, std::int64_t value) {
    set(key, value);
}

void Settings::setText(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Settings::setBoolean(std::string_view key, bool value) {
    set(key, value);
}

void Settings::setDouble(std::string_view key, double value) {
    set(key, value);
}

void Settings::remove(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // With no value left, the key in changed_ tells writeChanges() to delete the row.
    changed_.emplace(key);
}

bool Settings::flush() {
    if (!db_ || changed_.empty()) return true;
    try {
        return writeChanges();
    } catch (const SQLite::Exception& e) {
        Log::error(kTag, "cannot write %s: %s", path_, e.what());
        // Other failures, such as a full disk, keep changed_ as it is, so the next flush tries the
        // same keys again.
        if (!isDamage(e)) return false;
    }
    // The file went bad under us: keep what we hold, set the file aside and write everything afresh.
    for (const auto& [key, value] : values_) changed_.insert(key);
    if (!startAfresh(path_)) return false;
    try {
        return writeChanges();
    } catch (const SQLite::Exception& e) {
        Log::error(kTag, "cannot write %s: %s", path_, e.what());
        return false;
    }
}

// A throw before commit() leaves through the transaction's destructor, which rolls back, so the
// file gets all the changes or none.
bool Settings::writeChanges() {
    SQLite::Transaction transaction(db_->db);
    SQLite::Statement upsert(db_->db, "INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?, ?, ?)");
    SQLite::Statement erase(db_->db, "DELETE FROM entries WHERE key = ?");
    for (const auto& key : changed_) {
        const Value* v = find(key);
        if (!v) {
            erase.bind(1, key);
            erase.exec();
            erase.reset();
            continue;
        }
        upsert.bind(1, key);
        upsert.bind(2, static_cast<int>(v->index()));  // the order of Value matches Kind
        std::visit(
            [&upsert](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, bool>)
                    upsert.bind(3, x ? 1 : 0);
                else
                    upsert.bind(3, x);
            },
            *v);
        upsert.exec();
        // A statement that has run must be reset before SQLite accepts new bindings.
        upsert.reset();
    }
    transaction.commit();
    changed_.clear();
    return true;
}

}  // namespace eng
