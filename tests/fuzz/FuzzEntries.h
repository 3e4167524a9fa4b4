#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace aisle::fuzz {

// One input the game reads from outside, fed from bytes the way the game reads it. The fuzz build
// runs each entry under libFuzzer; the ordinary tests play every file of its corpus through the
// same entry (FuzzCorpusTest), so a crash once found stays found. An entry returns normally for
// any bytes: a crash, a sanitizer report, an escaped exception or a hang is the fault.
struct FuzzTarget {
    std::string_view name;  // also its corpus folder, tests/fuzz/<name>
    void (*entry)(const std::uint8_t* data, std::size_t size);
};

// A data asset through the asset reader and the check of its values: the first line is the kind,
// the rest the file.
void ReadAsset(const std::uint8_t* data, std::size_t size);
// The translation table, LocalizationData.txt.
void ReadTranslationTable(const std::uint8_t* data, std::size_t size);
// The preferences file, prefs.json.
void ReadPrefs(const std::uint8_t* data, std::size_t size);
// One row of the save file as a hand edit could leave it: the first byte picks the key (and its
// reader), the second the type the row names, the third how SQLite stores the value, the rest is
// the value.
void ReadSaveValue(const std::uint8_t* data, std::size_t size);
// The scripted input of --input, parsed and played.
void ReadScriptedInput(const std::uint8_t* data, std::size_t size);
// The command line: arguments separated by NUL bytes; a new asset it asks for is written in a
// scratch folder.
void ReadCommandLine(const std::uint8_t* data, std::size_t size);
// The reply of the translation import's request, turned into the table and read back.
void ReadTableImportReply(const std::uint8_t* data, std::size_t size);

inline constexpr std::array<FuzzTarget, 7> kFuzzTargets{{
    {"asset", ReadAsset},
    {"translation-table", ReadTranslationTable},
    {"prefs", ReadPrefs},
    {"save-value", ReadSaveValue},
    {"scripted-input", ReadScriptedInput},
    {"command-line", ReadCommandLine},
    {"table-import-reply", ReadTableImportReply},
}};

}  // namespace aisle::fuzz
