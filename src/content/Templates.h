#pragma once

namespace aisle {

class TemplateRegistry;

// The game's object templates, by name.
class Templates {
public:
    static constexpr const char* kShelfPlaceholder = "Shelf Placeholder";
    static constexpr const char* kCeilingLamp = "Ceiling Lamp";
    static constexpr const char* kCardboardBox = "Cardboard Box";
    static constexpr const char* kWoodenCrate = "Wooden Crate";
    static constexpr const char* kPlasticCrate = "Plastic Crate";
    static constexpr const char* kTrashBin = "Trash Bin";

    static void RegisterAll(TemplateRegistry& registry);
};

}  // namespace aisle
