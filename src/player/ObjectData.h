#pragma once

#include <string>

#include "platform/core/DataAsset.h"

namespace aisle {

// What kind of usable object something is: the key of its name in the translation table, which is
// also the key of the pose the player's hands give it when carried.
class ObjectData : public DataAsset {
public:
    static constexpr const char* kKind = "ObjectData";
    // Each kind of object has its own name: two files with one name are an error.
    static constexpr const char* kUniqueMember = "uniqueName";

    ObjectData() = default;
    ObjectData(std::string uniqueName, std::string displayedName)
        : uniqueName(std::move(uniqueName)), displayedName(std::move(displayedName)) {}

    const std::string& UniqueName() const { return uniqueName; }
    const std::string& Name() const { return displayedName; }

    void Read(AssetReader& reader) override;

private:
    std::string uniqueName;
    std::string displayedName;
};

}  // namespace aisle
