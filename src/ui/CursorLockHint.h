#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class GameObject;

// Shows a hint while the cursor is locked to the view, where a panel's buttons cannot be clicked:
// the hint tells the player how to free it. Touches reach the buttons whatever the cursor does,
// so it stays hidden while touch is the input source. It sits above the hint it switches, so it
// keeps running while the hint is hidden.
class CursorLockHint : public Component {
public:
    explicit CursorLockHint(Handle<GameObject> hint) : hint(hint) {}

    void OnActivated() override;
    void OnUpdate() override;

private:
    void Refresh();

    Handle<GameObject> hint;
};

}  // namespace aisle
