#include "platform/navigation/NavCrowd.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/navigation/DetourVectors.h"
#include "platform/navigation/NavMeshAgent.h"

namespace aisle {
namespace {

static_assert(sizeof(dtPolyRef) == sizeof(std::uint32_t));

// How far from its object an agent joining the crowd looks for ground.
constexpr Vector3 kPlacementReach{5.0f, 5.0f, 5.0f};
// How far from a destination the mesh point it leads to may be.
constexpr Vector3 kTargetReach{2.0f, 2.0f, 2.0f};
// Closer than this to the mesh point below it, an object counts as standing on the mesh.
constexpr float kOnMeshTolerance = 0.05f;
// An agent with no stopping distance has arrived this close to its destination.
constexpr float kArrivalTolerance = 0.05f;
// Slower than this an agent keeps the way it faces, so it does not spin on the spot.
constexpr float kTurnSpeed = 0.1f;
constexpr int kMaxStraightPath = 256;

using detour_vectors::Floats;
using detour_vectors::ToVector;

float Flat(const Vector3& a, const Vector3& b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

// Within this of the end of its walk an agent stops steering round the others: a walker making for
// a place just behind one standing still (a queue) would otherwise be pushed off and stop short.
constexpr float kArrivingDistance = 1.5f;
// Detour finds no neighbours within this, so nobody pushes an arriving walker.
constexpr float kArrivingQueryRange = 0.01f;
// With neither avoidance nor separation, the neighbours Detour finds only push a walker off those
// it overlaps, so they are looked for no further than that plus a step: a wider search cost most
// of a crowded store's frame, finding people metres away.
constexpr float kQueryRadii = 2.5f;
// A walker that has come less than this far in this long is wedged: two walking at each other
// in an aisle, hemmed in by a shelf and somebody standing by it, push each other on the spot for
// good. It then walks on for a while pushed by no one, as if arriving, and gets past.
constexpr float kHeadway = 0.3f;
constexpr float kStallSeconds = 1.5f;
constexpr float kPassingSeconds = 1.5f;

dtCrowdAgentParams ParamsOf(const NavMeshAgent::Settings& settings, float speed, bool arriving) {
    dtCrowdAgentParams params{};
    params.radius = settings.radius;
    params.height = settings.height;
    params.maxAcceleration = settings.acceleration;
    params.maxSpeed = speed;
    // On the last stretch a walker is not pushed by the others either: two sent to one point
    // (an exit on the lot, a shelf's customer point) would otherwise push each other round it
    // for good, neither ever close enough to count as there.
    params.collisionQueryRange = arriving ? kArrivingQueryRange : settings.radius * kQueryRadii;
    params.pathOptimizationRange = settings.radius * 30.0f;
    // No separation: it pushes a walker away from anyone standing within the query range, so
    // one sent to a place beside somebody standing still (the next place in a queue) hovers off
    // it for good. No avoidance either: among a crowd standing by a shelf it found no way out and
    // slowed a walker to a crawl for a minute and more, and it braked walkers short of a queue
    // place close behind someone standing. Walkers keep apart by pushing each other instead, and
    // slide round those standing.
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    params.queryFilterType = 0;
    params.userData = nullptr;
    return params;
}

// How far along its corners the agent is from the end of its path; infinite while the end is
// not among them.
float DistanceToEnd(const dtCrowdAgent& agent) {
    if (agent.ncorners == 0) {
        return 0.0f;
    }
    if ((agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END) == 0) {
        return std::numeric_limits<float>::infinity();
    }
    float distance = 0.0f;
    Vector3 from = ToVector(agent.npos);
    for (int i = 0; i < agent.ncorners; ++i) {
        const Vector3 corner = ToVector(&agent.cornerVerts[i * 3]);
        distance += Flat(from, corner);
        from = corner;
    }
    return distance;
}

}  // namespace

NavCrowd::NavCrowd(Scene& scene, const NavMesh::Settings& settings)
    : scene(scene),
      settings(settings),
      maxAgents(std::max(settings.maxAgents, 1)),
      crowd(dtAllocCrowd(), dtFreeCrowd) {}

NavCrowd::~NavCrowd() {
    for (const Handle<NavMeshAgent>& member : members) {
        if (NavMeshAgent* agent = member.Get()) {
            agent->crowdIndex = -1;
            agent->memberSlot = -1;
        }
    }
}

void NavCrowd::Attach(dtNavMesh& mesh) {
    for (const Handle<NavMeshAgent>& member : members) {
        member->crowdIndex = -1;
    }
    walking = 0;
    // The crowd's own queries sit on the mesh it was made for: it starts afresh on a new one.
    attached = crowd->init(maxAgents, settings.agentRadius * 2.0f, &mesh);
    if (!attached) {
        Log::Error("The crowd of {} agents could not be made on the navigation mesh", maxAgents);
        return;
    }
    for (const Handle<NavMeshAgent>& member : members) {
        Place(*member.Get(), member->Owner().Position(), false);
    }
}

void NavCrowd::Detach() {
    for (const Handle<NavMeshAgent>& member : members) {
        member->crowdIndex = -1;
    }
    walking = 0;
    attached = false;
    crowd.reset(dtAllocCrowd());
}

void NavCrowd::Retarget() {
    if (!attached) {
        return;
    }
    for (const Handle<NavMeshAgent>& member : members) {
        NavMeshAgent& agent = *member.Get();
        if (agent.crowdIndex < 0) {
            Place(agent, agent.Owner().Position(), false);
        } else if (agent.hasDestination && !agent.arrived && !agent.stopped) {
            // Its path may cross ground that changed, and a destination no ground was near may
            // have some now; the crowd finds the agent's own polygon again in its next step.
            RequestTarget(agent);
        }
    }
}

void NavCrowd::Update(float seconds) {
    if (!attached || walking == 0 || !(seconds > 0.0f)) {
        return;
    }
    for (const Handle<NavMeshAgent>& member : members) {
        NavMeshAgent& agent = *member.Get();
        if (agent.crowdIndex < 0) {
            continue;
        }
        // A stopped agent (a customer at its queue place) holds its ground as an arriving one
        // does: walkers passing a queue would otherwise shove those in it off their places, until
        // the queue stood across the way to its own first place.
        WatchHeadway(agent, seconds);
        const bool arriving =
            agent.stopped || agent.passingSeconds > 0.0f ||
            (agent.HasPath() &&
             DistanceToEnd(*crowd->getAgent(agent.crowdIndex)) < kArrivingDistance);
        if (arriving != agent.arriving) {
            agent.arriving = arriving;
            ApplyParams(agent);
        }
    }
    crowd->update(seconds, nullptr);
    for (const Handle<NavMeshAgent>& member : members) {
        NavMeshAgent& agent = *member.Get();
        if (agent.crowdIndex < 0) {
            continue;
        }
        if (crowd->getAgent(agent.crowdIndex)->state == DT_CROWDAGENT_STATE_INVALID) {
            // The ground under it went (a unit placed on top of it): put it back on the mesh.
            const Vector3 at = agent.Owner().Position();
            Drop(agent);
            Place(agent, at, false);
            continue;
        }
        Settle(agent);
        WritePose(agent);
    }
}

std::unordered_set<const GameObject*> NavCrowd::WalkerObjects() const {
    std::unordered_set<const GameObject*> objects;
    for (const Handle<NavMeshAgent>& member : members) {
        objects.insert(&member->Owner());
    }
    return objects;
}

std::vector<Vector3> NavCrowd::PlacesNear(const Vector3& point, float reach,
                                          const NavMeshAgent* except) const {
    std::vector<Vector3> places;
    for (const Handle<NavMeshAgent>& member : members) {
        const NavMeshAgent* agent = member.Get();
        if (agent == except) {
            continue;
        }
        const Vector3 at = agent->Owner().Position();
        if (Flat(at, point) <= reach) {
            places.push_back(at);
        }
        if (agent->hasDestination && Flat(agent->destination, point) <= reach) {
            places.push_back(agent->destination);
        }
    }
    return places;
}

bool NavCrowd::AnyBodyIn(const Bounds& box) const {
    const Vector3 low = box.Min();
    const Vector3 high = box.Max();
    for (const Handle<NavMeshAgent>& member : members) {
        const NavMeshAgent* agent = member.Get();
        if (agent == nullptr) {
            continue;
        }
        const Vector3 at = agent->Owner().Position();
        if (at.y >= high.y || at.y + agent->Height() <= low.y) {
            continue;
        }
        const float dx = std::max({low.x - at.x, 0.0f, at.x - high.x});
        const float dz = std::max({low.z - at.z, 0.0f, at.z - high.z});
        if (dx * dx + dz * dz < agent->Radius() * agent->Radius()) {
            return true;
        }
    }
    return false;
}

bool NavCrowd::Holds(const NavMeshAgent& agent) const {
    return agent.memberSlot >= 0 && static_cast<std::size_t>(agent.memberSlot) < members.size() &&
           members[static_cast<std::size_t>(agent.memberSlot)] == &agent;
}

void NavCrowd::Join(NavMeshAgent& agent) {
    if (Holds(agent)) {
        return;
    }
    agent.memberSlot = static_cast<int>(members.size());
    agent.crowdIndex = -1;
    agent.allowedSpeed = agent.settings.speed;
    members.emplace_back(agent);
    if (attached) {
        Place(agent, agent.Owner().Position(), false);
    }
}

void NavCrowd::Leave(NavMeshAgent& agent) {
    if (!Holds(agent)) {
        return;
    }
    Drop(agent);
    // The last member takes its place, so a thousand leaving cost no pass over the list each.
    const auto slot = static_cast<std::size_t>(agent.memberSlot);
    members[slot] = members.back();
    members.pop_back();
    if (slot < members.size()) {
        members[slot]->memberSlot = static_cast<int>(slot);
    }
    agent.memberSlot = -1;
}

void NavCrowd::RequestTarget(NavMeshAgent& agent) {
    if (agent.crowdIndex < 0) {
        return;  // asked for once it stands on the mesh
    }
    std::uint32_t polygon = 0;
    Vector3 target;
    if (!NearestPoint(agent.destination, kTargetReach, polygon, target)) {
        agent.unreachable = true;
        crowd->resetMoveTarget(agent.crowdIndex);
        return;
    }
    agent.unreachable = false;
    agent.arrived = false;
    if (agent.allowedSpeed != agent.settings.speed) {
        agent.allowedSpeed = agent.settings.speed;
        ApplyParams(agent);
    }
    crowd->requestMoveTarget(agent.crowdIndex, polygon, Floats(target));
    ++agent.targetRequests;
}

void NavCrowd::ResetTarget(NavMeshAgent& agent) {
    if (agent.crowdIndex >= 0) {
        crowd->resetMoveTarget(agent.crowdIndex);
    }
}

void NavCrowd::ApplyParams(NavMeshAgent& agent) {
    if (agent.crowdIndex >= 0) {
        const dtCrowdAgentParams params =
            ParamsOf(agent.settings, agent.allowedSpeed, agent.arriving);
        crowd->updateAgentParameters(agent.crowdIndex, &params);
    }
}

bool NavCrowd::Warp(NavMeshAgent& agent, const Vector3& position) {
    std::uint32_t polygon = 0;
    Vector3 nearest;
    if (!attached || !NearestPoint(position, kPlacementReach, polygon, nearest)) {
        return false;
    }
    Drop(agent);
    return Place(agent, position, true);
}

Vector3 NavCrowd::Velocity(const NavMeshAgent& agent) const {
    if (agent.crowdIndex < 0) {
        return Vector3(0.0f);
    }
    return ToVector(crowd->getAgent(agent.crowdIndex)->vel);
}

bool NavCrowd::PathPending(const NavMeshAgent& agent) const {
    if (!agent.HasPath()) {
        return false;
    }
    if (agent.crowdIndex < 0) {
        return true;  // planned once it stands on the mesh
    }
    const unsigned char state = crowd->getAgent(agent.crowdIndex)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float NavCrowd::RemainingDistance(const NavMeshAgent& agent) const {
    if (!agent.HasPath()) {
        return 0.0f;
    }
    const Vector3 at = agent.Owner().Position();
    if (agent.crowdIndex < 0 ||
        crowd->getAgent(agent.crowdIndex)->targetState != DT_CROWDAGENT_TARGET_VALID) {
        // Planning, or stopped: the crowd's corridor may reach only part of the way. The mesh
        // works the whole route out.
        const NavMesh* mesh = scene.FindService<NavMesh>();
        const NavMeshPath path =
            mesh != nullptr ? mesh->FindPath(at, agent.destination) : NavMeshPath{};
        return path.status == NavMeshPath::Status::Invalid ? glm::distance(at, agent.destination)
                                                           : path.Length();
    }
    const dtPathCorridor& corridor = crowd->getAgent(agent.crowdIndex)->corridor;
    float points[kMaxStraightPath * 3];
    int count = 0;
    crowd->getNavMeshQuery()->findStraightPath(corridor.getPos(), corridor.getTarget(),
                                               corridor.getPath(), corridor.getPathCount(), points,
                                               nullptr, nullptr, &count, kMaxStraightPath);
    float distance = 0.0f;
    Vector3 from = ToVector(corridor.getPos());
    for (int i = 0; i < count; ++i) {
        const Vector3 point = ToVector(&points[i * 3]);
        distance += glm::distance(from, point);
        from = point;
    }
    return distance;
}

bool NavCrowd::Place(NavMeshAgent& agent, const Vector3& position, bool quiet) {
    std::uint32_t polygon = 0;
    Vector3 nearest;
    GameObject& object = agent.Owner();
    if (!NearestPoint(position, kPlacementReach, polygon, nearest)) {
        if (!agent.warnedOffMesh) {
            agent.warnedOffMesh = true;
            Log::Warning(
                "\"{}\" is nowhere near the navigation mesh; it stands until the mesh "
                "reaches it",
                object.Name());
        }
        return false;
    }
    if (!quiet && !agent.warnedOffMesh &&
        (Flat(position, nearest) > kOnMeshTolerance ||
         std::abs(position.y - nearest.y) > settings.agentMaxClimb)) {
        agent.warnedOffMesh = true;
        Log::Warning("\"{}\" was not on the navigation mesh; it was put at the nearest point of it",
                     object.Name());
    }
    agent.allowedSpeed = agent.settings.speed;
    const dtCrowdAgentParams params = ParamsOf(agent.settings, agent.allowedSpeed, agent.arriving);
    const int index = crowd->addAgent(Floats(nearest), &params);
    if (index < 0) {
        if (!warnedFull) {
            warnedFull = true;
            Log::Error("The crowd is full ({} agents): \"{}\" does not walk", maxAgents,
                       object.Name());
        }
        return false;
    }
    agent.crowdIndex = index;
    ++walking;
    if (object.Position() != nearest) {
        object.SetPosition(nearest);
    }
    if (agent.hasDestination && !agent.arrived && !agent.stopped) {
        RequestTarget(agent);
    }
    return true;
}

void NavCrowd::Drop(NavMeshAgent& agent) {
    if (agent.crowdIndex >= 0) {
        crowd->removeAgent(agent.crowdIndex);
        agent.crowdIndex = -1;
        --walking;
    }
}

bool NavCrowd::NearestPoint(const Vector3& point, const Vector3& reach, std::uint32_t& polygon,
                            Vector3& nearest) const {
    const dtNavMeshQuery* query = crowd->getNavMeshQuery();
    if (!attached || query == nullptr) {
        return false;
    }
    dtPolyRef found = 0;
    if (!detour_vectors::Nearest(*query, point, reach, found, nearest)) {
        return false;
    }
    polygon = found;
    return true;
}

void NavCrowd::WatchHeadway(NavMeshAgent& agent, float seconds) const {
    const Vector3 at = ToVector(crowd->getAgent(agent.crowdIndex)->npos);
    if (!agent.HasPath() || agent.stopped) {
        agent.headwayFrom = at;
        agent.stalledSeconds = 0.0f;
        agent.passingSeconds = 0.0f;
        return;
    }
    if (agent.passingSeconds > 0.0f) {
        agent.passingSeconds = std::max(agent.passingSeconds - seconds, 0.0f);
        agent.headwayFrom = at;
        return;
    }
    if (Flat(at, agent.headwayFrom) >= kHeadway) {
        agent.headwayFrom = at;
        agent.stalledSeconds = 0.0f;
        return;
    }
    agent.stalledSeconds += seconds;
    if (agent.stalledSeconds >= kStallSeconds) {
        agent.stalledSeconds = 0.0f;
        agent.passingSeconds = kPassingSeconds;
    }
}

void NavCrowd::Settle(NavMeshAgent& agent) {
    if (!agent.HasPath() || agent.stopped) {
        return;
    }
    const dtCrowdAgent& state = *crowd->getAgent(agent.crowdIndex);
    if (state.targetState == DT_CROWDAGENT_TARGET_FAILED) {
        agent.unreachable = true;
        return;
    }
    if (state.targetState != DT_CROWDAGENT_TARGET_VALID) {
        return;  // still planning: the corners end where the first part of the path does
    }
    const float left = DistanceToEnd(state);
    const float stopAt = agent.settings.stoppingDistance;
    if (left <= std::max(stopAt, kArrivalTolerance)) {
        agent.arrived = true;
        crowd->resetMoveTarget(agent.crowdIndex);
        return;
    }
    // As fast as still lets it brake to rest at the stopping distance.
    const float braking = std::sqrt(2.0f * agent.settings.acceleration * (left - stopAt));
    const float allowed = std::min(agent.settings.speed, braking);
    if (std::abs(allowed - agent.allowedSpeed) > 1e-3f) {
        agent.allowedSpeed = allowed;
        ApplyParams(agent);
    }
}

void NavCrowd::WritePose(NavMeshAgent& agent) const {
    const dtCrowdAgent& state = *crowd->getAgent(agent.crowdIndex);
    GameObject& object = agent.Owner();
    const Vector3 position = ToVector(state.npos);
    if (object.Position() != position) {
        object.SetPosition(position);
    }
    if (agent.settings.updateRotation) {
        const Vector2 flat{state.vel[0], state.vel[2]};
        if (glm::dot(flat, flat) > kTurnSpeed * kTurnSpeed) {
            object.SetRotation(EulerDegrees(0.0f, glm::degrees(std::atan2(flat.x, flat.y)), 0.0f));
        }
    }
}

}  // namespace aisle
