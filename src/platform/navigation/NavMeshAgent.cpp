/*
 * Passes an agent's orders on to the scene's crowd and remembers them while the crowd does not
 * hold it. Calls go through Crowd(), which gives null until the agent has joined; setters then
 * just store their value and readers answer zero or false. Activation joins the crowd,
 * deactivation and destruction leave it.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavCrowd.h"
#include "platform/navigation/NavMesh.h"

namespace aisle {

bool NavMeshAgent::SetDestination(const Vector3& target) {
    // The match is exact, so a target that shifts by a hair counts as new and plans again.
    if (hasDestination && target == destination) {
        return !unreachable;
    }
    destination = target;
    hasDestination = true;
    arrived = false;
    unreachable = false;
    // While stopped or outside the crowd the target is only stored; SetStopped(false) asks for the
    // path later. The request can set unreachable, hence the second look at it below.
    if (NavCrowd* crowd = Crowd(); crowd != nullptr && !stopped) {
        crowd->RequestTarget(*this);
    }
    return !unreachable;
}

void NavMeshAgent::ResetPath() {
    hasDestination = false;
    arrived = false;
    unreachable = false;
    if (NavCrowd* crowd = Crowd()) {
        crowd->ResetTarget(*this);
    }
}

void NavMeshAgent::SetStopped(bool value) {
    if (stopped == value) {
        return;
    }
    stopped = value;
    NavCrowd* crowd = Crowd();
    if (crowd == nullptr) {
        return;
    }
    if (stopped) {
        crowd->ResetTarget(*this);
    } else if (HasPath()) {
        crowd->RequestTarget(*this);
    }
}

void NavMeshAgent::SetSpeed(float value) {
    settings.speed = std::max(value, 0.0f);
    ParamsChanged();
}

void NavMeshAgent::SetAcceleration(float value) {
    settings.acceleration = std::max(value, 0.0f);
    ParamsChanged();
}

void NavMeshAgent::SetRadius(float value) {
    settings.radius = std::max(value, 0.0f);
    ParamsChanged();
}

void NavMeshAgent::SetHeight(float value) {
    settings.height = std::max(value, 0.01f);
    ParamsChanged();
}

Vector3 NavMeshAgent::Velocity() const {
    const NavCrowd* crowd = Crowd();
    return crowd != nullptr ? crowd->Velocity(*this) : Vector3(0.0f);
}

float NavMeshAgent::CurrentSpeed() const {
    return glm::length(Velocity());
}

bool NavMeshAgent::PathPending() const {
    const NavCrowd* crowd = Crowd();
    return crowd != nullptr && crowd->PathPending(*this);
}

float NavMeshAgent::RemainingDistance() const {
    const NavCrowd* crowd = Crowd();
    return crowd != nullptr ? crowd->RemainingDistance(*this) : 0.0f;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavCrowd* crowd = Crowd();
    return crowd != nullptr && crowd->Warp(*this, position);
}

void NavMeshAgent::OnActivated() {
    // Crowd() would give null here, as the crowd does not hold this agent yet.
    GetScene().Service<NavMesh>().Crowd().Join(*this);
}

void NavMeshAgent::OnDeactivated() {
    if (NavCrowd* crowd = Crowd()) {
        crowd->Leave(*this);
    }
}

void NavMeshAgent::OnDestroyed() {
    // If it has already left, Crowd() gives null and this does nothing.
    OnDeactivated();
}

NavCrowd* NavMeshAgent::Crowd() const {
    NavMesh* mesh = GetScene().FindService<NavMesh>();
    if (mesh == nullptr || !mesh->Crowd().Holds(*this)) {
        return nullptr;
    }
    return &mesh->Crowd();
}

void NavMeshAgent::ParamsChanged() {
    // Any changed parameter, even the height, lifts a braking limit back to full speed.
    allowedSpeed = settings.speed;
    if (NavCrowd* crowd = Crowd()) {
        crowd->ApplyParams(*this);
    }
}

}  // namespace aisle
