#include "player/FrameCounter.h"

#include <string>

#include "platform/core/Rect.h"
#include "platform/core/Scene.h"
#include "platform/render/Overlay.h"
#include "platform/render/Screen.h"
#include "platform/services/Application.h"

namespace aisle {

void FrameCounter::OnStarted() {
    GetScene().Service<Application>().SetTargetFrameRate(kTargetFrameRate);
}

void FrameCounter::OnUpdate() {
    // The frame's real length, a stall included: the count is of frames the screen showed.
    _timer += GetScene().GetClock().RealDeltaTime();
    ++_counter;
    if (_timer >= 1.0f) {
        // What went past the second is dropped: each count starts afresh.
        _lastFps = _counter;
        _timer = 0.0f;
        _counter = 0;
    }
}

void FrameCounter::OnOverlay() {
    Scene& scene = GetScene();
    const float height = static_cast<float>(scene.Service<Screen>().Height());
    // The overlay counts from the bottom left.
    const Rect field = Rect::FromMinSize({kLeft, height - kTop - kHeight}, {kWidth, kHeight});
    scene.Service<Overlay>().DrawText(field, std::to_string(_lastFps), kFontSize, true);
}

}  // namespace aisle
