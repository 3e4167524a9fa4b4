/*
 * Builds the world in SetUp, services first and then the objects inside one build scope, and keeps
 * plain pointers to the parts that tests use. A test then places objects, aims with LookAt and
 * advances time with Frame, Frames or Press, which pass input to the scene before it runs. A
 * derived fixture with its own SetUp calls this one first, since the pointers are null until then.
 */
#pragma once

// A small world for the player's tests: a floor, a lit-less view, a player with a pointer, hands
// and one hand pose, the managers it talks to, and helpers to place usable things in front of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/AudioManager.h"
#include "content/PlayerRig.h"
#include "localization/LocalizationManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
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
#include "support/Counts.h"
#include "support/SilentSounds.h"
#include "ui/GamePanel.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace aisle::testing {

class PlayerFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Declared before the scene and so destroyed after it, which keeps messages from the scene's
    // teardown inside the capture.
    ScopedLogCapture log;
    Scene scene;
    // The scene's own input service, so a key pressed here is what the components read. It needs
    // the scene to be constructed first.
    std::shared_ptr<Input> input = scene.SharedService<Input>();
    // The first string is the unique name by which a hand pose is found. The crates and the pose
    // below share this one object by address.
    ObjectData crateKind{"crate", "Crate"};
    ObjectData doorKind{"door", "Door"};
    GameObject* player = nullptr;
    GameObject* eye = nullptr;
    GameObject* hands = nullptr;
    GameObject* pose = nullptr;
    TextLabel* nameLabel = nullptr;
    Player* thePlayer = nullptr;
    PlayerInteract* pointer = nullptr;
    PlayerObjectHolder* holder = nullptr;

    void SetUp() override {
        // The crates are the tests' own kind, which the shipped table does not name.
        ExpectUnnamed(log, crateKind.UniqueName());
        // The HUD is the player's alone: there is no store to follow.
        ExpectLeftOut(log, "Supermarket");
        // The shipped translation table, in English, names what the player points at.
        scene.SetService(std::make_shared<Locale>(SystemLanguage::English, "en_US"));
        scene.SetService(std::make_shared<TextResources>(AISLE_ASSETS_DIR));
        scene.SetService(std::make_shared<SaveStore>());  // in memory
        // Lasts to the end of SetUp, so the components start with the whole rig in place.
        Scene::BuildScope scope(scene);
        scene.CreateObject("Game").AddComponent<Game>();
        scene.CreateObject("Input").AddComponent<InputManager>();
        BuildAudio();
        BuildHud();
        GameObject& floor = scene.CreateObject("floor");
        // The slab is one unit thick and centred at -0.5, which puts its top at y = 0.
        floor.SetPosition({0.0f, -0.5f, 0.0f});
        floor.SetLocalScale({40.0f, 1.0f, 40.0f});
        floor.AddComponent<Collider>();

        player = &scene.CreateObject("Player");
        eye = &scene.CreateObject("eye", player);
        // Targets placed at a height of 1.6 are therefore seen with a level view.
        eye->SetLocalPosition({0.0f, 1.6f, 0.0f});
        Camera& camera = eye->AddComponent<Camera>();
        hands = &scene.CreateObject("hands", eye);
        // A child of the eye, so what is carried follows the pitch as well as the yaw. With the
        // player at the origin and a level view the hands are at (0.4, 1.2, 0.8).
        hands->SetLocalPosition({0.4f, -0.4f, 0.8f});
        pose = &scene.CreateObject("crate pose", hands);
        pose->AddComponent<ObjectView>(&crateKind);
        player->AddComponent<ObjectsViewManager>();
        holder = &player->AddComponent<PlayerObjectHolder>(
            PlayerObjectHolder::Settings{.handsPoint = Handle<GameObject>(*hands),
                                         .throwPower = 5.0f,
                                         .cam = Handle<Camera>(camera)});
        pointer = &player->AddComponent<PlayerInteract>(
            PlayerInteract::Settings{.cam = Handle<Camera>(camera)});
        PlayerRig::ShowPointedName(*pointer);
        // Comes last because its settings take handles to the pointer, the holder and the camera
        // made above.
        thePlayer = &player->AddComponent<Player>(
            Player::Settings{.playerInteract = Handle<PlayerInteract>(*pointer),
                             .playerObjectHolder = Handle<PlayerObjectHolder>(*holder),
                             .playerCamera = Handle<Camera>(camera)});
    }

    void BuildAudio() {
        // These are the clip names that a throw and the first contact after it play.
        scene.CreateObject("Audio").AddComponent<AudioManager>(
            SilentSounds({"throw", "object fall"}, 300));
    }

    void BuildHud() {
        GameObject& hud = scene.CreateObject("HUD");
        GamePanel& panel = hud.AddComponent<GamePanel>();
        GameObject& name = scene.CreateObject("name", &hud);
        nameLabel = &name.AddComponent<TextLabel>();
        // The text component sits on the same object as the label, so tests read the shown name
        // from nameLabel.
        panel.InteractableName = Handle<UIText>(name.AddComponent<UIText>());
        scene.CreateObject("UI").AddComponent<UIManager>(
            UIManager::Settings{.gamePanel = Handle<GamePanel>(panel)});
    }

    // A usable box standing at `position`, of the given kind.
    template <typename Usable, typename... Args>
    Usable& Place(const char* name, const Vector3& position, Args&&... args) {
        // There is no Rigidbody, so the box hangs where it is put, at eye height for example. The
        // extra arguments go to the component's constructor.
        GameObject& object = scene.CreateObject(name);
        object.SetPosition(position);
        object.AddComponent<Collider>(Collider::Settings{.size = {0.4f, 0.4f, 0.4f}});
        return object.AddComponent<Usable>(std::forward<Args>(args)...);
    }

    // A carryable crate resting on the floor.
    PickableObject& Crate(const Vector3& position, float pickAnimTime = 0.15f) {
        // The box is 0.4 high, so a centre at y = 0.2 rests on the floor and a higher one falls.
        // The body, collider and audio source are added before the component that works with them.
        GameObject& object = scene.CreateObject("crate");
        object.SetPosition(position);
        object.AddComponent<Rigidbody>();
        object.AddComponent<Collider>(Collider::Settings{.size = {0.4f, 0.4f, 0.4f}});
        object.AddComponent<AudioSource>();
        return object.AddComponent<PickableObject>(PickableObject::Settings{
            .usable = {.objectData = &crateKind}, .pickAnimTime = pickAnimTime});
    }

    // Turns the view to look at a point.
    void LookAt(const Vector3& target) {
        // Yaw turns the player and pitch tilts only the eye, so the body stays upright. From the
        // eye at (0, 1.6, 0), a target at (0, 0.2, -1.2) gives yaw 180 and pitch about 49,
        // positive being down. The target must not be the eye's own position, which has no
        // direction.
        const Vector3 from = eye->Position();
        const Vector3 direction = glm::normalize(target - from);
        const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
        const float pitch = glm::degrees(std::asin(-direction.y));
        player->SetRotation(EulerDegrees(0.0f, yaw, 0.0f));
        eye->SetLocalRotation(EulerDegrees(pitch, 0.0f, 0.0f));
    }

    void Frame(const std::function<void()>& press = {}) {
        // The input frame is opened before the presses, so the scene sees them as new in the frame
        // it runs next.
        input->BeginFrame();
        if (press)
            press();
        scene.RunFrame(kFrame);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    void Press(Key key) {
        // The key is let go after the scene has run, so it is down for exactly one frame.
        Frame([&] { input->PressKey(key); });
        input->ReleaseKey(key);
    }
};

}  // namespace aisle::testing
