/*
 * Builds the same small scene for each test that derives from the fixture. SetUp only registers
 * the templates; a test calls Start, which makes the scene with its services and objects and plays
 * one frame, and after that it drives play through Frame, Press, LookAt and the Carry helpers.
 * Input goes in through the scene's own Input service, and results are read through Ghost, Units,
 * Visible and the stored pointers. The kinds live in the fixture, and the scene's components point
 * at them, so they must outlive the scene.
 */
#pragma once

// A small world for building mode: a floor units may stand on, a wall with more floor behind it,
// a player with a view, hands, poses, pointer and building controller, a unit kind with its unit,
// preview and box templates, a store with a register, and the touch buttons' screen objects.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "building/BoxShelf.h"
#include "building/Construction.h"
#include "building/ConstructionData.h"
#include "building/ConstuctionGhost.h"
#include "building/PlayerConstruction.h"
#include "checkout/CashMachine.h"
#include "content/PlayerRig.h"
#include "localization/LocalizationManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Locale.h"
#include "platform/services/SaveStore.h"
#include "platform/services/TextResources.h"
#include "platform/ui/TextLabel.h"
#include "player/Game.h"
#include "player/InputManager.h"
#include "player/ObjectData.h"
#include "player/ObjectView.h"
#include "player/ObjectsViewManager.h"
#include "player/PickableObject.h"
#include "player/Player.h"
#include "player/PlayerInteract.h"
#include "player/PlayerObjectHolder.h"
#include "services/AnalyticManager.h"
#include "store/Box.h"
#include "store/ShelfPlace.h"
#include "store/ShelfPlaceTrigger.h"
#include "store/Supermarket.h"
#include "support/Counts.h"
#include "support/SilentSounds.h"
#include "ui/GamePanel.h"
#include "ui/MobileControls.h"
#include "ui/ToggleBuildButton.h"
#include "ui/UIElement.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace aisle::testing {

class BuildingFixture : public ::testing::Test {
protected:
    // At this rate the 12 frames the Carry helpers play come to 0.2 seconds.
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr const char* kUnit = "test unit";
    static constexpr const char* kPreview = "test preview";
    static constexpr const char* kBox = "test shelving box";
    // Width along x, height along y and depth along z. The unit's body, its trigger, its box point
    // and the preview are all worked out from this, so they stay in step when it changes.
    static constexpr Vector3 kUnitSize{2.0f, 1.6f, 0.8f};
    // Beyond it the floor goes on, so a ray through it would find floor.
    static constexpr float kWallZ = 8.0f;
    // The unit the store starts with: off to the right, its front (-z) to the player's side.
    static constexpr Vector3 kFirstUnitAt{6.0f, 0.0f, 3.0f};

    const Color permitted{0.0f, 1.0f, 0.0f, 0.4f};
    const Color prohibited{1.0f, 0.0f, 0.0f, 0.4f};

    std::shared_ptr<TemplateRegistry> templates = std::make_shared<TemplateRegistry>();
    // The templates and the player's construction settings take the address of this one object, so
    // the unit, its preview and the player's list all speak of the same kind.
    ConstructionData unitKind;
    ObjectData boxKind{"test_shelving_box", "Shelving box"};
    ObjectData crateKind{"test_crate", "Crate"};
    // Stands before the scene in the class, so it is destroyed later and outlasts whatever the
    // scene does on its way out.
    ScopedLogCapture log;
    std::unique_ptr<Scene> scene;
    std::shared_ptr<Input> input;

    // The scene owns the objects behind these pointers. They are null until Start, are filled
    // again by each Start, and must not be used once the scene is gone.
    GameObject* player = nullptr;
    GameObject* eye = nullptr;
    GameObject* boxPose = nullptr;
    Player* thePlayer = nullptr;
    PlayerInteract* pointer = nullptr;
    PlayerObjectHolder* holder = nullptr;
    PlayerConstruction* construction = nullptr;
    CashMachine* machine = nullptr;
    Supermarket* store = nullptr;
    MobileControls* controls = nullptr;
    // The screen objects of the touch controls, by the names Visible() gives.
    std::vector<std::pair<std::string, GameObject*>> buttons;

