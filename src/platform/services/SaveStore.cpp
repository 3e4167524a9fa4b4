#include "platform/services/SaveStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/core/AssetRegistry.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Log.h"

namespace aisle {
namespace {

constexpr const char* kShape = "(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)";

bool IsDamage(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

bool SameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view StorageName(int storage) {
    switch (storage) {
        case SQLITE_INTEGER:
            return "INTEGER";
        case SQLITE_FLOAT:
            return "REAL";
        case SQLITE_TEXT:
            return "TEXT";
        case SQLITE_BLOB:
            return "BLOB";
        default:
            return "NULL";
    }
}

bool IsListOfRecords(const nlohmann::ordered_json& value) {
    return value.is_array() && std::all_of(value.begin(), value.end(),
                                           [](const auto& record) { return record.is_object(); });
}

}  // namespace

// One row as read, copied out of the statement so the statement can run again at once.
struct SaveStore::Row {
    std::string type;
    int storage = SQLITE_NULL;
    double real = 0.0;
    std::int64_t integer = 0;
    std::string text;
};

std::shared_ptr<SaveStore> SaveStore::MakeDefault(Scene& scene) {
    (void)scene;
    return std::make_shared<SaveStore>();
}

SaveStore::SaveStore() {
    Open();
}

SaveStore::SaveStore(const std::filesystem::path& folder) : file(folder / kFileName) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("The save folder {} cannot be made ({}); nothing will be saved this run",
                   folder.string(), ec.message());
        return;
    }
    Open();
}

SaveStore::~SaveStore() {
    Close();
}

std::string_view SaveStore::TypeName(SaveType type) {
    switch (type) {
        case SaveType::Float:
            return "float";
        case SaveType::Int:
            return "int";
        case SaveType::Bool:
            return "bool";
        case SaveType::Asset:
            return "asset";
        case SaveType::Records:
            return "records";
    }
    return "?";
}

// Opening -------------------------------------------------------------------------------------

bool SaveStore::Open() {
    const std::string location = file ? file->string() : ":memory:";
    std::string problem;
    bool damaged = false;
    if (OpenAt(location, problem, damaged)) {
        return true;
    }
    Close();
    if (!damaged) {
        // Perhaps only unreadable for now: the file is left as it is.
        Log::Error("The save store {} cannot be opened ({}); nothing will be saved this run",
                   location, problem);
        return false;
    }
    std::string moveProblem;
    if (!MoveDamagedAside(moveProblem)) {
        Log::Error(
            "The save file {} is damaged ({}) and cannot be moved aside ({}); nothing will be "
            "saved this run",
            location, problem, moveProblem);
        return false;
    }
    Log::Error("The save file {} is damaged ({}); moved it to {}.damaged and starting a fresh save",
               location, problem, location);
    if (!OpenAt(location, problem, damaged)) {
        Close();
        Log::Error("A fresh save store {} cannot be made ({}); nothing will be saved this run",
                   location, problem);
        return false;
    }
    return true;
}

