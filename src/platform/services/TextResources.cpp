/*
 * Maps a resource name to a text file below the assets folder and reads or replaces that file.
 * Load and Write both check the name before PathOf builds a path from it, and both turn a file
 * failure into a logged error and an empty or false result.
 */
#include "platform/services/TextResources.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace aisle {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A name stays inside the resource folder: "Tables/Prices" is fine, "../x" or "/etc/x" is not.
bool IsResourceName(std::string_view name) {
    if (name.empty() || name.front() == '/') {
        return false;
    }
    // Compares whole path parts, so "a..b" passes while "a/../b" is refused.
    for (const auto& part : std::filesystem::path(name)) {
        if (part == ".." || part == ".") {
            return false;
        }
    }
    return true;
}

}  // namespace

std::shared_ptr<TextResources> TextResources::MakeDefault(Scene& scene) {
    (void)scene;
    return std::make_shared<TextResources>(AssetsRoot());
}

TextResources::TextResources(std::filesystem::path assetsRoot)
    : folder(std::move(assetsRoot) / "Resources") {}

std::filesystem::path TextResources::PathOf(std::string_view name) const {
    // Does not check the name itself: joining an absolute path here would replace the folder
    // altogether.
    std::filesystem::path path = folder / name;
    // Appends to the last part without a separator, and keeps a dot in the name: "v1.2" becomes
    // "v1.2.txt".
    path += ".txt";
    return path;
}

std::optional<std::string> TextResources::Load(std::string_view name) const {
    if (!IsResourceName(name)) {
        Log::Error("Text resource \"{}\" is not a resource name", name);
        return std::nullopt;
    }
    const std::filesystem::path path = PathOf(name);
    std::string error;
    std::optional<std::string> text = ReadWholeFile(path, error);
    if (!text) {
        Log::Error("Text resource \"{}\" not loaded from {}: {}", name, path.string(), error);
        return std::nullopt;
    }
    // Left in, the three mark bytes would become part of the first word of the text.
    if (text->starts_with(kByteOrderMark)) {
        text->erase(0, kByteOrderMark.size());
    }
    return text;
}

bool TextResources::Write(std::string_view name, std::string_view text) const {
    if (!IsResourceName(name)) {
        Log::Error("Text resource \"{}\" is not a resource name", name);
        return false;
    }
    const std::filesystem::path path = PathOf(name);
    std::string error;
    if (!WriteFileAtomically(path, text, error)) {
        Log::Error("Text resource \"{}\" not written to {}: {}", name, path.string(), error);
        return false;
    }
    return true;
}

}  // namespace aisle
