#pragma once

#include <cstdint>

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/physics/PhysicsWorld.h"

namespace aisle {

class Camera;
class GameObject;
class InteractableObject;

// The player's pointer: every frame it casts a ray from the view and keeps the usable object the
// ray rests on, telling the HUD (its name) and the touch controls (the interact button) through
// its events. The interact press runs the pointed object's interaction.
class PlayerInteract : public Component {
public:
    struct Settings {
        Handle<Camera> cam;
        std::uint32_t interactableMask = PhysicsWorld::kAllLayers;
        float rayDistance = 2.5f;
    };

    PlayerInteract();
    explicit PlayerInteract(const Settings& settings);

    // Raised after each interaction with the object it used (a door, a shelf's place, a box just
    // taken), whether or not the interaction left it pointed.
    CallbackList<InteractableObject*> OnInteract;
    // Raised with the object the pointer takes, and with nothing whenever it lets go: the HUD
    // shows the pointed object's name.
    CallbackList<InteractableObject*> OnHighlightChanged;
    // Raised with true when the ray comes to rest on a usable object other than the pointed one
    // (one that cannot be used now too), with false when it meets nothing at all: the touch
    // controls show the interact button for it.
    CallbackList<bool> OnAimAtUsable;

    Camera* Cam() const { return cam.Get(); }
    InteractableObject* PointedObject() const { return pointedObject.Get(); }

    void Interact();
    void ResetHighlightObject();
    void HighlightObject(InteractableObject& intObject);
    // The object of the collider the view ray hits, or nothing.
    GameObject* Raycast();

    void OnUpdate() override;

private:
    Handle<Camera> cam;
    std::uint32_t interactableMask;
    float rayDistance;
    Handle<InteractableObject> pointedObject;
    RaycastHit hit;
};

}  // namespace aisle
