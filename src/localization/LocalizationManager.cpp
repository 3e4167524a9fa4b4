/*
 * Holds a scene's translation table and answers text lookups from it in the current language. The
 * first lookup loads the table through Data; after that it stays until ForceLoadData or
 * UpdateLocalizationData replaces it. The language is worked out again on each lookup, so a new
 * choice shows in the next GetText without a reload.
 */
#include "localization/LocalizationManager.h"

#include "localization/PlayerData.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Locale.h"
#include "platform/services/TextResources.h"

namespace aisle {

LocalizationManager& LocalizationManager::Of(Scene& scene) {
    return scene.Service<LocalizationManager>();
}

std::shared_ptr<LocalizationManager> LocalizationManager::MakeDefault(Scene& scene) {
    return std::make_shared<LocalizationManager>(scene);
}

LocalizationData& LocalizationManager::Data() {
    if (!_data) {
        ForceLoadData();
    }
    return *_data;
}

void LocalizationManager::ForceLoadData() {
    // The empty table goes in before anything can fail. Data can then dereference _data after a
    // failed load, and later lookups do not try the load again.
    _data = LocalizationData{};
    const std::optional<std::string> text = scene.Service<TextResources>().Load(kResourceName);
    if (!text) {
        return;  // the resource store has said what is missing
    }
    std::string error;
    if (auto table = LocalizationData::FromJson(*text, error)) {
        _data = std::move(*table);
    } else {
        Log::Error("The translation table \"{}\" cannot be read: {}; every text is empty",
                   kResourceName, error);
    }
}

bool LocalizationManager::UpdateLocalizationData(LocalizationData data) {
    return UpdateLocalizationData(std::move(data),
                                  scene.Service<TextResources>().PathOf(kResourceName));
}

bool LocalizationManager::UpdateLocalizationData(LocalizationData data,
                                                 const std::filesystem::path& file) {
    std::string error;
    // ToJson has to run before the move below, which takes the rows out of data.
    if (!WriteFileAtomically(file, data.ToJson(), error)) {
        Log::Error("The translation table was not written to {}: {}; the table in use is unchanged",
                   file.string(), error);
        return false;
    }
    _data = std::move(data);
    return true;
}

const std::vector<TextItem>& LocalizationManager::LocalizationItems() {
    // The reference is to the table in use, so a reload or an update changes the rows under
    // whoever holds it.
    return Data().LocalizationItems;
}

SystemLanguage LocalizationManager::CurrentLanguage() {
    if (PlayerData::IsLanguageSelected(scene)) {
        // The store keeps the platform's numbers; one outside the table's twelve (a toggle the
        // table has no texts for, a hand-edited file) is not used: English shows. Texts are asked
        // for often, so one line says it.
        const int stored = PlayerData::Language(scene);
        const auto language = static_cast<SystemLanguage>(stored);
        if (TextItem::HasColumn(language)) {
            return language;
        }
        // Only the last refused number is remembered: refused numbers a, a, b log two lines, while
        // a, b, a log three.
        if (warnedLanguage != stored) {
            warnedLanguage = stored;
            Log::Warning(
                "The stored language {} is not one of the translation table's; English "
                "is shown",
                stored);
        }
        return SystemLanguage::English;
    }
    // The device's language is not checked against the table's columns here; TextIn gives English
    // for one without a column.
    return scene.Service<Locale>().Language();
}

std::optional<std::string> LocalizationManager::GetText(const std::string& itemName) {
    const TextItem* item = Data().GetLocalizationItem(itemName);
    if (item == nullptr) {
        return std::nullopt;
    }
    // The text is copied into the result, so it outlives a reload of the table. An empty cell
    // comes back as an empty string, not as nothing.
    return item->TextIn(CurrentLanguage());
}

}  // namespace aisle
