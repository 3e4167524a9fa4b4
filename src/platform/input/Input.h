#pragma once

#include <array>
#include <bitset>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Key.h"

namespace aisle {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0.0f};  // screen pixels, origin at the bottom left
    // It went down since the last frame, whatever its phase now: a quick tap goes down and up
    // between two frames and is read as already ended.
    bool beganThisFrame = false;
};

// What the keyboard, mouse and touch screen did this frame, read the same way whichever back end
// (a window's devices, or a script in headless runs) fed it. Back ends call the feeding operations
// between frames; the game only queries.
class Input {
public:
    // Mouse X and Y are mouse motion in pixels times this, as look sensitivity expects.
    static constexpr float kMouseAxisScale = 0.1f;
    // The finger id of the touch that a held left button stands in for.
    static constexpr int kMouseFingerId = -1;

    // --- queries ---
    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;
    bool GetMouseButton(MouseButton button) const;
    bool GetMouseButtonDown(MouseButton button) const;
    bool GetMouseButtonUp(MouseButton button) const;
    // Named buttons: "Jump" (Space).
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    // Named axes without smoothing: "Horizontal" (A, D and the arrows), "Vertical" (S, W and the
    // arrows), each -1, 0 or 1; "Mouse X", "Mouse Y" (this frame's motion); "Jump" (0 or 1).
    float GetAxisRaw(std::string_view name) const;
    Vector2 MousePosition() const { return mousePosition; }

    // Fingers on the screen this frame, those lifted this frame included. With the cursor free, a
    // held left mouse button counts as a finger when no real one is down, so the mouse can tap.
    int TouchCount() const;
    // A touch by index, 0 the first; a default touch for an index past the count.
    Touch GetTouch(int index) const;

    // Whether the game runs on a phone or tablet. Always false on the desktop.
    bool IsMobilePlatform() const { return mobilePlatform; }
    void SetMobilePlatform(bool value) { mobilePlatform = value; }

    bool IsCursorLocked() const { return cursorLocked; }
    void SetCursorLocked(bool value) { cursorLocked = value; }

    // --- feeding, by the back ends ---
    // Forgets this frame's went-down and went-up events, the mouse motion, and ended touches.
    void BeginFrame();
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void PressMouseButton(MouseButton button);
    void ReleaseMouseButton(MouseButton button);
    void MoveMouse(const Vector2& delta) { mouseDelta += delta; }
    void SetMousePosition(const Vector2& position);
    // A finger went down, moved, or lifted.
    void BeginTouch(int fingerId, const Vector2& position);
    void MoveTouch(int fingerId, const Vector2& position);
    void EndTouch(int fingerId);
    // A scripted value added to a named axis until set again.
    void SetAxisOverride(const std::string& name, float value);

    // --- taking the frame, by whatever covers the whole screen (an ad) ---
    // Nobody after this hears what the devices did this frame: its presses, releases, motion and
    // touches are forgotten, and every key, button and finger now down stays unheard until it is
    // released, so the press that closed the ad is not also the game's, now or when it lifts.
    void Swallow();

private:
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);
    static constexpr std::size_t kButtonCount = static_cast<std::size_t>(MouseButton::Count);

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static std::size_t Index(MouseButton b) { return static_cast<std::size_t>(b); }
    float KeyAxis(Key negative, Key positive, Key negativeArrow, Key positiveArrow) const;

    std::bitset<kKeyCount> keysHeld, keysDown, keysUp;
    std::bitset<kButtonCount> buttonsHeld, buttonsDown, buttonsUp;
    // Swallowed while down: unheard until released.
    std::bitset<kKeyCount> keysSpent;
    std::bitset<kButtonCount> buttonsSpent;
    std::vector<int> fingersSpent;
    Vector2 mouseDelta{0.0f};
    Vector2 mousePosition{0.0f};
    struct Finger {
        Touch touch;
    };
    std::vector<Finger> fingers;
    Touch mouseTouch;
    bool mouseTouchActive = false;
    std::map<std::string, float, std::less<>> axisOverrides;
    bool mobilePlatform = false;
    bool cursorLocked = false;
};

}  // namespace aisle
