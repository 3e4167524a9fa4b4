#pragma once

namespace aisle {

class TemplateRegistry;

// The templates of the catalogue's products and of the boxes they are delivered in, one of each
// per entry of ProductCatalogue, under the names the entry gives.
class ProductTemplates {
public:
    // The box's walls and bottom, and the room left round each product inside it.
    static constexpr float kBoxWall = 0.012f;
    static constexpr float kBoxGap = 0.01f;

    static void RegisterAll(TemplateRegistry& registry);
};

}  // namespace aisle
