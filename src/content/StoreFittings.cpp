/*
 * Builds the store's small fittings out of primitives, templates and components. Each builder
 * makes its own root object and shares no state with the others, while sounds, mixer groups and
 * asset data come from the scene's services. Build runs the builders in turn, then wires the
 * developer keys, and adds the frame counter only in the editor. The key callbacks look the store
 * up at each press, not when they are attached.
 */
#include "content/StoreFittings.h"

#include "audio/MusicSwitcher.h"
#include "audio/SoundNames.h"
#include "content/Palette.h"
#include "content/StoreScene.h"
#include "content/Templates.h"
#include "customers/CustomerSpawner.h"
#include "customers/Way.h"
#include "customers/WayData.h"
#include "customers/WayManager.h"
#include "customers/Waypoint.h"
#include "localization/TextLocalization.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "player/CheatCode.h"
#include "player/FaceToPlayerCamera.h"
#include "player/FrameCounter.h"
#include "player/LightFlicker.h"
#include "player/LightOptimize.h"
#include "player/ObjectData.h"
#include "store/Supermarket.h"

namespace aisle {
namespace {

// Makes a part that is only drawn: it gets no collider, so a builder that wants something solid
// adds one to the parent itself. The size becomes the part's own scale and leaves the parent
// unscaled, so sibling parts can be placed in plain metres. The part is returned so that a caller
// can go on to turn it or change its renderer.
GameObject& AddPart(Scene& scene, GameObject& parent, const char* name, const Vector3& at,
                    const Vector3& size, Primitive shape, const Color& color) {
    GameObject& part = scene.CreateObject(name, &parent);
    part.SetLocalPosition(at);
    part.SetLocalScale(size);
    part.AddComponent<MeshRenderer>(shape, color);
    return part;
}

// On a small stand against the right-hand wall, towards the back; the store's music comes from
// it, and using it pauses and resumes the music.
void BuildRadio(Scene& scene) {
    constexpr float kStandTop = 0.8f;
    GameObject& stand = scene.CreateObject("Radio Stand");
    // The quarter turn below lays the stand's 0.5 m depth along x. Its back is therefore 0.45 -
    // 0.25 = 0.2 m from the wall's inner face at kHalfWidth.
    stand.SetPosition({StoreScene::kHalfWidth - 0.45f, 0.0f, 5.2f});
    stand.SetRotation(EulerDegrees(0.0f, -90.0f, 0.0f));  // facing into the store
    AddPart(scene, stand, "Body", {0.0f, kStandTop / 2, 0.0f}, {0.6f, kStandTop, 0.5f},
            Primitive::Box, palette::kRadioStand);
    stand.AddComponent<Collider>(
        Collider::Settings{.center = {0.0f, kStandTop / 2, 0.0f}, .size = {0.6f, kStandTop, 0.5f}});

    GameObject& radio = scene.CreateObject("Radio", &stand);
    // The radio's origin is the middle of its underside, so it rests on the stand at 0.8 m. The
    // collider and the case are both raised by half the height, 0.12 m, to match.
    radio.SetLocalPosition({0.0f, kStandTop, 0.0f});
    const Vector3 size{0.42f, 0.24f, 0.16f};
    radio.AddComponent<Collider>(
        Collider::Settings{.center = {0.0f, size.y / 2, 0.0f}, .size = size});
    AddPart(scene, radio, "Case", {0.0f, size.y / 2, 0.0f}, size, Primitive::Box, palette::kRadio);
    // The radio's front is its +z face, which the stand's rotation points into the store. Centred
    // on that face, the 0.01 m thick grille stands 0.005 m proud of the case.
    AddPart(scene, radio, "Grille", {-0.08f, size.y / 2, size.z / 2}, {0.2f, 0.16f, 0.01f},
            Primitive::Box, palette::kRadioGrille);
    AddPart(scene, radio, "Dial", {0.12f, size.y / 2, size.z / 2}, {0.06f, 0.06f, 0.02f},
            Primitive::Cylinder, palette::kCounterTop)
        .SetLocalRotation(EulerDegrees(90.0f, 0.0f, 0.0f));
    AddPart(scene, radio, "Aerial", {0.16f, size.y + 0.12f, -0.04f}, {0.01f, 0.24f, 0.01f},
            Primitive::Cylinder, palette::kRadioGrille);

    // The clip, the 0.6 volume and the Music group repeat those of the track StoreScene gives to
    // AudioManager. They are set separately, so a change in one place does not reach the other.
    AudioSource& music = radio.AddComponent<AudioSource>(AudioSource::Settings{
        .clip = scene.Service<AudioClips>().Get(sound_names::kStoreMusic),
        .volume = 0.6f,
        .loop = true,
        .playOnAwake = true,
        .outputAudioMixerGroup = scene.Service<AudioMixer>().Find("Music"),
    });
    const auto* kind = scene.Service<AssetRegistry>().Find<ObjectData>(ObjectData::kKind,
                                                                       StoreFittings::kRadioKind);
    radio.AddComponent<MusicSwitcher>(MusicSwitcher::Settings{
        .usable = {.objectData = kind},
        .musicSource = Handle<AudioSource>(music),
    });
}

// The lamp over the radio corner has a failing tube.
void BuildFlickeringLamp(Scene& scene) {
    // This lamp is additional to the six that StoreScene's BuildLights hangs. It sits 2 cm below
    // the ceiling's underside, which is at kWallHeight.
    GameObject* lamp =
        scene.Instantiate(Templates::kCeilingLamp, {3.0f, StoreScene::kWallHeight - 0.02f, 5.5f},
                          EulerDegrees(0, 0, 0));
    // Without the lamp template the store simply goes without this lamp, and the rest of the build
    // carries on.
    if (lamp == nullptr) {
        return;
    }
    // The light may be on a child of the lamp, so the flicker is added to whichever object holds
    // the light, not to the lamp's root.
    if (Light* light = lamp->GetComponentInChildren<Light>()) {
        light->Owner().AddComponent<LightFlicker>();
    }
}

// Over the entrance, outside: it lights the step when the player comes near, and saves the
// renderer a light while the player is deep in the store.
void BuildPorchLamp(Scene& scene) {
    GameObject& lamp = scene.CreateObject("Porch Lamp");
    // The x of 2.5 equals kEntranceX, which is private to StoreScene.cpp, so moving the entrance
    // means changing this too. The front wall is 0.2 m thick, which puts the lamp's centre 0.05 m
    // beyond its outer face, and 2.75 m clears the 2.4 m doorway.
    lamp.SetPosition({2.5f, 2.75f, -StoreScene::kHalfDepth - 0.25f});
    AddPart(scene, lamp, "Shade", {0.0f, 0.0f, 0.0f}, {0.22f, 0.22f, 0.22f}, Primitive::Sphere,
            palette::kPorchLamp)
        .GetComponent<MeshRenderer>()
        ->SetEmissive(true);
    // The light and its LightOptimize share a child object 0.2 m below the shade's centre, apart
    // from the shade's renderer.
    GameObject& glow = scene.CreateObject("Light", &lamp);
    glow.SetLocalPosition({0.0f, -0.2f, 0.0f});
    glow.AddComponent<Light>(Light::Type::Point, palette::kPorchLamp, 0.8f, 5.0f);
    glow.AddComponent<LightOptimize>(LightOptimize::Settings{.availableDistance = 9.0f});
}

// The store's name hanging over the checkout, turned to the player's view.
void BuildHangingSign(Scene& scene) {
    GameObject& sign = scene.CreateObject("Hanging Sign");
    // The same x and z as the counter that StoreScene places, so the two have to be moved
    // together.
    sign.SetPosition({-2.5f, 2.45f, -5.5f});
    Canvas& canvas = sign.AddComponent<Canvas>(Canvas::RenderMode::WorldSpace);
    // Canvas units times worldScale give the size in the world: 180 x 0.005 = 0.9 m wide and 40 x
    // 0.005 = 0.2 m high.
    canvas.worldSize = {180.0f, 40.0f};
    canvas.worldScale = 0.005f;
    sign.AddComponent<UIImage>(palette::kSignBoard, 8.0f).raycastTarget = false;
    GameObject& name = scene.CreateObject("Name", &sign);
    name.AddComponent<UIRect>(UIRect::Stretch({6, 2, 6, 2}));
    auto& label =
        name.AddComponent<TextLabel>("", 28.0f, TextAnchor::MiddleCenter, palette::kHudText);
    label.bold = true;
    // The sign on the back wall uses this key as well, so both take the store's name from one
    // entry.
    name.AddComponent<TextLocalization>(TextLocalization::Settings{._itemName = "store_name"});
    // Added to the root, so that the board and the name on it turn as one.
    sign.AddComponent<FaceToPlayerCamera>();
}

// A round of the store's aisles; nothing walks it yet, and the editor draws it.
void BuildWays(Scene& scene) {
    GameObject& manager = scene.CreateObject("Ways");
    manager.AddComponent<WayManager>();
    GameObject& round = scene.CreateObject("Store Round", &manager);
    std::vector<Handle<Waypoint>> points;
    // The order of this list is the order of the waypoints in the Way: from near the entrance to
    // the right-hand side, along it to the back, across, and down the left. The positions are
    // fixed numbers and do not follow the store's size constants or any shelving placed later.
    const Vector3 corners[] = {{1.0f, 0.0f, -3.5f},
                               {4.0f, 0.0f, -1.0f},
                               {4.0f, 0.0f, 5.5f},
                               {-4.5f, 0.0f, 5.5f},
                               {-4.5f, 0.0f, -2.5f}};
    for (const Vector3& at : corners) {
        GameObject& point = scene.CreateObject("Waypoint", &round);
        point.SetPosition(at);
        points.emplace_back(point.AddComponent<Waypoint>());
    }
    round.AddComponent<Way>(Way::Settings{
        .wayData =
            scene.Service<AssetRegistry>().Find<WayData>(WayData::kKind, StoreFittings::kRound),
        .waypoints = std::move(points),
        .color = palette::kWayDrawing,
    });
}

}  // namespace

void StoreFittings::Build(Scene& scene) {
    BuildRadio(scene);
    BuildFlickeringLamp(scene);
    BuildPorchLamp(scene);
    BuildHangingSign(scene);
    BuildWays(scene);
    WireDeveloperKeys(scene.CreateObject("CheatCode").AddComponent<CheatCode>());
    // The read-out is a developer's: it lifts the frame-rate cap, which a player's machine should
    // keep, so it is there only when running as in the editor.
    if (scene.Service<Application>().IsEditor()) {
        scene.CreateObject("FrameCounter").AddComponent<FrameCounter>();
    }
}

namespace {

// Gives null both when the keys are gone and when their scene has no store. The handle has to be
// tested first, because the scene is reached through it.
Supermarket* StoreOf(const Handle<CheatCode>& keys) {
    return keys ? Supermarket::Instance(keys->GetScene()) : nullptr;
}

}  // namespace

void StoreFittings::WireDeveloperKeys(CheatCode& keys) {
    // The callbacks capture this handle, not the reference, so each press can check that the keys
    // still exist.
    const Handle<CheatCode> self(keys);
    keys.OnAddMoney.Attach([self] {
        if (Supermarket* store = StoreOf(self)) {
            store->AddMoney(CheatCode::kMoney);
        }
    });
    keys.OnTestCustomer.Attach([self] {
        Supermarket* store = StoreOf(self);
        if (store == nullptr) {
            return;
        }
        if (CustomerSpawner* spawner = store->CustomerSpawner()) {
            spawner->SpawnTestCustomer();
        } else {
            // Using self without another test is fine here: StoreOf returned a store, which it
            // does only for live keys. A missing store returned earlier without a warning, so this
            // message concerns the spawner alone.
            self->GetScene().WarnOnce(
                "cheat-code-without-spawner",
                "The store has no customer spawner: C brings no test customer");
        }
    });
}

}  // namespace aisle
