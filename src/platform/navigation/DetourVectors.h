#pragma once

#include "platform/core/Math.h"

// Private to the navigation layer: Detour takes and gives points as arrays of three floats in the
// scene's own frame, so a vector's components are passed as they are.
namespace aisle::detour_vectors {

inline const float* Floats(const Vector3& v) {
    return &v.x;
}

inline Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace aisle::detour_vectors
