#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneSystem.h"

namespace aisle {
namespace {

// What the systems of one scene did, in order; a plain service of the scene.
struct SystemJournal {
    std::vector<std::string> lines;
};

// A system that writes its steps and frames into the scene's journal. Each Order is its own type,
// so the scene keeps one of each.
template <int Order>
class OrderedProbe : public SceneSystem {
public:
    static constexpr int kFrameOrder = Order;
    static std::shared_ptr<OrderedProbe> MakeDefault(Scene& scene) {
        return std::make_shared<OrderedProbe>(scene);
    }
    explicit OrderedProbe(Scene& scene) : scene(scene) {}

    void FixedStep(float) override { Note("step"); }
    void LateFrame() override {
        Note("frame");
        if (onFrame) {
            onFrame();
        }
    }
    std::function<void()> onFrame;

private:
    void Note(const char* what) {
        scene.Service<SystemJournal>().lines.push_back(std::to_string(Order) + " " + what);
    }
    Scene& scene;
};

using Physics = OrderedProbe<system_order::kPhysics>;
using Ui = OrderedProbe<system_order::kUi>;
using Audio = OrderedProbe<system_order::kAudio>;

// One without a stated order runs after every one that has one.
class Unordered : public SceneSystem {
public:
    static std::shared_ptr<Unordered> MakeDefault(Scene& scene) {
        return std::make_shared<Unordered>(scene);
    }
    explicit Unordered(Scene& scene) : scene(scene) {}
    void LateFrame() override { scene.Service<SystemJournal>().lines.push_back("unordered frame"); }

private:
    Scene& scene;
};

std::vector<std::string>& Lines(Scene& scene) {
    return scene.Service<SystemJournal>().lines;
}

TEST(SceneSystems, RunInTheirStatedOrderWhateverOrderTheyWereFirstUsedIn) {
    const std::vector<std::function<void(Scene&)>> uses = {
        [](Scene& s) { s.Service<Physics>(); },
        [](Scene& s) { s.Service<Ui>(); },
        [](Scene& s) { s.Service<Audio>(); },
        [](Scene& s) { s.Service<Unordered>(); },
    };
    const std::vector<std::vector<int>> firstUses = {
        {0, 1, 2, 3}, {3, 2, 1, 0}, {2, 0, 3, 1}, {1, 3, 0, 2}, {3, 0, 2, 1},
    };
    const std::vector<std::string> expected = {"100 step",       "200 step",  "400 step",
                                               "100 frame",      "200 frame", "400 frame",
                                               "unordered frame"};
    for (const auto& order : firstUses) {
        Scene scene;
        for (int use : order) {
            uses[static_cast<std::size_t>(use)](scene);
        }
        scene.RunFrame(0.02f);  // exactly one fixed step
        EXPECT_EQ(Lines(scene), expected)
            << "first used in order " << order[0] << order[1] << order[2] << order[3];
    }
}

TEST(SceneSystems, OneSetInPlaceOfAnotherTakesItsStatedPlace) {
    Scene scene;
    scene.Service<Audio>();
    scene.Service<Physics>();
    auto replacement = std::make_shared<Physics>(scene);
    scene.SetService(replacement);
    scene.RunFrame(0.0f);
    EXPECT_EQ(Lines(scene), (std::vector<std::string>{"100 frame", "400 frame"}));
    EXPECT_EQ(&scene.Service<Physics>(), replacement.get());
}

TEST(SceneSystems, OneMadeDuringAnothersFrameRunsOnceFromTheNextFrameAndNoneRunsTwice) {
    // The audio system's first frame makes a physics system, which comes before it in the order,
    // and a UI system, which comes after the audio one in time but before it in the order too.
    Scene scene;
    Audio& audio = scene.Service<Audio>();
    scene.Service<Unordered>();
    int made = 0;
    audio.onFrame = [&] {
        if (made++ == 0) {
            scene.Service<Physics>();
            scene.Service<Ui>();
        }
    };

    scene.RunFrame(0.0f);
    EXPECT_EQ(Lines(scene), (std::vector<std::string>{"400 frame", "unordered frame"}));

    Lines(scene).clear();
    scene.RunFrame(0.02f);
    EXPECT_EQ(Lines(scene),
              (std::vector<std::string>{"100 step", "200 step", "400 step", "100 frame",
                                        "200 frame", "400 frame", "unordered frame"}));
}

TEST(SceneSystems, OneReplacedDuringTheFrameLoopFinishesItsCallAndIsNotCalledAgain) {
    Scene scene;
    Physics& first = scene.Service<Physics>();
    scene.Service<Audio>();
    bool replaced = false;
    first.onFrame = [&] {
        if (!replaced) {
            replaced = true;
            // Frees the running system's last owner but one: the frame's snapshot keeps it alive.
            scene.SetService(std::make_shared<Physics>(scene));
        }
    };
    scene.RunFrame(0.0f);
    EXPECT_EQ(Lines(scene), (std::vector<std::string>{"100 frame", "400 frame"}));
    Lines(scene).clear();
    scene.RunFrame(0.0f);
    EXPECT_EQ(Lines(scene), (std::vector<std::string>{"100 frame", "400 frame"}));
}

// Notes what it sees of the scene as it is destroyed.
class Goodbye : public Component {
public:
    explicit Goodbye(std::vector<std::string>& seen) : seen(seen) {}
    void OnDestroyed() override { seen.push_back("object destroyed"); }

private:
    std::vector<std::string>& seen;
};

TEST(SceneEnding, IsRaisedOnceAfterTheObjectsGoAndBeforeTheServicesDo) {
    std::vector<std::string> seen;
    std::weak_ptr<Physics> system;
    // Outlives the scene, as a static holder's does.
    CallbackList<>::Subscription subscription;
    {
        Scene scene;
        scene.CreateObject("crate").AddComponent<Goodbye>(seen);
        system = scene.SharedService<Physics>();
        subscription = scene.Ending().Subscribe([&] {
            seen.push_back(scene.FindService<Physics>() != nullptr && !system.expired()
                               ? "ending, services there"
                               : "ending, services gone");
        });
        scene.RunFrame(0.0f);
        EXPECT_TRUE(seen.empty());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"object destroyed", "ending, services there"}));
    EXPECT_TRUE(system.expired());
}

TEST(SceneEnding, ACancelledSubscriptionHearsNothing) {
    int heard = 0;
    {
        Scene scene;
        auto subscription = scene.Ending().Subscribe([&] { ++heard; });
        subscription.Cancel();
    }
    EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace aisle
