#include "platform/input/SdlInputBackend.h"

#include <SDL2/SDL.h>

#include <optional>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Window.h"

namespace aisle {

namespace {

// Physical key positions, so that walking keeps its place on every keyboard layout.
std::optional<Key> KeyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    }
    // SDL orders the main row 1 to 9, then 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
        return static_cast<Key>(static_cast<int>(Key::Alpha1) + (code - SDL_SCANCODE_1));
    }
    switch (code) {
        case SDL_SCANCODE_0:
            return Key::Alpha0;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_RETURN:
            return Key::Return;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightControl;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_UP:
            return Key::UpArrow;
        case SDL_SCANCODE_DOWN:
            return Key::DownArrow;
        case SDL_SCANCODE_LEFT:
            return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return Key::RightArrow;
        default:
            return std::nullopt;
    }
}

std::optional<MouseButton> MouseButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlInputBackend::SdlInputBackend(const Window& window) : window(window) {}

SdlInputBackend::~SdlInputBackend() {
    if (cursorLocked) {
        SDL_SetRelativeMouseMode(SDL_FALSE);
    }
}

int SdlInputBackend::FingerIdFor(const SdlFinger& finger) {
    if (auto it = fingerIds.find(finger); it != fingerIds.end()) {
        return it->second;
    }
    int id = 0;
    bool taken = true;
    while (taken) {
        taken = fingerIdsReleased.contains(id);
        for (const auto& [key, used] : fingerIds) {
            taken = taken || used == id;
        }
        if (taken) {
            ++id;
        }
    }
    fingerIds.emplace(finger, id);
    return id;
}

void SdlInputBackend::Poll(Input& input) {
    input.BeginFrame();
    fingerIdsReleased.clear();

    if (input.IsCursorLocked() != cursorLocked) {
        if (SDL_SetRelativeMouseMode(input.IsCursorLocked() ? SDL_TRUE : SDL_FALSE) != 0) {
            Log::Warning("cannot {} the cursor: {}", input.IsCursorLocked() ? "lock" : "free",
                         SDL_GetError());
        }
        // Remembered even on failure, so a refusing system is asked once, not every frame.
        cursorLocked = input.IsCursorLocked();
    }

    // SDL reports the mouse in window points and fingers over the unit square; the game wants
    // drawable pixels from the bottom left.
    SDL_Window* native = window.NativeHandle();
    int pointsWide = 1, pointsHigh = 1;
    SDL_GetWindowSize(native, &pointsWide, &pointsHigh);
    const float pixelsWide = static_cast<float>(window.Width());
    const float pixelsHigh = static_cast<float>(window.Height());
    const float scaleX = pointsWide > 0 ? pixelsWide / static_cast<float>(pointsWide) : 1.0f;
    const float scaleY = pointsHigh > 0 ? pixelsHigh / static_cast<float>(pointsHigh) : 1.0f;
    auto cursorPixels = [&](int x, int y) {
        return Vector2{static_cast<float>(x) * scaleX,
                       pixelsHigh - 1.0f - static_cast<float>(y) * scaleY};
    };
    auto fingerPixels = [&](float x, float y) {
        return Vector2{x * pixelsWide, (1.0f - y) * pixelsHigh};
    };

    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                quitRequested = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                    quitRequested = true;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (event.key.repeat != 0) {
                    break;
                }
                if (auto key = KeyFromScancode(event.key.keysym.scancode)) {
                    if (event.type == SDL_KEYDOWN) {
                        input.PressKey(*key);
                    } else {
                        input.ReleaseKey(*key);
                    }
                }
                break;
            }
            case SDL_MOUSEMOTION:
                // Touches arrive as fingers; their mouse copies would count twice.
                if (event.motion.which == SDL_TOUCH_MOUSEID) {
                    break;
                }
                input.MoveMouse({static_cast<float>(event.motion.xrel),
                                 -static_cast<float>(event.motion.yrel)});
                input.SetMousePosition(cursorPixels(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (event.button.which == SDL_TOUCH_MOUSEID) {
                    break;
                }
                auto button = MouseButtonFromSdl(event.button.button);
                if (!button) {
                    break;
                }
                // Before the press, so a free-cursor click touches where the cursor is.
                input.SetMousePosition(cursorPixels(event.button.x, event.button.y));
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    input.PressMouseButton(*button);
                } else {
                    input.ReleaseMouseButton(*button);
                }
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Fingers that SDL makes up from the mouse: Input already treats the mouse as one.
                if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                    break;
                }
                const SdlFinger finger{event.tfinger.touchId, event.tfinger.fingerId};
                const Vector2 position = fingerPixels(event.tfinger.x, event.tfinger.y);
                if (event.type == SDL_FINGERDOWN) {
                    input.BeginTouch(FingerIdFor(finger), position);
                } else if (auto it = fingerIds.find(finger); it != fingerIds.end()) {
                    input.MoveTouch(it->second, position);
                    if (event.type == SDL_FINGERUP) {
                        input.EndTouch(it->second);
                        fingerIdsReleased.insert(it->second);
                        fingerIds.erase(it);
                    }
                }
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace aisle
