/*
 * Records who holds a queue place and, in the editor, draws the place coloured by whether it is
 * taken.
 */
#include "customers/CustomerLinePoint.h"

#include "customers/Customer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/DebugDraw.h"
#include "platform/services/Application.h"

namespace aisle {

void CustomerLinePoint::Occupy(aisle::Customer& claimant) {
    isOccupied = true;
    // Replaces the link to the last holder, which Free() leaves set, so the link alone does not
    // show that the place is taken.
    customer = Handle<aisle::Customer>(claimant);
}

void CustomerLinePoint::OnLateUpdate() {
    Scene& scene = GetScene();
    if (!scene.Service<Application>().IsEditor()) {
        return;
    }
    constexpr Color kTaken{1.0f, 0.0f, 0.0f, 1.0f};
    constexpr Color kFree{0.0f, 1.0f, 0.0f, 1.0f};
    scene.Service<DebugDraw>().DrawSphere(Owner().Position(), kSphereRadius,
                                          isOccupied ? kTaken : kFree);
}

}  // namespace aisle
