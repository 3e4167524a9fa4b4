#include "localization/PlayerData.h"

#include <algorithm>
#include <array>

#include "platform/core/Log.h"
#include "platform/services/Locale.h"
#include "platform/services/Preferences.h"

namespace aisle {

Preferences& PlayerData::Store() {
    if (!preferences) {
        preferences = std::make_shared<Preferences>();
    }
    return *preferences;
}

void PlayerData::Bind(std::shared_ptr<Preferences> store) {
    preferences = std::move(store);
    warnedLanguage.reset();
}

bool PlayerData::IsTableLanguage(int language) {
    constexpr std::array kTableLanguages{
        SystemLanguage::Arabic,  SystemLanguage::Czech,   SystemLanguage::English,
        SystemLanguage::French,  SystemLanguage::German,  SystemLanguage::Indonesian,
        SystemLanguage::Italian, SystemLanguage::Polish,  SystemLanguage::Portuguese,
        SystemLanguage::Russian, SystemLanguage::Spanish, SystemLanguage::Vietnamese,
    };
    return std::find(kTableLanguages.begin(), kTableLanguages.end(),
                     static_cast<SystemLanguage>(language)) != kTableLanguages.end();
}

bool PlayerData::IsLanguageSelected() {
    if (Store().GetInt(kIsLanguageSelectedKey, 0) != 1) {
        return false;
    }
    const int language = Language();
    if (IsTableLanguage(language)) {
        return true;
    }
    // Texts are asked for often; one line says it.
    if (warnedLanguage != language) {
        warnedLanguage = language;
        Log::Warning(
            "The stored language {} is not one the translation table has; the device's "
            "language is shown instead",
            language);
    }
    return false;
}

void PlayerData::SetIsLanguageSelected(bool selected) {
    Store().SetInt(kIsLanguageSelectedKey, selected ? 1 : 0);
    Store().Save();
}

int PlayerData::Language() {
    return Store().GetInt(kLanguageKey, kDefaultLanguage);
}

void PlayerData::SetLanguage(int language) {
    Store().SetInt(kLanguageKey, language);
    Store().Save();
}

}  // namespace aisle
