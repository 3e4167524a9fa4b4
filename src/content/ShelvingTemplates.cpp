#include "content/ShelvingTemplates.h"

#include <string>
#include <vector>

#include "building/BoxShelf.h"
#include "building/Construction.h"
#include "building/ConstructionData.h"
#include "building/ConstuctionGhost.h"
#include "content/Palette.h"
#include "content/ProductCatalogue.h"
#include "content/Templates.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/ScreenMarker.h"
#include "player/ObjectData.h"
#include "store/CustomerPoint.h"
#include "store/ProductSO.h"
#include "store/Shelf.h"
#include "store/ShelfPlace.h"
#include "store/ShelfPlaceTrigger.h"
#include "store/ShelfProductGroup.h"
#include "store/ShelfProductHolder.h"

namespace aisle {
namespace {

using Units = ShelvingTemplates;

// The heights of the three levels' surfaces, and of the frame round them.
constexpr float kLevelTops[Units::kLevels] = {0.14f, 0.62f, 1.10f};
constexpr float kBaseHeight = 0.12f;
constexpr float kBoardThickness = 0.03f;
constexpr float kCapThickness = 0.03f;
constexpr float kEndThickness = 0.04f;
constexpr float kBackThickness = 0.03f;
// A side's boards reach from the back panel to the front edge; a place's middle is halfway.
constexpr float kBoardDepth = Units::kUnitSize.z / 2 - kBackThickness / 2 - 0.005f;
constexpr float kPlaceZ = -(kBackThickness / 2 + kBoardDepth / 2);
constexpr float kPlaceX = 0.48f;
// Where a customer stands to shop a shelf: on the floor in front of it, each level at its own
// spot along the side so that three customers of one side do not stand in one another.
constexpr float kCustomerDistance = 0.55f;
constexpr float kCustomerSpacing = 0.6f;

GameObject& AddPart(Scene& scene, GameObject& parent, const char* name, const Vector3& position,
                    const Vector3& size, const Color& color, bool solid) {
    GameObject& part = scene.CreateObject(name, &parent);
    part.SetLocalPosition(position);
    part.SetLocalScale(size);
    part.AddComponent<MeshRenderer>(Primitive::Box, color);
    if (solid) {
        part.AddComponent<Collider>();
    }
    return part;
}

const ObjectData* Kind(Scene& scene, const char* id) {
    return scene.Service<AssetRegistry>().Find<ObjectData>(ObjectData::kKind, id);
}

// The steel frame: base, end panels, the back panel between the sides and the top cap.
void BuildFrame(Scene& scene, GameObject& root) {
    const Vector3 size = Units::kUnitSize;
    GameObject& frame = scene.CreateObject("Frame", &root);
    AddPart(scene, frame, "Base", {0.0f, kBaseHeight / 2, 0.0f}, {size.x, kBaseHeight, size.z},
            palette::kShelfFrame, true);
    const float inner = size.x - 2 * kEndThickness;
    const float backHeight = size.y - kCapThickness - kLevelTops[0];
    AddPart(scene, frame, "Back Panel", {0.0f, kLevelTops[0] + backHeight / 2, 0.0f},
            {inner, backHeight, kBackThickness}, palette::kShelfBack, true);
    for (const float side : {-1.0f, 1.0f}) {
        AddPart(scene, frame, side < 0 ? "Left End" : "Right End",
                {side * (size.x - kEndThickness) / 2, size.y / 2, 0.0f},
                {kEndThickness, size.y, size.z}, palette::kShelfFrame, true);
    }
    AddPart(scene, frame, "Top", {0.0f, size.y - kCapThickness / 2, 0.0f},
            {size.x, kCapThickness, size.z}, palette::kShelfFrame, true);
}

// One product's slots in a place, in fill order: the bottom layer first, the front row first,
// left to right as the customer sees it. Customers take the product placed last, so they empty
// the back of a shelf first.
Handle<ShelfProductGroup> BuildGroup(Scene& scene, GameObject& place,
                                     const ProductCatalogue::Entry& entry, const ProductSO* type) {
    GameObject& object = scene.CreateObject(entry.productTemplate, &place);
    const ProductCatalogue::Grid& grid = entry.shelf;
    const Vector3 area = Units::kPlaceSize;
    const float pitchX = area.x / static_cast<float>(grid.columns);
    const float pitchZ = area.z / static_cast<float>(grid.rows);
    std::vector<Handle<ShelfProductHolder>> slots;
    slots.reserve(static_cast<std::size_t>(grid.Count()));
    for (int layer = 0; layer < grid.layers; ++layer) {
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns; ++column) {
                GameObject& slot = scene.CreateObject("Slot", &object);
                slot.SetLocalPosition({-area.x / 2 + pitchX * (static_cast<float>(column) + 0.5f),
                                       entry.size.y * static_cast<float>(layer),
                                       -area.z / 2 + pitchZ * (static_cast<float>(row) + 0.5f)});
                slots.emplace_back(slot.AddComponent<ShelfProductHolder>());
            }
        }
    }
    return Handle<ShelfProductGroup>(object.AddComponent<ShelfProductGroup>(
        ShelfProductGroup::Settings{.productSO = type, .productHolders = std::move(slots)}));
}

