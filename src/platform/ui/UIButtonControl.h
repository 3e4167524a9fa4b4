#pragma once

#include <functional>

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/ImageTint.h"

namespace aisle {

// The engine's button: a UI object that a click (a pointer pressed and released over it) or a
// call to Click() activates. Its listeners run in two groups: those the content bound when it built
// the button, then those game code added, each group in the order it was attached. A click calls
// the listeners attached when it began; attaching or removing during one changes only later
// clicks. It tints the UIImage on its own object, if there is one, to show whether it is pressed or
// disabled. It needs a raycast target (its image, or one under it) to be clicked.
class UIButtonControl : public Component, public ImageTint {
public:
    using Token = CallbackList<>::Token;

    bool interactable = true;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    UIButtonControl() = default;

    // A listener that is part of the button as built; these cannot be removed.
    void AddContentListener(std::function<void()> listener);
    Token AddListener(std::function<void()> listener);
    template <typename T>
    Token AddListener(T& object, void (T::*member)()) {
        return codeListeners.Attach(object, member);
    }
    void RemoveListener(Token token);
    template <typename T>
    void RemoveListener(T& object, void (T::*member)()) {
        codeListeners.Detach(object, member);
    }
    void RemoveAllListeners();
    std::size_t ListenerCount() const { return contentListeners.Count() + codeListeners.Count(); }

    // Raises the listeners as a click does, for the keyboard and for tests; refused (false) while
    // the button is inactive or not interactable.
    bool Click();
    bool CanClick() const;

    // Held down by a pointer that is still over it.
    bool IsPressed() const { return pressed; }
    // The tint its image takes now.
    Color CurrentTint() const override;

private:
    friend class UISystem;

    CallbackList<> contentListeners;
    CallbackList<> codeListeners;
    bool pressed = false;
};

}  // namespace aisle
