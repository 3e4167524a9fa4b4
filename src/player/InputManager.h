#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneInstance.h"

namespace aisle {

// Turns the keyboard, the mouse and the on-screen touch buttons into seven one-frame pulses, one
// per game action, so that the rest of the game reads actions instead of devices. It runs first
// every frame: a pulse is set in the frame its key or button went down and cleared by the next
// update.
class InputManager : public Component {
public:
    static constexpr int kFrameOrder = -1000;

    static InputManager* Instance() { return instance.Get(); }
    // The same for a caller that needs it: warns once when the scene has none (SceneInstance.h).
    static InputManager* Instance(Scene& scene) {
        return SceneInstanceOf(scene, instance, "InputManager");
    }

    bool IsInteract() const { return isInteract; }
    bool IsThrow() const { return isThrow; }
    bool IsDestroy() const { return isDestroy; }
    bool IsBuildMode() const { return isBuildMode; }
    bool IsBuild() const { return isBuild; }
    bool IsBuildFullShelf() const { return isBuildFullShelf; }
    bool IsRotate() const { return isRotate; }

    void OnCreated() override;
    void OnUpdate() override;

private:
    void ReadTouchButtons();
    void ReadKeyboardAndMouse();

    static inline Handle<InputManager> instance;

    bool isInteract = false;
    bool isThrow = false;
    bool isDestroy = false;
    bool isBuildMode = false;
    bool isBuild = false;
    bool isBuildFullShelf = false;
    bool isRotate = false;
};

}  // namespace aisle
