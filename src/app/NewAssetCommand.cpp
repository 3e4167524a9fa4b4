/*
 * Writes one JSON file of a kind's default values, or lists the kinds as a padded table. A request
 * is checked in full, first the kind and then the name, before the disk is touched, so a bad one
 * leaves no folder behind. Only then is the kind's folder made and the file created in it,
 * exclusively. Helpers describe a problem as the tail of a sentence, and Run puts the asset name
 * or file path in front of it.
 */
#include "app/NewAssetCommand.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "content/AssetKinds.h"
#include "platform/core/AssetReader.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/Log.h"

namespace aisle {
namespace {

// A file name the data folder can hold: the name comes from the command line and becomes part
// of a path, so it may not climb out of its kind's folder, hide itself or carry control codes.
bool CheckName(std::string_view name, std::string& problem) {
    constexpr std::size_t kLongest = 200;  // with ".json", well within any file system's limit
    // Emptiness comes first because front() and back() below need at least one character.
    if (name.empty()) {
        problem = "is empty";
    } else if (name.size() > kLongest) {
        problem = "is longer than " + std::to_string(kLongest) + " bytes";
    } else if (name.find_first_of("/\\") != std::string_view::npos) {
        problem = "holds a folder separator";
    } else if (name.front() == '.') {
        // This also refuses "..", which would otherwise pass as a name without a separator.
        problem = "starts with a dot";
    } else if (std::any_of(name.begin(), name.end(), [](char c) {
                   // Where char is signed, the bytes of a UTF-8 letter are negative and would
                   // count as below 0x20 without the cast.
                   return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
               })) {
        problem = "holds a control character";
    } else if (name.back() == ' ') {
        problem = "ends with a space";
    } else {
        return true;
    }
    return false;
}

// The kinds as the menu shows them, by their paths.
std::string List() {
    // A local copy, since the sort reorders it.
    std::vector<AssetKinds::MenuEntry> menu = AssetKinds::Menu();
    std::sort(menu.begin(), menu.end(),
              [](const auto& a, const auto& b) { return a.menuPath < b.menuPath; });
    std::size_t pathWidth = 0;
    std::size_t kindWidth = 0;
    for (const AssetKinds::MenuEntry& entry : menu) {
        pathWidth = std::max(pathWidth, entry.menuPath.size());
        kindWidth = std::max(kindWidth, entry.kind.size());
    }
    auto pad = [](const std::string& text, std::size_t width) {
        // Two spaces part the columns beyond the widest entry: with a width of 10, a path of 7
        // bytes gets 5 spaces.
        return text + std::string(width - text.size() + 2, ' ');
    };
    std::string text = pad("Menu", pathWidth) + pad("Kind", kindWidth) + "Default name\n";
    for (const AssetKinds::MenuEntry& entry : menu) {
        text +=
            pad(entry.menuPath, pathWidth) + pad(entry.kind, kindWidth) + entry.defaultName + "\n";
    }
    return text;
}

// Creates the file only if there is none by that name, in one step, so that nothing written in
// the meantime is overwritten either.
bool WriteNew(const std::filesystem::path& file, const std::string& contents, std::string& error) {
    // The "x" makes fopen fail with EEXIST when the file is there, so no separate check can go
    // stale before the write.
    std::FILE* stream = std::fopen(file.c_str(), "wx");
    if (stream == nullptr) {
        error = errno == EEXIST ? std::string("already exists; nothing was written")
                                : std::string("cannot be created: ") + std::strerror(errno);
        return false;
    }
    const bool written =
        std::fwrite(contents.data(), 1, contents.size(), stream) == contents.size();
    // Buffered bytes may reach the disk only at the close, so a full disk can show up here after
    // fwrite has succeeded. The stream is closed even after a short write.
    const bool closed = std::fclose(stream) == 0;
    if (!written || !closed) {
        std::error_code ignored;
        // Only a file this call created can be removed here, as the exclusive open has succeeded.
        std::filesystem::remove(file, ignored);
        error = "could not be written whole and was removed";
        return false;
    }
    return true;
}

}  // namespace

int NewAssetCommand::Run(const NewAssetOptions& request, const std::filesystem::path& dataFolder,
                         std::string& out, std::string& error) {
    if (request.list) {
        out = List();
        return kDone;
    }
    const auto& menu = AssetKinds::Menu();
    const auto entry = std::find_if(menu.begin(), menu.end(),
                                    [&](const auto& e) { return e.kind == request.kind; });
    AssetRegistry registry;
    AssetKinds::RegisterAll(registry);
    std::shared_ptr<DataAsset> asset = registry.MakeAsset(request.kind);
    // Both are needed: the menu entry gives the folder and the default name, the registry the
    // object whose defaults are written.
    if (entry == menu.end() || asset == nullptr) {
        error = "no asset kind '" + Log::Printable(request.kind) + "' (see --new-asset --list)";
        return kBadRequest;
    }
    // The default name goes through the same check as one from the command line.
    const std::string name = request.name.value_or(entry->defaultName);
    if (std::string problem; !CheckName(name, problem)) {
        error = "the asset name '" + Log::Printable(name) + "' " + problem;
        return kBadRequest;
    }

    const std::filesystem::path folder = dataFolder / entry->kind;
    const std::filesystem::path file = folder / (name + ".json");
    std::error_code ec;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = folder.string() + " cannot be created: " + ec.message();
        return kNotWritten;
    }
    const std::string contents = AssetReader::Defaults(*asset).dump(4) + "\n";
    if (std::string problem; !WriteNew(file, contents, problem)) {
        error = file.string() + " " + problem;
        return kNotWritten;
    }
    out = "Wrote " + file.string() + "\n";
    return kDone;
}

}  // namespace aisle
