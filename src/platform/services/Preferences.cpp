/*
 * Keeps integer settings in a sorted map and carries them to and from a JSON file. A store built
 * with a path loads it at once; after that, reads and changes touch only the map until Save writes
 * all of it out. Without a path, Save has nothing to do and reports success.
 */
#include "platform/services/Preferences.h"

#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace aisle {
namespace {

std::filesystem::path ConfigHome() {
    // An empty variable counts as unset. With no HOME either, the path is relative to the working
    // directory.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0') {
        return config;
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".config";
}

// Unsigned values are tested first because is_number_integer is true for them too, and a huge one
// would wrap in the signed read. 2147483648 is refused, and so are 1.0 and true.
bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= std::numeric_limits<int>::min() &&
               number <= std::numeric_limits<int>::max();
    }
    return false;
}

}  // namespace

std::shared_ptr<Preferences> Preferences::MakeDefault(Scene& scene) {
    (void)scene;
    return std::make_shared<Preferences>();
}

std::filesystem::path Preferences::DefaultPath() {
    return ConfigHome() / "aisle" / "prefs.json";
}

Preferences::Preferences(std::filesystem::path file) : file(std::move(file)) {
    Load();
}

bool Preferences::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto it = values.find(key);
    return it == values.end() ? fallback : it->second;
}

void Preferences::SetInt(std::string_view key, int value) {
    // The map's transparent comparison lets a string_view be looked up directly; a std::string is
    // built only for a new key.
    if (auto it = values.find(key); it != values.end()) {
        it->second = value;
    } else {
        values.emplace(std::string(key), value);
    }
}

void Preferences::DeleteKey(std::string_view key) {
    if (auto it = values.find(key); it != values.end()) {
        values.erase(it);
    }
}

bool Preferences::Save() const {
    if (!file) {
        return true;
    }
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        document[key] = value;
    }
    std::string error;
    // The replace handler writes invalid UTF-8 in a key as U+FFFD, where the default one would
    // throw.
    if (!WriteFileAtomically(
            *file, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n",
            error)) {
        Log::Error("Preferences not saved to {}: {}", file->string(), error);
        return false;
    }
    return true;
}

// Called only by the constructor that sets file, so file can be dereferenced and values starts
// empty.
void Preferences::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(*file, ec)) {
        return;  // the first run
    }
    std::string error;
    const std::optional<std::string> text = ReadWholeFile(*file, error);
    if (!text) {
        // Not damaged, perhaps only unreadable for now: leave it where it is.
        Log::Error("Preferences not loaded from {}: {}", file->string(), error);
        return;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, which is not an object
    // and so takes the same branch as a list or a bare number.
    const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
    if (!document.is_object()) {
        std::filesystem::path aside = *file;
        aside += ".damaged";
        // file keeps its path, so the next Save writes a new file there. A failed rename is only
        // reported, through ec.
        std::filesystem::rename(*file, aside, ec);
        Log::Error("Preferences file {} is {}; moved it to {} and starting with none",
                   file->string(), document.is_discarded() ? "not valid JSON" : "not a JSON object",
                   ec ? "nowhere (" + ec.message() + ")" : aside.string());
        return;
    }
    std::string skipped;
    for (const auto& [key, value] : document.items()) {
        // Checked before the conversion, as get<int> would narrow an oversized number without an
        // error.
        if (FitsInt(value)) {
            values.emplace(key, value.get<int>());
        } else {
            skipped += (skipped.empty() ? "\"" : ", \"") + key + "\"";
        }
    }
    if (!skipped.empty()) {
        Log::Warning("Preferences file {}: left out values that are not whole numbers: {}",
                     file->string(), skipped);
    }
}

}  // namespace aisle
