/*
 * Gives an object a controller with chosen clips and asks the handler beside it for a length by
 * clip name. A found clip yields its length and a silent log; a missing one yields 0 and one error
 * naming the customer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "customers/CharacterAnimatorHandler.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace aisle {
namespace {

// State and clip names are kept apart so that a case can give the wanted name to the state alone.
struct Clip {
    const char* state;
    const char* name;
    float length;
};

TEST(CharacterAnimatorHandler, AClipLengthIsTheFirstClipOfExactlyThatName) {
    struct Case {
        const char* what;
        std::vector<Clip> clips;
        float length;  // 0: none, with an error
    };
    const Case cases[] = {
        {"one", {{"Walk", "walk", 1.0f}, {"Stop", "stop_meditate", 1.25f}}, 1.25f},
        {"two of one name",
         {{"Stop A", "stop_meditate", 0.75f}, {"Stop B", "stop_meditate", 2.0f}},
         0.75f},
        {"another case",
         {{"Stop", "Stop_Meditate", 1.25f}, {"Stop 2", "stop_meditatE", 1.5f}},
         0.0f},
        {"a state of that name is not a clip", {{"stop_meditate", "stop", 1.25f}}, 0.0f},
        {"no clips", {}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Log and scene are new for each case, so the error count below belongs to that case only.
        ScopedLogCapture log;
        Scene scene;
        GameObject& rig = scene.CreateObject("Shopper");
        auto& controller = rig.AddComponent<AnimatorController>();
        for (const Clip& clip : c.clips) {
            // The pose function does nothing, since only the clip's name and length matter here.
            controller.AddState(
                clip.state,
                PoseClip{clip.name, clip.length, [](const GameObject&, float, AnimationPose&) {}},
                false);
        }
        auto& handler = rig.AddComponent<CharacterAnimatorHandler>();
        EXPECT_FLOAT_EQ(handler.GetAnimationClipLength("stop_meditate"), c.length);
        // An expected length of 0 doubles as the sign for a missing clip; no case has a real clip
        // of length 0.
        const bool missing = c.length == 0.0f;
        EXPECT_EQ(
            log.Sink().Contains("Customer 'Shopper' has no animation clip named 'stop_meditate'"),
            missing);
        EXPECT_EQ(log.Sink().Count(LogLevel::Error), missing ? 1 : 0);
    }
}

TEST(CharacterAnimatorHandler, WithoutAControllerFadesDoNothingAndLengthsAreMissing) {
    ScopedLogCapture log;
    Scene scene;
    auto& handler = scene.CreateObject("Shopper").AddComponent<CharacterAnimatorHandler>();
    handler.CrossFadeAnimation("Walk", 0.1f);
    EXPECT_EQ(handler.GetAnimationClipLength("stop_meditate"), 0.0f);
    // One error for two calls: the fade is silent without a controller, and only the length query
    // complains.
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace aisle
