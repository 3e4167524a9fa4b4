#pragma once

#include "platform/core/Handle.h"
#include "ui/UIElement.h"

namespace aisle {

// The building-mode touch button; its cancel icon shows while building mode is on.
class ToggleBuildButton : public UIElement {
public:
    ToggleBuildButton() = default;
    explicit ToggleBuildButton(Handle<UIElement> cancelIcon) : CancelIcon(cancelIcon) {}

    Handle<UIElement> CancelIcon;
};

}  // namespace aisle
