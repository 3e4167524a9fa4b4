#pragma once

#include "platform/core/Math.h"

namespace aisle {

class GameObject;
class Scene;

// The packs products come in, built from primitives under a product's root: each stands on the
// root's origin, fills its size (width, height, depth) and shows its label towards -z, the side a
// shelf turns to the aisle. Nothing here collides: the pointer must reach the shelf places
// through stocked products.
class ProductShapes {
public:
    // A paper sack with a folded top, a label and a band (flour).
    static void Bag(Scene& scene, GameObject& root, const Vector3& size, const Color& body,
                    const Color& accent, const Color& trim);
    // A printed carton box with a label panel and a band across the top (sugar, cereal, pasta).
    static void Pack(Scene& scene, GameObject& root, const Vector3& size, const Color& body,
                     const Color& accent, const Color& trim);
    // A drinks carton with a gable top and its sealed fin (milk).
    static void Carton(Scene& scene, GameObject& root, const Vector3& size, const Color& body,
                       const Color& accent, const Color& trim);
    // A tin with rims top and bottom and a band of label (canned food).
    static void Can(Scene& scene, GameObject& root, const Vector3& size, const Color& body,
                    const Color& accent, const Color& trim);
    // A round bottle with shoulders, a neck, a cap and a label (juice).
    static void Bottle(Scene& scene, GameObject& root, const Vector3& size, const Color& body,
                       const Color& accent, const Color& trim);
    // A squat glass jar with a wide lid and a label (coffee).
    static void Jar(Scene& scene, GameObject& root, const Vector3& size, const Color& body,
                    const Color& accent, const Color& trim);
};

}  // namespace aisle
