#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace aisle {

class Clock;
class Scene;

// What the editor shows in the world and play never does: lines and solid spheres that editor-only
// code (the customers' paths, say) asks for every frame. Only the current frame's requests count:
// the first request of a frame drops the last frame's, and a frame nobody drew in shows nothing,
// so a drawing goes the moment its owner stops asking. The window's renderer draws them over the
// store; headless runs keep them, unseen, for tests to read. Code asks for them before drawing
// begins (in an update or late-update hook), since the store is drawn before the overlay.
class DebugDraw {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
    };
    struct Sphere {
        Vector3 center;
        float radius = 0.0f;
        Color color;
    };

    static std::shared_ptr<DebugDraw> MakeDefault(Scene& scene);
    explicit DebugDraw(const Clock& clock) : clock(clock) {}

    void DrawLine(const Vector3& from, const Vector3& to, const Color& color);
    void DrawSphere(const Vector3& center, float radius, const Color& color);

    // What was asked for in the current frame.
    const std::vector<Line>& Lines() const;
    const std::vector<Sphere>& Spheres() const;

private:
    bool IsCurrent() const;
    void BeginRequest();

    const Clock& clock;
    long frame = -1;  // the frame the lists belong to
    std::vector<Line> lines;
    std::vector<Sphere> spheres;
};

}  // namespace aisle
