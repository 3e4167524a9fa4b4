#pragma once

namespace aisle {

class TemplateRegistry;

// The game's object templates, by name: the store's fittings and loose things here, the
// products and their boxes in ProductTemplates, the shelving in ShelvingTemplates, the checkout
// and its money in CheckoutTemplates, the shoppers in CustomerTemplates.
class Templates {
public:
    static constexpr const char* kShelvingUnit = "Shelving Unit";
    static constexpr const char* kShelvingBox = "Shelving Box";
    static constexpr const char* kShelvingUnitPreview = "Shelving Unit Preview";
    static constexpr const char* kCeilingLamp = "Ceiling Lamp";
    static constexpr const char* kCardboardBox = "Cardboard Box";
    static constexpr const char* kWoodenCrate = "Wooden Crate";
    static constexpr const char* kPlasticCrate = "Plastic Crate";
    static constexpr const char* kTrashBin = "Trash Bin";

    static void RegisterAll(TemplateRegistry& registry);
};

}  // namespace aisle