Handle<ShelfPlace> BuildPlace(Scene& scene, GameObject& shelf, const char* name, float x, float top,
                              const std::vector<const ProductSO*>& types) {
    GameObject& object = scene.CreateObject(name, &shelf);
    object.SetLocalPosition({x, top, kPlaceZ});
    std::vector<Handle<ShelfProductGroup>> groups;
    const auto entries = ProductCatalogue::Entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        groups.push_back(BuildGroup(scene, object, entries[index], types[index]));
    }
    ShelfPlace& place =
        object.AddComponent<ShelfPlace>(ShelfPlace::Settings{.productGroups = std::move(groups)});

    // The trigger fills the place and stands a little proud of the front edge, so the view ray
    // meets it before anything on the shelf; products have no colliders to get in the way.
    const Vector3 area = Units::kPlaceSize;
    GameObject& trigger = scene.CreateObject("Trigger", &object);
    trigger.SetLayer(layers::kInteraction);
    const float depth = kBoardDepth + 0.02f;
    trigger.AddComponent<Collider>(Collider::Settings{
        .center = {0.0f, area.y / 2, kBoardDepth / 2 - depth / 2},
        .size = {area.x + 0.01f, area.y, depth},
        .isTrigger = true,
    });
    trigger.AddComponent<ShelfPlaceTrigger>(ShelfPlaceTrigger::Settings{
        .usable = {.objectData = Kind(scene, "shelving_unit")},
        .shelfPlace = Handle<ShelfPlace>(place),
    });
    return Handle<ShelfPlace>(place);
}

