#pragma once

#include "platform/core/Component.h"
#include "platform/core/Scene.h"

namespace aisle {

// Turns the keyboard, the mouse and the on-screen touch buttons into seven one-frame pulses, one
// per game action, so that the rest of the game reads actions instead of devices. It runs first
// every frame: a pulse is set in the frame its key or button went down and cleared by the next
// update.
class InputManager : public Component {
public:
    static constexpr int kFrameOrder = -1000;

    // The scene's own, registered in its created hook; nullptr, with one warning, when the scene
    // has none (SceneInstances.h).
    static InputManager* Instance(Scene& scene) {
        return scene.Instances().Find<InputManager>("InputManager");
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

    bool isInteract = false;
    bool isThrow = false;
    bool isDestroy = false;
    bool isBuildMode = false;
    bool isBuild = false;
    bool isBuildFullShelf = false;
    bool isRotate = false;
};

}  // namespace aisle
