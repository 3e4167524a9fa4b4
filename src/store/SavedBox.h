#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace aisle {

class GameObject;

// Marks a box the store keeps in the save (SavedBoxes) and tells the store when the box has come
// to rest somewhere new: put down, thrown, or pushed about. A carried box keeps the pose it was
// last put down at.
class SavedBox : public Component {
public:
    // A body this slow for this long is at rest: a box dropped from the hands is still for one
    // frame at the start of its fall.
    static constexpr float kRestSpeed = 0.01f;
    static constexpr float kRestSeconds = 0.25f;

    explicit SavedBox(int id) : id(id) {}

    int ID() const { return id; }
    // In the player's hands (or under anything else), not standing in the world.
    bool IsCarried() const;

    // The box's record is written again, inside the open action if there is one.
    void Save();
    // The box is used up: its record goes. Nothing for an object the store does not keep.
    static void Forget(GameObject& box);
    // The pose its record holds.
    void SavedAt(const Vector3& position, const Quaternion& rotation);

    void OnUpdate() override;

private:
    bool AtRest();

    int id;
    Vector3 savedPosition{0.0f};
    Quaternion savedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float stillFor = 0.0f;
};

}  // namespace aisle
