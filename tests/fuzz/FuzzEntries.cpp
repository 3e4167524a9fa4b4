/*
 * Feeds raw bytes to the game's readers, one function for each kind of input, from asset files and
 * save rows to command lines. Input that a reader refuses just ends the call; a broken promise of
 * the program, such as a written table that does not read back, is reported on stderr and aborts,
 * so that the fuzzer records it. Files go to one scratch folder per process, where entries remove
 * or overwrite what an earlier input left. The save entry alone keeps its store open between
 * calls.
 */
#include "fuzz/FuzzEntries.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/NewAssetCommand.h"
#include "content/AssetKinds.h"
#include "content/ContentCheck.h"
#include "localization/LoaderCSV.h"
#include "localization/LocalizationData.h"
#include "localization/SheetJSONResponse.h"
#include "platform/core/AssetReader.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/services/Preferences.h"
#include "platform/services/SaveStore.h"
#include "store/Cents.h"
#include "store/ConstructionInfo.h"
#include "store/ProductSO.h"
#include "store/SavedBoxes.h"
#include "store/StoreSaveKeys.h"
#include "store/Supermarket.h"
#include "tutorial/TempTutorial.h"

namespace aisle::fuzz {
namespace {

// Frames a script is played for at most: its frame numbers may be as large as a long.
constexpr long kMaxPlayedFrames = 600;

std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A folder of this process's own for the files an entry writes, removed when the process ends.
const std::filesystem::path& Scratch() {
    static const std::filesystem::path folder = [] {
        auto made =
            std::filesystem::temp_directory_path() / ("aisle-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(Scratch(), ignored);
        });
        return made;
    }();
    return folder;
}

// Truncating drops what an earlier input left under the same name, and the stream closes on
// return, before a reader opens the file.
void WriteFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A written table that does not read back would break the next build's texts: the fault is in
// the writer, and the fuzzer must hear of it.
void ExpectReadsBack(const LocalizationData& table) {
    std::string error;
    const auto again = LocalizationData::FromJson(table.ToJson(), error);
    if (!again || again->LocalizationItems.size() != table.LocalizationItems.size()) {
        std::fprintf(stderr, "the written table does not read back: %s\n", error.c_str());
        std::abort();
    }
}

// The save store of the fuzzed rows, and a second connection that writes them as they come,
// past the store's typed writes, as a hand edit would.
class SaveRows {
public:
    // The store is built first because it makes the table: without one the prepare below would
    // fail. Aborting keeps a broken set-up from passing as refused input.
    SaveRows() : store(Scratch() / "save") {
        const std::string file = (Scratch() / "save" / SaveStore::kFileName).string();
        if (sqlite3_open(file.c_str(), &raw) != SQLITE_OK ||
            sqlite3_prepare_v2(raw, "INSERT OR REPLACE INTO save(key, type, value) VALUES(?, ?, ?)",
                               -1, &insert, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "the fuzzed save cannot be written: %s\n", sqlite3_errmsg(raw));
            std::abort();
        }
        AssetKinds::RegisterAll(assets);
        assets.LoadAll(std::filesystem::path(AISLE_ASSETS_DIR) / "Data");
    }
    ~SaveRows() {
        // SQLite does not close a connection that still has an open statement, so the statement
        // goes first.
        sqlite3_finalize(insert);
        sqlite3_close(raw);
    }
    SaveRows(const SaveRows&) = delete;
    SaveRows& operator=(const SaveRows&) = delete;

    // Stores `value` under the key as the row's type names it, in one of SQLite's storage
    // classes.
    void Write(const std::string& key, const std::string& type, std::uint8_t storage,
               const std::uint8_t* value, std::size_t size) {
        sqlite3_reset(insert);
        sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, type.c_str(), -1, SQLITE_TRANSIENT);
        // A number takes up to 8 bytes of the value and fewer leave the rest zero: a single byte 5
        // becomes the whole number 5 on a little-endian machine.
        const std::size_t taken = std::min<std::size_t>(size, 8);
        // The storage class is chosen apart from the type name, so a row may call itself one thing
        // and hold another. Byte 7 gives 7 % 5 = 2, a text.
        switch (storage % 5) {
            case 0: {
                double real = 0.0;
                std::memcpy(&real, value, taken);
                sqlite3_bind_double(insert, 3, real);
                break;
            }
            case 1: {
                sqlite3_int64 whole = 0;
                std::memcpy(&whole, value, taken);
                sqlite3_bind_int64(insert, 3, whole);
                break;
            }
            case 2:
                // The explicit size lets the text hold zero bytes, and SQLITE_TRANSIENT makes
                // SQLite take its own copy.
                sqlite3_bind_text(insert, 3, reinterpret_cast<const char*>(value),
                                  static_cast<int>(size), SQLITE_TRANSIENT);
                break;
            case 3:
                sqlite3_bind_blob(insert, 3, value, static_cast<int>(size), SQLITE_TRANSIENT);
                break;
            default:
                sqlite3_bind_null(insert, 3);
                break;
        }
        // Outside a transaction the insert commits by itself in this one step, so the store's own
        // connection can see the row.
        sqlite3_step(insert);
    }

