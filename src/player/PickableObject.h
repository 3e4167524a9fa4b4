#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "player/BoxSounds.h"
#include "player/InteractableObject.h"

namespace aisle {

class AudioSource;
class Collider;
class ObjectView;
class Rigidbody;

// A usable object the player can carry: kinematic with trigger colliders while in the hands,
// moved into the hand pose of its kind, and free again when released or thrown.
class PickableObject : public InteractableObject {
public:
    struct Settings {
        InteractableObject::Settings usable;
        float pickAnimTime = 0.15f;  // seconds of the move into the hands
    };

    PickableObject();
    explicit PickableObject(const Settings& settings);

    // Its own source, looked up again whenever the one found before is gone.
    AudioSource* Audio();
    bool IsWaitingCollision() const { return _isWaitingCollision; }

    void OnCreated() override;
    void OnCollisionEnter(const Collision& collision) override;

    // Takes the object first; the base then does nothing, as the object is no longer
    // interactable, so the pointer keeps it.
    void Interact() override;
    virtual void Take();
    virtual void Release();
    virtual void Throw(const Vector3& force);
    void IsKinematic(bool flag);

private:
    Routine PickupAnimRoutine();
    // Asks for the sound on its own source; nothing when the scene plays no box sounds.
    void AskForSound(BoxSounds::Cue sound);
    void SetCollidersTrigger(bool trigger);

    Handle<ObjectView> objectView;
    float pickAnimTime;
    Handle<AudioSource> _audio;
    Handle<Rigidbody> rb;
    std::vector<Handle<Collider>> boxColliders;
    bool _isWaitingCollision = false;
};

}  // namespace aisle
