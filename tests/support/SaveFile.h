#pragma once

// The saved game read as a player would read it with the sqlite3 tool: the rows of the one
// table, by key, without going through the game's own store.
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace aisle::testing {

struct SavedValue {
    std::string type;
    std::string text;  // the value as SQLite prints it
};

inline std::optional<std::map<std::string, SavedValue>> ReadSaveFile(
    const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return std::nullopt;
    }
    sqlite3_stmt* statement = nullptr;
    std::optional<std::map<std::string, SavedValue>> rows;
    if (sqlite3_prepare_v2(db, "SELECT key, type, CAST(value AS TEXT) FROM save", -1, &statement,
                           nullptr) == SQLITE_OK) {
        rows.emplace();
        while (sqlite3_step(statement) == SQLITE_ROW) {
            auto text = [&](int column) {
                const unsigned char* value = sqlite3_column_text(statement, column);
                return value != nullptr ? std::string(reinterpret_cast<const char*>(value))
                                        : std::string();
            };
            (*rows)[text(0)] = SavedValue{text(1), text(2)};
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// Another program writing the save: it holds the file's write lock from construction until
// Release (or its end), so every commit of the game fails meanwhile.
class SaveFileWriteLock {
public:
    explicit SaveFileWriteLock(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            held = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        }
    }
    ~SaveFileWriteLock() {
        Release();
        sqlite3_close(db);
    }
    SaveFileWriteLock(const SaveFileWriteLock&) = delete;
    SaveFileWriteLock& operator=(const SaveFileWriteLock&) = delete;

    bool Held() const { return held; }
    void Release() {
        if (held) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            held = false;
        }
    }

private:
    sqlite3* db = nullptr;
    bool held = false;
};

}  // namespace aisle::testing
