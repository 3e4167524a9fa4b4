/*
 * Assembles the ceiling lamp, the three carried containers and the trash bin out of primitive
 * shapes, lights and physics components, and puts their builders in the template registry under
 * fixed names. RegisterAll hands over functions without calling them, so an object and its
 * ObjectData lookup come about when a builder runs, and the asset has to be in the AssetRegistry
 * by then. The containers share BuildPickable for the root and add their visible parts as
 * children. Their origin, like the bin's, lies at floor level under the middle of the object.
 */
#include "content/Templates.h"

#include "content/CheckoutTemplates.h"
#include "content/CustomerTemplates.h"
#include "content/Palette.h"
#include "content/ProductTemplates.h"
#include "content/ShelvingTemplates.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "player/ObjectData.h"
#include "player/PickableObject.h"
#include "player/Trash.h"
#include "store/SavedBox.h"

namespace aisle {
namespace {

// Position is the centre of the part in the parent's space, and size becomes the child's own
// scale, so the parent's scale is left alone. The part gets a renderer but no collider: what can
// be hit is decided by the root.
GameObject& AddBox(Scene& scene, GameObject& parent, const char* name, const Vector3& position,
                   const Vector3& size, const Color& color) {
    GameObject& box = scene.CreateObject(name, &parent);
    box.SetLocalPosition(position);
    box.SetLocalScale(size);
    box.AddComponent<MeshRenderer>(Primitive::Box, color);
    return box;
}

// A panel in the ceiling with the point light under it.
GameObject& BuildCeilingLamp(Scene& scene) {
    GameObject& root = scene.CreateObject(Templates::kCeilingLamp);
    GameObject& panel =
        AddBox(scene, root, "Panel", {0.0f, 0.0f, 0.0f}, {1.2f, 0.04f, 0.3f}, palette::kLampPanel);
    panel.GetComponent<MeshRenderer>()->SetEmissive(true);
    GameObject& glow = scene.CreateObject("Light", &root);
    glow.SetLocalPosition({0.0f, -0.3f, 0.0f});
    glow.AddComponent<Light>(Light::Type::Point, palette::kLampLight, 0.6f, 6.0f);
    return root;
}

const ObjectData* Kind(Scene& scene, const char* id) {
    return scene.Service<AssetRegistry>().Find<ObjectData>(ObjectData::kKind, id);
}

// Something the player can carry: a light rigid box with its own sound source, drawn by its
// children so the root keeps a unit scale for the hands.
GameObject& BuildPickable(Scene& scene, const char* name, const char* kind, const Vector3& size,
                          float mass) {
    GameObject& root = scene.CreateObject(name);
    root.AddComponent<Rigidbody>(Rigidbody::Settings{.mass = mass, .angularDrag = 0.3f});
    // The centre is raised by half the height so the collider starts at the root's origin. A
    // cardboard box 0.36 high gets its centre at 0.18 and reaches from 0 to 0.36.
    root.AddComponent<Collider>(
        Collider::Settings{.center = {0.0f, size.y / 2, 0.0f}, .size = size});
    root.AddComponent<AudioSource>();
    root.AddComponent<PickableObject>(
        PickableObject::Settings{.usable = {.objectData = Kind(scene, kind)}});
    return root;
}

GameObject& BuildCardboardBox(Scene& scene) {
    const Vector3 size{0.5f, 0.36f, 0.4f};
    GameObject& box = BuildPickable(scene, Templates::kCardboardBox, "cardboard_box", size, 1.5f);
    AddBox(scene, box, "Body", {0.0f, size.y / 2, 0.0f}, size, palette::kCardboard);
    // The tape is 0.004 thick with its centre 0.002 above the top face, so it lies from 0.36 to
    // 0.364 and doesn't share a plane with the cardboard. At 0.41 deep it also sticks out 0.005 at
    // the front and the back.
    AddBox(scene, box, "Tape", {0.0f, size.y + 0.002f, 0.0f}, {0.08f, 0.004f, 0.41f},
           palette::kCardboardTape);
    return box;
}

GameObject& BuildWoodenCrate(Scene& scene) {
    const Vector3 size{0.5f, 0.32f, 0.36f};
    GameObject& crate = BuildPickable(scene, Templates::kWoodenCrate, "wooden_crate", size, 2.5f);
    // The slats have their centres at 0.05, 0.16 and 0.27. Each is 0.08 high, which leaves gaps of
    // 0.03 between them and ends the top one at 0.31, just inside the 0.32 collider.
    for (int slat = 0; slat < 3; ++slat) {
        AddBox(scene, crate, "Slat", {0.0f, 0.05f + 0.11f * slat, 0.0f}, {size.x, 0.08f, size.z},
               slat % 2 == 0 ? palette::kWood : palette::kWoodDark);
    }
    return crate;
}

GameObject& BuildPlasticCrate(Scene& scene) {
    const Vector3 size{0.4f, 0.3f, 0.3f};
    GameObject& crate = BuildPickable(scene, Templates::kPlasticCrate, "plastic_crate", size, 1.0f);
    AddBox(scene, crate, "Base", {0.0f, 0.02f, 0.0f}, {size.x, 0.04f, size.z},
           palette::kPlasticCrate);
    // Each wall is moved inwards by half its 0.02 thickness to keep its outer face flush with the
    // collider: here the centre is at z = -0.14 and the wall fills -0.15 to -0.13.
    AddBox(scene, crate, "Front", {0.0f, size.y / 2, -size.z / 2 + 0.01f}, {size.x, size.y, 0.02f},
           palette::kPlasticCrate);
    AddBox(scene, crate, "Back", {0.0f, size.y / 2, size.z / 2 - 0.01f}, {size.x, size.y, 0.02f},
           palette::kPlasticCrate);
    AddBox(scene, crate, "Left", {-size.x / 2 + 0.01f, size.y / 2, 0.0f}, {0.02f, size.y, size.z},
           palette::kPlasticCrate);
    AddBox(scene, crate, "Right", {size.x / 2 - 0.01f, size.y / 2, 0.0f}, {0.02f, size.y, size.z},
           palette::kPlasticCrate);
    return crate;
}

// The bin by the entrance: using it while carrying something throws that away.
GameObject& BuildTrashBin(Scene& scene) {
    GameObject& bin = scene.CreateObject(Templates::kTrashBin);
    bin.AddComponent<Collider>(
        Collider::Settings{.center = {0.0f, 0.45f, 0.0f}, .size = {0.5f, 0.9f, 0.5f}});
    Trash& trash = bin.AddComponent<Trash>(
        InteractableObject::Settings{.objectData = Kind(scene, "trash_bin")});
    // The handler captures nothing, so it depends on no object from this build; it passes the
    // thrown object on to the saved-box bookkeeping.
    trash.OnThrowAway.Attach([](GameObject& box) { SavedBox::Forget(box); });
    GameObject& body = scene.CreateObject("Body", &bin);
    body.SetLocalPosition({0.0f, 0.42f, 0.0f});
    body.SetLocalScale({0.5f, 0.84f, 0.5f});
    body.AddComponent<MeshRenderer>(Primitive::Cylinder, palette::kBin);
    GameObject& lid = scene.CreateObject("Lid", &bin);
    lid.SetLocalPosition({0.0f, 0.87f, 0.0f});
    lid.SetLocalScale({0.54f, 0.06f, 0.54f});
    lid.AddComponent<MeshRenderer>(Primitive::Cylinder, palette::kBinLid);
    return bin;
}

}  // namespace

void Templates::RegisterAll(TemplateRegistry& registry) {
    registry.Register(kCeilingLamp, BuildCeilingLamp);
    registry.Register(kCardboardBox, BuildCardboardBox);
    registry.Register(kWoodenCrate, BuildWoodenCrate);
    registry.Register(kPlasticCrate, BuildPlasticCrate);
    registry.Register(kTrashBin, BuildTrashBin);
    ProductTemplates::RegisterAll(registry);
    ShelvingTemplates::RegisterAll(registry);
    CheckoutTemplates::RegisterAll(registry);
    CustomerTemplates::RegisterAll(registry);
}

}  // namespace aisle