    // Nothing is built here. The functions registered run when a template is instantiated, and
    // they use members of the fixture, so the registry must not be used after it.
    void SetUp() override {
        unitKind.constuctionGhost = kPreview;
        unitKind.constuctionPrefab = kUnit;
        templates->Register(kUnit, [this](Scene& s) -> GameObject& { return BuildUnit(s); });
        templates->Register(kPreview, [this](Scene& s) -> GameObject& { return BuildPreview(s); });
        templates->Register(kBox, [this](Scene& s) -> GameObject& { return BuildBox(s); });
    }

    // Members of a derived fixture are destroyed before those of this class, so the scene is
    // dropped here, while whatever its callbacks may refer to still exists.
    void TearDown() override { scene.reset(); }

    // Builds the world and plays its first frame, in which everything starts.
    void Start(int rotationMultiplier = 100) {
        // These point into the old scene. Clearing them first lets a test call Start again without
        // Visible reading objects that are gone.
        buttons.clear();
        // Ends the old scene before the new one is made; the assignment alone would build the new
        // one first and have both alive for a moment.
        scene.reset();
        scene = std::make_unique<Scene>();
        scene->SetService(templates);
        scene->SetService(std::make_shared<SaveStore>());  // in memory
        // The crates are the tests' own kind, which the shipped table does not name.
        ExpectUnnamed(log, crateKind.UniqueName());
        // The shipped translation table, in English, names what the player points at.
        scene->SetService(std::make_shared<Locale>(SystemLanguage::English, "en_US"));
        scene->SetService(std::make_shared<TextResources>(AISLE_ASSETS_DIR));
        // The fixture shares the Input that the scene uses, so keys pressed through it reach the
        // components.
        input = scene->SharedService<Input>();
        {
            // The inner braces close the build scope before the first frame is played.
            Scene::BuildScope scope(*scene);
            scene->CreateObject("Game").AddComponent<Game>();
            scene->CreateObject("Input").AddComponent<InputManager>();
            scene->CreateObject("Analytics").AddComponent<AnalyticManager>();
            BuildAudio();
            BuildGround();
            BuildStore();
            BuildPlayer(rotationMultiplier);
            BuildHud();
        }
        Frame();
    }

    void BuildAudio() {
        scene->CreateObject("Audio").AddComponent<AudioManager>(
            SilentSounds({"throw", "object fall"}, 300));
    }

    // Floor to build on, top at y = 0, and a wall across it.
    void BuildGround() {
        GameObject& floor = scene->CreateObject("Floor");
        // Puts the floor on the one layer the player's construction may build on; the wall below
        // is given no such layer.
        floor.SetLayer(layers::kBuild);
        floor.SetPosition({0.0f, -0.5f, 0.0f});
        floor.SetLocalScale({40.0f, 1.0f, 40.0f});
        floor.AddComponent<Collider>();
        GameObject& wall = scene->CreateObject("Wall");
        // With a thickness of 0.2, a centre at 8.1 puts the near face exactly at kWallZ.
        wall.SetPosition({0.0f, 2.0f, kWallZ + 0.1f});
        wall.SetLocalScale({40.0f, 4.0f, 0.2f});
        wall.AddComponent<Collider>();
    }

    void BuildStore() {
        GameObject& register_ = scene->CreateObject("Cash Machine");
        register_.SetPosition({-10.0f, 0.0f, -10.0f});
        machine = &register_.AddComponent<CashMachine>();
        GameObject& storeObject = scene->CreateObject("Store");
        // A bare object that only marks the place: it has no Construction of its own, and the
        // store receives it through its settings.
        GameObject& first = scene->CreateObject("First Unit", &storeObject);
        first.SetPosition(kFirstUnitAt);
        store = &storeObject.AddComponent<Supermarket>(Supermarket::Settings{
            .cashMachine = Handle<CashMachine>(*machine),
            .shelfConstuctionPrefab = kUnit,
            .firstShelfConstuction = Handle<GameObject>(first),
        });
    }

