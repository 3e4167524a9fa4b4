/*
 * Keeps typed values under text keys in one SQLite table and applies each game action to it as one
 * transaction. A write goes from a Save method through Put and Keep into `open`; when the
 * outermost Transaction ends, EndAction moves the group to the back of `queued`, notes its results
 * in `queuedView` and tries the file. A group leaves the queue only after its commit, so actions
 * keep their order through failures. Reads go through the same layers from newest to oldest:
 * `open`, `queuedView`, then the file. A null `database` means that only this run's writes can be
 * read.
 */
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

// Used only in the message about a table of another shape. The CREATE TABLE text and kExpected in
// OpenAt spell out the same shape, so the three must change together.
constexpr const char* kShape = "(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)";

// Among SQLite's error codes, only these two let Open move the file aside. A locked, full or
// unwritable file gives other codes and stays where it is.
bool IsDamage(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// Different lengths compare as unequal, because std::equal is given both ends. The casts matter:
// std::tolower is undefined for a negative char, which a non-ASCII byte can be.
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

// An empty array passes. The discarded value that a failed parse gives is not an array, so
// LoadRecords needs no separate test for broken JSON.
bool IsListOfRecords(const nlohmann::ordered_json& value) {
    return value.is_array() && std::all_of(value.begin(), value.end(),
                                           [](const auto& record) { return record.is_object(); });
}

// "file:PATH?QUERY" with every byte of the path that a URI gives a meaning to escaped.
std::string FileUri(std::string_view path, std::string_view query) {
    // "/my saves/save.db" with "immutable=1" becomes "file:/my%20saves/save.db?immutable=1". Left
    // as it is, a '?' or '#' in a folder's name would end the path early. Text outside ASCII is
    // escaped byte by byte.
    std::string uri = "file:";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += c;
        } else {
            uri += fmt::format("%{:02X}", byte);
        }
    }
    return uri + "?" + std::string(query);
}

}  // namespace

std::shared_ptr<SaveStore> SaveStore::MakeDefault(Scene& scene) {
    (void)scene;
    Log::Error("The scene has no SaveStore registered: nothing will be saved this run");
    // The NothingSaved constructor never calls Open, so `database` stays null: actions stay in the
    // queue and reads are answered from `queuedView`. It is private, which std::make_shared could
    // not reach, hence the plain new.
    return std::shared_ptr<SaveStore>(new SaveStore(NothingSaved{}));
}

SaveStore::SaveStore() {
    Open();
}

SaveStore::SaveStore(const std::filesystem::path& folder)
    : SaveStore(folder, std::unique_ptr<SaveFolderLock>()) {}

// The folder has to exist before the lock is taken, as the lock file lives in it. Each early
// return leaves `database` null. A lock that is neither held nor in use does not stop the opening:
// that is the read-only folder, which Open can still read.
SaveStore::SaveStore(const std::filesystem::path& folder, std::unique_ptr<SaveFolderLock> taken)
    : file(folder / kFileName), lock(std::move(taken)) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error("The save folder {} cannot be made ({}); nothing will be saved this run",
                   folder.string(), ec.message());
        return;
    }
    if (lock == nullptr) {
        lock = std::make_unique<SaveFolderLock>(folder);
    }
    if (lock->InUse()) {
        Log::Error("The save folder {} is in use by another game; nothing will be saved this run",
                   folder.string());
        return;
    }
    Open();
}

SaveStore::~SaveStore() {
    // A store that cannot write this run already said so when it opened, so its queue is dropped
    // without a second error. The folder's lock is a member and is released after this body, when
    // the connection has been closed.
    if (!queued.empty() && database != nullptr && !readOnly) {
        // The last chance for the queued actions: wait for the file as long as opening does.
        if (!WriteQueued(kOpenWaitMs)) {
            Log::Error("The save store {} could not take the last {} game actions; they are lost",
                       file ? file->string() : ":memory:", queued.size());
        }
    }
    Close();
}

