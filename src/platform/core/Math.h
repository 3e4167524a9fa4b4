#pragma once

// The engine's vector, rotation and matrix types. The scene frame is left-handed: x right, y up,
// z forward; angles are in degrees where the game sets them.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace aisle {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;

    static Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

// A rotation from Euler angles in degrees, applied about z, then x, then y.
Quaternion EulerDegrees(float x, float y, float z);
Quaternion EulerDegrees(const Vector3& degrees);
Vector3 ToEulerDegrees(const Quaternion& rotation);
// The rotation whose forward (local z) looks along `forward`, with its up as near `up` as it can
// be; the identity for a zero direction.
Quaternion LookRotation(const Vector3& forward, const Vector3& up);

// The whole number at or below `value`, clamped to low .. high before any cast, so no position
// however far (or not a number, which gives low) overflows an int.
int FloorToInt(float value, int low, int high);

constexpr Vector3 kVectorRight{1.0f, 0.0f, 0.0f};
constexpr Vector3 kVectorUp{0.0f, 1.0f, 0.0f};
constexpr Vector3 kVectorForward{0.0f, 0.0f, 1.0f};

}  // namespace aisle
