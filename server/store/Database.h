#pragma once

#include <filesystem>
#include <functional>

#include <SQLiteCpp/Database.h>

namespace srv {

/// The server's SQLite file, brought to the newest schema when opened.
class Database {
public:
    /// ":memory:" opens a private in-memory database.
    explicit Database(const std::filesystem::path& file);

    SQLite::Database& sql() { return db; }
    int schemaVersion();

    /// Runs `work` in one transaction: everything it wrote stays, or nothing does when it throws. Inside another
    /// transaction it joins the outer one.
    void transaction(const std::function<void()>& work);

    /// A setting of the server itself (resource version and the like).
    std::string setting(const std::string& key, const std::string& fallback);
    void setSetting(const std::string& key, const std::string& value);

private:
    void migrate();

    SQLite::Database db;
    int depth = 0;
};

}  // namespace srv
