#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace aisle {

class NavCrowd;

// A customer's legs: walks its object over the scene's navigation mesh to a destination, round
// walls, shelving and other customers, as one agent of the NavMesh's crowd. The object stands on
// the mesh (its position is the feet) and, unless told otherwise, turns to face the way it walks.
//
// It joins the crowd while active and leaves it when deactivated or destroyed. An object that is
// not on the mesh when it joins is put at the nearest point of it, with one warning. A rebuilt
// mesh sends it on to its destination.
class NavMeshAgent : public Component {
public:
    struct Settings {
        float speed = 3.5f;         // the most it walks at, metres a second
        float acceleration = 8.0f;  // metres a second, every second
        float radius = 0.3f;        // how far it keeps from the others
        float height = 1.8f;
        // It comes to rest this far short of its destination, along its path.
        float stoppingDistance = 0.0f;
        bool updateRotation = true;  // turns its object to face where it walks
    };

    NavMeshAgent() = default;
    explicit NavMeshAgent(const Settings& settings) : settings(settings) {}

    // Walks to the mesh point nearest `target`. The destination it already has plans nothing
    // again, so it may be sent every frame. False when no mesh point is near the target.
    bool SetDestination(const Vector3& target);
    const Vector3& Destination() const { return destination; }
    // Forgets the destination; it slows to a stop.
    void ResetPath();

    // A stopped agent brakes and stands, keeping its destination; cleared, it walks on.
    bool IsStopped() const { return stopped; }
    void SetStopped(bool value);

    float Speed() const { return settings.speed; }
    void SetSpeed(float value);
    float Acceleration() const { return settings.acceleration; }
    void SetAcceleration(float value);
    float Radius() const { return settings.radius; }
    void SetRadius(float value);
    float Height() const { return settings.height; }
    void SetHeight(float value);
    float StoppingDistance() const { return settings.stoppingDistance; }
    void SetStoppingDistance(float value) { settings.stoppingDistance = value; }
    bool UpdateRotation() const { return settings.updateRotation; }
    void SetUpdateRotation(bool value) { settings.updateRotation = value; }

    // Metres a second, as it moved in the last step.
    Vector3 Velocity() const;
    float CurrentSpeed() const;
    // On its way to a destination (or stopped along the way); false once it has arrived.
    bool HasPath() const { return hasDestination && !arrived && !unreachable; }
    // Its path is still being worked out (it may already walk the first part).
    bool PathPending() const;
    // How far it still has to walk along its path; 0 without one.
    float RemainingDistance() const;
    // It stands on the mesh, in the crowd.
    bool IsOnNavMesh() const { return crowdIndex >= 0; }

    // Puts it at the mesh point nearest `position` at once, and sends it on from there to the
    // destination it had. False, leaving it where it was, when the mesh is nowhere near.
    bool Warp(const Vector3& position);

    // How many times it asked the crowd for a path; tests read it to see what re-plans.
    int TargetRequests() const { return targetRequests; }

    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    friend class NavCrowd;

    NavCrowd* Crowd() const;
    void ParamsChanged();

    Settings settings;
    Vector3 destination{0.0f};
    bool hasDestination = false;
    bool arrived = false;
    bool unreachable = false;  // no mesh point near the destination
    bool stopped = false;
    bool arriving = false;  // on the last stretch, steering round no one
    // Where the walker stood when it last made headway, how long it has made none since, and how
    // long it still walks through the others to get free.
    Vector3 headwayFrom{0.0f};
    float stalledSeconds = 0.0f;
    float passingSeconds = 0.0f;
    bool warnedOffMesh = false;
    int crowdIndex = -1;        // its agent in the crowd, while it walks on the mesh
    int memberSlot = -1;        // its place in the crowd's list of members
    float allowedSpeed = 0.0f;  // the speed the crowd lets it walk at now (less when braking)
    int targetRequests = 0;
};

}  // namespace aisle
