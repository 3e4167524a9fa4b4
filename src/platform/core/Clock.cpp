#include "platform/core/Clock.h"

#include <algorithm>

namespace aisle {

void Clock::BeginFrame(float unscaledSeconds) {
    realDeltaTime = std::max(unscaledSeconds, 0.0f);
    unscaledDeltaTime = std::clamp(unscaledSeconds, 0.0f, kMaximumDeltaTime);
    deltaTime = unscaledDeltaTime * timeScale;
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    fixedAccumulator += deltaTime;
    ++frameCount;
}

void Clock::SetTimeScale(float scale) {
    timeScale = std::max(0.0f, scale);
}

int Clock::TakeFixedSteps() {
    int steps = 0;
    // A small tolerance keeps 60 Hz frames from drifting a step late through rounding.
    while (fixedAccumulator + 1e-7 >= kFixedDeltaTime) {
        fixedAccumulator -= kFixedDeltaTime;
        ++steps;
    }
    return steps;
}

}  // namespace aisle
