#pragma once

#include <string>

namespace aisle {

class AssetReader;

// The base of the game's data assets: catalogue entries and other authored data loaded from
// Assets/Data/<Kind>/<id>.json. The id is the file name without its extension; it is stable, and
// the save store keeps it to refer to the asset. An asset is loaded once and shared by every user
// for the run.
class DataAsset {
public:
    virtual ~DataAsset() = default;

    const std::string& Id() const { return id; }

    // Reads the asset's members; a missing, mistyped or unknown member is an error that rejects
    // the whole file.
    virtual void Read(AssetReader& reader) = 0;

private:
    friend class AssetRegistry;
    std::string id;
};

}  // namespace aisle
