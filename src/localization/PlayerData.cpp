#include "localization/PlayerData.h"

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
}

bool PlayerData::IsLanguageSelected() {
    return Store().GetInt(kIsLanguageSelectedKey, 0) == 1;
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
