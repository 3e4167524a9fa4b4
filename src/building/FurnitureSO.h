#pragma once

#include <cstdint>
#include <string>

#include "platform/core/DataAsset.h"

namespace aisle {

// One piece of furniture the computer sells: its name key, price and the box it comes in.
class FurnitureSO : public DataAsset {
public:
    static constexpr const char* kKind = "FurnitureSO";

    std::string Icon;
    std::string Name;    // text key
    float Price = 0.0f;  // dollars, as the asset gives it
    std::string Box;     // template of the delivered furniture box

    // What the computer charges, in cents.
    std::int64_t PriceCents() const;

    void Read(AssetReader& reader) override;
};

}  // namespace aisle
