#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"

namespace aisle::testing {

// Poses compared as a player would see them: within a hundredth of a millimetre, and rotations by
// the angle between them (q and -q are one rotation). `what` names the pose in the failure.
inline ::testing::AssertionResult SamePose(const GameObject& a, const Vector3& position,
                                           const Quaternion& rotation,
                                           const std::string& what = "the pose") {
    const float apart = glm::length(a.Position() - position);
    const float turn = 1.0f - std::fabs(glm::dot(a.Rotation(), rotation));
    if (apart < 1e-5f && turn < 1e-6f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << a.Name() << " is " << apart << " m and " << turn << " (1 - |dot|) away from " << what;
}
inline ::testing::AssertionResult SamePose(const GameObject& a, const GameObject& b) {
    return SamePose(a, b.Position(), b.Rotation(), b.Name());
}

}  // namespace aisle::testing
