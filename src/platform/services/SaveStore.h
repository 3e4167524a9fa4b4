#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/services/SqliteStatement.h"

struct sqlite3;

namespace aisle {

class AssetRegistry;
class DataAsset;
class Scene;

// The kinds of value the save store keeps; each is the `type` of its row in the file.
enum class SaveType { Float, Int, Bool, Asset, Records };

// The game's saved progress between runs: the money, the stock on every shelf, the layout of the
// shelving units, the first-start marker. Values are typed and found by exact key; every write
// is kept the moment it is made, and a game action's writes are kept together (Transaction).
//
// The file is SQLite, "save.db" in the save folder, in WAL mode with synchronous=NORMAL, so a
// killed process loses nothing committed. It holds one table a player can read with the sqlite3
// tool:
//
//   save(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)
//
//   type      value
//   float     REAL (a float widened to a double, so it reads back bit for bit)
//   int       INTEGER
//   bool      INTEGER, 0 or 1
//   asset     TEXT: the asset's stable id; '' is the empty reference
//   records   TEXT: a JSON array of objects
//
// A value read as another type than it was saved as reads as missing, with one warning. A file
// that is not a database, or whose `save` table has another shape, is moved aside to
// "save.db.damaged" (its WAL with it) with one error, and a fresh store starts. A failing SQLite
// call is logged once per kind of failure and reported to the caller; the store never throws.
class SaveStore {
public:
    static constexpr const char* kFileName = "save.db";
    // How long opening the file, and then each write, waits for another program's lock on it:
    // a write waits only a moment, as the game's frame waits with it.
    static constexpr int kOpenWaitMs = 2000;
    static constexpr int kWriteWaitMs = 100;

    // In memory only: tests and `Scene scene;` need no files.
    static std::shared_ptr<SaveStore> MakeDefault(Scene& scene);

    SaveStore();
    // "<folder>/save.db"; the folder is made when missing.
    explicit SaveStore(const std::filesystem::path& folder);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // The writes of one game action (a stocking, a take, a placement, a removal), kept all or
    // none. Open one on the stack for the action; it commits when it ends normally (or at Commit)
    // and rolls back when ended by an exception. A scope opened inside another joins it: its
    // writes are kept only with the outer one, and an exception through it undoes its own writes
    // alone. A write that fails inside a scope loses the whole action: the writes after it are
    // refused and the outermost scope rolls back. Reads inside a scope see its writes.
    class Transaction {
    public:
        explicit Transaction(SaveStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        // Ends the scope now. True when its writes are kept (for a nested scope: joined to the
        // outer one); false when the action was lost, which the log says why.
        bool Commit();

    private:
        bool End(bool keep);

        SaveStore& store;
        int exceptionsAtStart;
        bool outermost;
        bool ended = false;
    };

    // Each write is its own transaction unless a Transaction is open. False when it was not kept.
    bool SaveFloat(std::string_view key, float value);
    // A float-typed value kept to a double's precision, for an amount a float cannot hold
    // exactly (the store's balance to the cent); LoadFloat reads it rounded.
    bool SaveDouble(std::string_view key, double value);
    bool SaveInt(std::string_view key, int value);
    bool SaveBool(std::string_view key, bool value);
    // nullptr saves the empty reference: a present key that loads as nothing.
    bool SaveAsset(std::string_view key, const DataAsset* asset);
    // `records` must be a JSON array of objects; anything else is refused with an error.
    bool SaveRecords(std::string_view key, const nlohmann::ordered_json& records);

    // Missing when there is no such key or it holds another type (one warning then).
    std::optional<float> LoadFloat(std::string_view key) const;
    // A float-typed value as saved, to a double's precision; infinities included.
    std::optional<double> LoadDouble(std::string_view key) const;
    std::optional<int> LoadInt(std::string_view key) const;
    std::optional<bool> LoadBool(std::string_view key) const;
    std::optional<nlohmann::ordered_json> LoadRecords(std::string_view key) const;
    // The asset of `kind` the key refers to. Nothing for a missing key, another type, the empty
    // reference, or an id the registry has no asset of that kind for (one warning).
    template <typename T = DataAsset>
    T* LoadAsset(std::string_view key, const AssetRegistry& registry, std::string_view kind) const {
        return dynamic_cast<T*>(LoadAssetOfKind(key, registry, kind));
    }

    bool HasKey(std::string_view key) const;
    // True when the key is gone afterwards, also when there was none.
    bool DeleteKey(std::string_view key);
    // Moves the key's row, as it is, to key + ".damaged" (replacing an older one there), for a
    // value the game cannot use but a player may want back. False when there is no such key or
    // the move failed.
    bool SetAside(std::string_view key);

    static std::string_view TypeName(SaveType type);
    // The file; nullopt in memory.
    const std::optional<std::filesystem::path>& File() const { return file; }
    // False when no database could be opened: every write then fails and every read is missing.
    bool IsOpen() const { return database != nullptr; }

private:
    struct Row;

    bool Open();
    bool OpenAt(const std::string& location, std::string& problem, bool& damaged);
    void Close();
    bool MoveDamagedAside(std::string& problem);

    bool WriteReal(std::string_view key, SaveType type, double value);
    bool WriteInteger(std::string_view key, SaveType type, std::int64_t value);
    bool WriteText(std::string_view key, SaveType type, std::string_view value);
    bool FinishWrite(SqliteStatement& statement, std::string_view what);
    bool CanWrite(std::string_view what);
    bool Refuse();
    std::optional<Row> Read(std::string_view key) const;
    void WarnWrongType(std::string_view key, SaveType type, const Row& row) const;
    DataAsset* LoadAssetOfKind(std::string_view key, const AssetRegistry& registry,
                               std::string_view kind) const;
    bool RunControl(SqliteStatement& statement, std::string_view what);
    void Fail(std::string_view what, int code) const;
    void LogOnce(std::string_view kind, std::string_view message) const;

    std::optional<std::filesystem::path> file;
    sqlite3* database = nullptr;
    mutable SqliteStatement hasKey;
    mutable SqliteStatement load;
    mutable SqliteStatement upsert;
    mutable SqliteStatement remove;
    mutable SqliteStatement copyTo;
    SqliteStatement begin;
    SqliteStatement commit;
    SqliteStatement rollback;
    SqliteStatement savepoint;
    SqliteStatement release;
    SqliteStatement rollbackTo;
    int depth = 0;              // open Transaction scopes
    bool actionFailed = false;  // a write of the open action failed: it will be rolled back
    mutable std::set<std::string, std::less<>> failuresLogged;
};

}  // namespace aisle
