#pragma once

#include <DetourNavMeshQuery.h>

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

// Every polygon of the mesh is plain walkable floor, which the default filter takes.
inline const dtQueryFilter kWalkable;

// The mesh point nearest `point` within `reach` along each axis, and its polygon. Detour looks at
// every polygon whose bounds meet the box, so the nearest point of one may lie outside it: that
// counts as none.
inline bool Nearest(const dtNavMeshQuery& query, const Vector3& point, const Vector3& reach,
                    dtPolyRef& polygon, Vector3& nearest) {
    dtPolyRef found = 0;
    float at[3];
    if (dtStatusFailed(
            query.findNearestPoly(Floats(point), Floats(reach), &kWalkable, &found, at)) ||
        found == 0) {
        return false;
    }
    const Vector3 onMesh = ToVector(at);
    if (glm::any(glm::greaterThan(glm::abs(onMesh - point), reach))) {
        return false;
    }
    polygon = found;
    nearest = onMesh;
    return true;
}

}  // namespace aisle::detour_vectors
