/*
 * Watches a box frame by frame and has the store's SavedBoxes rewrite its record once it has
 * rested at a pose other than the saved one. SavedBoxes answers through SavedAt, which makes the
 * new pose the reference and so stops further writes.
 */
#include "store/SavedBox.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "store/SavedBoxes.h"
#include "store/Supermarket.h"

namespace aisle {

bool SavedBox::IsCarried() const {
    return Owner().Parent() != nullptr;
}

void SavedBox::Save() {
    if (Supermarket* store = Supermarket::Instance(GetScene())) {
        store->Boxes().Save(GetScene(), *this);
    }
}

void SavedBox::Forget(GameObject& box) {
    SavedBox* kept = box.GetComponent<SavedBox>();
    Supermarket* store = kept != nullptr ? Supermarket::Instance(box.GetScene()) : nullptr;
    if (store != nullptr) {
        store->Boxes().Forget(box.GetScene(), *kept);
    }
}

void SavedBox::SavedAt(const Vector3& position, const Quaternion& rotation) {
    savedPosition = position;
    savedRotation = rotation;
}

bool SavedBox::AtRest() {
    const Rigidbody* body = Owner().GetComponent<Rigidbody>();
    const bool still = body == nullptr || body->IsSleeping() ||
                       (glm::length(body->Velocity()) < kRestSpeed &&
                        glm::length(body->AngularVelocity()) < kRestSpeed);
    // Any movement starts the count again; at 0.05 s a frame, about five still frames in a row
    // reach kRestSeconds.
    stillFor = still ? stillFor + GetScene().GetClock().DeltaTime() : 0.0f;
    return stillFor >= kRestSeconds;
}

void SavedBox::OnUpdate() {
    if (IsCarried()) {
        stillFor = 0.0f;
        return;
    }
    if (!AtRest()) {
        return;
    }
    const GameObject& box = Owner();
    // q and -q are the same rotation, hence the absolute value; the threshold lets about half a
    // degree of turn go unsaved.
    const bool moved = glm::distance(box.Position(), savedPosition) > 0.001f ||
                       std::abs(glm::dot(box.Rotation(), savedRotation)) < 0.99999f;
    if (moved) {
        Save();
    }
}

}  // namespace aisle
