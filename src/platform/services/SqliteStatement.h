#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace aisle {

// One prepared SQLite statement that the save store runs again and again with new bound values,
// so no key or value ever becomes part of the SQL text. Finalized when destroyed; parameters are
// numbered from 1, columns from 0.
class SqliteStatement {
public:
    SqliteStatement() = default;
    // Nothing prepared (Prepared() false), with SQLite's reason in `error`, when the SQL is
    // refused.
    SqliteStatement(sqlite3* database, std::string_view sql, std::string& error);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Prepared() const { return statement != nullptr; }

    // A binding SQLite refuses (a text too long) is kept and returned by the next Step.
    void BindText(int index, std::string_view text);
    void BindInteger(int index, std::int64_t value);
    void BindReal(int index, double value);

    // SQLITE_ROW, SQLITE_DONE or SQLite's error code.
    int Step();
    // Ready to run again: the last run is over and its bindings are let go.
    void Reset();

    // The column's storage class: SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or
    // SQLITE_NULL.
    int ColumnType(int column) const;
    std::int64_t ColumnInteger(int column) const;
    double ColumnReal(int column) const;
    // Valid until the next Step or Reset.
    std::string_view ColumnText(int column) const;

private:
    void Finalize();

    sqlite3_stmt* statement = nullptr;
    int bindResult = 0;  // SQLITE_OK
};

}  // namespace aisle
