#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "localization/LocalizationData.h"
#include "platform/core/CallbackList.h"
#include "platform/services/Locale.h"

namespace aisle {

class Scene;
class TextResources;

// Every text the game shows in the player's language comes through here: the translation table
// of the resource "LocalizationData", loaded on first use and kept for the run, and the lookup of
// one key in the chosen language (or, until the player chooses, the device's).
class LocalizationManager {
public:
    static constexpr const char* kResourceName = "LocalizationData";

    // The key's text in the current language; nothing (shown as empty) for a key the table lacks.
    static std::optional<std::string> GetText(const std::string& itemName);
    // The stored choice when the player made one, else the system language.
    static SystemLanguage CurrentLanguage();

    // Reads the table from the resource now. A missing or malformed resource logs one error and
    // leaves an empty table, so every text is empty rather than the game stopping.
    static void ForceLoadData();
    // Writes a new table over the resource, then puts it in use. False, with an error, when it
    // cannot be written: the table in use and the file stay as they were, so the game never shows
    // texts the next build would not ship.
    static bool UpdateLocalizationData(LocalizationData data);
    // The same, over the table file at `file` (through a temporary file and a rename).
    static bool UpdateLocalizationData(LocalizationData data, const std::filesystem::path& file);
    static const std::vector<TextItem>& LocalizationItems();

    // Uses the scene's text resources, locale and preferences (the player's choice, through
    // PlayerData) until that scene ends; those the app set none of are made from their defaults
    // now. The table in memory is dropped and loads again on next use, so does it when the scene
    // ends.
    static void Bind(Scene& scene);
    static bool IsBound() { return resources != nullptr; }

private:
    static LocalizationData& Data();
    static void Release();

    static inline std::optional<LocalizationData> _data;
    static inline std::shared_ptr<TextResources> resources;
    static inline std::shared_ptr<Locale> locale;
    static inline std::optional<int> warnedLanguage;  // the last unusable stored language logged
    static inline CallbackList<>::Subscription sceneEnding;
};

}  // namespace aisle
