#pragma once

#include <string>
#include <vector>

namespace aisle {

class AssetRegistry;

// Tells the registry every kind of data asset the game loads from Assets/Data/.
class AssetKinds {
public:
    // Where the editor's asset-creation menu makes a new asset of a kind, and the file name the new
    // asset gets when no other is given.
    struct MenuEntry {
        std::string kind;  // the folder under Assets/Data/
        std::string menuPath;
        std::string defaultName;
    };

    static void RegisterAll(AssetRegistry& registry);
    // One entry for every kind RegisterAll registers.
    static const std::vector<MenuEntry>& Menu();
};

}  // namespace aisle
