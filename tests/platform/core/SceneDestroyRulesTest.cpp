#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"

// What may change in the tree while something is going: nothing joins a dying object and nothing
// leaves one, so every object that goes hears its goodbyes once and nothing of it runs afterwards.
namespace aisle {
namespace {

// What one object's component heard, kept outside it so that it can be read after it is gone.
struct Tally {
    int created = 0;
    int activated = 0;
    int deactivated = 0;
    int destroyed = 0;
    int updates = 0;
    int routineSteps = 0;
};

// Counts its hooks, and keeps a routine going every frame from the moment it is activated.
class Counted : public Component {
public:
    explicit Counted(Tally& tally) : tally(tally) {}

    void OnCreated() override { ++tally.created; }
    void OnActivated() override {
        ++tally.activated;
        StartRoutine(Tick());
    }
    void OnUpdate() override { ++tally.updates; }
    void OnDeactivated() override { ++tally.deactivated; }
    void OnDestroyed() override { ++tally.destroyed; }

private:
    Routine Tick() {
        for (;;) {
            co_await WaitSeconds{0.0f};
            ++tally.routineSteps;
        }
    }

    Tally& tally;
};

// Does whatever it is given when its object is destroyed, as a shelf that tidies up its stock
// on its way out would.
class OnItsWayOut : public Component {
public:
    explicit OnItsWayOut(std::function<void()> action) : action(std::move(action)) {}
    void OnDestroyed() override { action(); }

private:
    std::function<void()> action;
};

constexpr float kFrame = 1.0f / 60.0f;

class SceneDestroyRules : public ::testing::Test {
protected:
    Scene scene;
    ScopedLogCapture log;
    Tally shelfTally, boxTally, crateTally;
    GameObject& shelf = scene.CreateObject("shelf");
    GameObject& box = scene.CreateObject("box");

    void SetUp() override {
        shelf.AddComponent<Counted>(shelfTally);
        box.AddComponent<Counted>(boxTally);
        auto templates = std::make_shared<TemplateRegistry>();
        templates->Register("crate", [this](Scene& s) -> GameObject& {
            GameObject& root = s.CreateObject("crate");
            root.AddComponent<Counted>(crateTally);
            return root;
        });
        scene.SetService(templates);
        scene.RunFrame(kFrame);
    }