// One level of one side, in the side's frame: the customer stands at -z looking along +z, with
// the board's front edge towards them. The shelf's own object is on the floor under the unit's
// middle: a customer taking from it turns to face it, and stays upright whatever the level.
Handle<Shelf> BuildShelf(Scene& scene, GameObject& root, int side, int level,
                         const std::vector<const ProductSO*>& types) {
    const float top = kLevelTops[level];
    GameObject& object = scene.CreateObject("Shelf", &root);
    object.SetLocalRotation(EulerDegrees(0.0f, side == 0 ? 0.0f : 180.0f, 0.0f));

    const float inner = Units::kUnitSize.x - 2 * kEndThickness;
    const float front = Units::kUnitSize.z / 2;
    if (level == 0) {
        // The lowest level stands on the base.
        AddPart(scene, object, "Board", {0.0f, top - 0.01f, kPlaceZ}, {inner, 0.02f, kBoardDepth},
                palette::kShelfBoard, true);
        AddPart(scene, object, "Price Strip", {0.0f, top / 2, -front - 0.003f},
                {inner, 0.04f, 0.006f}, palette::kShelfStrip, false);
    } else {
        AddPart(scene, object, "Board", {0.0f, top - kBoardThickness / 2, kPlaceZ},
                {inner, kBoardThickness, kBoardDepth}, palette::kShelfBoard, true);
        AddPart(scene, object, "Price Strip",
                {0.0f, top - kBoardThickness / 2, kPlaceZ - kBoardDepth / 2 - 0.003f},
                {inner, kBoardThickness + 0.006f, 0.006f}, palette::kShelfStrip, false);
    }

    GameObject& point = scene.CreateObject("Customer Point", &object);
    point.SetLocalPosition(
        {kCustomerSpacing * static_cast<float>(level - 1), 0.0f, -front - kCustomerDistance});
    point.AddComponent<CustomerPoint>();

    std::vector<Handle<ShelfPlace>> places{
        BuildPlace(scene, object, "Place Left", -kPlaceX, top, types),
        BuildPlace(scene, object, "Place Right", kPlaceX, top, types),
    };
    return Handle<Shelf>(object.AddComponent<Shelf>(Shelf::Settings{
        .customerPoint = Handle<GameObject>(point), .shelfPlaces = std::move(places)}));
}

// A mark on the screen over the unit, shown while the tutorial points the player to it: at the
// screen's edge when the unit is out of view.
GameObject& BuildMarker(Scene& scene, GameObject& root) {
    GameObject& marker = scene.CreateObject("Screen Marker", &root);
    marker.SetLocalPosition({0.0f, Units::kUnitSize.y + 0.25f, 0.0f});
    marker.AddComponent<ScreenMarker>(palette::kMarker);
    marker.SetActive(false);
    return marker;
}

GameObject& BuildShelvingUnit(Scene& scene) {
    AssetRegistry& assets = scene.Service<AssetRegistry>();
    GameObject& root = scene.CreateObject(Templates::kShelvingUnit);
    BuildFrame(scene, root);

    // Every entry gets its group, even one whose asset is missing, so that a slot's group index
    // (part of its save key) does not shift when one asset fails to load.
    std::vector<const ProductSO*> types;
    for (const ProductCatalogue::Entry& entry : ProductCatalogue::Entries()) {
        types.push_back(assets.Find<ProductSO>(ProductSO::kKind, entry.id));
    }
    std::vector<Handle<Shelf>> shelves;
    for (int side = 0; side < Units::kSides; ++side) {
        for (int level = 0; level < Units::kLevels; ++level) {
            shelves.push_back(BuildShelf(scene, root, side, level, types));
        }
    }

    // Where the unit's box goes when it is taken down: on the floor past its right end.
    GameObject& boxPoint = scene.CreateObject("Box Spawn Point", &root);
    boxPoint.SetLocalPosition({Units::kUnitSize.x / 2 + 0.55f, 0.05f, 0.0f});
    boxPoint.SetLocalRotation(EulerDegrees(0.0f, 90.0f, 0.0f));
    GameObject& marker = BuildMarker(scene, root);

    AudioSource& source = root.AddComponent<AudioSource>(AudioSource::Settings{.volume = 0.9f});
    root.AddComponent<Construction>(Construction::Settings{
        .constructionData = assets.Find<ConstructionData>(ConstructionData::kKind, "shelf"),
        .audioSource = Handle<AudioSource>(source),
        .boxShelfPrefab = Templates::kShelvingBox,
        .boxSpawnPoint = Handle<GameObject>(boxPoint),
        .shelves = std::move(shelves),
        .marker = Handle<GameObject>(marker),
    });
    return root;
}

