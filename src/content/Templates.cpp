#include "content/Templates.h"

#include "content/Palette.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"
#include "platform/Scene.h"
#include "platform/TemplateRegistry.h"

namespace aisle {
namespace {

GameObject& AddBox(Scene& scene, GameObject& parent, const char* name, const Vector3& position,
                   const Vector3& size, const Color& color) {
    GameObject& box = scene.CreateObject(name, &parent);
    box.SetLocalPosition(position);
    box.SetLocalScale(size);
    box.AddComponent<MeshRenderer>(Primitive::Box, color);
    return box;
}

// A two-sided shelving unit's footprint: frame, base and three boards, 2 m long, 0.6 m deep.
GameObject& BuildShelfPlaceholder(Scene& scene) {
    GameObject& root = scene.CreateObject(Templates::kShelfPlaceholder);
    AddBox(scene, root, "Base", {0.0f, 0.08f, 0.0f}, {2.0f, 0.16f, 0.6f}, palette::kShelfFrame);
    AddBox(scene, root, "Back", {0.0f, 0.9f, 0.0f}, {2.0f, 1.8f, 0.04f}, palette::kShelfFrame);
    AddBox(scene, root, "Left Post", {-0.98f, 0.9f, 0.0f}, {0.04f, 1.8f, 0.6f},
           palette::kShelfFrame);
    AddBox(scene, root, "Right Post", {0.98f, 0.9f, 0.0f}, {0.04f, 1.8f, 0.6f},
           palette::kShelfFrame);
    for (int board = 0; board < 3; ++board) {
        AddBox(scene, root, "Board", {0.0f, 0.5f + 0.45f * board, 0.0f}, {1.92f, 0.03f, 0.58f},
               palette::kShelfBoard);
    }
    root.AddComponent<Collider>(
        Collider::Settings{.center = {0.0f, 0.9f, 0.0f}, .size = {2.0f, 1.8f, 0.6f}});
    return root;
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

}  // namespace

void Templates::RegisterAll(TemplateRegistry& registry) {
    registry.Register(kShelfPlaceholder, BuildShelfPlaceholder);
    registry.Register(kCeilingLamp, BuildCeilingLamp);
}

}  // namespace aisle