// These names are stored in the file and compared on every typed load. Changing one makes the
// values already saved under it read as missing.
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
    // Tries the file for writing first. If that fails without damage, it is tried for reading
    // alone; if it is damaged, it is moved aside and a fresh one is made, once. On false
    // `database` is null.
    const std::string location = file ? file->string() : ":memory:";
    std::string problem;
    bool damaged = false;
    if (OpenAt(location, false, problem, damaged)) {
        return true;
    }
    // A failed OpenAt can leave its connection behind. It is closed here so that the next try does
    // not overwrite the pointer, and so that the file is not held open while it is renamed.
    Close();
    if (!damaged) {
        // Perhaps the folder cannot be written (read-only, or full): the saved store is still
        // the player's, shown as it is, and the file is left alone.
        std::string readProblem;
        // Damage found by this second try is not acted on: the file could not be written, so it is
        // left in place. A store in memory has no file to fall back to.
        if (file && OpenAt(location, true, readProblem, damaged)) {
            Log::Error(
                "The save store {} cannot be written ({}); the saved store is read as it is and "
                "nothing will be saved this run",
                location, problem);
            return true;
        }
        Close();
        Log::Error("The save store {} cannot be opened ({}); nothing will be saved this run",
                   location, problem);
        return false;
    }
    std::string moveProblem;
    // When the file cannot be moved, no fresh store is made in its place, as that would have to
    // overwrite what may still be recovered from it.
    if (!MoveDamagedAside(moveProblem)) {
        Log::Error(
            "The save file {} is damaged ({}) and cannot be moved aside ({}); nothing will be "
            "saved this run",
            location, problem, moveProblem);
        return false;
    }
    Log::Error("The save file {} is damaged ({}); moved it to {}.damaged and starting a fresh save",
               location, problem, location);
    if (!OpenAt(location, false, problem, damaged)) {
        Close();
        Log::Error("A fresh save store {} cannot be made ({}); nothing will be saved this run",
                   location, problem);
        return false;
    }
    return true;
}

