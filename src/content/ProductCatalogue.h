#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace aisle {

class AssetRegistry;
class GameObject;
class ProductSO;
class Scene;

// The store's products in catalogue order, flour first: for each, the data asset that prices it,
// the templates of one product and of the box it is delivered in, how one product is drawn, and
// how its products stand on a shelf place and in its box. The order written here is the
// ProductDatabase's order, and a product's index in it is the index of its slot group in every
// shelf place, which the save keys of stocked slots hold: new products go at the end, and a
// product's shelf grid keeps its slot order, or saved stock comes back in the wrong slots.
class ProductCatalogue {
public:
    // Products stand in a grid: columns left to right, rows front to back, layers upwards.
    struct Grid {
        int columns = 1;
        int rows = 1;
        int layers = 1;
        int Count() const { return columns * rows * layers; }
    };

    // Draws one product under its root, standing on the root's origin with its front towards -z.
    using Shape = void (*)(Scene& scene, GameObject& root, const Vector3& size, const Color& body,
                           const Color& accent, const Color& trim);

    struct Entry {
        const char* id;  // of its ProductSO, and the stem of its kinds' names
        const char* productTemplate;
        const char* boxTemplate;
        Shape shape;
        Vector3 size;  // of one product: width, height, depth
        Color accent;  // its label
        Color trim;    // its band, cap or lid
        Grid shelf;    // its slots on one shelf place
        Grid box;      // its products in one delivery box
    };

    static constexpr const char* kFlour = "flour";

    static std::span<const Entry> Entries();
    // The entry of the id, or nothing.
    static const Entry* Find(std::string_view id);
    // The kinds (ObjectData) of one product, "product_<id>", and of its box, "<id>_box"; each is
    // also the text key of the name the pointer shows.
    static std::string ProductKind(std::string_view id);
    static std::string BoxKind(std::string_view id);
    // The catalogue's assets in its order; an entry whose asset is missing is left out, with an
    // error naming it.
    static std::vector<const ProductSO*> Load(const AssetRegistry& assets);
};

}  // namespace aisle
