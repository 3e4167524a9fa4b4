/*
 * Turns JSON files into registered assets and looks them up by kind and id. LoadAll walks the data
 * folder and hands each .json file lying one folder deep to LoadFile, which calls Add only after
 * its last check has passed. Kinds must be registered first, since the factory that makes the
 * empty asset comes from there. Problems travel as text: LoadFile fills in the error, and LoadAll
 * puts the path before it, logs it and goes on to the next file.
 */
#include "platform/core/AssetRegistry.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/AssetReader.h"

namespace aisle {

bool AssetRegistry::LoadFile(std::string_view kind, const std::filesystem::path& file,
                             std::string& error) {
    auto factory = kinds.find(kind);
    if (factory == kinds.end()) {
        error = "unknown asset kind \"" + std::string(kind) + "\"";
        return false;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = "cannot be read";
        return false;
    }
    std::stringstream text;
    text << stream.rdbuf();

    // With exceptions turned off, a syntax error gives a discarded value; an empty file ends up
    // here too.
    const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) {
        error = "is not valid JSON";
        return false;
    }
    // The asset is read into a fresh object and only registered whole.
    Kind& entry = factory->second;
    std::shared_ptr<DataAsset> asset = entry.make();
    try {
        AssetReader reader(document);
        asset->Read(reader);
        // Must follow Read: the reader learns which members are known only by being asked for
        // them.
        reader.Finish();
    } catch (const AssetError& e) {
        error = e.what();
        return false;
    }
    std::string id = file.stem().string();
    if (Contains(kind, id)) {
        error = "a " + std::string(kind) + " asset \"" + id + "\" is already loaded";
        return false;
    }
    // The file read cleanly, so a unique name it holds is the string the kind read.
    if (!entry.uniqueMember.empty()) {
        // A file that lacks the member claims no name.
        if (auto member = document.find(entry.uniqueMember);
            member != document.end() && member->is_string()) {
            const std::string uniqueName = member->get<std::string>();
            if (auto taken = entry.fileOfName.find(uniqueName); taken != entry.fileOfName.end()) {
                error = entry.uniqueMember + " \"" + uniqueName + "\" is already taken by " +
                        taken->second;
                return false;
            }
            // Recorded after the last check, so a rejected file never reserves a name.
            entry.fileOfName.emplace(uniqueName, file.string());
        }
    }
    Add(kind, std::move(id), std::move(asset));
    return true;
}

std::vector<std::string> AssetRegistry::Kinds() const {
    std::vector<std::string> names;
    for (const auto& [name, kind] : kinds) {
        names.push_back(name);
    }
    return names;
}

// The new asset is not put in the registry, so Find does not see it until Add is called.
std::shared_ptr<DataAsset> AssetRegistry::MakeAsset(std::string_view kind) const {
    auto factory = kinds.find(kind);
    return factory == kinds.end() ? nullptr : factory->second.make();
}

AssetRegistry::LoadReport AssetRegistry::LoadAll(const std::filesystem::path& dataDirectory) {
    LoadReport report;
    std::error_code ec;
    if (!std::filesystem::is_directory(dataDirectory, ec)) {
        report.errors.push_back(dataDirectory.string() + ": the data folder is missing");
        Log::Error("{}", report.errors.back());
        return report;
    }
    // Sorted, so that the load and its messages are the same on every machine.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDirectory, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const auto relative = std::filesystem::relative(file, dataDirectory);
        std::string error;
        // The path below the data folder must have two parts: ProductSO/milk.json has two,
        // milk.json one, ProductSO/dairy/milk.json three.
        const bool inKindFolder = std::distance(relative.begin(), relative.end()) == 2;
        const std::string kind = inKindFolder ? relative.begin()->string() : "";
        if (!inKindFolder) {
            error = "an asset file belongs in the folder of its kind";
        } else if (LoadFile(kind, file, error)) {
            ++report.loaded;
            continue;
        }
        report.errors.push_back(file.string() + ": " + error);
        Log::Error("Asset not loaded: {}", report.errors.back());
    }
    return report;
}

bool AssetRegistry::Contains(std::string_view kind, std::string_view id) const {
    return FindAsset(kind, id) != nullptr;
}

// The asset must not be null. One already held under the same kind and id is replaced, which is
// why LoadFile asks Contains first. The kind need not be registered.
void AssetRegistry::Add(std::string_view kind, std::string id, std::shared_ptr<DataAsset> asset) {
    // Copied here, before the id is moved into the map key below.
    asset->id = id;
    auto it = assets.find(kind);
    if (it == assets.end()) {
        it = assets.emplace(std::string(kind), decltype(assets)::mapped_type{}).first;
    }
    it->second[std::move(id)] = std::move(asset);
}

// The registry keeps ownership. Both lookups use find, so asking for an unknown kind or id adds no
// empty entry.
DataAsset* AssetRegistry::FindAsset(std::string_view kind, std::string_view id) const {
    auto byKind = assets.find(kind);
    if (byKind == assets.end()) {
        return nullptr;
    }
    auto byId = byKind->second.find(id);
    return byId == byKind->second.end() ? nullptr : byId->second.get();
}

}  // namespace aisle
