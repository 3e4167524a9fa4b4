#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace aisle {

class Scene;

// The player's settings that outlive a run (language, volume, the tutorial seen), as whole numbers
// by exact key. Changes stay in memory until Save, which the game calls when a setting changes.
//
// The file is a JSON object of integers, {"Language": 15, "Volume": 80}. A file that is not JSON or
// not an object is moved aside to "<file>.damaged" with an error, and the store starts empty; a
// member that is not an integer (within int range) is left out with a warning.
class Preferences {
public:
    // In memory only: nothing is read or written. Tests and headless runs use this.
    static std::shared_ptr<Preferences> MakeDefault(Scene& scene);
    // "$XDG_CONFIG_HOME/aisle/prefs.json", or "~/.config/aisle/prefs.json" when it is unset.
    static std::filesystem::path DefaultPath();

    Preferences() = default;
    // Loads the file, when there is one; Save writes it back.
    explicit Preferences(std::filesystem::path file);

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);

    // Writes every value to the file through a temporary file and a rename, so that a crash leaves
    // the old file or the new one. True when written, or when there is no file to write; false,
    // with an error in the log, when it fails (the values stay in memory).
    bool Save() const;

    // The file it loads and saves; nullopt for an in-memory store.
    const std::optional<std::filesystem::path>& File() const { return file; }
    std::size_t Count() const { return values.size(); }

private:
    void Load();

    std::optional<std::filesystem::path> file;
    std::map<std::string, int, std::less<>> values;
};

}  // namespace aisle
