/*
 * Assembles the player as one object tree (player, pitch pivot, camera, hands point) and hangs a
 * pose object under the hands for each kind of thing listed here or in the product catalogue.
 * Build works from the top down: parents come before children, and the components the Player
 * refers to come before the Player itself, which gets handles to them. The asset registry turns
 * each kind's name into its data along the way. Two callbacks carry pointer and touch events to
 * the HUD, and look the UI up only when they fire.
 */
#include "content/PlayerRig.h"

#include <optional>
#include <string>

#include "building/ConstructionData.h"
#include "building/PlayerConstruction.h"
#include "content/ProductCatalogue.h"
#include "localization/LocalizationManager.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/FirstPersonCharacter.h"
#include "platform/physics/Layers.h"
#include "platform/render/Camera.h"
#include "player/FirstPersonCharacterInput.h"
#include "player/FirstPersonCharacterLookInput.h"
#include "player/InteractableObject.h"
#include "player/ObjectData.h"
#include "player/ObjectView.h"
#include "player/ObjectsViewManager.h"
#include "player/Player.h"
#include "player/PlayerInteract.h"
#include "player/PlayerObjectHolder.h"
#include "player/TouchController.h"
#include "ui/GamePanel.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace aisle {
namespace {

struct Pose {
    Vector3 offset;  // from the hands point
    // In degrees about the vertical axis; a pose has no pitch or roll.
    float yaw;
};

struct KindPose {
    // Has to match the ObjectData id exactly, as it is both the registry key and the name of the
    // view object.
    const char* kind;
    Pose pose;
};

// Each kind sits so that its near edge clears the middle of the view.
constexpr KindPose kPoses[] = {
    {"cardboard_box", {{0.0f, -0.05f, 0.05f}, 8.0f}},
    {"wooden_crate", {{0.0f, -0.04f, 0.05f}, 6.0f}},
    {"plastic_crate", {{0.0f, -0.02f, 0.0f}, 4.0f}},
    // The flat-packed unit is carried lengthways, pointing ahead, low in the hands.
    {"shelving_box", {{0.05f, -0.12f, 0.25f}, 90.0f}},
};
// Every product's box is held alike: lower than a closed box, so the products that stand above
// its walls stay below the middle of the view.
constexpr Pose kProductBoxPose{{0.0f, -0.1f, 0.05f}, 8.0f};

// A view is a bare transform whose ObjectView ties it to the kind's data. The data is looked up
// once, here, so the ObjectData assets have to be in the registry before the player is built.
void AddHandPose(Scene& scene, GameObject& views, const std::string& kind, const Pose& pose) {
    GameObject& view = scene.CreateObject(kind, &views);
    view.SetLocalPosition(pose.offset);
    view.SetLocalRotation(EulerDegrees(0.0f, pose.yaw, 0.0f));
    view.AddComponent<ObjectView>(
        scene.Service<AssetRegistry>().Find<ObjectData>(ObjectData::kKind, kind));
}

// Makes twelve views: four from kPoses and one for each of the eight catalogue products. A new
// product gets its view with no change here, while any other new kind needs its own row in kPoses.
void BuildHandPoses(Scene& scene, GameObject& handsPoint) {
    GameObject& views = scene.CreateObject("Object Views", &handsPoint);
    for (const KindPose& entry : kPoses) {
        AddHandPose(scene, views, entry.kind, entry.pose);
    }
    for (const ProductCatalogue::Entry& product : ProductCatalogue::Entries()) {
        // BoxKind also names the data of the box template, so "milk" gives "milk_box" in both
        // places and the carried box finds its pose.
        AddHandPose(scene, views, ProductCatalogue::BoxKind(product.id), kProductBoxPose);
    }
}

}  // namespace

