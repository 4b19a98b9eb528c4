/*
 * Opens the SQLite file, sets up the connection and runs the schema steps the file has not had
 * yet, all within the constructor. Grouped writes go through a transaction helper that counts its
 * depth, so calls may nest. Settings are rows of key and value.
 */
#include "server/store/Database.h"

#include <string>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include "server/store/Schema.h"

namespace srv {

namespace {
constexpr int kBusyTimeoutMs = 2000;
}

Database::Database(const std::filesystem::path& file)
    : db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_FULLMUTEX) {
    db.setBusyTimeout(kBusyTimeoutMs);
    db.exec("PRAGMA foreign_keys = ON");
    if (file != ":memory:") {
        db.exec("PRAGMA journal_mode = WAL");
        std::error_code ignored;  // owner-only: it holds password and token hashes
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     ignored);
    }
    migrate();
}

int Database::schemaVersion() {
    return db.execAndGet("PRAGMA user_version").getInt();
}

void Database::migrate() {
    const auto& steps = schemaMigrations();
    // The stored version counts the steps done: at 2 of 4, steps[2] and steps[3] run. Steps may
    // therefore be appended but not reordered.
    for (int version = schemaVersion(); version < static_cast<int>(steps.size()); ++version) {
        // A step and its new version number commit together, so a failed step leaves neither and
        // is tried again at the next opening.
        SQLite::Transaction step(db);
        db.exec(std::string(steps[version]));
        // PRAGMA takes no bound parameters; the number is our own.
        db.exec("PRAGMA user_version = " + std::to_string(version + 1));
        step.commit();
    }
}

void Database::transaction(const std::function<void()>& work) {
    // Nested work has no rollback of its own: its exception must leave the outer call too for the
    // writes to be undone.
    if (depth > 0) {
        work();
        return;
    }
    SQLite::Transaction guard(db);
    ++depth;
    try {
        work();
    } catch (...) {
        --depth;
        throw;
    }
    // Lowered before the commit, so that a commit that throws does not leave later calls joining a
    // transaction that is gone.
    --depth;
    guard.commit();
}

std::string Database::setting(const std::string& key, const std::string& fallback) {
    SQLite::Statement query(db, "SELECT value FROM settings WHERE key = ?");
    query.bind(1, key);
    return query.executeStep() ? query.getColumn(0).getString() : fallback;
}

void Database::setSetting(const std::string& key, const std::string& value) {
    SQLite::Statement write(
        db, "INSERT INTO settings (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    write.bind(1, key);
    write.bind(2, value);
    write.exec();
}

}  // namespace srv
