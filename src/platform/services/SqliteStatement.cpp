/*
 * Wraps the life of one SQLite statement: prepare, bind, step, read columns, reset, and finalize.
 * The bind methods return nothing; they store the first failure in a shared result that Step
 * checks before running and Reset clears. Moving passes on both the handle and that result, so
 * just one object finalizes a statement.
 */
#include "platform/services/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace aisle {

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql, std::string& error) {
    // The length is given because a string_view need not end in a zero byte. The persistent flag
    // tells SQLite that the statement will be kept and reused.
    if (sqlite3_prepare_v3(database, sql.data(), static_cast<int>(sql.size()),
                           SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(database);
        Finalize();
    }
}

SqliteStatement::~SqliteStatement() {
    Finalize();
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement(std::exchange(other.statement, nullptr)),
      bindResult(std::exchange(other.bindResult, SQLITE_OK)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // Frees the statement held so far before taking the other one. Without the self-check
        // above, assigning an object to itself would finalize its own statement.
        Finalize();
        statement = std::exchange(other.statement, nullptr);
        bindResult = std::exchange(other.bindResult, SQLITE_OK);
    }
    return *this;
}

void SqliteStatement::Finalize() {
    if (statement != nullptr) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
}

void SqliteStatement::BindText(int index, std::string_view text) {
    // An empty view may have no data, which SQLite would bind as NULL rather than as ''.
    const char* data = text.data() != nullptr ? text.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away before Step.
    const int result =
        sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    // Keeps the first failure, so a later binding that succeeds cannot hide it.
    if (bindResult == SQLITE_OK) {
        bindResult = result;
    }
}

void SqliteStatement::BindInteger(int index, std::int64_t value) {
    const int result = sqlite3_bind_int64(statement, index, value);
    if (bindResult == SQLITE_OK) {
        bindResult = result;
    }
}

void SqliteStatement::BindReal(int index, double value) {
    const int result = sqlite3_bind_double(statement, index, value);
    if (bindResult == SQLITE_OK) {
        bindResult = result;
    }
}

int SqliteStatement::Step() {
    // Running now would use NULL or an earlier value for the refused parameter.
    if (bindResult != SQLITE_OK) {
        return bindResult;
    }
    return sqlite3_step(statement);
}

void SqliteStatement::Reset() {
    // A reset alone keeps the old bindings, hence the separate clearing call.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    bindResult = SQLITE_OK;
}

int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(statement, column);
}

std::int64_t SqliteStatement::ColumnInteger(int column) const {
    return sqlite3_column_int64(statement, column);
}

double SqliteStatement::ColumnReal(int column) const {
    return sqlite3_column_double(statement, column);
}

std::string_view SqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) {
        return {};
    }
    // The byte count is asked for after the text, since fetching the text may convert the value
    // and change its length.
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

}  // namespace aisle
