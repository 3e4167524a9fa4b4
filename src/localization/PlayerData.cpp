#include "localization/PlayerData.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Preferences.h"

namespace aisle {

Preferences& PlayerData::Store() {
    if (preferences) {
        return *preferences;
    }
    if (!warnedUnbound) {
        warnedUnbound = true;
        Log::Warning(
            "The player's language choice is asked for with no scene bound: it reads as not made "
            "and is not kept");
    }
    // Emptied on every ask, so that nothing written unbound is read back as if it were kept.
    static Preferences scratch;
    scratch = Preferences{};
    return scratch;
}

void PlayerData::Bind(Scene& scene) {
    preferences = scene.SharedService<Preferences>();
    warnedUnbound = false;
    // The store belongs to the scene's run: the choice goes back to it when the scene ends.
    sceneEnding = scene.Ending().Subscribe(&PlayerData::Release);
}

void PlayerData::Release() {
    preferences.reset();
    sceneEnding = {};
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
