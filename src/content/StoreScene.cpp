#include "content/StoreScene.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/SoundNames.h"
#include "checkout/CashMachine.h"
#include "content/AdsContent.h"
#include "content/CheckoutTemplates.h"
#include "content/ComputerContent.h"
#include "content/ContentCheck.h"
#include "content/CustomerTemplates.h"
#include "content/Hud.h"
#include "content/Palette.h"
#include "content/PlayerRig.h"
#include "content/ProductCatalogue.h"
#include "content/RegisterContent.h"
#include "content/StoreFittings.h"
#include "content/Templates.h"
#include "content/TutorialContent.h"
#include "customers/CustomerSpawner.h"
#include "customers/CustomersLine.h"
#include "localization/LoaderCSV.h"
#include "localization/TextLocalization.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/pointer/PointerRouter.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "player/Door.h"
#include "player/Game.h"
#include "player/InputManager.h"
#include "player/ObjectData.h"
#include "player/Player.h"
#include "player/TouchController.h"
#include "services/AnalyticManager.h"
#include "store/ProductDatabase.h"
#include "store/ProductSO.h"
#include "store/Supermarket.h"
#include "tutorial/TempTutorial.h"

namespace aisle {
namespace {

constexpr float kWallThickness = 0.2f;
constexpr float kEntranceWidth = 2.4f;
constexpr float kEntranceHeight = 2.4f;
constexpr float kEntranceX = 2.5f;  // the entrance's centre along the front wall

// The lot the store stands on: ground 40 m square, more of it in front of the entrance.
constexpr float kLotCenterZ = -6.0f;
constexpr float kLotHalfSize = 20.0f;
constexpr float kGroundTop = -0.1f;

// A static block of the building: drawn, and solid to the player and the customers.
GameObject& AddBlock(Scene& scene, GameObject& parent, const char* name, const Vector3& center,
                     const Vector3& size, const Color& color) {
    GameObject& block = scene.CreateObject(name, &parent);
    block.SetLocalPosition(center);
    block.SetLocalScale(size);
    block.AddComponent<MeshRenderer>(Primitive::Box, color);
    block.AddComponent<Collider>();
    return block;
}

void BuildAudio(Scene& scene) {
    AudioClips& clips = scene.Service<AudioClips>();
    AudioMixer& mixer = scene.Service<AudioMixer>();
    AudioManager::Settings settings;
    for (const char* name : sound_names::kEffects) {
        Sound sound;
        sound.name = name;
        sound.clip = clips.Get(name);
        sound.audioMixerGroup = mixer.Find("Sounds");
        settings.sounds.push_back(std::move(sound));
    }
    Music track;
    track.name = sound_names::kStoreMusic;
    track.clip = clips.Get(sound_names::kStoreMusic);
    track.volume = 0.6f;
    track.audioMixerGroup = mixer.Find("Music");
    settings.music.push_back(std::move(track));
    scene.CreateObject("AudioManager").AddComponent<AudioManager>(std::move(settings));
}

void BuildManagers(Scene& scene) {
    scene.CreateObject("Game").AddComponent<Game>(Game::Settings{.isCursorLocked = true});
    scene.CreateObject("InputManager").AddComponent<InputManager>();
    scene.CreateObject("AnalyticManager").AddComponent<AnalyticManager>();
    BuildAudio(scene);
    // The translators' import: it runs only inside the editor, with the studio's own access.
    scene.CreateObject("LoaderCSV").AddComponent<LoaderCSV>(LoaderCSV::Settings{});
    AdsContent::Build(scene);
}

void BuildShell(Scene& scene) {
    GameObject& shell = scene.CreateObject("Store");
    const float w = StoreScene::kHalfWidth;
    const float d = StoreScene::kHalfDepth;
    const float h = StoreScene::kWallHeight;
    const float t = kWallThickness;

    AddBlock(scene, shell, "Ground", {0.0f, kGroundTop - 0.05f, kLotCenterZ},
             {2 * kLotHalfSize, 0.1f, 2 * kLotHalfSize}, palette::kGround);
    // Units are built on the store's floor only, never out on the lot.
    AddBlock(scene, shell, "Floor", {0.0f, -0.05f, 0.0f}, {2 * w, 0.1f, 2 * d}, palette::kFloor)
        .SetLayer(layers::kBuild);
    AddBlock(scene, shell, "Ceiling", {0.0f, h + 0.05f, 0.0f}, {2 * w + 2 * t, 0.1f, 2 * d + 2 * t},
             palette::kCeiling);
    AddBlock(scene, shell, "Back Wall", {0.0f, h / 2, d + t / 2}, {2 * w + 2 * t, h, t},
             palette::kWall);
    AddBlock(scene, shell, "Left Wall", {-w - t / 2, h / 2, 0.0f}, {t, h, 2 * d}, palette::kWall);
    AddBlock(scene, shell, "Right Wall", {w + t / 2, h / 2, 0.0f}, {t, h, 2 * d}, palette::kWall);

    // The front wall leaves a doorway: a piece on each side and a lintel above.
    const float left = kEntranceX - kEntranceWidth / 2;
    const float right = kEntranceX + kEntranceWidth / 2;
    const float z = -d - t / 2;
    AddBlock(scene, shell, "Front Wall Left", {(-w - t + left) / 2, h / 2, z}, {left + w + t, h, t},
             palette::kWall);
    AddBlock(scene, shell, "Front Wall Right", {(right + w + t) / 2, h / 2, z},
             {w + t - right, h, t}, palette::kWall);
    AddBlock(scene, shell, "Front Wall Lintel", {kEntranceX, (kEntranceHeight + h) / 2, z},
             {kEntranceWidth, h - kEntranceHeight, t}, palette::kWall);

    // A green band along the walls at waist height, the store's colour.
    AddBlock(scene, shell, "Trim Back", {0.0f, 1.0f, d - 0.01f}, {2 * w, 0.25f, 0.02f},
             palette::kWallTrim);
    AddBlock(scene, shell, "Trim Left", {-w + 0.01f, 1.0f, 0.0f}, {0.02f, 0.25f, 2 * d},
             palette::kWallTrim);
    AddBlock(scene, shell, "Trim Right", {w - 0.01f, 1.0f, 0.0f}, {0.02f, 0.25f, 2 * d},
             palette::kWallTrim);
}

// The lot ends in a low fence, so the player sees where it ends; what stops the player is a tall
// unseen wall along it, which no jump and no climb on a stack of crates gets over.
void BuildLotEdge(Scene& scene) {
    GameObject& edge = scene.CreateObject("Lot Edge");
    constexpr float kFenceHeight = 1.1f;
    constexpr float kPostSpacing = 4.0f;
    constexpr float kBarrierHeight = 8.0f;
    constexpr float kBarrierThickness = 0.4f;
    const float inner = kLotHalfSize - 0.1f;  // the fence's line, just inside the ground's rim
    const float length = 2 * kLotHalfSize;
    struct Side {
        const char* name;
        Vector3 middle;  // of the fence's line, on the ground
        bool alongX;
    };
    const Side sides[] = {
        {"Front", {0.0f, kGroundTop, kLotCenterZ - inner}, true},
        {"Back", {0.0f, kGroundTop, kLotCenterZ + inner}, true},
        {"Left", {-inner, kGroundTop, kLotCenterZ}, false},
        {"Right", {inner, kGroundTop, kLotCenterZ}, false},
    };
    for (const Side& side : sides) {
        GameObject& fence = scene.CreateObject(side.name, &edge);
        fence.SetPosition(side.middle);
        const Vector3 along = side.alongX ? Vector3{1.0f, 0.0f, 0.0f} : Vector3{0.0f, 0.0f, 1.0f};
        auto sized = [&](float lengthways, float height, float across) {
            return side.alongX ? Vector3{lengthways, height, across}
                               : Vector3{across, height, lengthways};
        };
        // Outside the fence's line, so the player stops at the fence, not in front of it.
        const Vector3 outwards =
            glm::normalize(Vector3{side.middle.x, 0.0f, side.middle.z - kLotCenterZ});
        GameObject& barrier = scene.CreateObject("Barrier", &fence);
        barrier.SetLocalPosition(Vector3{0.0f, kBarrierHeight / 2, 0.0f} +
                                 outwards * (kBarrierThickness / 2));
        barrier.SetLocalScale(
            sized(length + 2 * kBarrierThickness, kBarrierHeight, kBarrierThickness));
        barrier.AddComponent<Collider>();
        for (const float railY : {0.45f, kFenceHeight - 0.05f}) {
            GameObject& rail = scene.CreateObject("Rail", &fence);
            rail.SetLocalPosition({0.0f, railY, 0.0f});
            rail.SetLocalScale(sized(length, 0.08f, 0.05f));
            rail.AddComponent<MeshRenderer>(Primitive::Box, palette::kDoorFrame);
        }
        const int posts = static_cast<int>(length / kPostSpacing);
        for (int i = 0; i <= posts; ++i) {
            GameObject& post = scene.CreateObject("Post", &fence);
            post.SetLocalPosition(along * (-length / 2 + kPostSpacing * static_cast<float>(i)) +
                                  Vector3{0.0f, kFenceHeight / 2, 0.0f});
            post.SetLocalScale({0.1f, kFenceHeight, 0.1f});
            post.AddComponent<MeshRenderer>(Primitive::Box, palette::kDoorFrame);
        }
    }
}

// The store's name over the back shelving, facing the entrance.
void BuildSign(Scene& scene) {
    GameObject& sign = scene.CreateObject("Store Sign");
    sign.SetPosition({0.0f, 2.55f, StoreScene::kHalfDepth - 0.02f});
    Canvas& canvas = sign.AddComponent<Canvas>(Canvas::RenderMode::WorldSpace);
    canvas.worldSize = {360.0f, 70.0f};
    canvas.worldScale = 0.01f;
    sign.AddComponent<UIImage>(palette::kSignBoard, 10.0f).raycastTarget = false;
    GameObject& name = scene.CreateObject("Name", &sign);
    name.AddComponent<UIRect>(UIRect::Stretch({10, 4, 10, 4}));
    auto& label =
        name.AddComponent<TextLabel>("", 52.0f, TextAnchor::MiddleCenter, palette::kHudText);
    label.bold = true;
    name.AddComponent<TextLocalization>(TextLocalization::Settings{._itemName = "store_name"});
}

// The checkout counter stands by the entrance, the register's side facing the shelves; the
// checkout stands on its top and the queue in front of it.
RegisterContent::Placed BuildCounter(Scene& scene) {
    constexpr float kTop = 0.94f;
    GameObject& counter = scene.CreateObject("Counter");
    counter.SetPosition({-2.5f, 0.0f, -5.5f});
    AddBlock(scene, counter, "Body", {0.0f, 0.45f, 0.0f}, {2.4f, 0.9f, 0.8f}, palette::kCounter);
    AddBlock(scene, counter, "Top", {0.0f, kTop - 0.02f, 0.0f}, {2.5f, 0.04f, 0.9f},
             palette::kCounterTop);
    return RegisterContent::Build(scene, counter, kTop);
}

// Shoppers arrive out on the lot, one at a time: at a few spots well away from the door, or, for
// the single test customers, just outside it.
Handle<CustomerSpawner> BuildSpawner(
    GameObject& store,
    const std::function<Handle<GameObject>(const char*, const Vector3&, float)>& point) {
    const std::vector<Handle<GameObject>> spawns{
        point("Customer Spawn Point Left", {-9.0f, kGroundTop, -19.0f}, 30.0f),
        point("Customer Spawn Point Right", {9.5f, kGroundTop, -20.0f}, -30.0f),
        point("Customer Spawn Point Far", {1.0f, kGroundTop, -24.0f}, 0.0f),
    };
    const std::vector<Handle<GameObject>> tests{
        point("Test Customer Spawn Point", {1.6f, kGroundTop, -10.8f}, 10.0f),
        point("Test Customer Spawn Point Right", {3.4f, kGroundTop, -11.0f}, -10.0f),
    };
    return Handle<CustomerSpawner>(store.AddComponent<CustomerSpawner>(CustomerSpawner::Settings{
        .spawnPoints = spawns,
        .customerPrefabs = {CustomerTemplates::kAll.begin(), CustomerTemplates::kAll.end()},
        .testSpawnPoints = tests,
        // A steady stream a player can keep up with between stocking runs.
        .minSpawnDelay = 6.0f,
        .maxSpawnDelay = 14.0f,
    }));
}

// The store's own object: its money and shelves, the catalogue, and the points customers and
// deliveries use. It places no unit itself: the starting unit's pose object gives the pose of the
// first record of a new layout, and every unit is made from a record.
void BuildSupermarket(Scene& scene, const std::vector<const ProductSO*>& catalogue,
                      const RegisterContent::Placed& sales) {
    GameObject& store = scene.CreateObject("Supermarket");
    auto point = [&](const char* name, const Vector3& at, float yaw) {
        GameObject& object = scene.CreateObject(name, &store);
        object.SetPose(at, EulerDegrees(0.0f, yaw, 0.0f));
        return Handle<GameObject>(object);
    };
    // Customers pay on the entrance side of the counter, facing it: the queue's first place.
    const Handle<GameObject> cash = point("Cash Customer Point", RegisterContent::kQueue[0], 0.0f);
    // They leave for spots out on the lot, well away from the door.
    const std::vector<Handle<GameObject>> outside{
        point("Out Of Store Point Left", {-11.0f, kGroundTop, -15.0f}, 200.0f),
        point("Out Of Store Point Right", {11.0f, kGroundTop, -17.0f}, 160.0f),
        point("Out Of Store Point Far", {0.0f, kGroundTop, -22.0f}, 180.0f),
    };
    const Handle<GameObject> looking = point("Looking Point", {kEntranceX, 0.0f, -7.0f}, 0.0f);
    // Deliveries are left outside, beside the entrance and clear of the doors' swing.
    const Handle<GameObject> delivery =
        point("Box Spawn Point", {kEntranceX + 2.6f, kGroundTop + 0.05f, -9.6f}, 0.0f);
    // The first unit stands left of the middle, long side to the entrance, with room all round.
    const Handle<GameObject> first = point("First Shelving Unit", {-2.6f, 0.0f, 0.5f}, 0.0f);

    ProductDatabase& database =
        store.AddComponent<ProductDatabase>(ProductDatabase::Settings{.productsData = catalogue});
    const Handle<CustomerSpawner> spawner = BuildSpawner(store, point);
    Supermarket& supermarket = store.AddComponent<Supermarket>(Supermarket::Settings{
        .cashCustomerPoint = cash,
        .cashMachine = sales.cashMachine,
        .outStorePoints = outside,
        .lookingPoint = looking,
        .boxSpawnPoint = delivery,
        .customerSpawner = spawner,
        .customersLine = sales.customersLine,
        .shelfConstuctionPrefab = Templates::kShelvingUnit,
        .firstShelfConstuction = first,
        .productDatabase = Handle<ProductDatabase>(database),
        .shelfIdStride = ContentCheck::LargestShelfCount(scene, Templates::kShelvingUnit),
        // The ground, from under the floor to well over a unit's height.
        .lot = Bounds::FromMinMax({-kLotHalfSize, kGroundTop - 1.0f, kLotCenterZ - kLotHalfSize},
                                  {kLotHalfSize, 5.0f, kLotCenterZ + kLotHalfSize}),
    });
    // A saved game: the customer stream runs, and its first customer comes at once.
    supermarket.onSavedGameStarted.Attach([spawner] {
        if (CustomerSpawner* live = spawner.Get()) {
            live->Activate();
            live->Spawn();
        }
    });
}

void BuildLights(Scene& scene) {
    GameObject& sun = scene.CreateObject("Directional Light");
    sun.SetRotation(EulerDegrees(50.0f, 30.0f, 0.0f));
    sun.AddComponent<Light>(Light::Type::Directional, palette::kDaylight, 0.55f);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            const Vector3 at{-3.0f + 6.0f * column, StoreScene::kWallHeight - 0.02f,
                             -5.0f + 5.0f * row};
            scene.Instantiate(Templates::kCeilingLamp, at, EulerDegrees(0, 0, 0));
        }
    }
}