GameObject& PlayerRig::Build(Scene& scene, const Vector3& position, float yawDegrees) {
    GameObject& player = scene.CreateObject("Player");
    player.SetTag("Player");
    player.SetLayer(layers::kPlayer);
    player.SetPose(position, EulerDegrees(0.0f, yawDegrees, 0.0f));

    GameObject& pivot = scene.CreateObject("Pitch Pivot", &player);
    pivot.SetLocalPosition({0.0f, kEyeHeight, 0.0f});
    GameObject& view = scene.CreateObject("Player Camera", &pivot);
    Camera& camera = view.AddComponent<Camera>();
    camera.nearClip = 0.05f;
    camera.background = Color::FromBytes(150, 190, 225);  // the sky, through the door
    GameObject& hands = scene.CreateObject("Hands Point", &view);
    // Offsets add up down the tree. With a level view the hands are 1.6 - 0.42 = 1.18 above the
    // player's origin, and a product box, another 0.1 lower and 0.05 further out, sits at height
    // 1.08 and 1.0 ahead.
    hands.SetLocalPosition(kHandsOffset);
    BuildHandPoses(scene, hands);

    player.AddComponent<CharacterController>();
    player.AddComponent<FirstPersonCharacter>();
    player.AddComponent<FirstPersonCharacterInput>();
    player.AddComponent<FirstPersonCharacterLookInput>();
    player.AddComponent<ObjectsViewManager>();
    auto& holder = player.AddComponent<PlayerObjectHolder>(PlayerObjectHolder::Settings{
        .handsPoint = Handle<GameObject>(hands),
        .throwPower = kThrowPower,
        .cam = Handle<Camera>(camera),
    });
    // The mask is inverted, so the pointer can hit every layer but these two, and a layer added
    // later is hit too unless it is excluded here. The ray starts within the player, whose own
    // layer would otherwise get in its way.
    auto& pointer = player.AddComponent<PlayerInteract>(PlayerInteract::Settings{
        .cam = Handle<Camera>(camera),
        .interactableMask = ~(layers::Bit(layers::kPlayer) | layers::Bit(layers::kNoBuild)),
    });
    // Units stand on the store's floor; anything solid on the default layer (walls, units,
    // crates, the lot's ground) and the entrance's door leaves stop the placement ray short of a
    // floor beyond them, and the removal ray short of a unit behind them.
    auto& construction = player.AddComponent<PlayerConstruction>(PlayerConstruction::Settings{
        .cam = Handle<Camera>(camera),
        .canConsttuctLayers = layers::Bit(layers::kBuild),
        .obstacleLayers = layers::Bit(layers::kDefault) | layers::Bit(layers::kWalkThrough),
        .constuctionDatas = {scene.Service<AssetRegistry>().Find<ConstructionData>(
            ConstructionData::kKind, "shelf")},
        .interactableLayer = layers::Bit(layers::kInteraction),
    });
    // Only attaches the callback, so no UI has to exist yet.
    ShowPointedName(pointer);
    // Comes last because its settings take handles to the three components made above.
    player.AddComponent<Player>(Player::Settings{
        .playerInteract = Handle<PlayerInteract>(pointer),
        .playerObjectHolder = Handle<PlayerObjectHolder>(holder),
        .playerConstruction = Handle<PlayerConstruction>(construction),
        .playerCamera = Handle<Camera>(camera),
    });
    return player;
}

// An object that is null or has no data yields an empty name, which is still passed to the label.
// Skipping the update instead would leave the name of the last object on the HUD after the pointer
// has moved off it.
void PlayerRig::ShowPointedName(PlayerInteract& pointer) {
    // The callback keeps a handle and not the reference, since a handle can be tested for a
    // component that is gone before the scene is reached through it.
    const Handle<PlayerInteract> self(pointer);
    pointer.OnHighlightChanged.Attach([self](InteractableObject* object) {
        if (!self) {
            return;
        }
        Scene& scene = self->GetScene();
        const aisle::ObjectData* data = object != nullptr ? object->ObjectData() : nullptr;
        // The text is fetched at every change and never stored here, so it follows the
        // localization manager's current answer.
        const std::optional<std::string> name =
            data != nullptr ? LocalizationManager::Of(scene).GetText(data->UniqueName())
                            : std::nullopt;
        UIManager* ui = UIManager::Instance(scene);
        GamePanel* hud = ui != nullptr ? ui->GamePanel() : nullptr;
        // The manager, the panel and the label may each be absent; the change is then dropped, and
        // the next one tries again.
        if (UIText* label = hud != nullptr ? hud->InteractableName.Get() : nullptr) {
            label->UpdateText(name);
        }
    });
}

// Build does not call this: whoever owns the touch controller has to. As above, the handle is
// tested before the scene is asked for its UI.
void PlayerRig::ShowTouches(TouchController& touches) {
    const Handle<TouchController> self(touches);
    touches.OnTouch.Attach([self] {
        UIManager* ui = self ? UIManager::Instance(self->GetScene()) : nullptr;
        if (UIText* line = ui != nullptr ? ui->DebugText() : nullptr) {
            line->UpdateText("Touch");
        }
    });
}

}  // namespace aisle
