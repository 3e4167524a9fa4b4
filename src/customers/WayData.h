#pragma once

#include "platform/core/DataAsset.h"

namespace aisle {

// The data of one waypoint path, made from the editor's asset menu. It holds nothing yet: a path
// is known by the asset it refers to.
class WayData : public DataAsset {
public:
    static constexpr const char* kKind = "WayData";

    void Read(AssetReader& reader) override { (void)reader; }
};

}  // namespace aisle
