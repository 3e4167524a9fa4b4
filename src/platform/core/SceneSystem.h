#pragma once

namespace aisle {

// The order in which the engine's systems take their part of a frame, lowest first, whatever
// order they were set or first used in. A system class names its place with
// `static constexpr int kFrameOrder = system_order::...`; one without runs last, in the order
// it was added.
namespace system_order {

// Tweens step, so that what they moved is synced below in the same frame.
inline constexpr int kTweens = 40;
// Walkers on the navigation mesh move and their objects take their new poses, so that physics
// syncs them in the same frame.
inline constexpr int kNavigation = 50;
// Syncs the colliders that moved, steps the world, then runs contact hooks.
inline constexpr int kPhysics = 100;
// Clicks and taps on the screen's buttons.
inline constexpr int kUi = 200;
// A press that no screen button took goes into the world, through the poses physics just synced.
inline constexpr int kPointer = 300;
// The ad network's loads move on and what it has to tell the game arrives, after the frame's
// presses, so an ad asked for by a click is answered in the same frame.
inline constexpr int kAds = 350;
// Sounds that finished, and volumes that changed this frame.
inline constexpr int kAudio = 400;
// Immediate text and boxes drawn this frame.
inline constexpr int kOverlay = 500;
// The save store writes the game actions the file could not take before, each frame until it
// does, after everything else so a frame's actions are queued behind them.
inline constexpr int kSave = 900;
inline constexpr int kLast = 1000;

}  // namespace system_order

// An engine service that takes part in the scene's frame: physics steps its world after the
// components' physics hooks, and so on, each at its `kFrameOrder`.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;

    // After the components' OnPhysicsStep of one fixed step.
    virtual void FixedStep(float seconds) { (void)seconds; }
    // After the late-update hooks, before drawing.
    virtual void LateFrame() {}
};

}  // namespace aisle
