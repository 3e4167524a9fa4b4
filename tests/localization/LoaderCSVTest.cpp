/*
 * Imports a translation sheet from an HTTP server on this machine and checks what becomes of the
 * table in memory, on disk and in the log. The fixture puts the same old table in two places, the
 * bound resource and a separate target file, and loads it before a test begins. Run then places a
 * loader and plays frames until its request has ended. A good reply must replace both the table in
 * use and the target; after a refused one ExpectNothingChanged looks for the old state. TearDown
 * searches the captured log for keys and ids, and compares the shipped table with its content from
 * before the test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "localization/LoaderCSV.h"
#include "localization/LocalizationData.h"
#include "localization/LocalizationManager.h"
#include "platform/core/Files.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Application.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Locale.h"
#include "platform/services/Preferences.h"
#include "platform/services/TextResources.h"
#include "support/LocalHttpServer.h"
#include "support/TemporaryFolder.h"

namespace aisle {
namespace {

using testing::LocalHttpServer;

// Distinctive strings, so that TearDown can find them in a log line that gives them away.
constexpr const char* kSheetId = "sheet-id_0123456789";
constexpr const char* kKey = "test-key_abcdefghij";
constexpr const char* kDownloaded = "Localization data downloaded and set.";
// The start of the line logged for a short row, with its last space. The tests cut it off by its
// length, and what remains is the row's key.
constexpr const char* kShortRow = "это название того элемента, из-за которого все сломалось ";

// The table the project had before the import: the door and the bin.
constexpr const char* kOldTable = R"({"LocalizationItems": [
  {"Name": "door", "EnText": "Old door"},
  {"Name": "bin", "EnText": "Old bin"},
  {"Name": "crate", "EnText": "Old crate"}
]})";

// A sheet row: the key, then a text of its own in each of the twelve languages.
std::string Row(const std::string& key, int cells = 13) {
    // Thirteen cells are the key and twelve texts: Row("door", 3) gives ["door", "door-1",
    // "door-2"]. The key goes in unescaped, so a caller can pass JSON escapes in it.
    std::string row = "[\"" + key + "\"";
    for (int i = 1; i < cells; ++i) {
        row += ", \"" + key + "-" + std::to_string(i) + "\"";
    }
    return row + "]";
}

std::string Sheet(const std::vector<std::string>& rows) {
    std::string values;
    for (const std::string& row : rows) {
        // The comma goes before each row but the first, so an empty list gives "values": []. The
        // range text stays the same whatever the rows are.
        values += (values.empty() ? "" : ", ") + row;
    }
    return R"({"range": "Sheet1!A2:M4", "majorDimension": "ROWS", "values": [)" + values + "]}";
}

std::string Read(const std::filesystem::path& file) {
    std::string error;
    // A file that cannot be read gives a text unlike any table, so a comparison with the old table
    // fails plainly instead of throwing.
    return ReadWholeFile(file, error).value_or("<missing>");
}

class LoaderCSVTest : public ::testing::Test {
protected:
    // Must stay the first member: root and the paths after it are built from this folder in the
    // order of declaration.
    testing::TemporaryFolder folder{"aisle-import"};
    std::filesystem::path root = folder.Path();
    std::filesystem::path resource = root / "Resources" / "LocalizationData.txt";
    // Lies apart from the resource, so that a test can tell which of the two was written.
    std::filesystem::path tableFile = root / "Imported" / "LocalizationData.txt";
    std::filesystem::path shippedTable =
        std::filesystem::path(AISLE_ASSETS_DIR) / "Resources" / "LocalizationData.txt";
    std::string shippedBefore;
    // Slot 0 holds the sheet id variable, slot 1 the key variable. An empty slot means that the
    // variable was not set.
    std::optional<std::string> savedEnvironment[2];
    Scene scene;
    ScopedLogCapture log;

    void SetUp() override {
        shippedBefore = Read(shippedTable);
        // A developer's own access must not leak into the run.
        for (int i = 0; i < 2; ++i) {
            const char* name = i == 0 ? LoaderCSV::kSheetIdVariable : LoaderCSV::kKeyVariable;
            if (const char* value = std::getenv(name)) {
                // Copied into a string before the variable is unset, as the pointer from getenv
                // may not outlive that.
                savedEnvironment[i] = value;
            }
            ::unsetenv(name);
        }
        std::filesystem::create_directories(resource.parent_path());
        std::ofstream(resource) << kOldTable;
        std::filesystem::create_directories(tableFile.parent_path());
        std::ofstream(tableFile) << kOldTable;
        // The services must be bound before the manager is first asked for below, since it reads
        // its table through them.
        scene.SetService(std::make_shared<TextResources>(root));
        scene.SetService(std::make_shared<Locale>(SystemLanguage::English, "en_US"));
        scene.SetService(std::make_shared<Preferences>());
        // The loader sends nothing outside the editor, so the tests would otherwise have no
        // request to look at.
        scene.Service<Application>().SetEditor(true);
        // Loads the old table now, so that an import has to replace one already in use and not
        // merely be the first to load.
        ASSERT_EQ(LocalizationManager::Of(scene).GetText("door"), "Old door");
    }

    void TearDown() override {
        // The fragments match the longer values too: "env-key" also finds "env-key-1". "/values/"
        // finds a logged request path, which would carry the sheet id.
        for (const LogLine& line : log.Sink().Lines()) {
            EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find(kSheetId), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("env-key"), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("file-key"), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("env-sheet"), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("file-sheet"), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("/values/"), std::string::npos) << line.text;
        }
        EXPECT_EQ(Read(shippedTable), shippedBefore) << "the shipped table was touched";
        for (int i = 0; i < 2; ++i) {
            const char* name = i == 0 ? LoaderCSV::kSheetIdVariable : LoaderCSV::kKeyVariable;
            // A variable that was unset before is unset again, so the values of the access test do
            // not reach the next test in this process.
            if (savedEnvironment[i]) {
                ::setenv(name, savedEnvironment[i]->c_str(), 1);
            } else {
                ::unsetenv(name);
            }
        }
    }

    LoaderCSV::Settings SettingsFor(const std::string& base) {
        // The local settings file does not exist unless a test writes it, so by default the access
        // comes from the two values given here.
        return {._sheetId = kSheetId,
                .BaseUrl = base + "/v4/spreadsheets/",
                .KeyValue = kKey,
                .tableFile = tableFile,
                .localSettingsFile = root / "no-local-settings.json"};
    }

    // Places the loader, then plays frames until its request has ended.
    void Run(const LoaderCSV::Settings& settings) {
        // Loaders of earlier calls stay in the scene. Tests that loop start a new server for each
        // case and count its requests, so an old loader that sent again would show.
        scene.CreateObject("LoaderCSV").AddComponent<LoaderCSV>(settings);
        // Gives up after 2000 frames, about four seconds of sleep, so a request that never ends
        // fails the checks instead of hanging the run. When nothing is sent, the loop ends after
        // its first frame.
        for (int frame = 0; frame < 2000; ++frame) {
            scene.RunFrame(1.0f / 60.0f);
            if (scene.Service<HttpClient>().Pending() == 0) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One more frame after the request has ended, so that anything left for the next frame is
        // done before the checks.
        scene.RunFrame(1.0f / 60.0f);
    }

    void ExpectNothingChanged(const std::string& what) {
        EXPECT_EQ(LocalizationManager::Of(scene).GetText("door"), "Old door") << what;
        // The old table has three items. The count also catches an import that added rows while
        // leaving the door as it was.
        EXPECT_EQ(LocalizationManager::Of(scene).LocalizationItems().size(), 3u) << what;
        EXPECT_EQ(Read(tableFile), kOldTable) << what;
        EXPECT_EQ(Read(resource), kOldTable) << what;
        EXPECT_FALSE(log.Sink().Contains(kDownloaded)) << what;
        // A write that was begun and dropped must not leave its temporary file beside the table.
        EXPECT_FALSE(std::filesystem::exists(tableFile.string() + ".tmp")) << what;
    }
};

TEST_F(LoaderCSVTest, AGoodReplyIsInUseAtOnceAndReplacesTheWholeFile) {
    // Into the given file, and, with none given, over the bound table resource (here in the
    // test's own folder).
    for (const bool defaultTarget : {false, true}) {
        // A new manager reads the resource again, so the second turn starts from the old table and
        // not from the first turn's import.
        scene.SetService(std::make_shared<LocalizationManager>(scene));
        log.Sink().Clear();
        LocalHttpServer server(LocalHttpServer::Response(200, Sheet({Row("door"), Row("bin")})));
        LoaderCSV::Settings settings = SettingsFor(server.Url(""));
        if (defaultTarget) {
            // An empty path makes the loader write over the bound resource.
            settings.tableFile.clear();
        }
        Run(settings);
        const std::filesystem::path written = defaultTarget ? resource : tableFile;

        EXPECT_TRUE(log.Sink().Contains(kDownloaded)) << defaultTarget;
        EXPECT_EQ(LocalizationManager::Of(scene).GetText("door"), "door-1");
        std::string error;
        const auto table = LocalizationData::FromJson(Read(written), error);
        ASSERT_TRUE(table) << error;
        // Fewer rows than before: nothing of the old table is left.
        ASSERT_EQ(table->LocalizationItems.size(), 2u);
        EXPECT_EQ(table->LocalizationItems[1].Name, "bin");
        EXPECT_EQ(table->LocalizationItems[1].Czech, "bin-12");
        // The file must hold exactly what the table in use turns into, so the next start shows the
        // same texts as this run.
        EXPECT_EQ(Read(written),
                  LocalizationData{LocalizationManager::Of(scene).LocalizationItems()}.ToJson());
        EXPECT_FALSE(std::filesystem::exists(written.string() + ".tmp"));

        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        // The id stands in the path. A2:M starts at the second row and runs to column M, thirteen
        // columns from A, which matches the cells of a full row.
        EXPECT_TRUE(requests[0].starts_with(std::string("GET /v4/spreadsheets/") + kSheetId +
                                            "/values/A2:M HTTP/1.1"))
            << requests[0];
        // The key travels in a header and not in the address. The line break in front makes sure
        // that it starts a header line of its own.
        EXPECT_NE(requests[0].find(std::string("\r\nX-Goog-Api-Key: ") + kKey), std::string::npos);
        // Then the texts come from the new table, also after it is read from the file again.
        scene.SetService(std::make_shared<LocalizationManager>(scene));
        // The new manager knows only the bound resource. With a separate target the import does
        // not touch it, so the old text comes back; with the default target the imported one
        // stays.
        EXPECT_EQ(LocalizationManager::Of(scene).GetText("door"),
                  defaultTarget ? "door-1" : "Old door");
        std::ofstream(resource) << kOldTable;
        std::ofstream(tableFile) << kOldTable;
    }
}

TEST_F(LoaderCSVTest, ShortRowsAreLoggedWithTheirKeyAndLeftOut) {
    // Sheet rows 2 to 4 complete; row 5 lost its empty last cell, another row has no cell at
    // all, and one key carries control characters that must not reach the log as they are.
    LocalHttpServer server(LocalHttpServer::Response(
        200, Sheet({Row("door"), Row("bin"), Row("crate"), Row("shelf", 12), "[]",
                    Row("bad\\nkey\\u001b[2J\\u0085", 3), Row("box")})));
    Run(SettingsFor(server.Url("")));

    ASSERT_TRUE(log.Sink().Contains(kDownloaded));
    std::vector<std::string> keys;
    for (const TextItem& item : LocalizationManager::Of(scene).LocalizationItems()) {
        keys.push_back(item.Name);
    }
    // A short row does not end the import: "box" comes after three of them and is still taken, and
    // the order of the sheet is kept.
    EXPECT_EQ(keys, (std::vector<std::string>{"door", "bin", "crate", "box"}));
    std::vector<std::string> skipped;
    for (const LogLine& line : log.Sink().Lines()) {
        if (line.text.starts_with(kShortRow)) {
            EXPECT_EQ(line.level, LogLevel::Information);
            skipped.push_back(line.text.substr(std::string(kShortRow).size()));
        }
    }
    // "shelf" has twelve cells, one too few. The row without cells has no key, so nothing follows
    // the prefix. In the last key the JSON escapes become a real line break, an escape character
    // and U+0085, and the log must write them out as visible text.
    EXPECT_EQ(skipped, (std::vector<std::string>{"shelf", "", "bad\\x0Akey\\x1B[2J\\u0085"}));
}

// A reply of many short rows logs the first twenty one by one and the rest as one count, so a
// hostile sheet cannot flood the log or stall the frame.
TEST_F(LoaderCSVTest, OnlyTheFirstTwentyShortRowsAreLoggedOneByOne) {
    // Calls the conversion directly, with no server: 25 short rows between two full ones. Twenty
    // are named, short0 to short19, and the other five are counted.
    std::vector<std::vector<std::string>> rows;
    rows.push_back(std::vector<std::string>(LoaderCSV::kRowCells, "whole"));
    for (int i = 0; i < 25; ++i) {
        rows.push_back({"short" + std::to_string(i)});
    }
    rows.push_back(std::vector<std::string>(LoaderCSV::kRowCells, "last"));
    LocalizationData data;
    LoaderCSV::ConvertToLocalizationData(rows, data);
    EXPECT_EQ(data.LocalizationItems.size(), 2u);
    std::vector<std::string> skipped;
    for (const LogLine& line : log.Sink().Lines()) {
        if (line.text.starts_with(kShortRow)) {
            skipped.push_back(line.text.substr(std::string(kShortRow).size()));
        }
    }
    ASSERT_EQ(skipped.size(), 20u);
    EXPECT_EQ(skipped.front(), "short0");
    EXPECT_EQ(skipped.back(), "short19");
    // Twenty rows and the one line with the count, so nothing else may be logged, by SetUp either.
    EXPECT_EQ(log.Sink().Lines().size(), 21u);
    EXPECT_TRUE(log.Sink().Contains("5 more short rows"));
}

TEST_F(LoaderCSVTest, ABrokenReplyChangesNothing) {
    struct Case {
        const char* body;
        const char* logged;
    };
    // A short row is merely left out, but a wrong type refuses the whole reply: a row that is the
    // number 3, or a cell that is 1 or null, even when a complete row stands beside it.
    const Case cases[] = {
        {"not json at all", "Response is broken."},
        {R"([["door"]])", "Response is broken."},
        {R"({"range": "A2:M"})", "Response is broken."},  // no values
        {R"({"values": {"door": "Door"}})", "Response is broken."},
        {R"({"values": "door"})", "Response is broken."},
        {R"({"values": [["door", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"], 3]})",
         "Response is broken."},
        {R"({"values": [["door", 1, "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"]]})",
         "Response is broken."},
        {R"({"values": [[null, "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"]]})",
         "Response is broken."},
        {"", "Response is broken."},
        // Well formed, but with no row to make a table of: the old table stays.
        {R"({"values": []})", "no complete row"},
        {R"({"values": [["door", "Door"], []]})", "no complete row"},
    };
    // The cases share one scene without a reset. That works because each must leave the old table
    // in place, which the last check of the turn confirms.
    for (const Case& c : cases) {
        log.Sink().Clear();
        LocalHttpServer server(LocalHttpServer::Response(200, c.body));
        Run(SettingsFor(server.Url("")));
        EXPECT_TRUE(log.Sink().Contains(c.logged)) << c.body;
        EXPECT_GE(log.Sink().Count(LogLevel::Error), 1) << c.body;
        ExpectNothingChanged(c.body);
    }
}

TEST_F(LoaderCSVTest, ANetworkFailureOrErrorStatusChangesNothing) {
    struct Case {
        const char* what;
        std::string reply;  // empty: nothing listens
    };
    const std::string good = Sheet({Row("door")});
    // Three of the error replies carry a good sheet, so the status alone must be enough to refuse
    // them. Following the redirect would lead to another address and must not happen.
    const Case cases[] = {
        {"closed port", ""},
        {"not found", LocalHttpServer::Response(404, good)},
        {"forbidden", LocalHttpServer::Response(403, R"({"error": {"code": 403}})")},
        {"server error", LocalHttpServer::Response(500, good)},
        {"redirect", LocalHttpServer::Response(302, good, "Location: http://127.0.0.1:1/\r\n")},
    };
    for (const Case& c : cases) {
        log.Sink().Clear();
        // Stays empty for the closed port case. Declared outside the if, so that the server still
        // runs during Run and can be asked for its requests afterwards.
        std::optional<LocalHttpServer> server;
        std::string base = "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort());
        if (!c.reply.empty()) {
            server.emplace(c.reply);
            base = server->Url("");
        }
        Run(SettingsFor(base));
        bool said = false;
        for (const LogLine& line : log.Sink().Lines()) {
            // Both text and level are compared: a failed connection and an error status are told
            // the same way, as information and not as an error.
            said = said || (line.text == "network error" && line.level == LogLevel::Information);
        }
        EXPECT_TRUE(said) << c.what;
        ExpectNothingChanged(c.what);
        if (server) {
            EXPECT_EQ(server->Requests().size(), 1u) << c.what;  // once, and no retry
        }
    }
}

TEST_F(LoaderCSVTest, AFailedWriteIsAnErrorAndTheTableInUseStays) {
    // The table's folder is a file: the table cannot be written there.
    std::ofstream(root / "blocker") << "not a folder";
    LocalHttpServer server(LocalHttpServer::Response(200, Sheet({Row("door")})));
    LoaderCSV::Settings settings = SettingsFor(server.Url(""));
    settings.tableFile = root / "blocker" / "LocalizationData.txt";
    Run(settings);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Sink().Contains("not written"));
    // The reply itself was good, so this shows that the table in use changes only once the file is
    // written. The files compared are the fixture's own, not the target under the blocker.
    ExpectNothingChanged("unwritable");
}

TEST_F(LoaderCSVTest, OutsideTheEditorNothingIsSent) {
    scene.Service<Application>().SetEditor(false);
    LocalHttpServer server(LocalHttpServer::Response(200, Sheet({Row("door")})));
    Run(SettingsFor(server.Url("")));
    EXPECT_TRUE(server.Requests().empty());
    // A built game says nothing at all, unlike an editor without access, which logs one line.
    EXPECT_TRUE(log.Sink().Lines().empty());
    ExpectNothingChanged("built game");
}

TEST_F(LoaderCSVTest, TheAccessComesFromSettingsTheEnvironmentOrTheLocalFile) {
    struct Case {
        const char* what;
        bool inSettings;
        const char* environmentKey;  // nullptr: unset
        const char* environmentId;
        const char* localFile;  // nullptr: no file
        const char* sentKey;    // nullptr: nothing is sent
        const char* sentId;
    };
    // Key and id are looked up separately, in settings, then the environment, then the local file:
    // "the environment first" takes its key from the environment and its id from the file. Half an
    // access sends nothing. Neither does an id with "../", which would change the path, nor a key
    // with a line break, which would add a header.
    const Case cases[] = {
        {"nowhere", false, nullptr, nullptr, nullptr, nullptr, nullptr},
        {"environment", false, "env-key-1", "env-sheet", nullptr, "env-key-1", "env-sheet"},
        {"local file", false, nullptr, nullptr,
         R"({"sheetId": "file-sheet", "apiKey": "file-key"})", "file-key", "file-sheet"},
        {"the environment first", false, "env-key-1", nullptr,
         R"({"sheetId": "file-sheet", "apiKey": "file-key"})", "env-key-1", "file-sheet"},
        {"settings first", true, "env-key-1", "env-sheet", nullptr, kKey, kSheetId},
        {"half only", false, "env-key-1", nullptr, nullptr, nullptr, nullptr},
        {"broken local file", false, nullptr, nullptr, "{\"apiKey\": ", nullptr, nullptr},
        {"an id that leaves the path", false, "env-key-1", "../../other", nullptr, nullptr,
         nullptr},
        {"a key with a line break", false, "env-key-1\r\nX-Other: 1", "env-sheet", nullptr, nullptr,
         nullptr},
    };
    for (const Case& c : cases) {
        log.Sink().Clear();
        LocalHttpServer server(LocalHttpServer::Response(200, Sheet({Row("door")})));
        LoaderCSV::Settings settings = SettingsFor(server.Url(""));
        if (!c.inSettings) {
            settings._sheetId.clear();
            settings.KeyValue.clear();
        }
        const auto setOrUnset = [](const char* name, const char* value) {
            value ? ::setenv(name, value, 1) : ::unsetenv(name);
        };
        // Both are set or unset on each turn, because the environment belongs to the process and
        // would carry over from the case before.
        setOrUnset(LoaderCSV::kKeyVariable, c.environmentKey);
        setOrUnset(LoaderCSV::kSheetIdVariable, c.environmentId);
        // Takes away the file of an earlier case; it is no error when there is none.
        std::filesystem::remove(settings.localSettingsFile);
        if (c.localFile) {
            std::ofstream(settings.localSettingsFile) << c.localFile;
        }
        Run(settings);

        const auto requests = server.Requests();
        if (c.sentKey == nullptr) {
            EXPECT_TRUE(requests.empty()) << c.what;
            EXPECT_EQ(log.Sink().Lines().size(), 1u) << c.what;  // one line says why
            ExpectNothingChanged(c.what);
            continue;
        }
        ASSERT_EQ(requests.size(), 1u) << c.what;
        // The space after the range is part of the check: the address ends there, with no key or
        // other query behind it.
        EXPECT_TRUE(requests[0].starts_with(std::string("GET /v4/spreadsheets/") + c.sentId +
                                            "/values/A2:M "))
            << c.what << ": " << requests[0];
        EXPECT_NE(requests[0].find(std::string("\r\nX-Goog-Api-Key: ") + c.sentKey),
                  std::string::npos)
            << c.what;
        EXPECT_TRUE(log.Sink().Contains(kDownloaded)) << c.what;
        // Only a case that imported gets here. The file and the manager go back to the old table,
        // so that a later case that sends nothing can be checked against it; the resource was
        // never written.
        std::ofstream(tableFile) << kOldTable;
        scene.SetService(std::make_shared<LocalizationManager>(scene));
    }
}

}  // namespace
}  // namespace aisle
