/*
 * Ties a control's active life to the scene's touch kit: activation registers it, deactivation
 * unregisters it, and updates ask the kit to read the frame's touches.
 */
#include "platform/touch/TouchControl.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/touch/TouchControlsKit.h"

namespace aisle {

void TouchControl::OnActivated() {
    Scene& scene = GetScene();
    if (TouchControlsKit* kit = scene.FindService<TouchControlsKit>()) {
        kit->Register(*this);
    } else {
        scene.WarnOnce("touch-control-without-kit",
                       fmt::format("\"{}\" is a touch control on a scene with no touch kit "
                                   "(TouchControlsKit::Install): it presses nothing",
                                   Owner().Name()));
    }
}

void TouchControl::OnDeactivated() {
    // FindService: a scene tearing down must not make a new kit on its way out.
    if (TouchControlsKit* kit = GetScene().FindService<TouchControlsKit>()) {
        kit->Unregister(*this);
    }
    // Runs with or without a kit, and after unregistering, so the kit no longer links a finger to
    // this control when its state is cleared.
    ReleaseAll();
}

void TouchControl::OnUpdate() {
    if (TouchControlsKit* kit = GetScene().FindService<TouchControlsKit>()) {
        // Each active control asks, but the kit does the work once per frame number.
        kit->Refresh();
    }
}

}  // namespace aisle
