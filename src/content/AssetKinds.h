#pragma once

namespace aisle {

class AssetRegistry;

// Tells the registry every kind of data asset the game loads from Assets/Data/.
class AssetKinds {
public:
    static void RegisterAll(AssetRegistry& registry);
};

}  // namespace aisle
