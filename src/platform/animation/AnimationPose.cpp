/*
 * Keeps a pose as a flat list searched by exact path, where each setter goes through Entry to find
 * its part or append it.
 */
#include "platform/animation/AnimationPose.h"

namespace aisle {

void AnimationPose::SetLocalPosition(std::string_view part, const Vector3& localPosition) {
    Entry(part).localPosition = localPosition;
}

void AnimationPose::SetLocalRotation(std::string_view part, const Quaternion& localRotation) {
    Entry(part).localRotation = localRotation;
}

void AnimationPose::SetLocalEuler(std::string_view part, const Vector3& localEulerDegrees) {
    Entry(part).localRotation = EulerDegrees(localEulerDegrees);
}

void AnimationPose::Clear() {
    for (Part& part : parts) {
        part.localPosition.reset();
        part.localRotation.reset();
    }
}

const AnimationPose::Part* AnimationPose::Find(std::string_view part) const {
    for (const Part& entry : parts) {
        if (entry.path == part) {
            return &entry;
        }
    }
    return nullptr;
}

// An existing part comes back with both its values intact, so setting a rotation keeps a position
// set earlier. The reference is good only until the next append, which may move the vector's
// storage.
AnimationPose::Part& AnimationPose::Entry(std::string_view part) {
    for (Part& entry : parts) {
        if (entry.path == part) {
            return entry;
        }
    }
    return parts.emplace_back(Part{std::string(part), std::nullopt, std::nullopt});
}

}  // namespace aisle
