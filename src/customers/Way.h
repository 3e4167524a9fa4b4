#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace aisle {

class GameObject;
class WayData;
class Waypoint;

// A closed loop of points placed in the store, for whoever walks a round: the nearest point to
// someone, the next and previous along the loop, a random one and the first. The editor draws the
// loop in the world; play never shows it.
//
// A query that cannot be answered (an empty path, a point of another path or one not numbered
// yet, a point whose object is gone) answers none, with a warning.
class Way : public Component {
public:
    struct Settings {
        // Data assets live for the whole run, so the path's can be held as a plain pointer.
        const aisle::WayData* wayData = nullptr;
        std::vector<Handle<Waypoint>> waypoints;  // the loop's points, in order
        Color color{0.0f, 0.0f, 1.0f, 1.0f};      // of the editor's drawing
        float pointRadius = 0.3f;
        bool drawLines = true;
        bool drawPoints = true;
    };

    Way() = default;
    explicit Way(Settings settings);

    const aisle::WayData* WayData() const { return wayData; }
    const std::vector<Handle<Waypoint>>& Waypoints() const { return waypoints; }
    const Color& GetColor() const { return color; }
    float PointRadius() const { return pointRadius; }
    bool DrawLines() const { return drawLines; }
    bool DrawPoints() const { return drawPoints; }

    // The results are for the current call only; hold a Handle to keep one.
    // The point nearest the agent, the first listed of equally near ones.
    Waypoint* GetNearestWaypoint(const GameObject& agent);
    // The point after this one, the first after the last.
    Waypoint* GetNextWaypoint(const Waypoint& currentWaypoint);
    // The point before this one, the last before the first.
    Waypoint* GetPreviousWaypoint(const Waypoint& currentWaypoint);
    Waypoint* GetRandomWaypoint();
    Waypoint* GetFirstWaypoint();

    // Numbers the points by their places in the loop.
    void OnStarted() override;
    // The editor's drawing, asked for before the frame is drawn.
    void OnLateUpdate() override;

private:
    // The point at the index, or none, with a warning, when the path has no such live point.
    Waypoint* At(int index, const char* query);
    // Whether the point is this path's, numbered; else a warning.
    bool Holds(const Waypoint& point, const char* query);
    bool IsEmpty(const char* query);
    void Warn(const char* query, const char* problem);

    const aisle::WayData* wayData = nullptr;
    std::vector<Handle<Waypoint>> waypoints;
    Color color{0.0f, 0.0f, 1.0f, 1.0f};
    float pointRadius = 0.3f;
    bool drawLines = true;
    bool drawPoints = true;
};

}  // namespace aisle
