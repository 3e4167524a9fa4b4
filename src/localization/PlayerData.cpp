/*
 * Reads and writes the language choice as two separate integers in the scene's preferences, a flag
 * and a number, so recording a choice takes both setters: LocalizationManager ignores the number
 * while the flag is not 1.
 */
#include "localization/PlayerData.h"

#include "platform/core/Scene.h"
#include "platform/services/Preferences.h"

namespace aisle {

bool PlayerData::IsLanguageSelected(Scene& scene) {
    return scene.Service<Preferences>().GetInt(kIsLanguageSelectedKey, 0) == 1;
}

void PlayerData::SetIsLanguageSelected(Scene& scene, bool selected) {
    Preferences& store = scene.Service<Preferences>();
    store.SetInt(kIsLanguageSelectedKey, selected ? 1 : 0);
    store.Save();
}

int PlayerData::Language(Scene& scene) {
    return scene.Service<Preferences>().GetInt(kLanguageKey, kDefaultLanguage);
}

void PlayerData::SetLanguage(Scene& scene, int language) {
    Preferences& store = scene.Service<Preferences>();
    store.SetInt(kLanguageKey, language);
    store.Save();
}

}  // namespace aisle
