#pragma once

#include <algorithm>

#include "platform/core/Math.h"

namespace aisle {

// The size in pixels of the screen the current camera draws to: one value for the whole scene,
// read by the UI's layout and hit tests and by every ray cast through a screen point. The frame
// loop sets it once per frame from the window, before the frame runs; headless it stays at the
// default.
class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    int Width() const { return width; }
    int Height() const { return height; }
    Vector2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    Vector2 Center() const { return 0.5f * Size(); }

    // A minimised window reports no size: the last real one stays, so nothing divides by zero.
    void SetSize(int newWidth, int newHeight) {
        if (newWidth > 0 && newHeight > 0) {
            width = newWidth;
            height = newHeight;
        }
    }

private:
    int width = kDefaultWidth;
    int height = kDefaultHeight;
};

}  // namespace aisle
