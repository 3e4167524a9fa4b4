#pragma once

#include "platform/core/Component.h"

namespace aisle {

// A piece of the screen that game code shows and hides by reference: panels, screens, buttons,
// labels, the aim mark, the touch buttons. Showing activates its object (and with it every child);
// hiding deactivates it.
class UIElement : public Component {
public:
    virtual void Show();
    virtual void Hide();
};

}  // namespace aisle
