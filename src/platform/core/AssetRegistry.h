#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DataAsset.h"
#include "platform/core/Log.h"

namespace aisle {

// Every data asset of the game, by kind and id, loaded once from Assets/Data/ and kept for the
// run. Assets are never unloaded while the game runs, so a pointer to one stays valid for the run.
//
// Each kind lives in the folder of its name (Assets/Data/ProductSO/milk.json is the ProductSO
// "milk"). A file that cannot be read, is not JSON, lacks a member, or sits in the folder of no
// known kind is reported with its path and the problem and is not loaded at all; the others load.
//
// A kind whose assets carry a name that must be unique among them declares the string member
// that holds it (`static constexpr const char* kUniqueMember = "...";`). A later file of the kind
// with a name already taken is an error naming both files and is left out; the first one loaded
// (files load in path order) stays.
class AssetRegistry {
public:
    // The kinds must be known before loading.
    template <typename T>
    void RegisterKind(std::string kind) {
        static_assert(std::is_base_of_v<DataAsset, T>);
        Kind entry;
        entry.make = [] { return std::make_shared<T>(); };
        if constexpr (requires { T::kUniqueMember; }) {
            entry.uniqueMember = T::kUniqueMember;
        }
        kinds[std::move(kind)] = std::move(entry);
    }

    struct LoadReport {
        int loaded = 0;
        std::vector<std::string> errors;  // "path: problem", one per rejected file
        bool Ok() const { return errors.empty(); }
    };

    // Loads every *.json file under dataDirectory; other files are ignored.
    LoadReport LoadAll(const std::filesystem::path& dataDirectory);
    // Loads one file as an asset of the kind; false, with the problem in `error`, when it fails.
    bool LoadFile(std::string_view kind, const std::filesystem::path& file, std::string& error);

    // The asset of the kind with the id; nullptr, with an error in the log, when there is none.
    template <typename T>
    T* Find(std::string_view kind, std::string_view id) const {
        T* asset = dynamic_cast<T*>(FindAsset(kind, id));
        if (asset == nullptr) {
            Log::Error("No {} asset \"{}\"", kind, id);
        }
        return asset;
    }
    // Whether it exists, without logging.
    bool Contains(std::string_view kind, std::string_view id) const;

    // Every asset of the kind, in id order.
    template <typename T>
    std::vector<T*> All(std::string_view kind) const {
        std::vector<T*> found;
        if (auto it = assets.find(kind); it != assets.end()) {
            for (const auto& [id, asset] : it->second) {
                if (auto* typed = dynamic_cast<T*>(asset.get())) {
                    found.push_back(typed);
                }
            }
        }
        return found;
    }

    // The kinds registered, in name order.
    std::vector<std::string> Kinds() const;
    // A fresh asset of the kind, holding the kind's defaults; nullptr for a kind not registered.
    std::shared_ptr<DataAsset> MakeAsset(std::string_view kind) const;

    // Adds an asset made in code, as tests and generated content do.
    void Add(std::string_view kind, std::string id, std::shared_ptr<DataAsset> asset);

private:
    struct Kind {
        std::function<std::shared_ptr<DataAsset>()> make;
        std::string uniqueMember;  // empty: the kind's names need not be unique
        std::map<std::string, std::string, std::less<>> fileOfName;  // the files loaded so far
    };

    DataAsset* FindAsset(std::string_view kind, std::string_view id) const;

    std::map<std::string, Kind, std::less<>> kinds;
    std::map<std::string, std::map<std::string, std::shared_ptr<DataAsset>, std::less<>>,
             std::less<>>
        assets;
};

}  // namespace aisle
