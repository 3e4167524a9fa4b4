#pragma once

namespace aisle {

// The frame clock: how long the last frame took, scaled by the time scale for game logic and
// unscaled for things that must run while the game is paused.
class Clock {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // A long stall (a debugger, a slow load) counts as this much time at most, so the physics
    // steps it owes cannot pile up.
    static constexpr float kMaximumDeltaTime = 0.25f;

    // Starts a new frame that took this long in real time.
    void BeginFrame(float unscaledSeconds);

    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    // How long the last frame really took, a stall included: for counting frames, never for
    // moving anything.
    float RealDeltaTime() const { return realDeltaTime; }
    float FixedDeltaTime() const { return kFixedDeltaTime; }
    // Scaled seconds since the scene began; double so that long runs keep their precision.
    double Time() const { return time; }
    double UnscaledTime() const { return unscaledTime; }
    // Frames begun so far; the first frame is 1.
    long FrameCount() const { return frameCount; }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale);

    // How many fixed physics steps this frame owes; called once per frame.
    int TakeFixedSteps();

private:
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float realDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedAccumulator = 0.0;
    long frameCount = 0;
};

}  // namespace aisle
