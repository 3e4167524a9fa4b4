/*
 * Samples the active input source once per frame and stores the result in flags that hold until
 * the next update. One source is read per frame, so keyboard presses set nothing here while touch
 * is active. Registering on creation is what lets Instance find the object.
 */
#include "player/InputManager.h"

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "player/InputSource.h"
#include "player/TouchButtonNames.h"

namespace aisle {

void InputManager::OnCreated() {
    GetScene().Instances().Register<InputManager>(*this);
}

void InputManager::OnUpdate() {
    // Cleared first because the touch path never writes isBuildFullShelf: a V press followed by a
    // switch to touch would otherwise leave it true.
    isInteract = isThrow = isDestroy = isBuildMode = isBuild = isBuildFullShelf = isRotate = false;
    if (IsTouchInputSource(GetScene())) {
        ReadTouchButtons();
    } else {
        ReadKeyboardAndMouse();
    }
}

void InputManager::ReadTouchButtons() {
    const TouchControls& touch = GetScene().Service<TouchControls>();
    // Building a filled unit has no touch button.
    isInteract = touch.GetButtonDown(touch_buttons::kInteract);
    isThrow = touch.GetButtonDown(touch_buttons::kThrow);
    isBuildMode = touch.GetButtonDown(touch_buttons::kToggleBuildMode);
    isDestroy = touch.GetButtonDown(touch_buttons::kDestroy);
    isBuild = touch.GetButtonDown(touch_buttons::kBuild);
    isRotate = touch.GetButtonDown(touch_buttons::kRotate);
}

void InputManager::ReadKeyboardAndMouse() {
    const Input& input = GetScene().Service<Input>();
    isInteract = input.GetKeyDown(Key::E);
    isThrow = input.GetKeyDown(Key::R);
    isBuildMode = input.GetKeyDown(Key::Q);
    isDestroy = input.GetMouseButtonDown(MouseButton::Middle);
    isBuild = input.GetKeyDown(Key::B);
    isBuildFullShelf = input.GetKeyDown(Key::V);
    isRotate = input.GetKeyDown(Key::T);
}

}  // namespace aisle
