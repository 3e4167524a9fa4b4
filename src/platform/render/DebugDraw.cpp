/*
 * Keeps the lines and spheres asked for in one frame, tagged with the clock's frame count. Nothing
 * is cleared when a frame ends: reads hand out empty lists once the tag is stale, and the next
 * request does the clearing.
 */
#include "platform/render/DebugDraw.h"

#include "platform/core/Clock.h"
#include "platform/core/Scene.h"

namespace aisle {
namespace {

// Returned by reference when the tag is stale, so the const getters need not clear or copy.
const std::vector<DebugDraw::Line> kNoLines;
const std::vector<DebugDraw::Sphere> kNoSpheres;

}  // namespace

std::shared_ptr<DebugDraw> DebugDraw::MakeDefault(Scene& scene) {
    return std::make_shared<DebugDraw>(scene.GetClock());
}

void DebugDraw::DrawLine(const Vector3& from, const Vector3& to, const Color& color) {
    BeginRequest();
    lines.push_back({from, to, color});
}

void DebugDraw::DrawSphere(const Vector3& center, float radius, const Color& color) {
    BeginRequest();
    spheres.push_back({center, radius, color});
}

const std::vector<DebugDraw::Line>& DebugDraw::Lines() const {
    return IsCurrent() ? lines : kNoLines;
}

const std::vector<DebugDraw::Sphere>& DebugDraw::Spheres() const {
    return IsCurrent() ? spheres : kNoSpheres;
}

bool DebugDraw::IsCurrent() const {
    return frame == clock.FrameCount();
}

void DebugDraw::BeginRequest() {
    if (!IsCurrent()) {
        lines.clear();
        spheres.clear();
        frame = clock.FrameCount();
    }
}

}  // namespace aisle
