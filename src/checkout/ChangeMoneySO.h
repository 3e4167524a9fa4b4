#pragma once

#include <string>

#include "platform/core/DataAsset.h"

namespace aisle {

// One denomination of the change the player counts out: its value and the note or coin that
// lands on the tray.
class ChangeMoneySO : public DataAsset {
public:
    static constexpr const char* kKind = "ChangeMoneySO";

    float moneyAmount = 0.0f;  // dollars
    std::string Prefab;        // template of the note or coin

    void Read(AssetReader& reader) override;
};

}  // namespace aisle