// One leaf of the entrance's double door, hinged at its object: it swings outwards, `openYaw`
// degrees, and back.
void BuildDoorLeaf(Scene& scene, const char* name, const Vector3& hinge, float width,
                   float openYaw) {
    GameObject& door = scene.CreateObject(name);
    door.SetPosition(hinge);
    // Solid to the player, but no wall to the customers' walkways: they walk through the doorway.
    door.SetLayer(layers::kWalkThrough);
    const float side = openYaw > 0.0f ? 1.0f : -1.0f;  // the leaf reaches from the hinge this way
    door.AddComponent<Collider>(
        Collider::Settings{.center = {side * width / 2, kEntranceHeight / 2, 0.0f},
                           .size = {width, kEntranceHeight, 0.06f}});
    // A metal frame round a glass pane.
    const float middle = side * width / 2;
    const float bar = 0.08f;
    const float h = kEntranceHeight;
    auto part = [&](const char* partName, const Vector3& at, const Vector3& size,
                    const Color& color) {
        GameObject& piece = scene.CreateObject(partName, &door);
        piece.SetLocalPosition(at);
        piece.SetLocalScale(size);
        piece.AddComponent<MeshRenderer>(Primitive::Box, color);
    };
    part("Top Rail", {middle, h - bar / 2, 0.0f}, {width, bar, 0.05f}, palette::kDoorFrame);
    part("Bottom Rail", {middle, 0.15f, 0.0f}, {width, 0.3f, 0.05f}, palette::kDoorFrame);
    part("Hinge Stile", {side * bar / 2, h / 2, 0.0f}, {bar, h, 0.05f}, palette::kDoorFrame);
    part("Lock Stile", {side * (width - bar / 2), h / 2, 0.0f}, {bar, h, 0.05f},
         palette::kDoorFrame);
    part("Handle", {side * (width - 0.16f), 1.05f, -0.05f}, {0.03f, 0.3f, 0.03f},
         palette::kCounterTop);
    part("Glass", {middle, (0.3f + h - bar) / 2, 0.0f}, {width - 2 * bar, h - bar - 0.3f, 0.02f},
         palette::kDoorGlass);

    constexpr float kSwingSeconds = 0.7f;
    auto& animator = door.AddComponent<Animator>();
    auto swing = [openYaw](float from, float to) {
        return [openYaw, from, to](GameObject& object, float t) {
            const float eased = t * t * (3.0f - 2.0f * t);
            object.SetLocalRotation(
                EulerDegrees(0.0f, openYaw * (from + (to - from) * eased), 0.0f));
        };
    };
    animator.AddClip("Open", kSwingSeconds, swing(0.0f, 1.0f));
    animator.AddClip("Close", kSwingSeconds, swing(1.0f, 0.0f));
    animator.AddTrigger("Open", "Open");
    animator.AddTrigger("Close", "Close");
    door.AddComponent<AudioSource>(AudioSource::Settings{
        .clip = scene.Service<AudioClips>().Get(sound_names::kDoor), .volume = 0.8f});
    door.AddComponent<Door>(InteractableObject::Settings{
        .objectData = scene.Service<AssetRegistry>().Find<ObjectData>(ObjectData::kKind, "door")});
}

