#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace aisle {

class AssetRegistry;
class ProductSO;
class Scene;

// Checks, as the store loads, that the data assets and the templates they name fit together, so
// that an edited asset fails where it is loaded instead of when a player first buys, stocks or
// sells it: every product's template makes a product of its type and no collider; every box
// template holds exactly its type's BoxProductsAmount products of that type and hands all of them
// out; every place of the shelving unit has slots for every product; every product asset is in
// the catalogue; furniture and construction data name templates that exist; every denomination
// of change has its note or coin; the checkout's belt has a place for every product any customer
// carries and its customers' notes cover what they can owe; every customer template is a whole
// customer with the states of its road.
//
// Templates are built in a scratch scene that shares the scene's asset and template registries
// and is discarded before this returns, so the scene itself is left as it was.
class ContentCheck {
public:
    // The templates of the sales loop; left empty, only the denominations are checked.
    struct Sales {
        std::string checkout;
        std::vector<std::string> customers;
    };

    // The prices and counts of every product and piece of furniture within the game's range:
    // logs one error naming the asset and the field for each one out of it; how many there were.
    static int Values(const AssetRegistry& assets);

    // Logs one error naming the asset or template for each problem; returns how many there were.
    static int Run(Scene& scene, const std::vector<const ProductSO*>& catalogue,
                   std::string_view shelvingUnit, const Sales& sales = {});

    // The most shelves any unit template has (the store's own and every ConstructionData's), the
    // step between the shelf ids of neighbouring units; one error past the most a unit may have.
    static int LargestShelfCount(Scene& scene, std::string_view shelvingUnit);
};

}  // namespace aisle
