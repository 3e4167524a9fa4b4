#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneSystem.h"
#include "platform/services/SaveFolderLock.h"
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
// that is not a database, whose `save` table has another shape, or that fails SQLite's quick
// check, is moved aside to "save.db.damaged" (its WAL with it) with one error, and a fresh store
// starts. The store never throws.
//
// A game action's writes that cannot be committed now (another program holds the file, the disk
// is full) are not lost: they stay queued, in order, and are committed before any later action's,
// at the next frame and every frame after, and once more, waiting as long as opening does, when
// the store closes. Reads see the queued writes, so the game goes on from what it showed; the
// file always holds the state after some prefix of the actions. A folder the game cannot write
// is read as it is and nothing is written this run; the game still plays from its reads.
class SaveStore : public SceneSystem {
public:
    // After every component's update, so an action of this frame is written in it.
    static constexpr int kFrameOrder = system_order::kSave;

    // Whether the game's actions reach the file.
    enum class Writing {
        Saves,       // every action is in the file
        Failing,     // actions are queued until the file takes them again
        NotThisRun,  // the file is read-only, in use or unusable: nothing is written this run
    };

    static constexpr const char* kFileName = "save.db";
    // How long opening the file (and the end of the run's last try of the queue), and then each
    // write, waits for another program's lock on it: a write waits only a moment, as the game's
    // frame waits with it, and not at all while the queue is already waiting.
    static constexpr int kOpenWaitMs = 2000;
    static constexpr int kWriteWaitMs = 100;

    // Asked of a scene the app registered none with: the player's progress would be lost without
    // a word, so it is an error, logged once, naming the store; what the caller gets writes
    // nothing and says so (NotThisRun), as for a folder the game cannot write, while reads see
    // this run's writes and the game plays on.
    static std::shared_ptr<SaveStore> MakeDefault(Scene& scene);

    // In memory only, for tests; a scene gets one only when it is registered explicitly.
    SaveStore();
    // "<folder>/save.db"; the folder is made when missing. The store holds the folder's lock for
    // its life; a folder another game holds is not opened (FolderInUse).
    explicit SaveStore(const std::filesystem::path& folder);
    // The same, with the folder's lock already taken (the app takes it before anything else).
    SaveStore(const std::filesystem::path& folder, std::unique_ptr<SaveFolderLock> lock);
    // Tries the queued writes once more, waiting as long as opening waits.
    ~SaveStore() override;
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // The writes of one game action (a stocking, a take, a placement, a removal), kept all or
    // none. Open one on the stack for the action; it commits when it ends normally (or at Commit)
    // and is undone when ended by an exception. A scope opened inside another joins it: its
    // writes are kept only with the outer one, and an exception through it undoes its own writes
    // alone. A write the store refuses (NaN, records that are not a list) loses the whole action.
    // Reads inside a scope see its writes. A commit the file cannot take now is queued (above).
    class Transaction {
    public:
        explicit Transaction(SaveStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        // Ends the scope now. True when its writes are kept (in the file or queued for it; for a
        // nested scope: joined to the outer one); false when the action was lost, which the log
        // says why.
        bool Commit();

    private:
        bool End(bool keep);

        SaveStore& store;
        int exceptionsAtStart;
        std::size_t mark;  // the action's writes before this scope
        bool outermost;
        bool ended = false;
    };

    // Each write is its own action unless a Transaction is open. False when it was refused.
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
    // Every key the game has written and not deleted, the queued writes' too, in key order.
    std::vector<std::string> Keys() const;
    // True when the key is gone afterwards, also when there was none.
    bool DeleteKey(std::string_view key);
    // Moves the key's row, as it is, to key + ".damaged" (replacing an older one there), for a
    // value the game cannot use but a player may want back. False when there is no such key or
    // the move failed.
    bool SetAside(std::string_view key);

    static std::string_view TypeName(SaveType type);
    // The file; nullopt in memory.
    const std::optional<std::filesystem::path>& File() const { return file; }
    // False when no database could be opened: reads then see only this run's writes.
    bool IsOpen() const { return database != nullptr; }
    // Another game holds the save folder: nothing was opened.
    bool FolderInUse() const { return lock != nullptr && lock->InUse(); }
    Writing WritingState() const;
    // Game actions waiting for the file.
    std::size_t QueuedActions() const { return queued.size(); }

    void LateFrame() override;

private:
    // Writes the queued actions, in order, as far as the file takes them, waiting up to `waitMs`
    // for another program's lock (a frame's wait when not given). True when none is left.
    bool WriteQueued();
    bool WriteQueued(int waitMs);
    struct NothingSaved {};
    explicit SaveStore(NothingSaved) {}

    // One value as the file keeps it: its type name, SQLite's storage class and the value.
    struct Row {
        std::string type;
        int storage = 5;  // SQLITE_NULL
        double real = 0.0;
        std::int64_t integer = 0;
        std::string text;
    };
    // One write of an action: a row put under `key`, the key deleted, or (Copy) the key's row as
    // the file holds it at that point copied to `target`, which `row` shows to reads meanwhile.
    struct Write {
        enum class Kind { Put, Delete, Copy } kind = Kind::Put;
        std::string key;
        std::string target;
        std::optional<Row> row;

        // The key whose row the write leaves as `row`: a copy's target, else its own key.
        const std::string& Key() const { return kind == Kind::Copy ? target : key; }
    };

    bool Open();
    bool OpenAt(const std::string& location, bool readOnly, std::string& problem, bool& damaged);
    void Close();
    bool MoveDamagedAside(std::string& problem);

    bool Put(std::string_view key, SaveType type, Row row);
    bool Keep(Write write);
    bool Refuse();
    void EndAction(bool keep);
    bool WriteAction(const std::vector<Write>& action);
    void NoteWritten(bool written, int code);
    std::optional<Row> Read(std::string_view key) const;
    std::optional<Row> ReadFile(std::string_view key) const;
    void WarnWrongType(std::string_view key, SaveType type, const Row& row) const;
    DataAsset* LoadAssetOfKind(std::string_view key, const AssetRegistry& registry,
                               std::string_view kind) const;
    bool RunControl(SqliteStatement& statement);
    const char* Reason(int code) const;
    void Fail(std::string_view what, int code) const;
    void LogOnce(std::string_view kind, std::string_view message) const;

    std::optional<std::filesystem::path> file;
    std::unique_ptr<SaveFolderLock> lock;
    sqlite3* database = nullptr;
    bool readOnly = false;  // the file is read, never written, this run
    bool failing = false;   // the last try to write the queue failed
    mutable SqliteStatement load;
    SqliteStatement upsert;
    SqliteStatement remove;
    SqliteStatement copyTo;
    SqliteStatement begin;
    SqliteStatement commit;
    SqliteStatement rollback;
    int depth = 0;                          // open Transaction scopes
    bool actionFailed = false;              // the open action had a write refused: it is lost
    std::vector<Write> open;                // the open action's writes
    std::deque<std::vector<Write>> queued;  // actions the file has not taken yet, oldest first
    // What the queued actions leave each key they write (nullopt: deleted), over the file.
    std::map<std::string, std::optional<Row>, std::less<>> queuedView;
    mutable std::set<std::string, std::less<>> failuresLogged;
};

}  // namespace aisle