    bool Refused(const std::string& mover, const std::string& dying) const {
        for (const LogLine& line : log.Sink().Lines()) {
            if (line.level == LogLevel::Error &&
                line.text.find('"' + mover + '"') != std::string::npos &&
                line.text.find('"' + dying + '"') != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    static void ExpectHeardGoodbyeOnce(const Tally& tally) {
        EXPECT_EQ(tally.created, 1);
        EXPECT_EQ(tally.deactivated, 1);
        EXPECT_EQ(tally.destroyed, 1);
    }
};

TEST_F(SceneDestroyRules, ADyingObjectTakesNoNewChildren) {
    struct Case {
        const char* name;
        bool inDestroyedHook;  // else right after the request, in the same frame
        bool underAChild;      // the new parent is a child of the dying shelf
    };
    const Case cases[] = {
        {"in its destroyed hook", true, false},
        {"in its destroyed hook, under its child", true, true},
        {"after the request", false, false},
        {"after the request, under its child", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        ScopedLogCapture caught;
        Tally dyingTally, movedTally;
        GameObject& dying = s.CreateObject("dying shelf");
        dying.AddComponent<Counted>(dyingTally);
        GameObject& back = s.CreateObject("back panel", &dying);
        GameObject& moved = s.CreateObject("moved box");
        moved.AddComponent<Counted>(movedTally);
        GameObject* target = c.underAChild ? &back : &dying;
        const std::string targetName = target->Name();
        Handle<GameObject> movedHandle(moved);
        if (c.inDestroyedHook) {
            dying.AddComponent<OnItsWayOut>([&moved, target] { moved.SetParent(target); });
        }
        s.RunFrame(kFrame);

        s.Destroy(dying);
        if (!c.inDestroyedHook) {
            moved.SetParent(target);
            EXPECT_EQ(moved.Parent(), nullptr);
        }
        s.RunFrame(kFrame);

        ASSERT_FALSE(movedHandle.IsGone());
        EXPECT_EQ(moved.Parent(), nullptr);
        EXPECT_TRUE(caught.Sink().Contains("\"moved box\""));
        EXPECT_TRUE(caught.Sink().Contains('"' + targetName + '"'));
        EXPECT_EQ(movedTally.deactivated, 0);
        EXPECT_EQ(movedTally.destroyed, 0);
        ExpectHeardGoodbyeOnce(dyingTally);
        EXPECT_EQ(s.RootCount(), 1u);

        // The box carries on: its hooks and its routine still run on a live object.
        const Tally before = movedTally;
        s.RunFrame(kFrame);
        EXPECT_EQ(movedTally.updates, before.updates + 1);
        EXPECT_EQ(movedTally.routineSteps, before.routineSteps + 1);
    }
}

TEST_F(SceneDestroyRules, RefusalsNameBothObjects) {
    GameObject& back = scene.CreateObject("back panel", &shelf);
    scene.Destroy(shelf);
    box.SetParent(&back);
    EXPECT_TRUE(Refused("box", "back panel"));
    back.SetParent(nullptr);
    EXPECT_TRUE(Refused("back panel", "shelf"));
    EXPECT_EQ(scene.Instantiate("crate", {}, {}, &back), nullptr);
    EXPECT_TRUE(Refused("crate", "back panel"));
}

TEST_F(SceneDestroyRules, NothingIsInstantiatedUnderADyingShelf) {
    bool asked = false;
    GameObject* made = nullptr;
    shelf.AddComponent<OnItsWayOut>([this, &asked, &made] {
        asked = true;
        made = scene.Instantiate("crate", {1, 0, 0}, {}, &shelf);
    });
    scene.Destroy(shelf);
    scene.RunFrame(kFrame);

    // The copy would have started a routine on a component freed with the shelf.
    EXPECT_TRUE(asked);
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(crateTally.created, 0);
    EXPECT_TRUE(Refused("crate", "shelf"));
    ExpectHeardGoodbyeOnce(shelfTally);
    for (int i = 0; i < 3; ++i)
        scene.RunFrame(kFrame);
    EXPECT_EQ(crateTally.routineSteps, 0);
    EXPECT_EQ(crateTally.updates, 0);
    EXPECT_EQ(scene.FindByName("crate"), nullptr);
    ASSERT_EQ(scene.RootCount(), 1u);
    EXPECT_EQ(&scene.Root(0), &box);

    // Requested but not yet gone refuses as well, and a live parent still takes one.
    GameObject& other = scene.CreateObject("other shelf");
    scene.Destroy(box);
    EXPECT_EQ(scene.Instantiate("crate", {}, {}, &box), nullptr);
    EXPECT_TRUE(Refused("crate", "box"));
    GameObject* kept = scene.Instantiate("crate", {}, {}, &other);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Parent(), &other);
    EXPECT_EQ(crateTally.created, 1);
}

TEST_F(SceneDestroyRules, NothingLeavesADyingShelf) {
    struct Case {
        const char* name;
        bool inDestroyedHook;
        bool grandchild;  // the item sits on a tray of the shelf, not on the shelf itself
        bool toAnotherShelf;
    };
    const Case cases[] = {
        {"to the root in the destroyed hook", true, false, false},
        {"to another shelf in the destroyed hook", true, false, true},
        {"from a tray, in the destroyed hook", true, true, true},
        {"after the request", false, false, true},
        {"from a tray, after the request", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        ScopedLogCapture caught;
        Tally dyingTally, itemTally;
        GameObject& dying = s.CreateObject("dying shelf");
        dying.AddComponent<Counted>(dyingTally);
        GameObject& tray = s.CreateObject("tray", &dying);
        GameObject& item = s.CreateObject("item", c.grandchild ? &tray : &dying);
        item.AddComponent<Counted>(itemTally);
        GameObject& other = s.CreateObject("other shelf");
        GameObject* destination = c.toAnotherShelf ? &other : nullptr;
        Handle<GameObject> itemHandle(item);
        Handle<Counted> counterHandle(*item.GetComponent<Counted>());
        if (c.inDestroyedHook) {
            dying.AddComponent<OnItsWayOut>([&item, destination] { item.SetParent(destination); });
        }
        s.RunFrame(kFrame);

        s.Destroy(dying);
        if (!c.inDestroyedHook) {
            item.SetParent(destination);
            EXPECT_EQ(item.Parent(), c.grandchild ? &tray : &dying);
        }
        s.RunFrame(kFrame);

        // It went with its shelf: handles answer gone, and it said goodbye once.
        EXPECT_TRUE(itemHandle.IsGone());
        EXPECT_TRUE(counterHandle.IsGone());
        ExpectHeardGoodbyeOnce(itemTally);
        ExpectHeardGoodbyeOnce(dyingTally);
        EXPECT_TRUE(caught.Sink().Contains("\"item\""));
        ASSERT_EQ(s.RootCount(), 1u);
        EXPECT_EQ(&s.Root(0), &other);
        EXPECT_EQ(other.ChildCount(), 0u);

        const Tally after = itemTally;
        s.RunFrame(kFrame);
        EXPECT_EQ(itemTally.updates, after.updates);
        EXPECT_EQ(itemTally.routineSteps, after.routineSteps);
    }
}

TEST_F(SceneDestroyRules, AnObjectDestroyedItselfTakesItsDoomAlong) {
    // Its own request goes with it, so moving it saves nothing and breaks nothing.
    GameObject& other = scene.CreateObject("other shelf");
    GameObject& item = scene.CreateObject("item", &shelf);
    Tally itemTally;
    item.AddComponent<Counted>(itemTally);
    scene.RunFrame(kFrame);
    Handle<GameObject> itemHandle(item);
    scene.Destroy(item);
    item.SetParent(&other);
    EXPECT_EQ(item.Parent(), &other);
    scene.RunFrame(kFrame);
    EXPECT_TRUE(itemHandle.IsGone());
    ExpectHeardGoodbyeOnce(itemTally);
    EXPECT_EQ(other.ChildCount(), 0u);
    EXPECT_EQ(shelf.ChildCount(), 0u);
    EXPECT_EQ(shelfTally.destroyed, 0);
}

}  // namespace
}  // namespace aisle
