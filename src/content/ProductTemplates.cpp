/*
 * Registers two templates for each catalogue entry, one building a single product and one building
 * a delivery box filled with such products. The box builder makes its contents by instantiating
 * the product template by name, so both have to be registered before a box is built. Assets are
 * looked up while an object is being built, not at registration. When a product's asset is not
 * found, the object is still built, in a stand-out colour and with a null type.
 */
#include "content/ProductTemplates.h"

#include <algorithm>
#include <vector>

#include "content/Palette.h"
#include "content/ProductCatalogue.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/ScreenMarker.h"
#include "player/ObjectData.h"
#include "store/Box.h"
#include "store/Product.h"
#include "store/ProductSO.h"

namespace aisle {
namespace {

using Entry = ProductCatalogue::Entry;

// May return null, so callers check it before reading the colour.
const ProductSO* TypeOf(Scene& scene, const Entry& entry) {
    return scene.Service<AssetRegistry>().Find<ProductSO>(ProductSO::kKind, entry.id);
}

const ObjectData* Kind(Scene& scene, const std::string& id) {
    return scene.Service<AssetRegistry>().Find<ObjectData>(ObjectData::kKind, id);
}

// Panels are only drawn. The position is the panel's centre, and the size is applied as the scale
// of a box primitive.
void AddPanel(Scene& scene, GameObject& parent, const char* name, const Vector3& position,
              const Vector3& size, const Color& color) {
    GameObject& panel = scene.CreateObject(name, &parent);
    panel.SetLocalPosition(position);
    panel.SetLocalScale(size);
    panel.AddComponent<MeshRenderer>(Primitive::Box, color);
}

// One product: drawn in its type's colour, usable only once it lies on the checkout belt, where
// a tap on it scans it (it has no collider elsewhere, so nothing else can be tapped).
GameObject& BuildProduct(Scene& scene, const Entry& entry) {
    const ProductSO* type = TypeOf(scene, entry);
    GameObject& root = scene.CreateObject(entry.productTemplate);
    // The body colour comes from the asset, while the shape, size, accent and trim come from the
    // catalogue entry.
    entry.shape(scene, root, entry.size, type != nullptr ? type->color : palette::kMissingProduct,
                entry.accent, entry.trim);
    root.AddComponent<Product>(Product::Settings{
        .usable = {.objectData = Kind(scene, ProductCatalogue::ProductKind(entry.id)),
                   .isTouchable = true},
        .productSO = type,
    });
    return root;
}

// An open cardboard box with its products packed in a grid, their tops showing over the walls
// so the player sees what it holds. It hands them out top layer first, then the row nearest
// the player, left to right.
GameObject& BuildProductBox(Scene& scene, const Entry& entry) {
    constexpr float kWall = ProductTemplates::kBoxWall;
    constexpr float kGap = ProductTemplates::kBoxGap;
    const ProductCatalogue::Grid& grid = entry.box;
    // The gap is added to width and depth but not to height, so layers rest directly on one
    // another.
    const Vector3 cell{entry.size.x + kGap, entry.size.y, entry.size.z + kGap};
    const Vector3 inner{static_cast<float>(grid.columns) * cell.x,
                        static_cast<float>(grid.layers) * cell.y,
                        static_cast<float>(grid.rows) * cell.z};
    // Two walls across and along but only one in height, for the bottom: the box has no lid.
    const Vector3 outer{inner.x + 2 * kWall, inner.y + kWall, inner.z + 2 * kWall};

    GameObject& root = scene.CreateObject(entry.boxTemplate);
    // A full flour box weighs 2 + 0.1 * 12 = 3.2. The mass comes from the grid and is set here
    // once, whatever happens to the contents later.
    root.AddComponent<Rigidbody>(Rigidbody::Settings{
        .mass = 2.0f + 0.1f * static_cast<float>(grid.Count()), .angularDrag = 0.3f});
    // One collider for the whole box, reaching up to the tops of the products and not just of the
    // walls. Its centre is raised by half the height because the root's origin is at the base.
    root.AddComponent<Collider>(
        Collider::Settings{.center = {0.0f, outer.y / 2, 0.0f}, .size = outer});
    root.AddComponent<AudioSource>();

    // Walls cover 55 percent of the contents, but at least 0.08: flour, 0.25 high, gets 0.1375 and
    // beans, 0.11 high, get the minimum, as 0.0605 would be too low. The bottom's thickness is
    // added because walls are measured from the base.
    const float wall = std::max(0.08f, 0.55f * inner.y) + kWall;
    AddPanel(scene, root, "Bottom", {0.0f, kWall / 2, 0.0f}, {outer.x, kWall, outer.z},
             palette::kCardboard);
    AddPanel(scene, root, "Front", {0.0f, wall / 2, -outer.z / 2 + kWall / 2},
             {outer.x, wall, kWall}, palette::kCardboard);
    AddPanel(scene, root, "Back", {0.0f, wall / 2, outer.z / 2 - kWall / 2}, {outer.x, wall, kWall},
             palette::kCardboard);
    // The side walls are only as long as the inside, so they fit between the front and back walls
    // without overlapping them.
    AddPanel(scene, root, "Left", {-outer.x / 2 + kWall / 2, wall / 2, 0.0f},
             {kWall, wall, inner.z}, palette::kCardboard);
    AddPanel(scene, root, "Right", {outer.x / 2 - kWall / 2, wall / 2, 0.0f},
             {kWall, wall, inner.z}, palette::kCardboard);
    // The supplier's print on the front, in the product's colour.
    const ProductSO* type = TypeOf(scene, entry);
    // Takes 45 percent of the front up to a limit of 0.18, reached when the box is 0.4 wide. The
    // 0.001 is half the print's thickness, which puts its back on the wall.
    AddPanel(scene, root, "Print", {0.0f, wall * 0.5f, -outer.z / 2 - 0.001f},
             {std::min(0.18f, outer.x * 0.45f), wall * 0.55f, 0.002f},
             type != nullptr ? type->color : palette::kMissingProduct);
    // Hidden until the tutorial points the player at the box, from anywhere in the store.
    GameObject& marker = scene.CreateObject("Screen Marker", &root);
    marker.SetLocalPosition({0.0f, outer.y + 0.3f, 0.0f});
    marker.AddComponent<ScreenMarker>(palette::kMarker);
    // Whoever needs the marker has to activate this child object.
    marker.SetActive(false);

    std::vector<Handle<Product>> products;
    // The loop order is the order of the list given to Box, so reordering the loops changes which
    // product comes out first. Row 0 is at the front, towards -z: in a flour box, index 5 is the
    // second bag of the second row.
    for (int layer = grid.layers - 1; layer >= 0; --layer) {
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns; ++column) {
                // Half a cell is added across and along to centre the product, so four columns
                // stand at -1.5, -0.5, 0.5 and 1.5 cells. Height gets no half, since a product's
                // origin is at its base.
                const Vector3 at{-inner.x / 2 + cell.x * (static_cast<float>(column) + 0.5f),
                                 kWall + cell.y * static_cast<float>(layer),
                                 -inner.z / 2 + cell.z * (static_cast<float>(row) + 0.5f)};
                GameObject* made = scene.Instantiate(entry.productTemplate, at,
                                                     Quaternion{1.0f, 0.0f, 0.0f, 0.0f}, &root);
                // A product that could not be made is left out, which leaves its place empty and
                // the list shorter than grid.Count().
                if (Product* product = made != nullptr ? made->GetComponent<Product>() : nullptr) {
                    products.emplace_back(*product);
                }
            }
        }
    }
    // Added after the loops because it takes over the finished list; products must not be used
    // after the move.
    root.AddComponent<Box>(Box::Settings{
        .pickable = {.usable = {.objectData = Kind(scene, ProductCatalogue::BoxKind(entry.id))}},
        .productSO = type,
        .products = std::move(products),
    });
    return root;
}

}  // namespace

void ProductTemplates::RegisterAll(TemplateRegistry& registry) {
    for (const Entry& entry : ProductCatalogue::Entries()) {
        const Entry* product = &entry;  // the table lives for the run
        // The return type is spelled out because a lambda would otherwise deduce a plain
        // GameObject and try to return a copy.
        registry.Register(entry.productTemplate, [product](Scene& scene) -> GameObject& {
            return BuildProduct(scene, *product);
        });
        registry.Register(entry.boxTemplate, [product](Scene& scene) -> GameObject& {
            return BuildProductBox(scene, *product);
        });
    }
}

}  // namespace aisle
