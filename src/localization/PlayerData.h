#pragma once

#include <memory>

#include "platform/core/CallbackList.h"
#include "platform/services/Locale.h"

namespace aisle {

class Preferences;
class Scene;

// The player's language choice, kept in the preferences store so it survives restarts:
// "IsLanguageSelected" is 1 once a language was chosen, "Language" holds it in the platform's
// language numbering (English, 10, when absent). Every write is saved at once.
class PlayerData {
public:
    static constexpr const char* kIsLanguageSelectedKey = "IsLanguageSelected";
    static constexpr const char* kLanguageKey = "Language";
    static constexpr int kDefaultLanguage = static_cast<int>(SystemLanguage::English);

    // Only a stored 1 counts as chosen.
    static bool IsLanguageSelected();
    static void SetIsLanguageSelected(bool selected);
    static int Language();
    static void SetLanguage(int language);

    // The scene's preferences store holds the choice until that scene ends. Unbound, the choice
    // reads as not made and in English and is not kept, with one warning.
    static void Bind(Scene& scene);
    static bool IsBound() { return preferences != nullptr; }

private:
    static Preferences& Store();
    static void Release();

    static inline std::shared_ptr<Preferences> preferences;
    static inline CallbackList<>::Subscription sceneEnding;
    static inline bool warnedUnbound = false;
};

}  // namespace aisle
