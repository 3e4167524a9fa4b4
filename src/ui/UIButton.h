#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Handle.h"
#include "ui/UIElement.h"

namespace aisle {

class UIButtonControl;

// A button whose press game code listens to: a click on the engine button of its object runs
// Tap, which raises OnTap. Buttons that do something else on a click override Tap.
class UIButton : public UIElement {
public:
    CallbackList<> OnTap;

    void OnCreated() override;
    void OnDestroyed() override;

protected:
    virtual void Tap();

    Handle<UIButtonControl> button;
};

}  // namespace aisle
