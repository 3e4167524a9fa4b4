#pragma once

#include <string>

#include "platform/core/DataAsset.h"

namespace aisle {

// One kind of construction: the preview the player places it with, the unit it becomes, and its
// sounds (by name, as Assets/Audio holds them).
class ConstructionData : public DataAsset {
public:
    static constexpr const char* kKind = "ConstructionData";

    int ID = 0;
    std::string constuctionGhost;   // template of the placement preview
    std::string constuctionPrefab;  // template of the unit
    std::string clip_destroy;
    std::string clip_place;  // played by a unit when it is placed

    void Read(AssetReader& reader) override;
};

}  // namespace aisle
