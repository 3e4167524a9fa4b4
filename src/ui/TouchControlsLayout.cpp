/*
 * Reads the input source again each frame, so a change of source shows at the next update.
 */
#include "ui/TouchControlsLayout.h"

#include "platform/core/GameObject.h"
#include "player/InputSource.h"

namespace aisle {

void TouchControlsLayout::OnUpdate() {
    if (GameObject* controls = layout.Get()) {
        controls->SetActive(IsTouchInputSource(GetScene()));
    }
}

}  // namespace aisle
