#pragma once

#include "platform/core/Component.h"

namespace aisle {

// The developer's frame-rate read-out: lifts the frame-rate cap and shows, at the top left of the
// screen, how many frames the last full second held.
class FrameCounter : public Component {
public:
    // Where the number is drawn, in pixels from the screen's top left.
    static constexpr float kLeft = 20.0f;
    static constexpr float kTop = 250.0f;
    static constexpr float kWidth = 200.0f;
    static constexpr float kHeight = 50.0f;
    static constexpr float kFontSize = 36.0f;
    static constexpr int kTargetFrameRate = 5000;

    // The frames of the last complete second; 0 until one has passed.
    int LastFps() const { return _lastFps; }

    void OnStarted() override;
    void OnUpdate() override;
    void OnOverlay() override;

private:
    float _timer = 0.0f;
    int _counter = 0;
    int _lastFps = 0;
};

}  // namespace aisle