// Opens the file for reading and writing, or (`readOnly`) for reading alone: as it is, or when
// even that needs a file SQLite cannot make beside it, as a file nothing else changes.
bool SaveStore::OpenAt(const std::string& location, bool readOnly, std::string& problem,
                       bool& damaged) {
    // Callers pass the same variable to several tries, so an earlier verdict is cleared first. It
    // becomes true only for what is wrong inside the file; every false return also puts a reason
    // in `problem`.
    damaged = false;
    this->readOnly = readOnly;
    int opened = sqlite3_open_v2(
        location.c_str(), &database,
        readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite puts off reading the file until the first statement, so a successful open proves
    // little. The small query makes a read-only open fail here, while there is still another way
    // to try.
    if (opened == SQLITE_OK && readOnly) {
        // A WAL file needs its index beside it; where none can be made, only an immutable open
        // reads it.
        if (sqlite3_exec(database, "SELECT count(*) FROM sqlite_master", nullptr, nullptr,
                         nullptr) != SQLITE_OK) {
            sqlite3_close_v2(database);
            database = nullptr;
            opened = sqlite3_open_v2(FileUri(location, "immutable=1").c_str(), &database,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        }
    }
    if (opened != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails, and that holds the more
        // exact message. It is null when there was no memory for one, and then only the code is
        // left to explain.
        problem = database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(opened);
        return false;
    }
    // Asked to open for writing, SQLite quietly falls back to reading when the file is
    // write-protected, and still reports success. Returning false without `damaged` sends Open on
    // to its read-only try.
    if (!readOnly && sqlite3_db_readonly(database, "main") == 1) {
        // The file itself may not be written.
        problem = "the file is read-only";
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
        // Without a row `answer` keeps its old value. That is how a missing table shows below:
        // `kind` stays empty.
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
    std::string journal = "wal";
    if (!readOnly &&
        (!run("PRAGMA journal_mode=WAL", &journal) || !run("PRAGMA synchronous=NORMAL"))) {
        return false;
    }
    // A store in memory answers "memory", which is no cause for a warning. A read-only open never
    // asks and keeps the initial "wal".
    if (file && journal != "wal") {
        Log::Warning("The save file {} keeps a {} journal; its file system allows no WAL", location,
                     journal);
    }

    std::string kind;
    // SQLite matches table names without regard to case, so a table "SAVE" would clash with a new
    // "save" and has to be found here. The type is fetched because a view can bear the name too;
    // it fails the shape check.
    if (!run("SELECT type FROM sqlite_master WHERE name = 'save' COLLATE NOCASE", &kind)) {
        return false;
    }
    // The table cannot be made on a read-only connection. This is not damage: the file may simply
    // be empty.
    if (kind.empty() && readOnly) {
        problem = "it holds no saved store";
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
        // In the order SQLite lists the columns. `key` is expected without NOT NULL because a TEXT
        // primary key does not imply it in SQLite, and `value` has an empty type because it is
        // declared with none.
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
            // The count is tested first, so a fourth column makes `same` false instead of reading
            // past the end of kExpected. `found` still collects every column for the message.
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
        // The count catches missing columns, which the loop cannot see: a table of just `key` and
        // `type` matches twice and leaves `same` true, but its count is 2, not 3.
        if (!same || count != std::size(kExpected)) {
            problem = "its save " + kind + " is (" + found + "), not " + kShape;
            // A foreign shape counts as damage even though the database reads well, so the file is
            // kept whole under another name and its table is never altered.
            damaged = true;
            return false;
        }
    }
    // A header that reads well says nothing of the pages behind it: a damaged one would fail
    // every write of this run and every later one.
    std::string check;
    // The check reports what it finds as a row of text and still succeeds as a statement, so its
    // answer must be compared with "ok". The 1 stops it at the first problem.
    if (!run("PRAGMA quick_check(1)", &check)) {
        return false;
    }
    if (check != "ok") {
        problem = "its check finds: " + check;
        damaged = true;
        return false;
    }

    struct Prepared {
        SqliteStatement& statement;
        std::string_view sql;
    };
    // Preparing looks up the table and its columns, so this has to follow its creation. BEGIN
    // IMMEDIATE asks for the write lock at once: a file held by another program fails there,
    // before any write of the action has run.
    const Prepared statements[] = {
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
    };
    for (const auto& [statement, sql] : statements) {
        statement = SqliteStatement(database, sql, problem);
        if (!statement.Prepared()) {
            return false;
        }
    }
    // From here on the game's frame waits with each statement, so the long wait used for opening
    // is replaced by the short one.
    sqlite3_busy_timeout(database, kWriteWaitMs);
    return true;
}

// The statements go first: sqlite3_close_v2 keeps a connection alive behind the scenes while any
// of its statements exist, and with it the open file. Calling this with nothing open does no harm
// to the queue or the path.
void SaveStore::Close() {
    for (SqliteStatement* statement :
         {&load, &upsert, &remove, &copyTo, &begin, &commit, &rollback}) {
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
    // SQLite finds a WAL by adding "-wal" to the database's name, so "save.db-wal" has to become
    // "save.db.damaged-wal". The main file moves first, and if that fails nothing has been
    // touched.
    std::filesystem::path aside = *file;
    aside += ".damaged";
    std::error_code ec;
    std::filesystem::rename(*file, aside, ec);
    if (ec) {
        problem = ec.message();
        return false;
    }
    auto sibling = [](std::filesystem::path path, const char* suffix) { return path += suffix; };
    // Files left from an earlier damaged save go even when there is no new WAL to move; otherwise
    // the old one would sit beside the newly moved file. Errors from here on are ignored, as the
    // main file is already out of the way.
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
    // insert reports whether `kind` is new, so a repeated failure is logged the first time only,
    // whatever its later messages say.
    if (failuresLogged.insert(std::string(kind)).second) {
        Log::Error("{}", message);
    }
}

// The connection's own message when it is about this failure, else the code's general one.
const char* SaveStore::Reason(int code) const {
    // The two can differ after a failed action: WriteAction may have rolled back in between, and
    // the connection then describes the rollback rather than the failure.
    return sqlite3_errcode(database) == code ? sqlite3_errmsg(database) : sqlite3_errstr(code);
}

void SaveStore::Fail(std::string_view what, int code) const {
    const char* reason = Reason(code);
    // The operation and the code together make the key, so a busy file and a disk error during the
    // same kind of read are each logged once.
    LogOnce(std::string(what) + ":" + std::to_string(code),
            fmt::format("The save store {} failed {}: {}", file ? file->string() : ":memory:", what,
                        reason));
}

bool SaveStore::RunControl(SqliteStatement& statement) {
    // The reset comes after a failure too, since a statement must be reset before it can be used
    // afresh.
    const int result = statement.Step();
    statement.Reset();
    return result == SQLITE_DONE;
}

SaveStore::Writing SaveStore::WritingState() const {
    if (database == nullptr || readOnly) {
        return Writing::NotThisRun;
    }
    return failing ? Writing::Failing : Writing::Saves;
}

// Transactions --------------------------------------------------------------------------------

SaveStore::Transaction::Transaction(SaveStore& store)
    : store(store),
      exceptionsAtStart(std::uncaught_exceptions()),
      mark(store.open.size()),
      outermost(store.depth == 0) {
    // Only the outermost scope clears the flag. A nested scope that did so would bring back an
    // action that has already had a write refused.
    if (outermost) {
        store.actionFailed = false;
    }
    ++store.depth;
}

SaveStore::Transaction::~Transaction() {
    if (!ended) {
        // The count is compared with the one at the start, not with zero, so a scope opened in a
        // destructor during unwinding is still kept when it ends normally: 1 at the start and 1 at
        // the end keeps it, while 0 and then 1 undoes it.
        End(std::uncaught_exceptions() <= exceptionsAtStart);
    }
}

bool SaveStore::Transaction::Commit() {
    // A second call returns false and changes nothing; the destructor tests the same flag, so a
    // scope ends once.
    return !ended && End(true);
}

bool SaveStore::Transaction::End(bool keep) {
    ended = true;
    --store.depth;
    if (!outermost) {
        // A lost action is dropped whole by the outermost scope.
        if (!keep) {
            // With two writes before this scope and three in it, `mark` is 2 and the three are cut
            // off. A write refused inside is not forgiven by this: `actionFailed` stays set and
            // the outer action is still lost.
            store.open.resize(mark);
        }
        return keep && !store.actionFailed;
    }
    // Worked out before EndAction, which clears `actionFailed`. True also covers an action that is
    // only queued, since EndAction does not report whether the file took it.
    const bool kept = keep && !store.actionFailed;
    store.EndAction(kept);
    return kept;
}

// Ends the open action: its writes join the queue behind every action before it, and the queue
// is written as far as the file takes it.
void SaveStore::EndAction(bool keep) {
    // A moved-from vector has no promised content, so it is cleared explicitly; the next action
    // must start with an empty list.
    std::vector<Write> action = std::move(open);
    open.clear();
    actionFailed = false;
    if (!keep || action.empty()) {
        return;
    }
    // Going in order lets the last write to a key win, and a deletion leaves nullopt. The view is
    // filled before WriteQueued runs because that clears it on success; filled afterwards, it
    // would go on hiding the file.
    for (const Write& write : action) {
        queuedView[write.Key()] = write.row;
    }
    queued.push_back(std::move(action));
    WriteQueued();
}

bool SaveStore::WriteQueued() {
    // Once writing fails, the frames' tries take the file only when it is free at once: waiting
    // for it every frame would stall the game as long as the other program holds it.
    return WriteQueued(failing ? 0 : kWriteWaitMs);
}

bool SaveStore::WriteQueued(int waitMs) {
    // Without a writable file the queue only grows, and `queuedView` goes on answering reads for
    // the rest of the run.
    if (database == nullptr || readOnly) {
        return queued.empty();
    }
    sqlite3_busy_timeout(database, waitMs);
    while (!queued.empty()) {
        // The first failure stops the loop, so no later action gets into the file ahead of an
        // earlier one. The action is removed only once it is committed.
        if (!WriteAction(queued.front())) {
            return false;
        }
        queued.pop_front();
    }
    // The file now holds everything the game has shown.
    queuedView.clear();
    NoteWritten(true, SQLITE_OK);
    return true;
}

void SaveStore::LateFrame() {
    // EndAction already tries the file as each action ends, so what is found here is what an
    // earlier try could not write.
    if (!queued.empty()) {
        WriteQueued();
    }
}

// One action as one SQLite transaction; on any failure it is rolled back and stays queued.
bool SaveStore::WriteAction(const std::vector<Write>& action) {
    // A failed BEGIN leaves `result` other than SQLITE_DONE, which skips every write and the
    // commit.
    int result = begin.Step();
    begin.Reset();
    for (auto write = action.begin(); result == SQLITE_DONE && write != action.end(); ++write) {
        SqliteStatement* statement = &remove;
        if (write->kind == Write::Kind::Put) {
            statement = &upsert;
            const Row& row = *write->row;
            upsert.BindText(1, write->key);
            upsert.BindText(2, row.type);
            // Rows put by the Save methods are REAL, INTEGER or TEXT, so the last branch is text.
            // Rows of other storage classes reach the file only through Copy.
            if (row.storage == SQLITE_FLOAT) {
                upsert.BindReal(3, row.real);
            } else if (row.storage == SQLITE_INTEGER) {
                upsert.BindInteger(3, row.integer);
            } else {
                upsert.BindText(3, row.text);
            }
        } else if (write->kind == Write::Kind::Copy) {
            // SQLite copies the value itself, so a BLOB or NULL, whose content Row does not carry,
            // arrives unchanged. The writes before it have already run, so it copies what they
            // left under the key.
            statement = &copyTo;
            copyTo.BindText(1, write->key);
            copyTo.BindText(2, write->target);
        } else {
            remove.BindText(1, write->key);
        }
        result = statement->Step();
        // A statement has to be reset before new values can be bound to it, and the next write may
        // use the same one.
        statement->Reset();
    }
    if (result == SQLITE_DONE) {
        result = commit.Step();
        commit.Reset();
    }
    // Autocommit is 0 only while a transaction is open. A failed BEGIN never opened one, and
    // SQLite ends some itself, as it may on a full disk, so ROLLBACK would then be an error of its
    // own. A COMMIT that found the file busy leaves it open.
    if (result != SQLITE_DONE && sqlite3_get_autocommit(database) == 0) {
        RunControl(rollback);
    }
    NoteWritten(result == SQLITE_DONE, result);
    return result == SQLITE_DONE;
}

// Writing that starts failing, and writing that works again, are each said once.
void SaveStore::NoteWritten(bool written, int code) {
    // Nothing has changed when a write succeeds while not failing, or fails while already failing,
    // so a long outage is one log line rather than one for each frame.
    if (written == !failing) {
        return;
    }
    failing = !written;
    const std::string location = file ? file->string() : ":memory:";
    if (failing) {
        const char* reason = Reason(code);
        Log::Error(
            "The save store {} cannot save now ({}); the game's actions are kept and saved in "
            "order when it can",
            location, reason);
    } else {
        Log::Info("The save store {} saves again; every kept action is saved", location);
    }
}

// Writes --------------------------------------------------------------------------------------

// False when the open action is already lost: keeping the rest of it would keep only a part.
bool SaveStore::Keep(Write write) {
    if (depth > 0 && actionFailed) {
        return false;
    }
    open.push_back(std::move(write));
    // Outside a scope the write is an action by itself and is ended at once. The true returned
    // means accepted, not yet in the file: it may still be queued.
    if (depth == 0) {
        EndAction(true);
    }
    return true;
}

bool SaveStore::Put(std::string_view key, SaveType type, Row row) {
    row.type = std::string(TypeName(type));
    return Keep(Write{.kind = Write::Kind::Put, .key = std::string(key), .row = std::move(row)});
}

// Outside a scope just this write is dropped. Inside one, the flag makes Keep turn down the rest
// and End discard what came before: a SaveInt followed by a NaN leaves neither in the file.
bool SaveStore::Refuse() {
    if (depth > 0) {
        actionFailed = true;
    }
    return false;
}

// Every float is exactly representable as a double, so nothing is lost by widening.
bool SaveStore::SaveFloat(std::string_view key, float value) {
    return SaveDouble(key, static_cast<double>(value));
}

bool SaveStore::SaveDouble(std::string_view key, double value) {
    if (std::isnan(value)) {
        // SQLite would keep a NaN as NULL, which reads back as no number at all.
        Log::Error("Save key \"{}\": NaN is not saved", key);
        return Refuse();
    }
    return Put(key, SaveType::Float, Row{.storage = SQLITE_FLOAT, .real = value});
}

bool SaveStore::SaveInt(std::string_view key, int value) {
    return Put(key, SaveType::Int, Row{.storage = SQLITE_INTEGER, .integer = value});
}

bool SaveStore::SaveBool(std::string_view key, bool value) {
    return Put(key, SaveType::Bool, Row{.storage = SQLITE_INTEGER, .integer = value ? 1 : 0});
}

bool SaveStore::SaveAsset(std::string_view key, const DataAsset* asset) {
    return Put(key, SaveType::Asset,
               Row{.storage = SQLITE_TEXT, .text = asset != nullptr ? asset->Id() : ""});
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
    // Dumping throws when a string in the records is not valid UTF-8. Caught here, it becomes a
    // refused write like the others, and no exception reaches the game.
    try {
        text = records.dump();
    } catch (const nlohmann::json::exception& error) {
        Log::Error("Save key \"{}\": the records cannot be written as JSON ({}); not saved", key,
                   error.what());
        return Refuse();
    }
    return Put(key, SaveType::Records, Row{.storage = SQLITE_TEXT, .text = std::move(text)});
}

bool SaveStore::DeleteKey(std::string_view key) {
    // The write carries no row, which reads take as deleted. Deleting a key that does not exist
    // succeeds in SQLite, so it need not be looked up first.
    return Keep(Write{.kind = Write::Kind::Delete, .key = std::string(key)});
}

bool SaveStore::SetAside(std::string_view key) {
    // Read sees unsaved writes too, so a value can be set aside before the file has it. The row is
    // passed along so that reads of the new key find it before the copy is made.
    std::optional<Row> row = Read(key);
    if (!row) {
        return false;
    }
    const std::string aside = std::string(key) + ".damaged";
    {
        Transaction move(*this);
        // The copy must come before the deletion, as it takes the row from the table when it runs.
        // What Keep returns is not needed: if an enclosing action is already lost, Commit says so.
        Keep(Write{.kind = Write::Kind::Copy,
                   .key = std::string(key),
                   .target = aside,
                   .row = std::move(row)});
        DeleteKey(key);
        if (!move.Commit()) {
            return false;
        }
    }
    Log::Warning("Save value \"{}\" set aside as \"{}\"", key, aside);
    return true;
}

// Reads ---------------------------------------------------------------------------------------

bool SaveStore::HasKey(std::string_view key) const {
    return Read(key).has_value();
}

std::vector<std::string> SaveStore::Keys() const {
    std::set<std::string> keys;
    if (database != nullptr) {
        std::string error;
        SqliteStatement all(database, "SELECT key FROM save", error);
        // If preparing fails, the loop is skipped and the connection's code is reported. The keys
        // of this run's writes are still added below.
        int result = all.Prepared() ? SQLITE_ROW : sqlite3_errcode(database);
        while (all.Prepared() && (result = all.Step()) == SQLITE_ROW) {
            keys.insert(std::string(all.ColumnText(0)));
        }
        if (result != SQLITE_DONE) {
            Fail("listing the keys", result);
        }
    }
    auto apply = [&keys](const std::string& key, const std::optional<Row>& row) {
        if (row) {
            keys.insert(key);
        } else {
            keys.erase(key);
        }
    };
    // Applied from older to newer, so a key deleted in the queue and written again in the open
    // action is listed. The set keeps the keys sorted and without duplicates.
    for (const auto& [key, row] : queuedView) {
        apply(key, row);
    }
    for (const Write& write : open) {
        apply(write.Key(), write.row);
    }
    return {keys.begin(), keys.end()};
}

// What the game has written, whether or not the file has it yet: the open action's writes, then
// the queued actions', then the file.
std::optional<SaveStore::Row> SaveStore::Read(std::string_view key) const {
    // Searched from the back, so the latest write to a key answers. A deletion returns nullopt at
    // once; going on to the older layers would bring the deleted value back.
    for (auto write = open.rbegin(); write != open.rend(); ++write) {
        if (write->Key() == key) {
            return write->row;
        }
    }
    if (auto found = queuedView.find(key); found != queuedView.end()) {
        return found->second;
    }
    return ReadFile(key);
}

std::optional<SaveStore::Row> SaveStore::ReadFile(std::string_view key) const {
    if (database == nullptr) {
        return std::nullopt;
    }
    load.BindText(1, key);
    std::optional<Row> row;
    const int result = load.Step();
    if (result == SQLITE_ROW) {
        // The storage class is read before the value, because reading a column as another type may
        // convert it. BLOB and NULL leave the value fields at their defaults, and the typed loads
        // turn them down by `storage`.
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
    // Reset comes after the text has been copied out, as SQLite's column text does not outlive it.
    // Without it the SELECT would stay active and keep its read of the file open.
    load.Reset();
    return row;
}

void SaveStore::WarnWrongType(std::string_view key, SaveType type, const Row& row) const {
    // Two different cases: a "float" row read as an int differs in type name, while an "int" row
    // holding text, or a number too large for an int, has the right name and an unusable value.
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
    // Converting a finite double beyond a float's range is undefined in C++, so 1e300 is turned
    // away first. Infinity fails the FLT_MAX test but converts properly, hence its own condition.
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
    // SQLite integers have 64 bits. The range is tested before the cast, so 3000000000 reads as
    // missing where int has 32 bits, instead of turning into some other number.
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
    // Just 0 and 1 count, so a 2 in the file is reported rather than taken for true.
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
        // The false turns exceptions off: broken text gives a discarded value, fails the list test
        // and ends in the warning below.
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
    // An id saved by a game that had the asset may be unknown to this one. The row is left in the
    // file, so it can be resolved again by a game that has it.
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
