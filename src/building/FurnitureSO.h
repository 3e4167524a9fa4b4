#pragma once

#include <string>

#include "platform/core/DataAsset.h"

namespace aisle {

// One piece of furniture the computer sells: its name key, price and the box it comes in.
class FurnitureSO : public DataAsset {
public:
    static constexpr const char* kKind = "FurnitureSO";

    std::string Icon;
    std::string Name;  // text key
    float Price = 0.0f;
    std::string Box;  // template of the delivered furniture box

    void Read(AssetReader& reader) override;
};

}  // namespace aisle
