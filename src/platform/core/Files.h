#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace aisle {

// Whole-file reads and crash-safe writes for the small files the game keeps: preferences, text
// resources written by editor tools.

// The file's bytes; nullopt, with the reason in `error`, when it cannot be opened or read.
// The folder of the game's data: Assets beside the working folder when run from the project,
// else the one the build was made from.
std::filesystem::path AssetsRoot();

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string& error);

// Replaces the file with `contents` so that a crash at any moment leaves either the old file or
// the new one, never a mix: the bytes go to "<file>.tmp" in the same folder, are flushed to disk,
// and the temporary file is renamed over the old one. Creates the folder when it is missing. False,
// with the reason in `error`, when any step fails; no temporary file is left behind then.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         std::string& error);

}  // namespace aisle
