#include "platform/touch/TouchControl.h"

#include "platform/core/Scene.h"
#include "platform/touch/TouchControlsKit.h"

namespace aisle {

void TouchControl::OnActivated() {
    GetScene().Service<TouchControlsKit>().Register(*this);
}

void TouchControl::OnDeactivated() {
    // FindService: a scene tearing down must not make a new kit on its way out.
    if (TouchControlsKit* kit = GetScene().FindService<TouchControlsKit>()) {
        kit->Unregister(*this);
    }
    ReleaseAll();
}

void TouchControl::OnUpdate() {
    GetScene().Service<TouchControlsKit>().Refresh();
}

}  // namespace aisle
