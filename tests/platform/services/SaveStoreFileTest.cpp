/*
 * Runs the save store against real files. Each test makes its own temporary folder, opens a
 * SaveStore there and checks the outcome by reopening the folder, through a second SQLite
 * connection, or from the folder's file names and bytes. A folder admits one store at a time, so a
 * store's scope has to end before the next one opens. Trouble is staged from outside: a foreign
 * write lock, damaged bytes, withdrawn permissions, or a child process killed at work. Captured
 * logs then show that each trouble is reported as often as expected and that healthy runs stay
 * silent.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/SaveStore.h"
#include "support/TemporaryFolder.h"

namespace aisle {
namespace {

using testing::TemporaryFolder;

// The save file as the sqlite3 tool sees it: a second connection of its own.
class RawDatabase {
public:
    // A failed open is reported with EXPECT because the fatal ASSERT macros contain a return and
    // cannot be used in a constructor. SQLite creates a file that does not exist yet, which the
    // damage cases below rely on to build their own save.db.
    explicit RawDatabase(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    }
    // Closing also ends a transaction left open on this connection, and with it any lock on the
    // file. SQLite normally hands out a handle even when opening fails, so the close is due either
    // way.
    ~RawDatabase() { sqlite3_close(database); }
    // The object owns the raw handle; a copy would close it a second time.
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // Runs statements whose rows do not matter. A BEGIN stays in force after the call, since every
    // call uses the same connection, so a test can hold the file's lock between one Exec and the
    // next.
    void Exec(const std::string& sql) {
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << sql << ": " << (error != nullptr ? error : "");
        // SQLite allocated the message, so SQLite has to free it; a null pointer, as after
        // success, is accepted.
        sqlite3_free(error);
    }
    // Every row, its columns joined by '|' as the sqlite3 tool prints them.
    std::vector<std::string> Rows(const std::string& sql) {
        std::vector<std::string> rows;
        char* error = nullptr;
        // SQLite takes a plain C function pointer, so the lambda captures nothing and the result
        // vector travels through the void pointer passed after it.
        EXPECT_EQ(sqlite3_exec(
                      database, sql.c_str(),
                      [](void* out, int count, char** values, char**) {
                          std::string row;
                          for (int i = 0; i < count; ++i) {
                              // The bar goes before each column but the first, and SQL NULL
                              // arrives as a null pointer: the columns 1 and NULL become "1|NULL".
                              // Empty text adds nothing, so a key with an empty value ends in a
                              // bare bar.
                              row += (i > 0 ? "|" : "") +
                                     std::string(values[i] != nullptr ? values[i] : "NULL");
                          }
                          static_cast<std::vector<std::string>*>(out)->push_back(row);
                          // Any other result would make SQLite abort the query and report an
                          // error.
                          return 0;
                      },
                      &rows, &error),
                  SQLITE_OK)
            << sql << ": " << (error != nullptr ? error : "");
        sqlite3_free(error);
        return rows;
    }

private:
    sqlite3* database = nullptr;
};

// Reads in binary mode so that no byte is translated. A file that cannot be opened gives an empty
// string, not a test failure.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::stringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no specified order; sorting lets callers compare against a fixed
    // list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SaveStoreFile, FloatsComeBackBitForBitAfterAReopen) {
    TemporaryFolder folder("aisle-save");
    const float values[] = {0.1f,
                            50.0f,
                            1e-7f,
                            FLT_MAX,
                            -FLT_MAX,
                            -0.0f,
                            0.0f,
                            FLT_TRUE_MIN,
                            -1234.5677f,
                            0.3f,
                            std::numeric_limits<float>::infinity()};
    {
        // This store lives in a scope of its own: it has to be closed, and its folder lock gone,
        // before the second one opens. The values checked below therefore come from the file and
        // not from memory.
        SaveStore store(folder);
        for (std::size_t i = 0; i < std::size(values); ++i) {
            ASSERT_TRUE(store.SaveFloat("money_" + std::to_string(i), values[i]));
        }
    }
    SaveStore store(folder);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        const auto loaded = store.LoadFloat("money_" + std::to_string(i));
        ASSERT_TRUE(loaded.has_value()) << i;
        // Comparing bits catches what == would let through: -0.0f equals 0.0f, yet their patterns
        // are 0x80000000 and 0x00000000, so a lost sign would go unseen.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*loaded), std::bit_cast<std::uint32_t>(values[i]))
            << values[i];
    }
}

TEST(SaveStoreFile, ThePlayerCanReadTheTableAndEachWriteIsThereAtOnce) {
    TemporaryFolder folder("aisle-save");
    SaveStore store(folder);
    EXPECT_EQ(store.File(), folder.Path() / "save.db");
    RawDatabase tool(folder.Path() / "save.db");
    // The write-ahead log lets this connection read while the store has a transaction open, which
    // the count inside the action below depends on. The mode is recorded in the file, so a second
    // connection sees it too.
    EXPECT_EQ(tool.Rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    // SQLite keeps the text of the CREATE statement, so this pins the schema. The value column has
    // no declared type, hence numbers and text are stored as they are given, without conversion.
    EXPECT_EQ(tool.Rows("SELECT sql FROM sqlite_master WHERE type = 'table'"),
              std::vector<std::string>{
                  "CREATE TABLE save(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)"});

    // Outside an action every write is committed by itself: the other connection sees it.
    store.SaveFloat("money", 0.1f);
    // The float is widened to a double, not rounded to a short decimal. 0.1f is exactly
    // 0.100000001490116119384765625, so the comparison with the double nearest 0.1 gives 0 and the
    // one with the long decimal gives 1.
    EXPECT_EQ(tool.Rows("SELECT type, typeof(value), value = CAST(0.1 AS REAL), "
                        "value = 0.100000001490116119384765625 FROM save"),
              std::vector<std::string>{"float|real|0|1"});

    {
        // The scope ends without a call to Commit(), and the rows are visible right after it:
        // leaving a scope normally commits.
        SaveStore::Transaction action(store);
        store.SaveInt("shelf_0_shelfPlace_0_productGroup_0_productHolderIndex", -1);
        store.SaveBool("first_start", true);
        store.SaveAsset("productSO_shelf_0_shelf_place_0", nullptr);
        store.SaveRecords("saved_construction_info_list",
                          nlohmann::ordered_json::array({{{"ID", 0}, {"constructionType", 0}}}));
        // Not committed yet: the other connection sees the store as it was.
        EXPECT_EQ(tool.Rows("SELECT count(*) FROM save"), std::vector<std::string>{"1"});
    }
    // quote() writes each value as an SQL literal, so the integer 1, text and the empty
    // reference's '' cannot be mistaken for one another. The records keep ID before
    // constructionType because ordered_json keeps insertion order.
    EXPECT_EQ(tool.Rows("SELECT key, type, typeof(value), quote(value) FROM save ORDER BY key"),
              (std::vector<std::string>{
                  "first_start|bool|integer|1",
                  "money|float|real|1.00000001490116119384e-01",
                  "productSO_shelf_0_shelf_place_0|asset|text|''",
                  "saved_construction_info_list|records|text|'[{\"ID\":0,\"constructionType\":0}]'",
                  "shelf_0_shelfPlace_0_productGroup_0_productHolderIndex|int|integer|-1",
              }));
}

TEST(SaveStoreFile, WritesSurviveAReopen) {
    TemporaryFolder folder("aisle-save");
    {
        SaveStore store(folder.Path() / "nested" / "aisle");  // the folder is made
        store.SaveInt("shelf_1_shelfPlace_0_productGroup_2_productHolderIndex", 3);
        store.SaveBool("first_start", true);
        // Saved and deleted as two separate writes, so the reopened store shows that a deletion
        // reaches the file as well.
        store.SaveInt("gone", 1);
        store.DeleteKey("gone");
        // Declared after the store, so it is destroyed first: the action is committed while the
        // store is still open.
        SaveStore::Transaction action(store);
        store.SaveRecords("saved_construction_info_list",
                          nlohmann::ordered_json::array({{{"ID", 0}}, {{"ID", 2}}}));
    }
    // The capture starts only after the first store has closed, so the check for silence at the
    // end covers the reopening and the loads alone.
    ScopedLogCapture log;
    SaveStore store(folder.Path() / "nested" / "aisle");
    EXPECT_EQ(store.LoadInt("shelf_1_shelfPlace_0_productGroup_2_productHolderIndex"), 3);
    EXPECT_EQ(store.LoadBool("first_start"), true);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.LoadRecords("saved_construction_info_list"),
              nlohmann::ordered_json::array({{{"ID", 0}}, {{"ID", 2}}}));
    EXPECT_TRUE(log.Sink().Lines().empty());
}

TEST(SaveStoreFile, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
    struct Damage {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        // A view, not a copy: it points into the garbage string or a literal, and both outlive the
        // loop that reads it.
        std::string_view leftAside;  // found in the moved file
    };
    // Longer than one 4096-byte page and without SQLite's file header. The moved file is searched
    // for the whole string, so a truncated copy would fail the test.
    const std::string garbage(5000, 'x');
    const Damage cases[] = {
        {"bytes that are not a database",
         [&](const std::filesystem::path& file) {
             std::ofstream(file, std::ios::binary) << garbage;
         },
         garbage},
        {"a save table without the type column",
         [](const std::filesystem::path& file) {
             RawDatabase tool(file);
             // The file is a sound database here; only the schema is wrong. Opening must therefore
             // check the table's columns, not just whether SQLite can read the file.
             tool.Exec("CREATE TABLE save(key TEXT PRIMARY KEY, value)");
             tool.Exec("INSERT INTO save VALUES ('money', 'kept for the player')");
         },
         "kept for the player"},
        {"a save table whose key is no primary key",
         [](const std::filesystem::path& file) {
             RawDatabase tool(file);
             // All three columns are present, but without the primary key nothing in the table
             // stops two rows from sharing one key. A check of column names alone would let this
             // case pass.
             tool.Exec("CREATE TABLE save(key TEXT, type TEXT NOT NULL, value)");
             tool.Exec("INSERT INTO save VALUES ('money', 'float', 'kept for the player')");
         },
         "kept for the player"},
        {"a damaged page behind a header that reads well",
         [](const std::filesystem::path& file) {
             {
                 // The inner scope closes the connection before the raw bytes are changed, so
                 // SQLite has finished writing and cannot put the good page back.
                 RawDatabase tool(file);
                 tool.Exec("CREATE TABLE save(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)");
                 tool.Exec("INSERT INTO save VALUES ('money', 'float', 'kept for the player')");
                 // 300 rows of 200 characters are 60,000 bytes, far more than one 4096-byte page
                 // holds. The table's root therefore only points to other pages, and the money
                 // row's text lies in one of those, where overwriting the root does not reach it.
                 tool.Exec(
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                     "300) INSERT INTO save SELECT 'placed_product_' || i, 'asset', "
                     "printf('%.200c', 'm') FROM n");
             }
             // The table's root page, the second of the file, made into no page at all.
             std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
             // With 4096-byte pages this offset is the start of page two. Page one, with the file
             // header and the schema, stays intact, so the damage shows only when the table itself
             // is read.
             bytes.seekp(4096);
             bytes << std::string(16, '\xff');
         },
         "kept for the player"},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        TemporaryFolder folder("aisle-save");
        const auto file = folder.Path() / "save.db";
        // An earlier damaged file is already there, so moving the new one aside has to replace it;
        // the last check on the moved bytes proves that it did.
        std::ofstream(folder.Path() / "save.db.damaged") << "an older damaged save";
        damage.make(file);
        {
            ScopedLogCapture log;
            SaveStore store(folder);
            // Fatal, because the next line reads the first entry and needs it to exist.
            ASSERT_EQ(log.Sink().Lines().size(), 1u);
            EXPECT_EQ(log.Sink().Lines()[0].level, LogLevel::Error);
            EXPECT_TRUE(log.Sink().Contains(file.string()));
            EXPECT_TRUE(log.Sink().Contains("save.db.damaged"));
            EXPECT_TRUE(store.IsOpen());
            EXPECT_FALSE(store.HasKey("money"));
            EXPECT_TRUE(store.SaveFloat("money", 50.0f));
            // The full listing shows that no further file remains from the move. The -shm and -wal
            // files belong to the fresh store, which is still open and has just written.
            EXPECT_EQ(FilesIn(folder),
                      (std::vector<std::string>{"save.db", "save.db-shm", "save.db-wal",
                                                "save.db.damaged", "save.lock"}));
        }
        const std::string aside = ReadBytes(folder.Path() / "save.db.damaged");
        EXPECT_NE(aside.find(damage.leftAside), std::string::npos);
        EXPECT_EQ(aside.find("an older damaged save"), std::string::npos);

        // A second opening has to be silent: the fresh file is sound, and the damage was reported
        // once, when it was found.
        ScopedLogCapture log;
        SaveStore reopened(folder);
        EXPECT_EQ(reopened.LoadFloat("money"), 50.0f);
        EXPECT_TRUE(log.Sink().Lines().empty());
    }
}

// Nothing reaches the file, but the run plays on from what it wrote, as the game showed it.
TEST(SaveStoreFile, AStoreThatCannotOpenKeepsTheRunsWritesInMemoryAndLogsOnce) {
    TemporaryFolder folder("aisle-save");
    // A directory with the file's name makes the open fail while the folder itself stays writable.
    std::filesystem::create_directories(folder.Path() / "save.db");  // not a file at all
    ScopedLogCapture log;
    SaveStore store(folder);
    EXPECT_FALSE(store.IsOpen());
    // NotThisRun is the state of a store that never got its file. A store whose open file is only
    // held by someone else reports Failing instead, as the next test shows.
    EXPECT_EQ(store.WritingState(), SaveStore::Writing::NotThisRun);
    // True means that the run accepted the value, not that it reached a file.
    EXPECT_TRUE(store.SaveFloat("money", 1.0f));
    {
        SaveStore::Transaction action(store);
        EXPECT_TRUE(store.SaveBool("first_start", true));
        EXPECT_TRUE(action.Commit());
    }
    // With no file to write to, a frame must neither lose the values nor log again; the error
    // count below is still the single one from opening.
    store.LateFrame();
    EXPECT_EQ(store.LoadFloat("money"), 1.0f);
    EXPECT_EQ(store.LoadBool("first_start"), true);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1);  // the open alone
    // A folder in the way is not damage: it is left where it is.
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "save.db"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "save.db.damaged"));
}

// Another program holds the file's write lock across a take and a stocking: both stay queued in
// order, reads see them, the file holds neither; once the lock goes, the next frame writes both.
// Failing and recovering are each said once.
TEST(SaveStoreFile, ActionsTheFileCannotTakeAreQueuedInOrderAndWrittenAtTheNextFrame) {
    const std::string fill = "shelf_0_shelfPlace_0_productGroup_0_productHolderIndex";
    TemporaryFolder folder("aisle-save");
    SaveStore store(folder);
    ASSERT_TRUE(store.SaveInt(fill, 1));
    ASSERT_TRUE(store.SaveAsset("placed_product_0_0_0_1", nullptr));
    ScopedLogCapture log;
    RawDatabase tool(folder.Path() / "save.db");
    // IMMEDIATE takes the write lock at once instead of at the first write. In WAL mode others can
    // still read, so the store's writes are refused while reads on both connections go on.
    tool.Exec("BEGIN IMMEDIATE");
    {
        SaveStore::Transaction take(store);
        store.DeleteKey("placed_product_0_0_0_1");
        store.SaveInt(fill, 0);
        // Commit succeeds although the file refused the write: the action counts as done once it
        // is queued.
        EXPECT_TRUE(take.Commit());
    }
    EXPECT_EQ(store.WritingState(), SaveStore::Writing::Failing);
    {
        SaveStore::Transaction stocking(store);
        // The read has to see the queued take: 0 + 1 gives 1. Read from the file, which still
        // holds 1, the sum would be 2; a missing key would give -8.
        store.SaveInt(fill, store.LoadInt(fill).value_or(-9) + 1);
        store.SaveAsset("placed_product_0_0_0_1", nullptr);
        store.SaveAsset("productSO_shelf_0_shelf_place_0", nullptr);
        EXPECT_TRUE(stocking.Commit());
    }
    store.LateFrame();  // still held: a frame's try fails quietly
    // Counts actions, not writes: the take and the stocking make five writes between them but two
    // entries in the queue.
    EXPECT_EQ(store.QueuedActions(), 2u);
    EXPECT_EQ(store.LoadInt(fill), 1);
    EXPECT_TRUE(store.HasKey("placed_product_0_0_0_1"));
    // One error for the whole spell, however many tries failed during it.
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1);
    EXPECT_EQ(tool.Rows("SELECT count(*) FROM save WHERE key LIKE 'productSO%'"),
              std::vector<std::string>{"0"});
    // Ends the lock without changing anything, so what the next frame writes comes from the
    // store's queue alone.
    tool.Exec("ROLLBACK");

    store.LateFrame();
    EXPECT_EQ(store.WritingState(), SaveStore::Writing::Saves);
    EXPECT_EQ(store.QueuedActions(), 0u);
    // The fill position went from 1 to 0 to 1, and the slot was deleted and then saved again, so
    // this is the result of both actions in order. The empty references show nothing after the
    // bar.
    EXPECT_EQ(tool.Rows("SELECT key, value FROM save ORDER BY key"),
              (std::vector<std::string>{"placed_product_0_0_0_1|",
                                        "productSO_shelf_0_shelf_place_0|", fill + "|1"}));
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Sink().Count(LogLevel::Information), 1);
    EXPECT_TRUE(log.Sink().Contains("saves again"));
}

// A later action never overtakes a queued one: while the first waits, the file holds neither;
// the file is always the state after some prefix of the actions.
TEST(SaveStoreFile, TheFileIsAlwaysTheStateAfterAPrefixOfTheActions) {
    TemporaryFolder folder("aisle-save");
    ScopedLogCapture log;
    SaveStore store(folder);
    RawDatabase tool(folder.Path() / "save.db");
    int lastFree = -1;
    for (int action = 0; action < 6; ++action) {
        // Actions 0, 1, 3 and 4 meet a held file; 2 and 5 find it free. The last action that can
        // be in the file is therefore -1, -1, 2, 2, 2, 5 in turn.
        const bool held = action % 3 != 2;  // the lock goes away only now and then
        lastFree = held ? lastFree : action;
        if (held) {
            tool.Exec("BEGIN IMMEDIATE");
        }
        {
            // When the file is free, ending this scope has to write the waiting actions first and
            // then its own: action 2 brings 0 and 1 with it.
            SaveStore::Transaction scope(store);
            store.SaveInt("action_" + std::to_string(action), action);
            store.SaveInt("last_action", action);
        }
        if (held) {
            // Released only after the scope has tried to commit. No frame runs in this loop, so
            // the queue waits for the next action that finds the file free.
            tool.Exec("ROLLBACK");
        }
        // last_action belongs to the same transaction as its numbered key, so it tells how far the
        // file has got: after action 2 it reads 2, and exactly 2 + 1 numbered rows must exist.
        // With no row yet, -1 gives a count of 0.
        const auto rows = tool.Rows("SELECT value FROM save WHERE key = 'last_action'");
        const int written = rows.empty() ? -1 : std::stoi(rows[0]);
        EXPECT_EQ(tool.Rows("SELECT count(*) FROM save WHERE key LIKE 'action_%'"),
                  std::vector<std::string>{std::to_string(written + 1)});
        EXPECT_EQ(written, lastFree) << "after " << action;
    }
    // Each spell the file was held is said once, and so is each time it saved again.
    EXPECT_EQ(log.Sink().Count("cannot save now", LogLevel::Error), 2);
    // The held spells are actions 0 to 1 and 3 to 4. The total equals the count of that one
    // message, so no other error was logged.
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 2);
}

// The end of the run tries the queue once more and waits for the file as long as opening does.
TEST(SaveStoreFile, TheQueueIsWrittenAtTheEndOfTheRunOnceTheFileIsFree) {
    TemporaryFolder folder("aisle-save");
    RawDatabase tool(folder.Path() / "save.db");
    // Declared outside the block so that it can be joined after the store is gone; destroying a
    // thread that is still joinable would end the program.
    std::thread release;
    {
        ScopedLogCapture log;
        SaveStore store(folder);
        tool.Exec("BEGIN IMMEDIATE");
        EXPECT_TRUE(store.SaveFloat("money", 12.5f));
        // A single write outside an action is queued as an action of its own.
        EXPECT_EQ(store.QueuedActions(), 1u);
        EXPECT_EQ(log.Sink().Count("cannot save now", LogLevel::Error), 1);
        // The lock is still held when the block ends, so the store's destructor has to wait for
        // about 400 ms. The release needs another thread because this one is inside that
        // destructor.
        release = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            tool.Exec("ROLLBACK");
        });
    }
    // Joined before the query, so the two threads do not use the connection's transaction at the
    // same time.
    release.join();
    EXPECT_EQ(tool.Rows("SELECT value FROM save WHERE key = 'money'"),
              std::vector<std::string>{"12.5"});
}

// Runs `check` in a child process that may not write the folder (as nobody when the tests run as
// root, whom permissions do not stop); the child's exit status is the first check that failed.
int RunWithoutWriteAccess(const std::filesystem::path& folder, const std::function<int()>& check) {
    // Without write permission on the folder no file in it can be created, renamed or removed. The
    // files' own permissions are left alone.
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    // The child works on a copy of the test's memory, so a failed EXPECT there would never reach
    // the parent; the exit status is the only report. It leaves through _exit, which skips the
    // exit handlers and buffered output inherited from the parent.
    const pid_t child = ::fork();
    if (child == 0) {
        Log::SetTerminalEnabled(false);
        // The group is changed first: once the process has given up root as its user, it may no
        // longer change its group.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(100);
        }
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Write access comes back for the owner whatever the child reported, so that the folder can be
    // cleaned up.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    // 0 means that all checks passed, 1 to 99 are left for the check's own numbers, 100 means that
    // root could not be given up, and 200 that the child did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

// A folder the game cannot write still holds the player's store: it is read as it is, and the
// run plays from what it writes, with nothing written to the file.
TEST(SaveStoreFile, AFolderThatCannotBeWrittenIsReadAsItIs) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "the last game was killed, its WAL left beside the file"
                            : "the last game closed");
        TemporaryFolder folder("aisle-save");
        // The child may run as another user, who needs permission to enter and list the folder.
        std::filesystem::permissions(folder.Path(), std::filesystem::perms::all,
                                     std::filesystem::perm_options::add);
        if (killed) {
            // The child kills itself with the store still open, so no destructor runs and the log
            // is not folded into save.db. The values then have to be read out of the WAL file.
            const pid_t child = ::fork();
            if (child == 0) {
                SaveStore store(folder);
                store.SaveFloat("money", 37.5f);
                store.SaveInt("shelf_0_shelfPlace_0_productGroup_0_productHolderIndex", 3);
                ::kill(::getpid(), SIGKILL);
            }
            ::waitpid(child, nullptr, 0);
            // Proves the setup: without the leftover WAL this pass would only repeat the case of a
            // game that closed.
            ASSERT_TRUE(std::filesystem::exists(folder.Path() / "save.db-wal"));
        } else {
            SaveStore store(folder);
            store.SaveFloat("money", 37.5f);
            store.SaveInt("shelf_0_shelfPlace_0_productGroup_0_productHolderIndex", 3);
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::others_read,
                                         std::filesystem::perm_options::add);
        }
        // Taken after the permissions are set and before the child runs, so any difference later
        // is the child's doing.
        const std::vector<std::string> before = FilesIn(folder);
        const std::string bytesBefore = ReadBytes(folder.Path() / "save.db");
        // Returns numbers instead of using EXPECT, since this runs in the child; the number tells
        // which step failed first.
        const int failed = RunWithoutWriteAccess(folder, [&] {
            SaveStore store(folder);
            if (store.WritingState() != SaveStore::Writing::NotThisRun)
                return 1;
            if (store.LoadFloat("money") != 37.5f)
                return 2;
            if (store.LoadInt("shelf_0_shelfPlace_0_productGroup_0_productHolderIndex") != 3) {
                return 3;
            }
            // The run's own value has to win over the 37.5 that the file keeps.
            if (!store.SaveFloat("money", 12.0f) || store.LoadFloat("money") != 12.0f)
                return 4;
            store.LateFrame();
            return 0;
        });
        EXPECT_EQ(failed, 0);
        // Comparing names also catches helper files, such as a lock or shared-memory file, that
        // opening might have created or removed.
        EXPECT_EQ(FilesIn(folder), before);
        EXPECT_EQ(ReadBytes(folder.Path() / "save.db"), bytesBefore);
    }
}

// The sqlite3 tool or a backup holding the file for a moment as the game starts: the store waits
// for it and opens, rather than play a run that saves nothing.
TEST(SaveStoreFile, AFileHeldForAMomentAtTheStartStillOpens) {
    TemporaryFolder folder("aisle-save");
    { SaveStore first(folder); }
    // The store above has come and gone, so save.db already exists in its final form and the wait
    // below concerns the lock, not a new file.
    RawDatabase tool(folder.Path() / "save.db");
    tool.Exec("BEGIN EXCLUSIVE");
    // The release runs on its own thread because this one is held up in the store's constructor
    // until the file is free.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        tool.Exec("COMMIT");
    });
    SaveStore store(folder);
    // Joined before the checks, so the lock is surely gone when the store writes.
    release.join();
    EXPECT_TRUE(store.IsOpen());
    EXPECT_TRUE(store.SaveFloat("money", 50.0f));
    EXPECT_EQ(store.LoadFloat("money"), 50.0f);
}

// A child process saves one action after another, each of kKeys writes, and reports each commit
// through a pipe; it is killed in the middle of its work. Every action it reported must be there
// whole, and no action may be there in part.
TEST(SaveStoreFile, AKilledProcessLeavesEveryCommittedActionWholeAndNoPartOfAnother) {
    // Several keys per action make a partial one recognisable: any count between 0 and 20 would
    // mean a torn action.
    constexpr int kKeys = 20;
    constexpr int kReportedBeforeKill = 200;
    TemporaryFolder folder("aisle-save");
    int reports[2];
    ASSERT_EQ(::pipe(reports), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(reports[0]);
        Log::SetTerminalEnabled(false);
        SaveStore store(folder);
        for (int action = 0;; ++action) {
            {
                SaveStore::Transaction scope(store);
                for (int key = 0; key < kKeys; ++key) {
                    store.SaveInt("action_" + std::to_string(action) + "_" + std::to_string(key),
                                  action);
                }
                // Written in the same transaction as the numbered keys, so after the kill it names
                // the last action that was committed.
                store.SaveInt("last_action", action);
                // Committed explicitly rather than by the scope's end, so that the report below is
                // sent only after the commit is known to have succeeded.
                if (!scope.Commit()) {
                    ::_exit(3);
                }
            }
            // So small a write to a pipe is atomic, so the kill cannot leave half a number behind.
            // If the pipe is full, the child just waits for the parent to read.
            if (::write(reports[1], &action, sizeof action) != sizeof action) {
                ::_exit(4);
            }
        }
    }
    ::close(reports[1]);
    int reported = -1;
    for (int read = 0; read < kReportedBeforeKill; ++read) {
        // The parent has closed its own writing end, so if the child dies early this read returns
        // 0 and fails instead of waiting forever. Reports start at action 0, so after 200 reads
        // the last one is 199.
        ASSERT_EQ(::read(reports[0], &reported, sizeof reported),
                  static_cast<ssize_t>(sizeof reported));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    // The child has to be gone before the folder is opened again, for its lock goes with the
    // process.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child that ended by exit code 3 or 4 failed at a commit or a report; the test would then
    // not have interrupted any work.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
    ::close(reports[0]);

    ScopedLogCapture log;
    SaveStore store(folder);
    const auto last = store.LoadInt("last_action");
    ASSERT_TRUE(last.has_value());
    // The child may commit more actions between the last report read and the kill, so the file can
    // be ahead of the reports but never behind.
    EXPECT_GE(*last, reported);
    // Goes one past the last committed action: that is the one the kill may have interrupted, and
    // none of its keys may be present.
    for (int action = 0; action <= *last + 1; ++action) {
        int present = 0;
        for (int key = 0; key < kKeys; ++key) {
            const auto value =
                store.LoadInt("action_" + std::to_string(action) + "_" + std::to_string(key));
            present += value.has_value() ? 1 : 0;
            if (value) {
                EXPECT_EQ(*value, action);
            }
        }
        EXPECT_EQ(present, action <= *last ? kKeys : 0) << "action " << action;
    }
    RawDatabase tool(folder.Path() / "save.db");
    // One row per key plus last_action, which is overwritten each time: if the last action is 230,
    // that is 231 * 20 + 1 = 4621 rows. A stray row under any other name would show here.
    EXPECT_EQ(tool.Rows("SELECT count(*) FROM save"),
              std::vector<std::string>{std::to_string((*last + 1) * kKeys + 1)});
    EXPECT_TRUE(log.Sink().Lines().empty());
}

}  // namespace
}  // namespace aisle
