#pragma once

#include <memory>
#include <optional>

namespace aisle {

class Preferences;

// The player's language choice, kept in the preferences store so it survives restarts:
// "IsLanguageSelected" is 1 once a language was chosen, "Language" holds it in the platform's
// language numbering (English, 10, when absent). Every write is saved at once.
class PlayerData {
public:
    static constexpr const char* kIsLanguageSelectedKey = "IsLanguageSelected";
    static constexpr const char* kLanguageKey = "Language";
    static constexpr int kDefaultLanguage = 10;  // English

    // Only a stored 1 counts as chosen, and only with a stored language the table has a column
    // for: any other number (a hand-edited file, a toggle the table has no texts for) is logged
    // once and counts as no choice, so the device's language shows.
    static bool IsLanguageSelected();
    static void SetIsLanguageSelected(bool selected);
    static int Language();
    static void SetLanguage(int language);

    // The store the choice lives in for this run. Until one is bound, an in-memory store is used.
    static void Bind(std::shared_ptr<Preferences> preferences);

private:
    static Preferences& Store();
    static bool IsTableLanguage(int language);

    static inline std::shared_ptr<Preferences> preferences;
    static inline std::optional<int> warnedLanguage;  // the last unusable one logged
};

}  // namespace aisle
