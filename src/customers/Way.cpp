/*
 * Answers queries about a looped path by index arithmetic over its list of handles. OnStarted
 * writes each point's index into the point as its ID; the next and previous queries read it back
 * and so need that numbering, while the nearest, random and first queries do not. A query that
 * fails passes through Warn and returns null. In the editor, the late update draws the live points
 * as a closed loop.
 */
#include "customers/Way.h"

#include <limits>
#include <string>

#include "customers/Waypoint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/DebugDraw.h"
#include "platform/services/Application.h"

namespace aisle {

Way::Way(Settings settings)
    : wayData(settings.wayData),
      waypoints(std::move(settings.waypoints)),
      color(settings.color),
      pointRadius(settings.pointRadius),
      drawLines(settings.drawLines),
      drawPoints(settings.drawPoints) {}

void Way::OnStarted() {
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        if (Waypoint* point = waypoints[i].Get()) {
            // Gone points keep their index, so the numbers of the others still match the list. A
            // point listed twice keeps its later index.
            point->SetID(static_cast<int>(i));
        }
    }
}

Waypoint* Way::GetNearestWaypoint(const GameObject& agent) {
    if (IsEmpty("nearest")) {
        return nullptr;
    }
    const Vector3 from = agent.Position();
    Waypoint* nearest = nullptr;
    // Starting at infinity lets the first live point win at any finite distance.
    float best = std::numeric_limits<float>::infinity();
    // Only a strictly nearer point takes over, so of equally near ones the first listed wins.
    for (const Handle<Waypoint>& handle : waypoints) {
        Waypoint* point = handle.Get();
        if (point == nullptr) {
            continue;
        }
        const float distance = glm::distance(point->Position(), from);
        if (distance < best) {
            best = distance;
            nearest = point;
        }
    }
    if (nearest == nullptr) {
        Warn("nearest", "every point is gone");
    }
    return nearest;
}

Waypoint* Way::GetNextWaypoint(const Waypoint& currentWaypoint) {
    if (IsEmpty("next") || !Holds(currentWaypoint, "next")) {
        return nullptr;
    }
    const int next = currentWaypoint.ID() + 1;
    // With four points, ID 3 gives 4, which is past the last index 3, and wraps to 0. In a path of
    // one point, that point is its own successor. A gone neighbour is not skipped: the answer is
    // null.
    return At(next > static_cast<int>(waypoints.size()) - 1 ? 0 : next, "next");
}

Waypoint* Way::GetPreviousWaypoint(const Waypoint& currentWaypoint) {
    if (IsEmpty("previous") || !Holds(currentWaypoint, "previous")) {
        return nullptr;
    }
    const int previous = currentWaypoint.ID() - 1;
    // With four points, ID 0 gives -1 and wraps to 3.
    return At(previous < 0 ? static_cast<int>(waypoints.size()) - 1 : previous, "previous");
}

Waypoint* Way::GetRandomWaypoint() {
    if (IsEmpty("random")) {
        return nullptr;
    }
    return At(GetScene().GetRandom().Range(0, static_cast<int>(waypoints.size())), "random");
}

Waypoint* Way::GetFirstWaypoint() {
    if (IsEmpty("first")) {
        return nullptr;
    }
    return At(0, "first");
}

void Way::OnLateUpdate() {
    Scene& scene = GetScene();
    if (!scene.Service<Application>().IsEditor()) {
        return;
    }
    // Gone points are left out here, so the lines join the live neighbours on either side of a
    // gap.
    std::vector<Vector3> points;
    for (const Handle<Waypoint>& handle : waypoints) {
        if (const Waypoint* point = handle.Get()) {
            points.push_back(point->Position());
        }
    }
    if (points.empty()) {
        return;
    }
    DebugDraw& draw = scene.Service<DebugDraw>();
    Vector3 previous = points.front();
    for (const Vector3& point : points) {
        if (drawPoints) {
            draw.DrawSphere(point, pointRadius, color);
        }
        if (drawLines) {
            draw.DrawLine(previous, point, color);  // of no length for the first point
        }
        previous = point;
    }
    if (drawLines) {
        draw.DrawLine(points.back(), points.front(), color);  // closes the loop
    }
}

Waypoint* Way::At(int index, const char* query) {
    // The index is not checked here: callers must first rule out an empty list and keep it within
    // range.
    Waypoint* point = waypoints[static_cast<std::size_t>(index)].Get();
    if (point == nullptr) {
        Warn(query, "the point there is gone");
    }
    return point;
}

bool Way::Holds(const Waypoint& point, const char* query) {
    const int id = point.ID();
    // The range check must come before the lookup. Comparing addresses then rejects a point of
    // another path with the same number, and an unnumbered point, whose ID is 0, unless it really
    // is the first.
    if (id >= 0 && id < static_cast<int>(waypoints.size()) &&
        waypoints[static_cast<std::size_t>(id)].Get() == &point) {
        return true;
    }
    Warn(query, "the point asked about is not one of its numbered points");
    return false;
}

bool Way::IsEmpty(const char* query) {
    if (waypoints.empty()) {
        Warn(query, "it has no points");
        return true;
    }
    return false;
}

void Way::Warn(const char* query, const char* problem) {
    const std::string& name = Owner().Name();
    // The key joins path name, query and problem, so different failures of one path have separate
    // keys, while paths of the same name share theirs.
    GetScene().WarnOnce("way/" + name + "/" + query + "/" + problem,
                        "The path \"" + name + "\" has no " + query + " point: " + problem);
}

}  // namespace aisle
