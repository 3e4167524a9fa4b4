/*
 * Builds and reads rotations for the engine's frame and turns positions into bounded whole
 * numbers. EulerDegrees and ToEulerDegrees share one axis order, so a change to either needs the
 * matching change in the other.
 */
#include "platform/core/Math.h"

#include <cmath>

namespace aisle {

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    if (glm::dot(forward, forward) < 1e-12f) {
        return Quaternion{1.0f, 0.0f, 0.0f, 0.0f};
    }
    const Vector3 z = glm::normalize(forward);
    Vector3 x = glm::cross(up, z);
    // Also taken when `up` is zero. The 0.9 test picks an axis that cannot be parallel to z, so
    // the second cross product has length.
    if (glm::dot(x, x) < 1e-12f) {
        // Looking straight along `up`: any right will do.
        x = glm::cross(std::fabs(z.x) < 0.9f ? kVectorRight : kVectorForward, z);
    }
    x = glm::normalize(x);
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion EulerDegrees(float x, float y, float z) {
    const Quaternion qx = glm::angleAxis(glm::radians(x), kVectorRight);
    const Quaternion qy = glm::angleAxis(glm::radians(y), kVectorUp);
    const Quaternion qz = glm::angleAxis(glm::radians(z), kVectorForward);
    return qy * qx * qz;
}

Quaternion EulerDegrees(const Vector3& degrees) {
    return EulerDegrees(degrees.x, degrees.y, degrees.z);
}

Vector3 ToEulerDegrees(const Quaternion& q) {
    // Inverse of y * x * z: pitch from the rotated forward's height, yaw from its heading, roll
    // from the rotated right's height.
    const Vector3 forward = q * kVectorForward;
    const Vector3 up = q * kVectorUp;
    // The clamp keeps asin from giving NaN when rounding pushes the height past 1. Pitch spans -90
    // to 90 before wrapping, so (100, 0, 0) comes back as (80, 180, 180), the same rotation.
    const float pitch = std::asin(glm::clamp(-forward.y, -1.0f, 1.0f));
    const float yaw = std::atan2(forward.x, forward.z);
    const Vector3 right = q * kVectorRight;
    const float roll = std::atan2(right.y, up.y);
    auto wrap = [](float degrees) { return degrees < 0.0f ? degrees + 360.0f : degrees; };
    return {wrap(glm::degrees(pitch)), wrap(glm::degrees(yaw)), wrap(glm::degrees(roll))};
}

int FloorToInt(float value, int low, int high) {
    const double whole = std::floor(static_cast<double>(value));
    // Comparisons with NaN are false, so the negated test catches it here.
    if (!(whole > low)) {
        return low;
    }
    if (!(whole < high)) {
        return high;
    }
    return static_cast<int>(whole);
}

}  // namespace aisle