    void BuildPlayer(int rotationMultiplier) {
        player = &scene->CreateObject("Player");
        player->SetLayer(layers::kPlayer);
        // Centred at 0.9 with a height of 1.8, the capsule stands with its foot on the pivot and
        // its top at 1.8, so the eye at 1.6 is inside it.
        player->AddComponent<Collider>(Collider::Settings{.shape = Collider::Shape::Capsule,
                                                          .center = {0.0f, 0.9f, 0.0f},
                                                          .radius = 0.3f,
                                                          .height = 1.8f});
        eye = &scene->CreateObject("eye", player);
        eye->SetLocalPosition({0.0f, 1.6f, 0.0f});
        Camera& camera = eye->AddComponent<Camera>();
        GameObject& hands = scene->CreateObject("hands", eye);
        // To the right of the eye, below it and ahead, since +z is forward.
        hands.SetLocalPosition({0.4f, -0.4f, 0.8f});
        boxPose = &scene->CreateObject("box pose", &hands);
        // The pose is moved and turned against the hands, so a box that merely sat at the hands'
        // own position would not match it.
        boxPose->SetLocalPosition({0.1f, -0.1f, 0.2f});
        boxPose->SetLocalRotation(EulerDegrees(0.0f, 90.0f, 0.0f));
        boxPose->AddComponent<ObjectView>(&boxKind);
        scene->CreateObject("crate pose", &hands).AddComponent<ObjectView>(&crateKind);
        player->AddComponent<ObjectsViewManager>();
        holder = &player->AddComponent<PlayerObjectHolder>(PlayerObjectHolder::Settings{
            .handsPoint = Handle<GameObject>(hands), .cam = Handle<Camera>(camera)});
        // The ray starts inside the player's own capsule, so the mask takes every layer except the
        // player's.
        pointer = &player->AddComponent<PlayerInteract>(PlayerInteract::Settings{
            .cam = Handle<Camera>(camera), .interactableMask = ~layers::Bit(layers::kPlayer)});
        PlayerRig::ShowPointedName(*pointer);
        // Three separate layers take part: the floor to build on, the obstacles, and the one that
        // carries the units' place triggers.
        construction = &player->AddComponent<PlayerConstruction>(PlayerConstruction::Settings{
            .cam = Handle<Camera>(camera),
            .canConsttuctLayers = layers::Bit(layers::kBuild),
            .obstacleLayers = layers::Bit(layers::kDefault),
            .rotationMultiplier = rotationMultiplier,
            .constuctionDatas = {&unitKind},
            .interactableLayer = layers::Bit(layers::kInteraction),
        });
        // Comes last among the player's components, because it takes handles to the ones made
        // above.
        thePlayer = &player->AddComponent<Player>(Player::Settings{
            .playerInteract = Handle<PlayerInteract>(*pointer),
            .playerObjectHolder = Handle<PlayerObjectHolder>(*holder),
            .playerConstruction = Handle<PlayerConstruction>(*construction),
            .playerCamera = Handle<Camera>(camera),
        });
    }

    void BuildHud() {
        GameObject& hud = scene->CreateObject("HUD");
        GamePanel& panel = hud.AddComponent<GamePanel>();
        GameObject& label = scene->CreateObject("name", &hud);
        label.AddComponent<TextLabel>();
        panel.InteractableName = Handle<UIText>(label.AddComponent<UIText>());
        // Makes a named object under the HUD and also lists it in buttons, so each control made
        // this way is reported by Visible without further work.
        auto element = [&](const char* name) {
            GameObject& object = scene->CreateObject(name, &hud);
            buttons.emplace_back(name, &object);
            return Handle<UIElement>(object.AddComponent<UIElement>());
        };
        MobileControls::Settings settings;
        settings.interactButton = element("Interact");
        settings.throwButton = element("Throw");
        settings.destroyButton = element("Destroy");
        GameObject& toggle = scene->CreateObject("Toggle", &hud);
        buttons.emplace_back("Toggle", &toggle);
        // Cancel is a child of Toggle and starts switched off. Both are listed by hand, because
        // they are not made through the helper above.
        GameObject& cancel = scene->CreateObject("Cancel", &toggle);
        buttons.emplace_back("Cancel", &cancel);
        cancel.SetActive(false);
        settings.toggleBuildModeButton =
            Handle<ToggleBuildButton>(toggle.AddComponent<ToggleBuildButton>(
                Handle<UIElement>(cancel.AddComponent<UIElement>())));
        settings.buildButton = element("Build");
        settings.jumpButton = element("Jump");
        settings.rotateButton = element("Rotate");
        // The last entry is Rotate's only because the helper has just added it, so this line has
        // to stay right after that call.
        buttons.back().second->SetActive(false);  // as the content leaves it: building shows it
        settings.joystick = element("Joystick");
        // The settings are handed over here, so every control must have been put into them by now.
        controls = &hud.AddComponent<MobileControls>(settings);
        // Only two handles are filled. The stats panel is left unset, so this world has no
        // notification line.
        scene->CreateObject("UI").AddComponent<UIManager>(
            UIManager::Settings{.gamePanel = Handle<GamePanel>(panel),
                                .mobileControls = Handle<MobileControls>(*controls)});
    }

