#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace aisle {

class Rigidbody;

// The physical shape of an object: what rays, contacts, presses and the player bump into. A
// trigger reports bodies entering it instead of blocking them.
//
// The shape is in the object's frame and grows with its scale: a box's world size is its size
// times the object's lossy scale; a sphere's radius grows with the largest scale axis, a capsule's
// radius with the larger of x and z and its height (end to end, along y) with y.
//
// Without a Rigidbody on its object or a parent it is static: it follows its object when a script
// moves it, but nothing pushes it. With one it is a part of that body.
class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule };

    // The authored shape. Changing it later goes through the setters, which update the world.
    struct Settings {
        Shape shape = Shape::Box;
        Vector3 center{0.0f};
        Vector3 size{1.0f};   // box
        float radius = 0.5f;  // sphere and capsule
        float height = 2.0f;  // capsule, along y, end to end
        bool isTrigger = false;
    };

    Collider() = default;
    explicit Collider(const Settings& settings) : settings(settings) {}

    Shape GetShape() const { return settings.shape; }
    void SetShape(Shape value);
    const Vector3& Center() const { return settings.center; }
    void SetCenter(const Vector3& value);
    const Vector3& Size() const { return settings.size; }
    void SetSize(const Vector3& value);
    float Radius() const { return settings.radius; }
    void SetRadius(float value);
    float Height() const { return settings.height; }
    void SetHeight(float value);
    bool IsTrigger() const { return settings.isTrigger; }
    void SetTrigger(bool value);

    // The body this collider is part of; nullptr for a static collider or while inactive.
    Rigidbody* AttachedRigidbody() const;
    // Whether it is in the physics world now (active and enabled).
    bool IsInWorld() const;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    // Tell the world which colliders to sync, so that standing ones cost nothing.
    void OnTransformChanged() override;
    void OnLayerChanged() override;

private:
    // Puts the new shape into the world at once, so the next query sees it.
    void Changed();

    Settings settings;
};

}  // namespace aisle
