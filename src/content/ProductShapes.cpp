/*
 * Draws each pack as a handful of coloured primitives placed by fractions of the product's size.
 * All the shapes go through Part, which creates a child of the root with a renderer and nothing
 * else. Heights are measured from the root's origin at the base, and a part's position is its
 * centre, so a part of height p resting on the base sits at p / 2. Flat-fronted packs get their
 * labels from FrontPrint, while round ones wear a slightly wider cylinder as the label.
 */
#include "content/ProductShapes.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"

namespace aisle {
namespace {

// How far a printed label stands off its face: enough that it never flickers into the body.
constexpr float kPrint = 0.002f;

// Position, scale and rotation are all relative to the root, so the pack moves and turns as one.
// The default rotation is the identity, with w first.
void Part(Scene& scene, GameObject& root, const char* name, Primitive primitive,
          const Vector3& position, const Vector3& scale, const Color& color,
          const Quaternion& rotation = Quaternion{1.0f, 0.0f, 0.0f, 0.0f}) {
    GameObject& part = scene.CreateObject(name, &root);
    part.SetLocalPosition(position);
    part.SetLocalRotation(rotation);
    part.SetLocalScale(scale);
    part.AddComponent<MeshRenderer>(primitive, color);
}

// A printed patch on the front face (at -depth / 2), centred at the height.
void FrontPrint(Scene& scene, GameObject& root, const char* name, float depth, float height,
                const Vector2& patch, const Color& color) {
    // Half the thickness is added so that the back of the patch lies on the face. For flour, 0.09
    // deep, the centre is at -0.046 and the patch spans -0.045 to -0.047. Prints on one pack share
    // this depth, so they must not overlap each other.
    Part(scene, root, name, Primitive::Box, {0.0f, height, -depth / 2 - kPrint / 2},
         {patch.x, patch.y, kPrint}, color);
}

// Alpha is left alone, so shading never changes how opaque a colour is.
Color Shaded(const Color& color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

}  // namespace

void ProductShapes::Bag(Scene& scene, GameObject& root, const Vector3& size, const Color& body,
                        const Color& accent, const Color& trim) {
    const float w = size.x, h = size.y, d = size.z;
    // The sack fills 0 to 0.88 of the height and the fold 0.88 to 1, so the two meet without a
    // gap; change one fraction and the other has to follow.
    Part(scene, root, "Sack", Primitive::Box, {0.0f, h * 0.44f, 0.0f}, {w, h * 0.88f, d}, body);
    // The top is folded over and pressed flat, narrower than the sack.
    Part(scene, root, "Fold", Primitive::Box, {0.0f, h * 0.94f, 0.0f},
         {w * 0.94f, h * 0.12f, d * 0.45f}, Shaded(body, 0.85f));
    FrontPrint(scene, root, "Label", d, h * 0.4f, {w * 0.74f, h * 0.36f}, accent);
    // Spans 0.665 to 0.735 of the height, clear of the label, which ends at 0.58.
    FrontPrint(scene, root, "Band", d, h * 0.7f, {w, h * 0.07f}, trim);
}

void ProductShapes::Pack(Scene& scene, GameObject& root, const Vector3& size, const Color& body,
                         const Color& accent, const Color& trim) {
    const float w = size.x, h = size.y, d = size.z;
    Part(scene, root, "Carton", Primitive::Box, {0.0f, h / 2, 0.0f}, size, body);
    // The band spans 0.83 to 0.93 of the height and the label below it 0.24 to 0.66.
    FrontPrint(scene, root, "Band", d, h * 0.88f, {w, h * 0.1f}, trim);
    FrontPrint(scene, root, "Label", d, h * 0.45f, {w * 0.72f, h * 0.42f}, accent);
}

void ProductShapes::Carton(Scene& scene, GameObject& root, const Vector3& size, const Color& body,
                           const Color& accent, const Color& trim) {
    const float w = size.x, h = size.y, d = size.z;
    constexpr float kFin = 0.02f;
    // The gable is a box turned on its edge, half sunk into the body; its ridge and the fin on it
    // reach the top.
    const float bodyHeight = h - d / 2 - kFin / 2;
    // For milk, 0.21 high and 0.075 deep, the body is 0.21 - 0.0375 - 0.01 = 0.1625 high.
    Part(scene, root, "Carton", Primitive::Box, {0.0f, bodyHeight / 2, 0.0f}, {w, bodyHeight, d},
         body);
    // A square of side d * 0.7071 has a diagonal of d, so once turned by 45 degrees it is as deep
    // as the body and rises d / 2 above it. The 0.99 keeps its ends from lying in the same plane
    // as the body's sides.
    Part(scene, root, "Gable", Primitive::Box, {0.0f, bodyHeight, 0.0f},
         {w * 0.99f, d * 0.7071f, d * 0.7071f}, body, EulerDegrees(45.0f, 0.0f, 0.0f));
    // Centred on the ridge, so half of it shows above: for milk 0.1625 + 0.0375 + 0.01 = 0.21, the
    // full height.
    Part(scene, root, "Fin", Primitive::Box, {0.0f, bodyHeight + d / 2, 0.0f},
         {w * 0.99f, kFin, 0.006f}, trim);
    FrontPrint(scene, root, "Label", d, bodyHeight * 0.45f, {w * 0.8f, bodyHeight * 0.5f}, accent);
}

void ProductShapes::Can(Scene& scene, GameObject& root, const Vector3& size, const Color& body,
                        const Color& accent, const Color& trim) {
    // The round packs read only the width and use it for the depth too, so their catalogue sizes
    // need equal width and depth.
    const float w = size.x, h = size.y;
    const float rim = h * 0.06f;
    // The tin is shortened by both rims, which fill the space left at the ends: for beans, 0.11
    // high, each rim is 0.0066 and the tin 0.0968.
    Part(scene, root, "Tin", Primitive::Cylinder, {0.0f, h / 2, 0.0f}, {w, h - 2 * rim, w}, body);
    Part(scene, root, "Bottom Rim", Primitive::Cylinder, {0.0f, rim / 2, 0.0f},
         {w * 0.97f, rim, w * 0.97f}, trim);
    Part(scene, root, "Top Rim", Primitive::Cylinder, {0.0f, h - rim / 2, 0.0f},
         {w * 0.97f, rim, w * 0.97f}, trim);
    // Two percent wider than the tin, so it covers the surface instead of sharing it.
    Part(scene, root, "Label Band", Primitive::Cylinder, {0.0f, h * 0.5f, 0.0f},
         {w * 1.02f, h * 0.22f, w * 1.02f}, accent);
}

void ProductShapes::Bottle(Scene& scene, GameObject& root, const Vector3& size, const Color& body,
                           const Color& accent, const Color& trim) {
    const float w = size.x, h = size.y;
    Part(scene, root, "Body", Primitive::Cylinder, {0.0f, h * 0.31f, 0.0f}, {w, h * 0.62f, w},
         body);
    // The sphere is centred on the body's top edge, so its lower half is hidden and its upper half
    // narrows towards the neck, up to 0.73 of the height.
    Part(scene, root, "Shoulders", Primitive::Sphere, {0.0f, h * 0.62f, 0.0f}, {w, h * 0.22f, w},
         body);
    // Runs from 0.70 to 0.93 of the height: it starts inside the shoulders, so no gap shows, and
    // ends where the cap begins.
    Part(scene, root, "Neck", Primitive::Cylinder, {0.0f, h * 0.815f, 0.0f},
         {w * 0.38f, h * 0.23f, w * 0.38f}, body);
    Part(scene, root, "Cap", Primitive::Cylinder, {0.0f, h * 0.965f, 0.0f},
         {w * 0.44f, h * 0.07f, w * 0.44f}, trim);
    Part(scene, root, "Label", Primitive::Cylinder, {0.0f, h * 0.32f, 0.0f},
         {w * 1.02f, h * 0.3f, w * 1.02f}, accent);
}

void ProductShapes::Jar(Scene& scene, GameObject& root, const Vector3& size, const Color& body,
                        const Color& accent, const Color& trim) {
    const float w = size.x, h = size.y;
    Part(scene, root, "Glass", Primitive::Cylinder, {0.0f, h * 0.41f, 0.0f}, {w, h * 0.82f, w},
         body);
    // Sits on the glass at 0.82 of the height and ends at the top: for coffee, 0.15 high, from
    // 0.123 to 0.15.
    Part(scene, root, "Lid", Primitive::Cylinder, {0.0f, h * 0.91f, 0.0f},
         {w * 1.03f, h * 0.18f, w * 1.03f}, trim);
    Part(scene, root, "Label", Primitive::Cylinder, {0.0f, h * 0.42f, 0.0f},
         {w * 1.015f, h * 0.42f, w * 1.015f}, accent);
}

}  // namespace aisle