void BuildEntrance(Scene& scene) {
    const float z = -StoreScene::kHalfDepth - kWallThickness / 2;
    const float half = kEntranceWidth / 2;
    BuildDoorLeaf(scene, "Entrance Door Left", {kEntranceX - half, 0.0f, z}, half, 100.0f);
    BuildDoorLeaf(scene, "Entrance Door Right", {kEntranceX + half, 0.0f, z}, half, -100.0f);
    scene.Instantiate(Templates::kTrashBin, {5.3f, 0.0f, -7.4f}, EulerDegrees(0, 0, 0));
}

// A few things lying about to carry: by the entrance, by the counter, down an aisle.
void BuildLooseCrates(Scene& scene) {
    scene.Instantiate(Templates::kCardboardBox, {2.4f, 0.0f, -5.5f}, EulerDegrees(0, 20, 0));
    // In the corner past the queue's end, out of the customers' way to the register.
    scene.Instantiate(Templates::kWoodenCrate, {-5.3f, 0.0f, -7.45f}, EulerDegrees(0, -10, 0));
    scene.Instantiate(Templates::kPlasticCrate, {4.6f, 0.0f, 1.6f}, EulerDegrees(0, 35, 0));
}

// A box of flour inside the entrance, so that a shelf can be stocked from the start; it stands
// there at the store's very first start only.
void BuildFirstStock(Scene& scene) {
    const auto* flour =
        scene.Service<AssetRegistry>().Find<ProductSO>(ProductSO::kKind, ProductCatalogue::kFlour);
    GameObject* box = flour != nullptr ? scene.Instantiate(flour->BoxPrefab, {2.3f, 0.0f, -3.3f},
                                                           EulerDegrees(0, -10, 0))
                                       : nullptr;
    scene.CreateObject("TempTutorial").AddComponent<TempTutorial>(Handle<GameObject>(box));
}