    SaveStore store;
    AssetRegistry assets;

private:
    sqlite3* raw = nullptr;
    sqlite3_stmt* insert = nullptr;
};

// The keys the game reads from the save, each with what the game does with its value. A new
// key is one more line at the end here (a seed's first byte picks its key by place), and one
// seed in tests/fuzz/save-value.
struct SaveValue {
    std::string key;
    std::function<void(SaveRows&, const std::string&)> read;
};

const std::vector<SaveValue>& SaveValues() {
    static const std::vector<SaveValue> values = {
        {store_save_keys::kMoney,
         [](SaveRows& rows, const std::string& key) {
             if (const auto money = rows.store.LoadDouble(key)) {
                 (void)DollarsToCents(*money);
             }
         }},
        {Supermarket::kDefaultLayoutKey,
         [](SaveRows& rows, const std::string& key) {
             // As the store starts: a layout it cannot read is set aside.
             std::string problem;
             const auto stored = rows.store.LoadRecords(key);
             // A missing list and a list the parser refuses both end in SetAside. The missing one
             // is tested first, as dereferencing an empty optional is undefined.
             if (!stored || !ConstructionInfo::ListFromJson(*stored, problem)) {
                 rows.store.SetAside(key);
             }
         }},
        {store_save_keys::FillPosition(1, 2, 0),
         [](SaveRows& rows, const std::string& key) { (void)rows.store.LoadInt(key); }},
        {store_save_keys::PlaceLock(1, 2),
         [](SaveRows& rows, const std::string& key) {
             (void)rows.store.LoadAsset<ProductSO>(key, rows.assets, ProductSO::kKind);
         }},
        {store_save_keys::SlotProduct(1, 2, 0, 3),
         [](SaveRows& rows, const std::string& key) {
             (void)rows.store.LoadAsset<ProductSO>(key, rows.assets, ProductSO::kKind);
         }},
        {TempTutorial::kFirstStartKey,
         [](SaveRows& rows, const std::string& key) { (void)rows.store.LoadBool(key); }},
        {store_save_keys::kBoxes,
         [](SaveRows& rows, const std::string& key) {
             if (const auto stored = rows.store.LoadRecords(key)) {
                 for (const auto& record : *stored) {
                     std::string problem;
                     (void)SavedBoxes::ReadRecord(record, problem);
                 }
             }
         }},
    };
    return values;
}

}  // namespace

// The first line names the kind and the rest is the file's body: abc, a line end and {} give the
// kind abc and a body from byte 4 of 6. Without a line end the whole input is the kind and the
// file is empty.
void ReadAsset(const std::uint8_t* data, std::size_t size) {
    const std::string text = Text(data, size);
    const auto lineEnd = text.find('\n');
    const std::string kind = text.substr(0, lineEnd);
    const std::filesystem::path file = Scratch() / "fuzzed_asset.json";
    const std::size_t body = lineEnd == std::string::npos ? size : lineEnd + 1;
    WriteFile(file, data + body, size - body);
    AssetRegistry registry;
    AssetKinds::RegisterAll(registry);
    std::string error;
    if (registry.LoadFile(kind, file, error)) {
        // As the store loads: the values are checked before anything uses them.
        (void)ContentCheck::Values(registry);
        // A read asset writes its members back as a fresh asset file would hold them.
        DataAsset* asset = registry.Find<DataAsset>(kind, "fuzzed_asset");
        if (asset != nullptr) {
            (void)AssetReader::Defaults(*asset).dump();
        }
    }
}

void ReadTranslationTable(const std::uint8_t* data, std::size_t size) {
    std::string error;
    if (const auto table = LocalizationData::FromJson(Text(data, size), error)) {
        // back() of an empty vector is undefined, so a table without items skips the lookup but is
        // still written and read back.
        if (!table->LocalizationItems.empty()) {
            (void)table->GetLocalizationItem(table->LocalizationItems.back().Name);
        }
        ExpectReadsBack(*table);
    }
}