    // A unit: one solid body of the unit's size on its pivot, and one place whose trigger covers
    // its front.
    GameObject& BuildUnit(Scene& s) {
        GameObject& root = s.CreateObject("Test Unit");
        GameObject& body = s.CreateObject("Body", &root);
        // Centred at half its height, the body reaches from y = 0 to 1.6, so a unit placed at
        // floor level stands on the floor.
        body.AddComponent<Collider>(
            Collider::Settings{.center = {0.0f, kUnitSize.y / 2, 0.0f}, .size = kUnitSize});
        GameObject& placeObject = s.CreateObject("Place", &root);
        ShelfPlace& place = placeObject.AddComponent<ShelfPlace>();
        GameObject& trigger = s.CreateObject("Trigger", &placeObject);
        trigger.SetLayer(layers::kInteraction);
        // The centre lies at z = -0.4 + 0.05 = -0.35 and the depth is 0.1, so the trigger spans
        // -0.4 to -0.3 and its face is level with the body's front. In height it runs from 0.1 to
        // 1.5, just short of the body's edges.
        trigger.AddComponent<Collider>(
            Collider::Settings{.center = {0.0f, 0.8f, -kUnitSize.z / 2 + 0.05f},
                               .size = {1.9f, 1.4f, 0.1f},
                               .isTrigger = true});
        trigger.AddComponent<ShelfPlaceTrigger>(
            ShelfPlaceTrigger::Settings{.shelfPlace = Handle<ShelfPlace>(place)});
        GameObject& boxPoint = s.CreateObject("Box Point", &root);
        // This is x = 1.0 + 0.6 = 1.6. The shelving box is 1.0 wide, so unturned it spans 1.1 to
        // 2.1 and clears the unit's side at 1.0.
        boxPoint.SetLocalPosition({kUnitSize.x / 2 + 0.6f, 0.05f, 0.0f});
        root.AddComponent<Construction>(Construction::Settings{
            .constructionData = &unitKind,
            .boxShelfPrefab = kBox,
            .boxSpawnPoint = Handle<GameObject>(boxPoint),
        });
        return root;
    }

    // The preview: two drawn parts and the volume, inactive, of the unit's size on the pivot.
    GameObject& BuildPreview(Scene& s) {
        // None of the preview's parts has a collider, so a ray cast at the floor passes through
        // it.
        GameObject& root = s.CreateObject("Test Preview");
        for (const char* name : {"Outline", "Top"}) {
            GameObject& part = s.CreateObject(name, &root);
            part.SetLocalPosition({0.0f, kUnitSize.y / 2, 0.0f});
            part.SetLocalScale(kUnitSize);
            // The renderers start with a plain default colour that is neither the permitted nor
            // the prohibited one, so a test can see whether the preview has coloured them.
            part.AddComponent<MeshRenderer>(Primitive::Box, Color{});
        }
        GameObject& volume = s.CreateObject("Volume", &root);
        volume.SetLocalPosition({0.0f, kUnitSize.y / 2, 0.0f});
        volume.SetLocalScale(kUnitSize);
        // The renderer stays reachable through this handle after its object is switched off, so
        // the preview can still use it for the unit's size and place.
        MeshRenderer& mesh = volume.AddComponent<MeshRenderer>(Primitive::Box, Color{});
        volume.SetActive(false);
        root.AddComponent<ConstuctionGhost>(ConstuctionGhost::Settings{
            .permittedMaterial = permitted,
            .prohibitedMaterial = prohibited,
            .constuctionData = &unitKind,
            .volumeMesh = Handle<MeshRenderer>(mesh),
        });
        return root;
    }

    GameObject& BuildBox(Scene& s) {
        GameObject& root = s.CreateObject("Test Shelving Box");
        root.AddComponent<Rigidbody>();
        // Centred at 0.07 with a height of 0.14, the box has its underside on the pivot, so it can
        // be placed by floor height.
        root.AddComponent<Collider>(
            Collider::Settings{.center = {0.0f, 0.07f, 0.0f}, .size = {1.0f, 0.14f, 0.5f}});
        root.AddComponent<AudioSource>();
        root.AddComponent<BoxShelf>(PickableObject::Settings{.usable = {.objectData = &boxKind}});
        return root;
    }