// The unit flat-packed: a long, low cardboard box with a picture of the unit on its lid.
GameObject& BuildShelvingBox(Scene& scene) {
    const Vector3 size{1.1f, 0.14f, 0.5f};
    GameObject& root = scene.CreateObject(Templates::kShelvingBox);
    root.AddComponent<Rigidbody>(Rigidbody::Settings{.mass = 5.0f, .angularDrag = 0.3f});
    root.AddComponent<Collider>(
        Collider::Settings{.center = {0.0f, size.y / 2, 0.0f}, .size = size});
    root.AddComponent<AudioSource>();
    AddPart(scene, root, "Body", {0.0f, size.y / 2, 0.0f}, size, palette::kCardboard, false);
    AddPart(scene, root, "Tape", {0.0f, size.y + 0.001f, 0.0f}, {size.x + 0.002f, 0.002f, 0.07f},
            palette::kCardboardTape, false);
    // The picture: two uprights and three boards.
    const float lid = size.y + 0.002f;
    for (const float x : {-0.3f, 0.3f}) {
        AddPart(scene, root, "Picture Upright", {x, lid, 0.12f}, {0.025f, 0.002f, 0.16f},
                palette::kShelfFrame, false);
    }
    for (const float z : {0.05f, 0.12f, 0.19f}) {
        AddPart(scene, root, "Picture Board", {0.0f, lid, z}, {0.6f, 0.002f, 0.02f},
                palette::kShelfFrame, false);
    }
    root.AddComponent<BoxShelf>(
        PickableObject::Settings{.usable = {.objectData = Kind(scene, "shelving_box")}});
    return root;
}

// The unit as building mode shows it: its outline in see-through boxes, and the volume it takes,
// pivot at the middle of its base as the unit's. No collider: the free-space test would find it.
GameObject& BuildShelvingUnitPreview(Scene& scene) {
    const Vector3 size = Units::kUnitSize;
    GameObject& root = scene.CreateObject(Templates::kShelvingUnitPreview);
    auto outline = [&](const char* name, const Vector3& at, const Vector3& partSize) {
        AddPart(scene, root, name, at, partSize, palette::kPreviewProhibited, false);
    };
    outline("Base", {0.0f, kBaseHeight / 2, 0.0f}, {size.x, kBaseHeight, size.z});
    for (const float side : {-1.0f, 1.0f}) {
        outline(side < 0 ? "Left End" : "Right End",
                {side * (size.x - kEndThickness) / 2, size.y / 2, 0.0f},
                {kEndThickness, size.y, size.z});
    }
    outline("Top", {0.0f, size.y - kCapThickness / 2, 0.0f}, {size.x, kCapThickness, size.z});
    const float inner = size.x - 2 * kEndThickness;
    const float backHeight = size.y - kCapThickness - kLevelTops[0];
    outline("Back Panel", {0.0f, kLevelTops[0] + backHeight / 2, 0.0f},
            {inner, backHeight, kBackThickness});
    for (int level = 1; level < Units::kLevels; ++level) {
        outline("Boards", {0.0f, kLevelTops[level] - kBoardThickness / 2, 0.0f},
                {inner, kBoardThickness, size.z});
    }
    // Inactive, so neither drawn nor coloured: only its bounds are read.
    GameObject& volume = AddPart(scene, root, "Volume", {0.0f, size.y / 2, 0.0f}, size,
                                 palette::kPreviewProhibited, false);
    volume.SetActive(false);
    root.AddComponent<ConstuctionGhost>(ConstuctionGhost::Settings{
        .permittedMaterial = palette::kPreviewPermitted,
        .prohibitedMaterial = palette::kPreviewProhibited,
        .constuctionData =
            scene.Service<AssetRegistry>().Find<ConstructionData>(ConstructionData::kKind, "shelf"),
        .volumeMesh = Handle<MeshRenderer>(*volume.GetComponent<MeshRenderer>()),
    });
    return root;
}

}  // namespace

void ShelvingTemplates::RegisterAll(TemplateRegistry& registry) {
    registry.Register(Templates::kShelvingUnit, BuildShelvingUnit);
    registry.Register(Templates::kShelvingBox, BuildShelvingBox);
    registry.Register(Templates::kShelvingUnitPreview, BuildShelvingUnitPreview);
}

}  // namespace aisle