// Sets a number and saves after loading, so the writer also runs on whatever the bytes left in
// memory. Both files go at the end: the next input must not meet a damaged copy from this one.
void ReadPrefs(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = Scratch() / "prefs.json";
    WriteFile(file, data, size);
    Preferences preferences(file);
    (void)preferences.GetInt("Language");
    preferences.SetInt("Language", 1);
    preferences.Save();
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    std::filesystem::remove(Scratch() / "prefs.json.damaged", ignored);
}

// The bytes are key, type, storage class, then the value, so three is the least that can be used
// and leaves the value empty. The first byte is taken modulo the seven keys: 9 picks key 2, a fill
// position.
void ReadSaveValue(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return;
    }
    static SaveRows rows;
    const SaveValue& value = SaveValues()[data[0] % SaveValues().size()];
    constexpr SaveType kTypes[] = {SaveType::Float, SaveType::Int, SaveType::Bool, SaveType::Asset,
                                   SaveType::Records};
    // One choice more than there are types: 8 % 6 = 2 names Bool, while 5 % 6 = 5 is past the
    // array and gives the name "text" instead.
    const std::uint8_t typeIndex = data[1] % (std::size(kTypes) + 1);
    const std::string type = typeIndex < std::size(kTypes)
                                 ? std::string(SaveStore::TypeName(kTypes[typeIndex]))
                                 : std::string("text");
    rows.Write(value.key, type, data[2], data + 3, size - 3);
    value.read(rows, value.key);
    // The value and its set-aside copy both go, so a later input for the same key cannot read this
    // one's bytes.
    rows.store.DeleteKey(value.key);
    rows.store.DeleteKey(value.key + ".damaged");
}

void ReadScriptedInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto script = ScriptedInputBackend::Parse(Text(data, size), "fuzzed.input", error);
    if (!script) {
        return;
    }
    Input input;
    // The last frame is included, so a script ending at frame 2 is polled three times, and the
    // axes are read after each poll.
    const long frames = std::min(script->LastScriptedFrame(), kMaxPlayedFrames);
    for (long frame = 0; frame <= frames; ++frame) {
        script->Poll(input);
        (void)input.GetAxisRaw("Mouse X");
        (void)input.GetAxisRaw("Horizontal");
    }
}

// Zero bytes separate the arguments. Two in a row make an empty argument; the last argument needs
// none after it, and a closing one adds no empty argument.
void ReadCommandLine(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments;
    std::string argument;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\0') {
            arguments.push_back(std::move(argument));
            // A moved-from string holds an unspecified value until it is cleared.
            argument.clear();
        } else {
            argument += static_cast<char>(data[i]);
        }
    }
    if (!argument.empty()) {
        arguments.push_back(std::move(argument));
    }
    const auto parsed = CommandLine::Parse(arguments);
    // Only a request to write a new asset goes on; other commands are parsed but not run.
    if (!parsed.options || !parsed.options->newAsset || parsed.options->newAsset->list) {
        return;
    }
    // The asset's name becomes part of a path: what the command writes stays one file in the
    // kind's own folder, whatever the name.
    const NewAssetOptions& request = *parsed.options->newAsset;
    const std::filesystem::path folder = Scratch() / "Data";
    std::string out;
    std::string error;
    if (NewAssetCommand::Run(request, folder, out, error) == NewAssetCommand::kDone) {
        // A file in another folder under this one is caught by its parent path, and one that lands
        // outside it altogether leaves the count at 0.
        int files = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_directory()) {
                continue;
            }
            ++files;
            if (entry.path().parent_path() != folder / request.kind) {
                std::fprintf(stderr, "a new asset was written outside its kind's folder\n");
                std::abort();
            }
        }
        if (files != 1) {
            std::fprintf(stderr, "a new asset was written as %d files\n", files);
            std::abort();
        }
    }
    // Left in place, this file would make the next successful run count two.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// A second way to a table: the reply's rows are converted into an empty one, which must read back
// like a table loaded from JSON. The view copies nothing, so the parser works on the caller's own
// bytes.
void ReadTableImportReply(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto reply = SheetJSONResponse::FromJson(
        std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!reply) {
        return;
    }
    LocalizationData table;
    LoaderCSV::ConvertToLocalizationData(reply->values, table);
    ExpectReadsBack(table);
}

}  // namespace aisle::fuzz
