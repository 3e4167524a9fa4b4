#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/navigation/NavMesh.h"

class dtCrowd;

namespace aisle {

class GameObject;
class NavMeshAgent;
class Scene;

// Everybody walking in the store at once: one Detour crowd for all the scene's agents, which
// steers each along its path, slows it to a stop at its destination and keeps it clear of the
// others. The NavMesh owns it and moves it once a frame; agents join while they are active.
class NavCrowd {
public:
    NavCrowd(Scene& scene, const NavMesh::Settings& settings);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // How many agents can walk at once.
    int MaxAgents() const { return maxAgents; }
    // Agents walking on the mesh now.
    int AgentCount() const { return walking; }
    // Active agents, also those waiting for ground to stand on.
    std::size_t MemberCount() const { return members.size(); }
    // Where the active agents but `except` stand and walk to (their destinations), of those
    // within `reach` of the point on the floor: the places they have.
    std::vector<Vector3> PlacesNear(const Vector3& point, float reach,
                                    const NavMeshAgent* except) const;
    // Whether the body of an active agent (its radius round where it stands, its height up)
    // reaches into the box. Asking the crowd costs nothing while nobody asks, where a moving
    // body each in the physics world cost every frame.
    bool AnyBodyIn(const Bounds& box) const;

private:
    friend class NavMesh;
    friend class NavMeshAgent;

    // From the mesh. A new mesh drops every agent and puts each back where its object stands;
    // changed tiles send every walker on to its destination again.
    void Attach(dtNavMesh& mesh);
    void Detach();
    void Retarget();
    void Update(float seconds);
    // The objects that walk: their own colliders are not ground.
    std::unordered_set<const GameObject*> WalkerObjects() const;

    // From the agents.
    void Join(NavMeshAgent& agent);
    void Leave(NavMeshAgent& agent);
    void RequestTarget(NavMeshAgent& agent);
    void ResetTarget(NavMeshAgent& agent);
    void ApplyParams(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, const Vector3& position);
    Vector3 Velocity(const NavMeshAgent& agent) const;
    bool PathPending(const NavMeshAgent& agent) const;
    float RemainingDistance(const NavMeshAgent& agent) const;

    bool Holds(const NavMeshAgent& agent) const;
    // Into the crowd at the mesh point nearest `position`; warns once an agent that was not on
    // the mesh (`quiet` for a warp, which asks for the nearest point).
    bool Place(NavMeshAgent& agent, const Vector3& position, bool quiet);
    void Drop(NavMeshAgent& agent);
    bool NearestPoint(const Vector3& point, const Vector3& reach, std::uint32_t& polygon,
                      Vector3& nearest) const;
    // After a crowd step: stops an agent that has come within its stopping distance and brakes
    // one that is nearly there, so it comes to rest at that distance.
    void Settle(NavMeshAgent& agent);
    // Before a crowd step: a walker that has made no headway for a while is let through the
    // others for a while.
    void WatchHeadway(NavMeshAgent& agent, float seconds) const;
    void WritePose(NavMeshAgent& agent) const;

    Scene& scene;
    NavMesh::Settings settings;
    int maxAgents;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd;
    bool attached = false;
    bool warnedFull = false;
    int walking = 0;
    std::vector<Handle<NavMeshAgent>> members;  // each agent knows its own place here
};

}  // namespace aisle
