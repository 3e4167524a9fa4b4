#pragma once

namespace aisle {

class Input;

// Where a frame's keyboard, mouse and touch events come from: a window's devices in play, a
// script in headless runs. The frame loop polls it once per frame, before the scene's frame, so
// the game reads the same Input whichever back end fed it.
class InputBackend {
public:
    virtual ~InputBackend() = default;

    // Calls input.BeginFrame() first, then feeds this frame's events through Input's feeding
    // operations.
    virtual void Poll(Input& input) = 0;

    // Whether the player asked to leave (closed the window, or the script ended the run).
    virtual bool QuitRequested() const { return false; }
};

}  // namespace aisle
