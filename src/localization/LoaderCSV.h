#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace aisle {

class LocalizationData;

// The translators' tool: while the game runs inside the editor it downloads the translation
// sheet once, turns its rows into the translation table, puts that in use at once and writes it
// over the project's table file, so that the next build ships the new texts. In a built game it
// does nothing.
//
// The sheet id and the API key are the studio's own and are never committed, logged or shown:
// content leaves them empty, and the editor finds them in the environment (AISLE_SHEETS_ID,
// AISLE_SHEETS_API_KEY), else in the untracked file "aisle-import.local.json" at the project's
// root ({"sheetId": "...", "apiKey": "..."}). Without them the import is skipped with one line.
class LoaderCSV : public Component {
public:
    static constexpr const char* ValuesUrl = "/values/A2:M";
    static constexpr const char* KeyHeader = "X-Goog-Api-Key";
    static constexpr const char* kSheetIdVariable = "AISLE_SHEETS_ID";
    static constexpr const char* kKeyVariable = "AISLE_SHEETS_API_KEY";
    // Columns A to M: the key and the twelve languages.
    static constexpr std::size_t kRowCells = 13;
    // Short rows logged one by one; the rest are counted in one line, so a sheet of many cannot
    // flood the log.
    static constexpr std::size_t kShortRowsLogged = 20;

    struct Settings {
        std::string _sheetId;  // empty: found as the class comment says
        std::string BaseUrl = "https://sheets.googleapis.com/v4/spreadsheets/";
        std::string KeyValue;  // empty: found as the class comment says
        // Where the downloaded table is written; empty: the project's table resource.
        std::filesystem::path tableFile;
        // Where the sheet id and key are looked for last; empty: DefaultLocalSettingsFile().
        std::filesystem::path localSettingsFile;
    };

    LoaderCSV() : LoaderCSV(Settings{}) {}
    explicit LoaderCSV(Settings settings);

    static std::filesystem::path DefaultLocalSettingsFile();

    void OnCreated() override;

    Routine LoadSpreadsheet();
    // Turns the sheet's rows into the table's, in sheet order. A row of fewer than 13 cells is
    // left out; the first kShortRowsLogged of them are logged with their keys.
    static void ConvertToLocalizationData(const std::vector<std::vector<std::string>>& jsonArray,
                                          LocalizationData& data);

private:
    // Fills in the sheet id and key that content left empty; false, with one line saying why,
    // when the import cannot run.
    bool FindAccess();
    std::filesystem::path TableFile() const;

    std::string _sheetId;
    std::string BaseUrl;
    std::string KeyValue;
    std::filesystem::path tableFile;
    std::filesystem::path localSettingsFile;
    RoutineHandle loading;
};

}  // namespace aisle
