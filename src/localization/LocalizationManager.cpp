#include "localization/LocalizationManager.h"

#include "localization/PlayerData.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Locale.h"
#include "platform/services/TextResources.h"

namespace aisle {

void LocalizationManager::Bind(Scene& scene) {
    resources = scene.SharedService<TextResources>();
    locale = scene.SharedService<Locale>();
    PlayerData::Bind(scene);
    _data.reset();
    warnedLanguage.reset();
    // The services are the scene's run: holding them past it would keep a finished run's files
    // and settings alive for the next.
    sceneEnding = scene.Ending().Subscribe(&LocalizationManager::Release);
}

void LocalizationManager::Release() {
    resources.reset();
    locale.reset();
    _data.reset();
    sceneEnding = {};
}

LocalizationData& LocalizationManager::Data() {
    if (!_data) {
        ForceLoadData();
    }
    return *_data;
}

void LocalizationManager::ForceLoadData() {
    _data = LocalizationData{};
    if (!resources) {
        Log::Error("The translation table cannot be loaded: no text resources are bound");
        return;
    }
    const std::optional<std::string> text = resources->Load(kResourceName);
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
    if (!resources) {
        Log::Error("The translation table cannot be written: no text resources are bound");
        return false;
    }
    return UpdateLocalizationData(std::move(data), resources->PathOf(kResourceName));
}

bool LocalizationManager::UpdateLocalizationData(LocalizationData data,
                                                 const std::filesystem::path& file) {
    std::string error;
    if (!WriteFileAtomically(file, data.ToJson(), error)) {
        Log::Error("The translation table was not written to {}: {}; the table in use is unchanged",
                   file.string(), error);
        return false;
    }
    _data = std::move(data);
    return true;
}

const std::vector<TextItem>& LocalizationManager::LocalizationItems() {
    return Data().LocalizationItems;
}

SystemLanguage LocalizationManager::CurrentLanguage() {
    if (PlayerData::IsLanguageSelected()) {
        // The store keeps the platform's numbers; one outside the table's twelve (a toggle the
        // table has no texts for, a hand-edited file) is not used: English shows. Texts are asked
        // for often, so one line says it.
        const int stored = PlayerData::Language();
        const auto language = static_cast<SystemLanguage>(stored);
        if (TextItem::HasColumn(language)) {
            return language;
        }
        if (warnedLanguage != stored) {
            warnedLanguage = stored;
            Log::Warning(
                "The stored language {} is not one of the translation table's; English "
                "is shown",
                stored);
        }
        return SystemLanguage::English;
    }
    return locale ? locale->Language() : SystemLanguage::English;
}

std::optional<std::string> LocalizationManager::GetText(const std::string& itemName) {
    const TextItem* item = Data().GetLocalizationItem(itemName);
    if (item == nullptr) {
        return std::nullopt;
    }
    return item->TextIn(CurrentLanguage());
}

}  // namespace aisle