    // Plays one frame. What press does to the input falls after BeginFrame and before the scene
    // runs, so it belongs to this very frame; a test that touches the input outside it loses that
    // certainty.
    void Frame(const std::function<void()>& press = {}) {
        input->BeginFrame();
        if (press)
            press();
        scene->RunFrame(kFrame);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // One frame with the key gone down in it.
    void Press(Key key) {
        // The release comes after the frame has run, so the frame sees the key down, and a later
        // Press of the same key can count as a new one.
        Frame([&] { input->PressKey(key); });
        input->ReleaseKey(key);
    }
    // All the keys go down in one and the same frame, which several calls of the single-key form
    // cannot do, since each of those plays a frame of its own.
    void Press(std::initializer_list<Key> keys) {
        Frame([&] {
            for (Key key : keys)
                input->PressKey(key);
        });
        for (Key key : keys)
            input->ReleaseKey(key);
    }

    // Turns the view to look at a point.
    void LookAt(const Vector3& target) {
        // The eye sits on the player's vertical axis, so the turn below does not move it and the
        // direction stays right. The target must not be the eye's own position, because a zero
        // vector cannot be normalized.
        const Vector3 direction = glm::normalize(target - eye->Position());
        // The turn to the side goes on the player and the tilt on the eye. With x before z, a
        // target straight along +z gives 0 degrees and one along +x gives 90.
        player->SetRotation(
            EulerDegrees(0.0f, glm::degrees(std::atan2(direction.x, direction.z)), 0.0f));
        // A positive angle looks down. From an eye at height 1.6, a floor point 1.6 ahead gives a
        // direction of y = -0.707, and so a tilt of 45 degrees.
        eye->SetLocalRotation(EulerDegrees(glm::degrees(std::asin(-direction.y)), 0.0f, 0.0f));
    }

    // A shelving box taken into the hands, its move into the pose played out.
    BoxShelf& CarryBox() {
        // Goes through the registered template, so Start must have run. The box is then taken by a
        // direct call to Interact, with no need to aim at it or press a key.
        GameObject* object = scene->Instantiate(kBox, {-1.0f, 0.0f, 1.0f}, EulerDegrees(0, 0, 0));
        BoxShelf& box = *object->GetComponent<BoxShelf>();
        box.Interact();
        Frames(12);
        return box;
    }
    // Other carryable things: a crate, and a box of products.
    PickableObject& CarryCrate() {
        PickableObject& crate = LooseThing("crate").AddComponent<PickableObject>(
            PickableObject::Settings{.usable = {.objectData = &crateKind}});
        crate.Interact();
        Frames(12);
        return crate;
    }
    Box& CarryProductBox() {
        // A product box borrows the crates' kind, so it is held in the crate pose and needs no
        // kind or pose of its own.
        Box& box = LooseThing("product box")
                       .AddComponent<Box>(
                           Box::Settings{.pickable = {.usable = {.objectData = &crateKind}}});
        box.Interact();
        Frames(12);
        return box;
    }
    // Returns an object with body, collider and sound source already on it, so the carryable
    // component the caller adds next finds them there. The collider reaches from 0 to 0.4 above
    // the pivot.
    GameObject& LooseThing(const char* name) {
        GameObject& object = scene->CreateObject(name);
        object.SetPosition({1.0f, 0.0f, 1.0f});
        object.AddComponent<Rigidbody>();
        object.AddComponent<Collider>(
            Collider::Settings{.center = {0.0f, 0.2f, 0.0f}, .size = {0.4f, 0.4f, 0.4f}});
        object.AddComponent<AudioSource>();
        return object;
    }

    // Needs Start to have run, as the construction pointer is null before it.
    ConstuctionGhost* Ghost() const { return construction->Ghost(); }
    // Lists active units only, so one that has been switched off does not count.
    std::vector<Construction*> Units() const { return scene->FindAllActive<Construction>(); }
    // The names of the touch controls' objects that are switched on.
    std::set<std::string> Visible() const {
        std::set<std::string> shown;
        for (const auto& [name, object] : buttons) {
            // Goes by each object's own switch, so Cancel is judged apart from its parent Toggle.
            if (object->ActiveSelf())
                shown.insert(name);
        }
        return shown;
    }
};

}  // namespace aisle::testing
