#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class GameObject;

// Shows the on-screen touch controls while touch input is the source (a phone, or touch controls
// asked for on the desktop) and hides them otherwise. It sits above the layout it switches, so
// it keeps running while the layout is hidden.
class TouchControlsLayout : public Component {
public:
    explicit TouchControlsLayout(Handle<GameObject> layout) : layout(layout) {}

    void OnUpdate() override;

private:
    Handle<GameObject> layout;
};

}  // namespace aisle
