/*
 * Moves an object between the world and the player's hands by switching its body, box colliders
 * and interactable flag together. Take gives the object to PlayerObjectHolder, which releases
 * whatever was held and answers with a pose; a routine then glides the object into that pose. The
 * holder later calls Release or Throw, which undo the carried state. Throw also sets a flag that
 * the next collision clears, so a throw asks for one sound at the start and one at the landing.
 */
#include "player/PickableObject.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "player/BoxSounds.h"
#include "player/ObjectData.h"
#include "player/ObjectView.h"
#include "player/Player.h"
#include "player/PlayerObjectHolder.h"

namespace aisle {

PickableObject::PickableObject() : PickableObject(Settings{}) {}

PickableObject::PickableObject(const Settings& settings)
    : InteractableObject(settings.usable), pickAnimTime(settings.pickAnimTime) {}

void PickableObject::OnCreated() {
    rb = Handle<Rigidbody>(Owner().GetComponent<Rigidbody>());
    for (Collider* collider : Owner().GetComponentsInChildren<Collider>()) {
        // Just the boxes enabled at this moment are collected; other colliders keep their trigger
        // setting while the object is carried.
        if (collider->GetShape() == Collider::Shape::Box && collider->Enabled()) {
            boxColliders.emplace_back(collider);
        }
    }
}

AudioSource* PickableObject::Audio() {
    if (!_audio) {
        _audio = Handle<AudioSource>(Owner().GetComponent<AudioSource>());
    }
    return _audio.Get();
}

void PickableObject::IsKinematic(bool flag) {
    if (Rigidbody* body = rb.Get()) {
        body->SetKinematic(flag);
    }
}

void PickableObject::SetCollidersTrigger(bool trigger) {
    // A collider destroyed while carried is simply skipped.
    for (const auto& handle : boxColliders) {
        if (Collider* collider = handle.Get()) {
            collider->SetTrigger(trigger);
        }
    }
}

void PickableObject::Interact() {
    Take();
    InteractableObject::Interact();
}

void PickableObject::Take() {
    IsKinematic(true);
    Player* player = Player::Instance(GetScene());
    aisle::PlayerObjectHolder* hands = player != nullptr ? player->PlayerObjectHolder() : nullptr;
    objectView = Handle<ObjectView>(hands != nullptr ? hands->TakeObject(*this) : nullptr);
    // Taking the held object again has just released it, which freed its body; with no hand pose
    // no move follows to make it kinematic again, and a free body with trigger colliders falls
    // through the floor.
    IsKinematic(true);
    // A move still running from an earlier take would fight the new one over the position.
    StopAllRoutines();
    if (objectView) {
        StartRoutine(PickupAnimRoutine());
    } else {
        // Qualified because the inherited accessor ObjectData() hides the class name here.
        const aisle::ObjectData* data = ObjectData();
        Log::Warning("The hands have no pose for \"{}\": it is carried where it is",
                     data != nullptr ? data->UniqueName() : Owner().Name());
    }
    // Set after TakeObject, since releasing the same object there makes it interactable and its
    // colliders solid again.
    Deactivate();
    SetCollidersTrigger(true);
    if (Rigidbody* body = rb.Get()) {
        body->SetVelocity(Vector3{0.0f});
    }
}

Routine PickableObject::PickupAnimRoutine() {
    IsKinematic(true);
    float timer = pickAnimTime;
    const Vector3 startPosition = Owner().Position();
    const Quaternion startRotation = Owner().Rotation();
    // With a time of 0.15 and frames of 0.06 the timer reads 0.15, 0.09, 0.03, so t is 0, 0.4, 0.8
    // and the next check ends the loop. A time of zero skips the loop and with it the division.
    while (timer > 0.0f) {
        // Looked up on each pass, as the pose can be destroyed during the wait.
        const ObjectView* pose = objectView.Get();
        if (pose == nullptr) {
            co_return;
        }
        const float t = std::clamp(1.0f - timer / pickAnimTime, 0.0f, 1.0f);
        const GameObject& target = pose->Owner();
        Owner().SetPosition(startPosition + (target.Position() - startPosition) * t);
        // q and -q are the same rotation; blending towards the one nearer the start keeps to the
        // short way round (after a full turn of the player the pose's sign has flipped).
        Quaternion end = target.Rotation();
        if (glm::dot(startRotation, end) < 0.0f) {
            end = -end;
        }
        // Blending shortens the quaternion, so it is normalized back to a unit rotation.
        Owner().SetRotation(glm::normalize(glm::lerp(startRotation, end, t)));
        timer -= GetScene().GetClock().DeltaTime();
        co_await WaitForEndOfFrame{};
    }
    // The loop ends before t reaches 1, so this last step lands exactly on the pose.
    if (const ObjectView* pose = objectView.Get()) {
        Owner().SetPose(pose->Owner().Position(), pose->Owner().Rotation());
    }
}

void PickableObject::Release() {
    IsKinematic(false);
    Activate();
    SetCollidersTrigger(false);
}

void PickableObject::Throw(const Vector3& force) {
    Activate();
    // Must come before the impulse: a kinematic body does not respond to forces.
    IsKinematic(false);
    if (Rigidbody* body = rb.Get()) {
        body->AddForce(force, ForceMode::Impulse);
    }
    SetCollidersTrigger(false);
    AskForSound(BoxSounds::Cue::Throw);
    _isWaitingCollision = true;
}

void PickableObject::OnCollisionEnter(const Collision&) {
    if (!_isWaitingCollision) {
        return;
    }
    // Cleared on the first hit, so later bounces stay silent until the next throw.
    _isWaitingCollision = false;
    AskForSound(BoxSounds::Cue::Fall);
}

void PickableObject::AskForSound(BoxSounds::Cue sound) {
    BoxSounds* sounds = GetScene().FindService<BoxSounds>();
    if (AudioSource* source = Audio(); sounds != nullptr && source != nullptr) {
        sounds->OnSound.Raise(sound, *source);
    }
}

}  // namespace aisle
