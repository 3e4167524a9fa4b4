#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "localization/LocalizationData.h"
#include "platform/services/Locale.h"

namespace aisle {

class Scene;

// Every text the game shows in the player's language comes through here: the translation table
// of the resource "LocalizationData", loaded on first use and kept for the scene's run, and the
// lookup of one key in the chosen language (or, until the player chooses, the device's). Each
// scene has its own, a service made on first ask, reading the scene's text resources, locale and
// preferences (the player's choice, through PlayerData), so two runs never share a table.
class LocalizationManager {
public:
    static constexpr const char* kResourceName = "LocalizationData";

    // The scene's own.
    static LocalizationManager& Of(Scene& scene);
    static std::shared_ptr<LocalizationManager> MakeDefault(Scene& scene);

    // The scene owns its manager, which lives no longer than the scene.
    explicit LocalizationManager(Scene& scene) : scene(scene) {}
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    // The key's text in the current language; nothing (shown as empty) for a key the table lacks.
    std::optional<std::string> GetText(const std::string& itemName);
    // The stored choice when the player made one, else the system language.
    SystemLanguage CurrentLanguage();

    // Reads the table from the resource now. A missing or malformed resource logs one error and
    // leaves an empty table, so every text is empty rather than the game stopping.
    void ForceLoadData();
    // Writes a new table over the resource, then puts it in use. False, with an error, when it
    // cannot be written: the table in use and the file stay as they were, so the game never shows
    // texts the next build would not ship.
    bool UpdateLocalizationData(LocalizationData data);
    // The same, over the table file at `file` (through a temporary file and a rename).
    bool UpdateLocalizationData(LocalizationData data, const std::filesystem::path& file);
    const std::vector<TextItem>& LocalizationItems();

private:
    LocalizationData& Data();

    Scene& scene;
    std::optional<LocalizationData> _data;
    std::optional<int> warnedLanguage;  // the last unusable stored language logged
};

}  // namespace aisle
