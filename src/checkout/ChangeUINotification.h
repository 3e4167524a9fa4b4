#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class Animator;
class TextLabel;

// The change panel's message line: "too much", "too little", for a moment.
class ChangeUINotification : public Component {
public:
    struct Settings {
        Handle<Animator> anim;
        Handle<TextLabel> messageText;
    };

    ChangeUINotification() = default;
    explicit ChangeUINotification(Settings settings);

    // A newer message replaces the text and restarts the wait.
    void ShowNotification(const std::string& text, float duration);
    void HideNotification();

    // Hiding the change panel ends the routine that would clear the line: clear it now, so the
    // message is not back on screen at the next sale.
    void OnDeactivated() override;

private:
    Routine HideRoutine(float delay);

    Handle<Animator> anim;
    Handle<TextLabel> messageText;
    RoutineHandle hideRoutine;
};

}  // namespace aisle