// Where no unit may stand, so no unit seals the store: the doorway, the way out to the delivery
// point, and the space behind the counter where the player serves. Building-only volumes.
void BuildKeepClear(Scene& scene) {
    GameObject& areas = scene.CreateObject("Keep Clear");
    const float wall = -StoreScene::kHalfDepth - kWallThickness / 2;
    // The store's own delivery point, not a unit's point of the same name.
    const GameObject* store = scene.FindByName("Supermarket");
    const GameObject* delivery = store != nullptr ? store->Find("Box Spawn Point") : nullptr;
    const Vector3 to = delivery != nullptr ? delivery->Position() : Vector3{kEntranceX, 0, wall};
    auto area = [&](const char* name, const Vector3& min, const Vector3& max) {
        GameObject& zone = scene.CreateObject(name, &areas);
        zone.SetLayer(layers::kNoBuild);
        zone.SetPosition((min + max) * 0.5f);
        zone.AddComponent<Collider>(Collider::Settings{.size = max - min, .isTrigger = true});
    };
    area("Doorway", {kEntranceX - kEntranceWidth / 2 - 0.3f, 0.0f, wall},
         {kEntranceX + kEntranceWidth / 2 + 0.3f, kEntranceHeight, wall + 1.8f});
    area("Way To The Delivery Point",
         {std::min(kEntranceX - kEntranceWidth / 2, to.x - 1.0f), kGroundTop, to.z - 1.0f},
         {std::max(kEntranceX + kEntranceWidth / 2, to.x + 1.0f), kEntranceHeight, wall});
    // Where the player stands to serve and is put back on leaving the register.
    if (const GameObject* cashier = scene.FindByName("Player Exit Point")) {
        const Vector3 at = cashier->Position();
        area("Behind The Counter", at - Vector3{1.3f, 0.0f, 0.7f}, at + Vector3{1.3f, 2.0f, 0.7f});
    }
    // Nothing meets these volumes but the preview's test, which looks at every layer.
    PhysicsWorld& physics = scene.Service<PhysicsWorld>();
    for (int layer = 0; layer < PhysicsWorld::kLayerCount; ++layer) {
        physics.SetLayerCollision(layers::kNoBuild, layer, false);
    }
}

