/*
 * Builds the computer desk out of box primitives under one root object, then makes that root solid
 * and interactive. The root carries the pose, so the parts are laid out in the desk's own frame,
 * with y measured from the floor and x across its width. The drawn parts get no colliders of their
 * own: two boxes on the root stand in for them, next to the component that handles the
 * interaction.
 */
#include "content/ComputerContent.h"

#include "computer/Computer.h"
#include "content/Palette.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "player/ObjectData.h"

namespace aisle {
namespace {

constexpr float kTopHeight = 0.75f;

// The box primitive is stretched by the local scale, so size is the part's full extent and center
// its middle, both in the parent's frame. The new part is returned so that the caller can adjust
// its renderer.
GameObject& Part(Scene& scene, GameObject& parent, const char* name, const Vector3& center,
                 const Vector3& size, const Color& color) {
    GameObject& part = scene.CreateObject(name, &parent);
    part.SetLocalPosition(center);
    part.SetLocalScale(size);
    part.AddComponent<MeshRenderer>(Primitive::Box, color);
    return part;
}

}  // namespace

// Built facing -z: the player stands on that side, the monitor's screen faces them.
void ComputerContent::Build(Scene& scene) {
    GameObject& desk = scene.CreateObject("Computer");
    desk.SetPose(kDeskPosition, EulerDegrees(0.0f, kDeskYaw, 0.0f));
    const float w = kDeskWidth;
    const float d = kDeskDepth;

    // The middle lies half the slab's 0.04 below kTopHeight, which puts the upper face at exactly
    // 0.75, where the things on the desk rest.
    Part(scene, desk, "Desk Top", {0.0f, kTopHeight - 0.02f, 0.0f}, {w, 0.04f, d},
         palette::kDeskTop);
    for (const float side : {-1.0f, 1.0f}) {
        Part(scene, desk, "Desk Side", {side * (w / 2 - 0.03f), (kTopHeight - 0.04f) / 2, 0.0f},
             {0.04f, kTopHeight - 0.04f, d - 0.04f}, palette::kDeskFrame);
    }
    Part(scene, desk, "Desk Back", {0.0f, 0.45f, d / 2 - 0.04f}, {w - 0.1f, 0.5f, 0.02f},
         palette::kDeskFrame);
    Part(scene, desk, "Tower", {w / 2 - 0.26f, 0.23f, 0.05f}, {0.2f, 0.42f, 0.44f},
         palette::kMonitor);

    Part(scene, desk, "Monitor Foot", {0.0f, kTopHeight + 0.01f, 0.14f}, {0.24f, 0.02f, 0.18f},
         palette::kMonitor);
    Part(scene, desk, "Monitor Neck", {0.0f, kTopHeight + 0.15f, 0.16f}, {0.05f, 0.26f, 0.03f},
         palette::kMonitor);
    Part(scene, desk, "Monitor", {0.0f, kTopHeight + 0.36f, 0.13f}, {0.64f, 0.4f, 0.04f},
         palette::kMonitor);
    // The screen's back touches the monitor's front at z 0.11 (0.13 - 0.02), so the panel stands
    // 0.004 proud of it and is not buried in the casing.
    Part(scene, desk, "Screen", {0.0f, kTopHeight + 0.37f, 0.108f}, {0.6f, 0.34f, 0.004f},
         palette::kMonitorScreen)
        .GetComponent<MeshRenderer>()
        ->SetEmissive(true);
    Part(scene, desk, "Keyboard", {-0.05f, kTopHeight + 0.012f, -0.14f}, {0.44f, 0.024f, 0.15f},
         palette::kKeyboard);
    Part(scene, desk, "Mouse", {0.26f, kTopHeight + 0.015f, -0.13f}, {0.06f, 0.03f, 0.1f},
         palette::kKeyboard);

    // Solid as drawn, the desk and the monitor each in a box; pointing at either is pointing at
    // the computer.
    desk.AddComponent<Collider>(
        Collider::Settings{.center = {0.0f, kTopHeight / 2, 0.0f}, .size = {w, kTopHeight, d}});
    // Spans y 0.75 to 1.31, from the desk top to the monitor's upper edge, and so takes in foot
    // and neck as well.
    desk.AddComponent<Collider>(Collider::Settings{.center = {0.0f, kTopHeight + 0.28f, 0.13f},
                                                   .size = {0.66f, 0.56f, 0.2f}});
    desk.AddComponent<Computer>(InteractableObject::Settings{
        .objectData =
            scene.Service<AssetRegistry>().Find<ObjectData>(ObjectData::kKind, "computer"),
        .isTouchable = true});
}

}  // namespace aisle