bool SaveStore::OpenAt(const std::string& location, std::string& problem, bool& damaged) {
    damaged = false;
    const int opened = sqlite3_open_v2(location.c_str(), &database,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        problem = database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(opened);
        return false;
    }
    // Someone reading the save (the sqlite3 tool, a backup) holds a lock for a moment: opening
    // waits for it rather than play a whole run that saves nothing.
    sqlite3_busy_timeout(database, kOpenWaitMs);
    // Runs one statement of fixed text; the first column of its first row lands in `answer`.
    auto run = [&](std::string_view sql, std::string* answer = nullptr) {
        std::string error;
        SqliteStatement statement(database, sql, error);
        const int result = statement.Prepared() ? statement.Step() : sqlite3_errcode(database);
        if (result == SQLITE_ROW && answer != nullptr) {
            *answer = std::string(statement.ColumnText(0));
        }
        if (result != SQLITE_ROW && result != SQLITE_DONE) {
            problem = statement.Prepared() ? sqlite3_errmsg(database) : error;
            damaged = IsDamage(result);
            return false;
        }
        return true;
    };

    // The first statements read the file's header: a file that is not a database fails here.
    std::string journal;
    if (!run("PRAGMA journal_mode=WAL", &journal) || !run("PRAGMA synchronous=NORMAL")) {
        return false;
    }
    if (file && journal != "wal") {
        Log::Warning("The save file {} keeps a {} journal; its file system allows no WAL", location,
                     journal);
    }

    std::string kind;
    if (!run("SELECT type FROM sqlite_master WHERE name = 'save' COLLATE NOCASE", &kind)) {
        return false;
    }
    if (kind.empty()) {
        if (!run("CREATE TABLE save(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)")) {
            return false;
        }
    } else {
        std::string error;
        SqliteStatement columns(
            database, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('save')", error);
        if (!columns.Prepared()) {
            problem = error;
            damaged = IsDamage(sqlite3_errcode(database));
            return false;
        }
        struct Column {
            std::string_view name, type;
            bool notNull, key;
        };
        constexpr Column kExpected[] = {{"key", "TEXT", false, true},
                                        {"type", "TEXT", true, false},
                                        {"value", "", false, false}};
        std::string found;
        std::size_t count = 0;
        bool same = kind == "table";
        int result = SQLITE_ROW;
        while ((result = columns.Step()) == SQLITE_ROW) {
            const std::string_view name = columns.ColumnText(0);
            const std::string_view type = columns.ColumnText(1);
            const bool notNull = columns.ColumnInteger(2) != 0;
            const bool key = columns.ColumnInteger(3) != 0;
            found += std::string(found.empty() ? "" : ", ") + std::string(name) +
                     (type.empty() ? "" : " ") + std::string(type) + (key ? " PRIMARY KEY" : "") +
                     (notNull ? " NOT NULL" : "");
            same = same && count < std::size(kExpected) &&
                   SameLetters(name, kExpected[count].name) &&
                   SameLetters(type, kExpected[count].type) &&
                   notNull == kExpected[count].notNull && key == kExpected[count].key;
            ++count;
        }
        if (result != SQLITE_DONE) {
            problem = sqlite3_errmsg(database);
            damaged = IsDamage(result);
            return false;
        }
        if (!same || count != std::size(kExpected)) {
            problem = "its save " + kind + " is (" + found + "), not " + kShape;
            damaged = true;
            return false;
        }
    }

    struct Prepared {
        SqliteStatement& statement;
        std::string_view sql;
    };
    const Prepared statements[] = {
        {hasKey, "SELECT 1 FROM save WHERE key = ?1"},
        {load, "SELECT type, value FROM save WHERE key = ?1"},
        {upsert,
         "INSERT INTO save(key, type, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {remove, "DELETE FROM save WHERE key = ?1"},
        {copyTo,
         "INSERT OR REPLACE INTO save(key, type, value) SELECT ?2, type, value FROM save "
         "WHERE key = ?1"},
        {begin, "BEGIN IMMEDIATE"},
        {commit, "COMMIT"},
        {rollback, "ROLLBACK"},
        {savepoint, "SAVEPOINT action"},
        {release, "RELEASE action"},
        {rollbackTo, "ROLLBACK TO action"},
    };
    for (const auto& [statement, sql] : statements) {
        statement = SqliteStatement(database, sql, problem);
        if (!statement.Prepared()) {
            return false;
        }
    }
    sqlite3_busy_timeout(database, kWriteWaitMs);
    return true;
}

void SaveStore::Close() {
    for (SqliteStatement* statement : {&hasKey, &load, &upsert, &remove, &copyTo, &begin, &commit,
                                       &rollback, &savepoint, &release, &rollbackTo}) {
        *statement = SqliteStatement();
    }
    if (database != nullptr) {
        sqlite3_close_v2(database);
        database = nullptr;
    }
}

// A WAL that SQLite left beside the damaged file (it deletes one it could check-point) is its
// file's, not the fresh store's: it goes along under the matching name. A WAL beside an older
// damaged file would otherwise be replayed into the newer one when a player opens it.
bool SaveStore::MoveDamagedAside(std::string& problem) {
    std::filesystem::path aside = *file;
    aside += ".damaged";
    std::error_code ec;
    std::filesystem::rename(*file, aside, ec);
    if (ec) {
        problem = ec.message();
        return false;
    }
    auto sibling = [](std::filesystem::path path, const char* suffix) { return path += suffix; };
    std::filesystem::remove(sibling(aside, "-wal"), ec);
    std::filesystem::remove(sibling(aside, "-shm"), ec);
    if (std::filesystem::exists(sibling(*file, "-wal"), ec)) {
        std::filesystem::rename(sibling(*file, "-wal"), sibling(aside, "-wal"), ec);
    }
    // The shared-memory index is only a cache of the WAL; a fresh store makes its own.
    std::filesystem::remove(sibling(*file, "-shm"), ec);
    return true;
}

// Failures ------------------------------------------------------------------------------------

void SaveStore::LogOnce(std::string_view kind, std::string_view message) const {
    if (failuresLogged.insert(std::string(kind)).second) {
        Log::Error("{}", message);
    }
}

void SaveStore::Fail(std::string_view what, int code) const {
    const char* reason =
        sqlite3_errcode(database) == code ? sqlite3_errmsg(database) : sqlite3_errstr(code);
    LogOnce(std::string(what) + ":" + std::to_string(code),
            fmt::format("The save store {} failed {}: {}", file ? file->string() : ":memory:", what,
                        reason));
}

bool SaveStore::CanWrite(std::string_view what) {
    if (database == nullptr) {
        LogOnce(
            "closed",
            fmt::format("The save store is not open; \"{}\" and what follows are not saved", what));
        return false;
    }
    // The action already lost a write: writing the rest of it would keep only a part.
    return depth == 0 || !actionFailed;
}

bool SaveStore::RunControl(SqliteStatement& statement, std::string_view what) {
    const int result = statement.Step();
    if (result != SQLITE_DONE) {
        Fail(what, result);
    }
    statement.Reset();
    return result == SQLITE_DONE;
}

// Transactions --------------------------------------------------------------------------------

SaveStore::Transaction::Transaction(SaveStore& store)
    : store(store), exceptionsAtStart(std::uncaught_exceptions()), outermost(store.depth == 0) {
    if (outermost) {
        store.actionFailed = false;
    }
    if (store.database != nullptr && !store.actionFailed &&
        !store.RunControl(outermost ? store.begin : store.savepoint, "beginning an action")) {
        store.actionFailed = true;
    }
    ++store.depth;
}

SaveStore::Transaction::~Transaction() {
    if (!ended) {
        End(std::uncaught_exceptions() <= exceptionsAtStart);
    }
}

bool SaveStore::Transaction::Commit() {
    return !ended && End(true);
}

bool SaveStore::Transaction::End(bool keep) {
    ended = true;
    --store.depth;
    if (store.database == nullptr) {
        return false;
    }
    if (!outermost) {
        // A lost action is rolled back whole by the outermost scope.
        if (store.actionFailed) {
            return false;
        }
        if (!keep) {
            if (!store.RunControl(store.rollbackTo, "undoing part of an action") ||
                !store.RunControl(store.release, "undoing part of an action")) {
                store.actionFailed = true;
            }
            return false;
        }
        if (!store.RunControl(store.release, "joining part of an action")) {
            store.actionFailed = true;
            return false;
        }
        return true;
    }
    const bool failed = store.actionFailed;
    store.actionFailed = false;
    if (keep && !failed && store.RunControl(store.commit, "saving an action")) {
        return true;
    }
    if (sqlite3_get_autocommit(store.database) == 0) {
        store.RunControl(store.rollback, "undoing an action");
    }
    return false;
}

// Writes --------------------------------------------------------------------------------------

bool SaveStore::FinishWrite(SqliteStatement& statement, std::string_view what) {
    const int result = statement.Step();
    if (result != SQLITE_DONE) {
        Fail(what, result);
    }
    statement.Reset();
    if (result != SQLITE_DONE && depth > 0) {
        actionFailed = true;
    }
    return result == SQLITE_DONE;
}

bool SaveStore::WriteReal(std::string_view key, SaveType type, double value) {
    if (!CanWrite(key)) {
        return false;
    }
    upsert.BindText(1, key);
    upsert.BindText(2, TypeName(type));
    upsert.BindReal(3, value);
    return FinishWrite(upsert, "saving a value");
}

bool SaveStore::WriteInteger(std::string_view key, SaveType type, std::int64_t value) {
    if (!CanWrite(key)) {
        return false;
    }
    upsert.BindText(1, key);
    upsert.BindText(2, TypeName(type));
    upsert.BindInteger(3, value);
    return FinishWrite(upsert, "saving a value");
}

bool SaveStore::WriteText(std::string_view key, SaveType type, std::string_view value) {
    if (!CanWrite(key)) {
        return false;
    }
    upsert.BindText(1, key);
    upsert.BindText(2, TypeName(type));
    upsert.BindText(3, value);
    return FinishWrite(upsert, "saving a value");
}

bool SaveStore::Refuse() {
    if (depth > 0) {
        actionFailed = true;
    }
    return false;
}

bool SaveStore::SaveFloat(std::string_view key, float value) {
    return SaveDouble(key, static_cast<double>(value));
}

bool SaveStore::SaveDouble(std::string_view key, double value) {
    if (std::isnan(value)) {
        // SQLite would keep a NaN as NULL, which reads back as no number at all.
        Log::Error("Save key \"{}\": NaN is not saved", key);
        return Refuse();
    }
    return WriteReal(key, SaveType::Float, value);
}

bool SaveStore::SaveInt(std::string_view key, int value) {
    return WriteInteger(key, SaveType::Int, value);
}

bool SaveStore::SaveBool(std::string_view key, bool value) {
    return WriteInteger(key, SaveType::Bool, value ? 1 : 0);
}

bool SaveStore::SaveAsset(std::string_view key, const DataAsset* asset) {
    return WriteText(key, SaveType::Asset, asset != nullptr ? std::string_view(asset->Id()) : "");
}

bool SaveStore::SaveRecords(std::string_view key, const nlohmann::ordered_json& records) {
    if (!IsListOfRecords(records)) {
        Log::Error(
            "Save key \"{}\": JSON of type {} is not a list of records (an array of "
            "objects); not saved",
            key, records.type_name());
        return Refuse();
    }
    std::string text;
    try {
        text = records.dump();
    } catch (const nlohmann::json::exception& error) {
        Log::Error("Save key \"{}\": the records cannot be written as JSON ({}); not saved", key,
                   error.what());
        return Refuse();
    }
    return WriteText(key, SaveType::Records, text);
}

bool SaveStore::DeleteKey(std::string_view key) {
    if (!CanWrite(key)) {
        return false;
    }
    remove.BindText(1, key);
    return FinishWrite(remove, "deleting a key");
}

bool SaveStore::SetAside(std::string_view key) {
    if (!HasKey(key)) {
        return false;
    }
    const std::string aside = std::string(key) + ".damaged";
    Transaction move(*this);
    if (CanWrite(key)) {
        copyTo.BindText(1, key);
        copyTo.BindText(2, aside);
        if (FinishWrite(copyTo, "setting a value aside") && CanWrite(key)) {
            remove.BindText(1, key);
            FinishWrite(remove, "setting a value aside");
        }
    }
    if (!move.Commit()) {
        return false;
    }
    Log::Warning("Save value \"{}\" set aside as \"{}\"", key, aside);
    return true;
}

// Reads ---------------------------------------------------------------------------------------

bool SaveStore::HasKey(std::string_view key) const {
    if (database == nullptr) {
        return false;
    }
    hasKey.BindText(1, key);
    const int result = hasKey.Step();
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        Fail("looking for a key", result);
    }
    hasKey.Reset();
    return result == SQLITE_ROW;
}

std::optional<SaveStore::Row> SaveStore::Read(std::string_view key) const {
    if (database == nullptr) {
        return std::nullopt;
    }
    load.BindText(1, key);
    std::optional<Row> row;
    const int result = load.Step();
    if (result == SQLITE_ROW) {
        row = Row{.type = std::string(load.ColumnText(0)), .storage = load.ColumnType(1)};
        if (row->storage == SQLITE_INTEGER) {
            row->integer = load.ColumnInteger(1);
        } else if (row->storage == SQLITE_FLOAT) {
            row->real = load.ColumnReal(1);
        } else if (row->storage == SQLITE_TEXT) {
            row->text = std::string(load.ColumnText(1));
        }
    } else if (result != SQLITE_DONE) {
        Fail("reading a value", result);
    }
    load.Reset();
    return row;
}

void SaveStore::WarnWrongType(std::string_view key, SaveType type, const Row& row) const {
    if (row.type != TypeName(type)) {
        Log::Warning("Save key \"{}\" holds a value of type \"{}\", not {}; read as missing", key,
                     row.type, TypeName(type));
    } else {
        Log::Warning("Save key \"{}\" holds a {} value that is not one (a {}); read as missing",
                     key, row.type, StorageName(row.storage));
    }
}

std::optional<float> SaveStore::LoadFloat(std::string_view key) const {
    const std::optional<double> value = LoadDouble(key);
    if (!value) {
        return std::nullopt;
    }
    if (std::isinf(*value) || std::fabs(*value) <= FLT_MAX) {
        return static_cast<float>(*value);
    }
    Log::Warning("Save key \"{}\" holds {}, beyond a float; read as missing", key, *value);
    return std::nullopt;
}

std::optional<double> SaveStore::LoadDouble(std::string_view key) const {
    const std::optional<Row> row = Read(key);
    if (!row) {
        return std::nullopt;
    }
    if (row->type == TypeName(SaveType::Float)) {
        // A whole number typed in by hand with the sqlite3 tool is stored as an INTEGER.
        if (row->storage == SQLITE_FLOAT) {
            return row->real;
        }
        if (row->storage == SQLITE_INTEGER) {
            return static_cast<double>(row->integer);
        }
    }
    WarnWrongType(key, SaveType::Float, *row);
    return std::nullopt;
}

std::optional<int> SaveStore::LoadInt(std::string_view key) const {
    const std::optional<Row> row = Read(key);
    if (!row) {
        return std::nullopt;
    }
    if (row->type == TypeName(SaveType::Int) && row->storage == SQLITE_INTEGER &&
        row->integer >= std::numeric_limits<int>::min() &&
        row->integer <= std::numeric_limits<int>::max()) {
        return static_cast<int>(row->integer);
    }
    WarnWrongType(key, SaveType::Int, *row);
    return std::nullopt;
}

std::optional<bool> SaveStore::LoadBool(std::string_view key) const {
    const std::optional<Row> row = Read(key);
    if (!row) {
        return std::nullopt;
    }
    if (row->type == TypeName(SaveType::Bool) && row->storage == SQLITE_INTEGER &&
        (row->integer == 0 || row->integer == 1)) {
        return row->integer == 1;
    }
    WarnWrongType(key, SaveType::Bool, *row);
    return std::nullopt;
}

std::optional<nlohmann::ordered_json> SaveStore::LoadRecords(std::string_view key) const {
    const std::optional<Row> row = Read(key);
    if (!row) {
        return std::nullopt;
    }
    if (row->type == TypeName(SaveType::Records) && row->storage == SQLITE_TEXT) {
        nlohmann::ordered_json records = nlohmann::ordered_json::parse(row->text, nullptr, false);
        if (IsListOfRecords(records)) {
            return records;
        }
    }
    WarnWrongType(key, SaveType::Records, *row);
    return std::nullopt;
}

DataAsset* SaveStore::LoadAssetOfKind(std::string_view key, const AssetRegistry& registry,
                                      std::string_view kind) const {
    const std::optional<Row> row = Read(key);
    if (!row) {
        return nullptr;
    }
    if (row->type != TypeName(SaveType::Asset) || row->storage != SQLITE_TEXT) {
        WarnWrongType(key, SaveType::Asset, *row);
        return nullptr;
    }
    if (row->text.empty()) {
        return nullptr;  // the empty reference
    }
    if (!registry.Contains(kind, row->text)) {
        Log::Warning(
            "Save key \"{}\" refers to {} \"{}\", which the game does not have; read as "
            "nothing",
            key, kind, row->text);
        return nullptr;
    }
    return registry.Find<DataAsset>(kind, row->text);
}

}  // namespace aisle
