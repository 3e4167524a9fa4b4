/*
 * Passes enabling and routine requests on to the owner's scene, and combines the component's own
 * flags with its object's state; the owner must be set before any of this works.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace aisle {

Scene& Component::GetScene() const {
    return owner->GetScene();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) {
        return;
    }
    // Set before the scene is told, so IsActiveAndEnabled already reflects the change during that
    // call.
    enabled = value;
    GetScene().OnEnabledChanged(*this);
}

bool Component::IsDestroyRequested() const {
    return destroyRequested || owner->IsDestroyRequested();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Enabled is not consulted: a disabled component on an active object may still start a
    // routine.
    if (!owner->ActiveInHierarchy() || destroyed) {
        Log::Warning("A routine of \"{}\" was not started: the object is inactive", owner->Name());
        return {};
    }
    return GetScene().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& routine) {
    GetScene().Routines().Stop(routine);
    routine = {};
}

void Component::StopAllRoutines() {
    GetScene().Routines().StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineHandle routine) const {
    return GetScene().Routines().IsRunning(routine);
}

}  // namespace aisle