void BuildPlayer(Scene& scene, const Handle<CashMachine>& checkout) {
    // Just inside the entrance, looking down the store.
    GameObject& player = PlayerRig::Build(scene, StoreScene::kPlayerStart, -12.0f);
    Camera* view = player.GetComponent<Player>()->PlayerCamera();
    TouchController& touches =
        scene.CreateObject("TouchController").AddComponent<TouchController>(Handle<Camera>(view));
    PlayerRig::ShowTouches(touches);
    if (CashMachine* machine = checkout.Get(); machine != nullptr && view != nullptr) {
        RegisterContent::ServeWithFreeCursor(*machine, touches, *view);
    }
}

}  // namespace

void StoreScene::Build(Scene& scene) {
    // The content is checked before anything of the store is made, so its complaints come first.
    const std::vector<const ProductSO*> catalogue =
        ProductCatalogue::Load(scene.Service<AssetRegistry>());
    ContentCheck::Run(
        scene, catalogue, Templates::kShelvingUnit,
        ContentCheck::Sales{
            .checkout = CheckoutTemplates::kCheckout,
            .customers = {CustomerTemplates::kAll.begin(), CustomerTemplates::kAll.end()},
        });
    Scene::BuildScope scope(scene);
    // Presses that the screen's buttons do not take reach the store's objects.
    scene.Service<PointerRouter>().SetLayerMask(~layers::Bit(layers::kNoBuild));
    // Customers walk on what the building and the units stand on; the door leaves, which they
    // pass, are no walls to them. The store builds the mesh once its units stand.
    // Their ground is the lot's, with its edge's wall and room overhead; anything beyond is
    // left out of the mesh.
    const float lotEdge = kLotHalfSize + 1.0f;
    scene.SetService(std::make_shared<NavMesh>(
        scene, NavMesh::Settings{
                   .layerMask = ~layers::Bit(layers::kWalkThrough),
                   .lot = Bounds::FromMinMax({-lotEdge, kGroundTop - 1.0f, kLotCenterZ - lotEdge},
                                             {lotEdge, kGroundTop + 20.0f, kLotCenterZ + lotEdge}),
               }));
    BuildManagers(scene);
    const RegisterContent::Placed sales = BuildCounter(scene);
    BuildSupermarket(scene, catalogue, sales);
    BuildShell(scene);
    BuildLotEdge(scene);
    BuildSign(scene);
    ComputerContent::Build(scene);
    BuildLights(scene);
    BuildEntrance(scene);
    BuildLooseCrates(scene);
    BuildKeepClear(scene);
    BuildFirstStock(scene);
    BuildPlayer(scene, sales.cashMachine);
    StoreFittings::Build(scene);
    Hud::Build(scene);
    TutorialContent::Build(scene);
}

}  // namespace aisle
