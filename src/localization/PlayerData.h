#pragma once

#include "platform/services/Locale.h"

namespace aisle {

class Scene;

// The player's language choice, kept in the scene's preferences store so it survives restarts:
// "IsLanguageSelected" is 1 once a language was chosen, "Language" holds it in the platform's
// language numbering (English, 10, when absent). Every write is saved at once.
class PlayerData {
public:
    static constexpr const char* kIsLanguageSelectedKey = "IsLanguageSelected";
    static constexpr const char* kLanguageKey = "Language";
    static constexpr int kDefaultLanguage = static_cast<int>(SystemLanguage::English);

    // Only a stored 1 counts as chosen.
    static bool IsLanguageSelected(Scene& scene);
    static void SetIsLanguageSelected(Scene& scene, bool selected);
    static int Language(Scene& scene);
    static void SetLanguage(Scene& scene, int language);
};

}  // namespace aisle
