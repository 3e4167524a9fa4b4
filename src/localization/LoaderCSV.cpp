/*
 * Imports the translation table from an online sheet when the scene runs in the editor. OnCreated
 * starts a coroutine that finds the sheet id and key, requests the sheet, parses the reply, turns
 * its rows into localization items and hands them to the localization manager with the file to
 * write. Each step that fails ends the routine before that handover, so the table is replaced from
 * a complete reply or not at all.
 */
#include "localization/LoaderCSV.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "localization/LocalizationData.h"
#include "localization/LocalizationManager.h"
#include "localization/SheetJSONResponse.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Application.h"
#include "platform/services/HttpClient.h"
#include "platform/services/HttpReply.h"
#include "platform/services/TextResources.h"

namespace aisle {
namespace {

constexpr const char* kLocalSettingsName = "aisle-import.local.json";

std::string Environment(const char* name) {
    // getenv gives null for an unset variable, and a string must not be built from null. Unset and
    // empty variables look the same to the caller: both count as missing.
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// Both go into the request (the id into its address, the key into a header), so they hold
// nothing but what the service's ids and keys are made of.
bool IsPlainId(const std::string& text) {
    // Written-out ranges do not depend on the locale, unlike isalnum. An empty text passes, so
    // callers test for emptiness separately.
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

}  // namespace

LoaderCSV::LoaderCSV(Settings settings)
    : _sheetId(std::move(settings._sheetId)),
      BaseUrl(std::move(settings.BaseUrl)),
      KeyValue(std::move(settings.KeyValue)),
      tableFile(std::move(settings.tableFile)),
      localSettingsFile(std::move(settings.localSettingsFile)) {}

std::filesystem::path LoaderCSV::DefaultLocalSettingsFile() {
    return AssetsRoot().parent_path() / kLocalSettingsName;
}

void LoaderCSV::OnCreated() {
    if (!GetScene().Service<Application>().IsEditor()) {
        return;
    }
    loading = StartRoutine(LoadSpreadsheet());
}

// Fills the id and the key separately, each from the first source that has it: the component's
// settings, the environment, then the local file. The id may thus come from a variable and the key
// from the file.
bool LoaderCSV::FindAccess() {
    if (_sheetId.empty()) {
        _sheetId = Environment(kSheetIdVariable);
    }
    if (KeyValue.empty()) {
        KeyValue = Environment(kKeyVariable);
    }
    // Worked out even when the file is not needed, because the message about missing access names
    // it.
    const std::filesystem::path file =
        localSettingsFile.empty() ? DefaultLocalSettingsFile() : localSettingsFile;
    // With an error code, exists() reports a failed lookup as false instead of throwing.
    std::error_code ec;
    if ((_sheetId.empty() || KeyValue.empty()) && std::filesystem::exists(file, ec)) {
        std::string error;
        const std::optional<std::string> text = ReadWholeFile(file, error);
        // The last argument turns exceptions off: malformed text gives a discarded value, which is
        // not an object and is caught by the check below.
        const auto document =
            text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!text || !document.is_object()) {
            Log::Error("The translation import is skipped: its settings in {} cannot be read: {}",
                       file.string(), text ? "they are not a JSON object" : error);
            return false;
        }
        for (const auto& [member, field] : {std::pair{"sheetId", &LoaderCSV::_sheetId},
                                            std::pair{"apiKey", &LoaderCSV::KeyValue}}) {
            const auto found = document.find(member);
            // A value found earlier is kept, and a member that is not a string is passed over,
            // which leaves the field empty for the check below.
            if ((this->*field).empty() && found != document.end() && found->is_string()) {
                this->*field = found->get<std::string>();
            }
        }
    }
    if (_sheetId.empty() || KeyValue.empty()) {
        Log::Info(
            "The translation import is skipped: no sheet id and API key (set {} and {}, or write "
            "\"sheetId\" and \"apiKey\" in {})",
            kSheetIdVariable, kKeyVariable, file.string());
        return false;
    }
    if (!IsPlainId(_sheetId) || !IsPlainId(KeyValue)) {
        Log::Error(
            "The translation import is skipped: the sheet id or the API key holds characters other "
            "than letters, digits, '-' and '_'");
        return false;
    }
    return true;
}

std::filesystem::path LoaderCSV::TableFile() const {
    if (!tableFile.empty()) {
        return tableFile;
    }
    // Without a configured file, the table goes to the path the text resources give for the
    // manager's resource name.
    return GetScene().Service<TextResources>().PathOf(LocalizationManager::kResourceName);
}

Routine LoaderCSV::LoadSpreadsheet() {
    if (!FindAccess()) {
        co_return;
    }
    // The address carries the sheet id: it is never logged.
    const std::string url = BaseUrl + _sheetId + ValuesUrl;
    const std::shared_ptr<const HttpReply> reply =
        GetScene().Service<HttpClient>().Get(url, {KeyHeader, KeyValue});
    // Looks at the reply once a frame, so the game keeps running during the request; the shared
    // pointer keeps the reply alive across these waits.
    while (!reply->Done()) {
        co_await WaitForEndOfFrame{};
    }
    if (!reply->Succeeded()) {
        Log::Info("network error");
        Log::Info("The translation sheet was not fetched: {}",
                  reply->Error().empty() ? "HTTP status " + std::to_string(reply->Status())
                                         : reply->Error());
        co_return;
    }
    std::string error;
    const std::optional<SheetJSONResponse> response =
        SheetJSONResponse::FromJson(reply->Body(), error);
    if (!response) {
        Log::Error("Response is broken.");
        Log::Info("The translation sheet's reply was not read: {}", error);
        co_return;
    }
    LocalizationData data;
    ConvertToLocalizationData(response->values, data);
    if (data.LocalizationItems.empty()) {
        // A sheet emptied by mistake must not empty every text of the game.
        Log::Error("The translation sheet has no complete row; the translation table is unchanged");
        co_return;
    }
    if (!LocalizationManager::Of(GetScene()).UpdateLocalizationData(std::move(data), TableFile())) {
        co_return;  // it said why
    }
    Log::Info("Localization data downloaded and set.");
}

void LoaderCSV::ConvertToLocalizationData(const std::vector<std::vector<std::string>>& jsonArray,
                                          LocalizationData& data) {
    // Items already in the target are dropped, so the result holds this sheet's rows alone.
    data.LocalizationItems.clear();
    std::size_t shortRows = 0;
    for (const std::vector<std::string>& row : jsonArray) {
        // The cells 0 to 12 are read below without a check, so kRowCells must be at least 13. A
        // shorter row is left out whole, and cells after the thirteenth are ignored.
        if (row.size() < kRowCells) {
            // Counts each short row but logs just the first few: with a limit of 3, five short
            // rows would give three lines and then "2 more".
            if (++shortRows <= kShortRowsLogged) {
                Log::Info("это название того элемента, из-за которого все сломалось {}",
                          row.empty() ? std::string() : Log::Printable(row.front()));
            }
            continue;
        }
        data.LocalizationItems.emplace_back(row[0], row[1], row[2], row[3], row[4], row[5], row[6],
                                            row[7], row[8], row[9], row[10], row[11], row[12]);
    }
    if (shortRows > kShortRowsLogged) {
        Log::Info("{} more short rows of the translation sheet were left out",
                  shortRows - kShortRowsLogged);
    }
}

}  // namespace aisle
