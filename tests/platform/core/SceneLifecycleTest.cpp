/*
 * Builds small scenes, runs single frames and checks which component hooks fire and in what order.
 * Recorder turns each hook into a line such as "a update" in a shared journal, which the tests
 * clear before the part they care about and then compare whole or by its first entries. Further
 * tests cover searching, reparenting, templates, services that take fixed steps, and what a
 * destroy pass refuses. Log captures check that a refused request leaves a message of the right
 * level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace aisle {
namespace {

using Journal = std::vector<std::string>;

// Writes every hook it receives, with its name, into a shared journal.
class Recorder : public Component {
public:
    // Keeps a reference to the journal, so the journal must outlive the component. The tests
    // declare it before the scene for that reason: locals go in reverse order, and a scene that
    // ends still sends destroyed hooks to what it holds.
    Recorder(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}

    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("activated"); }
    void OnStarted() override { Note("started"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnOverlay() override { Note("overlay"); }
    void OnTriggerEnter(Collider&) override { Note("trigger"); }
    void OnCollisionEnter(const Collision&) override { Note("collision"); }
    void OnPointerPress() override { Note("press"); }
    void OnDeactivated() override { Note("deactivated"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    void Note(const char* hook) { journal.push_back(name + " " + hook); }

    Journal& journal;
    std::string name;
};

// Runs before everything else, as the input manager does.
class EarlyRecorder : public Recorder {
public:
    // A lower value runs earlier. It is a static member of the type, so it holds for every
    // instance and cannot be set per object.
    static constexpr int kFrameOrder = -10;
    using Recorder::Recorder;
};

// Has no per-frame hooks, so the scene never calls it per frame.
class Quiet : public Component {};

// Frames that owe no physics step, so the journals show only what a test is about.
constexpr float kFrame = 0.0f;

TEST(SceneLifecycle, HooksOfOneFrameComeInTheirOrder) {
    Journal journal;
    Scene scene;
    GameObject& object = scene.CreateObject("object");
    object.AddComponent<Recorder>(journal, "a");
    // Outside a build scope, AddComponent itself runs both hooks before it returns. The started
    // hook waits for the next frame.
    EXPECT_EQ(journal, (Journal{"a created", "a activated"}));

    journal.clear();
    scene.RunFrame(0.02f);  // exactly one physics step
    EXPECT_EQ(journal, (Journal{"a started", "a physics", "a update", "a late", "a overlay"}));

    journal.clear();
    scene.RunFrame(0.01f);  // not enough time for a physics step
    EXPECT_EQ(journal, (Journal{"a update", "a late", "a overlay"}));
}

TEST(SceneLifecycle, FrameOrderComesFirstThenCreationOrder) {
    Journal journal;
    Scene scene;
    scene.CreateObject("one").AddComponent<Recorder>(journal, "first");
    scene.CreateObject("two").AddComponent<Recorder>(journal, "second");
    scene.CreateObject("three").AddComponent<EarlyRecorder>(journal, "early");
    // This frame uses up the started hooks, so that after the clear the journal opens with update
    // lines.
    scene.RunFrame(kFrame);
    journal.clear();
    scene.RunFrame(kFrame);
    // Guards the iterator range below: begin() + 3 would be undefined on a shorter journal, so the
    // test has to stop here.
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(Journal(journal.begin(), journal.begin() + 3),
              (Journal{"early update", "first update", "second update"}));
}

TEST(SceneLifecycle, BuildScopeDefersCreatedHooksAndRunsThemDepthFirst) {
    Journal journal;
    Scene scene;
    {
        // While the scope lives, added components get no hooks; its destructor at the closing
        // brace runs them. The tree can therefore be finished, and parts of it switched off,
        // before a component learns that it exists.
        Scene::BuildScope scope(scene);
        GameObject& root = scene.CreateObject("root");
        GameObject& child = scene.CreateObject("child", &root);
        // Added child first: the hooks still go parent before child.
        child.AddComponent<Recorder>(journal, "child");
        root.AddComponent<Recorder>(journal, "root");
        GameObject& hidden = scene.CreateObject("hidden", &root);
        hidden.AddComponent<Recorder>(journal, "hidden");
        hidden.SetActive(false);
        EXPECT_TRUE(journal.empty());
    }
    // The order follows the tree, and each component gets created and activated together before
    // the next one's turn. Nothing comes from "hidden", because it was inactive when the scope
    // ended.
    EXPECT_EQ(journal,
              (Journal{"root created", "root activated", "child created", "child activated"}));

    journal.clear();
    scene.RunFrame(kFrame);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(Journal(journal.begin(), journal.begin() + 2),
              (Journal{"root started", "child started"}));
}

TEST(SceneLifecycle, InactiveObjectIsCreatedAtItsFirstActivation) {
    Journal journal;
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    parent.SetActive(false);
    GameObject& child = scene.CreateObject("child", &parent);
    child.AddComponent<Recorder>(journal, "c");
    scene.RunFrame(kFrame);
    EXPECT_TRUE(journal.empty());

    // Activating the parent reaches the child's component, which was held back although the child
    // itself was never switched off: activity depends on the whole chain of parents. Created runs
    // this once; later switches repeat only the activated and deactivated pair.
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"c created", "c activated"}));
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"c created", "c activated", "c deactivated", "c activated"}));
    EXPECT_FALSE(parent.Find("child") == nullptr);
}

TEST(SceneLifecycle, DisabledComponentIsCreatedButNotActivated) {
    Journal journal;
    Scene scene;
    Recorder* recorder = nullptr;
    {
        // Needed so that SetEnabled(false) comes before the hooks. Without the scope, AddComponent
        // would already have activated the recorder.
        Scene::BuildScope scope(scene);
        recorder = &scene.CreateObject("o").AddComponent<Recorder>(journal, "r");
        recorder->SetEnabled(false);
    }
    EXPECT_EQ(journal, (Journal{"r created"}));
    scene.RunFrame(kFrame);
    EXPECT_EQ(journal, (Journal{"r created"}));
    recorder->SetEnabled(true);
    scene.RunFrame(kFrame);
    // Entry 0 is still "r created", as the journal was not cleared: enabling adds activated, then
    // started, and no second created.
    EXPECT_EQ(journal[1], "r activated");
    EXPECT_EQ(journal[2], "r started");
}

TEST(SceneLifecycle, DestroyWaitsForTheEndOfTheFrameThenHandlesAreGone) {
    Journal journal;
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    scene.CreateObject("child", &parent).AddComponent<Recorder>(journal, "child");
    // Added after the child's component on purpose. Per-frame hooks follow the order of creation,
    // so the child comes first there, while the goodbyes below follow the tree and put the parent
    // first.
    auto& self = parent.AddComponent<Recorder>(journal, "parent");
    scene.RunFrame(kFrame);

    Handle<GameObject> parentHandle(parent);
    Handle<Recorder> recorderHandle(self);
    journal.clear();
    // Only marks the object. Until the pass at the end of the next frame its handles still resolve
    // and no hook has run.
    scene.Destroy(parent);
    scene.Destroy(parent);  // asking twice is harmless
    EXPECT_TRUE(parentHandle);
    EXPECT_TRUE(journal.empty());

    scene.RunFrame(kFrame);
    // The doomed object still plays out its last frame, then goes.
    EXPECT_EQ(journal, (Journal{"child update", "parent update", "child late", "parent late",
                                "child overlay", "parent overlay", "parent deactivated",
                                "child deactivated", "parent destroyed", "child destroyed"}));
    EXPECT_TRUE(parentHandle.IsGone());
    EXPECT_EQ(recorderHandle.Get(), nullptr);
    EXPECT_EQ(scene.RootCount(), 0u);
}

TEST(SceneLifecycle, DestroyingOneComponentLeavesTheObject) {
    Journal journal;
    Scene scene;
    GameObject& object = scene.CreateObject("o");
    auto& doomed = object.AddComponent<Recorder>(journal, "doomed");
    object.AddComponent<Recorder>(journal, "kept");
    scene.RunFrame(kFrame);
    Handle<Recorder> handle(doomed);
    scene.Destroy(doomed);
    journal.clear();
    scene.RunFrame(kFrame);
    EXPECT_TRUE(handle.IsGone());
    EXPECT_EQ(object.ComponentCount(), 1u);
    // Drops the last frame of the doomed component, which ran in full before it was removed.
    journal.clear();
    scene.RunFrame(kFrame);
    EXPECT_EQ(journal, (Journal{"kept update", "kept late", "kept overlay"}));
}

TEST(SceneLifecycle, ContactAndPressHooksReachOnlyLiveComponents) {
    Journal journal;
    Scene scene;
    GameObject& object = scene.CreateObject("o");
    object.AddComponent<Recorder>(journal, "on");
    object.AddComponent<Recorder>(journal, "off").SetEnabled(false);
    auto& other = scene.CreateObject("other").AddComponent<Collider>();
    // Clears the created and activated lines of both recorders, and the deactivated line that
    // switching "off" wrote.
    journal.clear();
    scene.SendTriggerEnter(object, other);
    scene.SendCollisionEnter(object, Collision{Handle<GameObject>(other.Owner())});
    scene.SendPointerPress(object);
    EXPECT_EQ(journal, (Journal{"on trigger", "on collision", "on press"}));
}

TEST(SceneLifecycle, TemplateCopyIsPlacedAndCreatedBeforeInstantiateReturns) {
    Journal journal;
    auto templates = std::make_shared<TemplateRegistry>();
    templates->Register("crate", [&journal](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateObject("Crate");
        root.AddComponent<Recorder>(journal, "crate");
        scene.CreateObject("Lid", &root).SetLocalPosition({0.0f, 1.0f, 0.0f});
        return root;
    });
    Scene scene;
    scene.SetService(templates);
    GameObject* crate = scene.Instantiate("crate", {1.0f, 2.0f, 3.0f}, EulerDegrees(0, 90, 0));
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(journal, (Journal{"crate created", "crate activated"}));
    // The lid sits 1 above its root, which was placed at height 2, so it ends at 3; a turn about
    // the vertical axis leaves height alone.
    EXPECT_NEAR(crate->Find("Lid")->Position().y, 3.0f, 1e-5f);
    // A turn of 90 degrees about y takes forward from +z to +x.
    EXPECT_NEAR(crate->Forward().x, 1.0f, 1e-5f);
    ScopedLogCapture log;
    EXPECT_EQ(scene.Instantiate("no such thing", {}, {}), nullptr);
    EXPECT_EQ(log.Sink().Count("There is no template \"no such thing\"", LogLevel::Error), 1);
}

TEST(SceneSearch, FindsByTypeActivityAndTag) {
    Journal journal;
    Scene scene;
    GameObject& root = scene.CreateObject("root");
    GameObject& shown = scene.CreateObject("shown", &root);
    GameObject& hidden = scene.CreateObject("hidden", &root);
    shown.AddComponent<Quiet>();
    hidden.AddComponent<Quiet>();
    hidden.SetTag("Player");
    hidden.SetActive(false);

    EXPECT_EQ(root.GetComponentsInChildren<Quiet>().size(), 1u);
    // Passing true includes components on inactive objects, here the one on "hidden".
    EXPECT_EQ(root.GetComponentsInChildren<Quiet>(true).size(), 2u);
    EXPECT_EQ(scene.FindAllActive<Quiet>().size(), 1u);
    EXPECT_EQ(scene.FindFirstActive<Quiet>(), shown.GetComponent<Quiet>());
    EXPECT_EQ(scene.FindWithTag("Player"), nullptr);
    hidden.SetActive(true);
    EXPECT_EQ(scene.FindWithTag("Player"), &hidden);
    // The search begins at the object itself, so "shown" finds its own component before its parent
    // is looked at.
    EXPECT_EQ(shown.GetComponentInParent<Quiet>(), shown.GetComponent<Quiet>());
    EXPECT_EQ(root.Find("hidden"), &hidden);
}

TEST(SceneSearch, ReparentingKeepsTheWorldPose) {
    Scene scene;
    GameObject& a = scene.CreateObject("a");
    a.SetPosition({5.0f, 0.0f, 0.0f});
    a.SetRotation(EulerDegrees(0, 90, 0));
    GameObject& b = scene.CreateObject("b");
    b.SetPosition({5.0f, 0.0f, 2.0f});
    b.SetParent(&a);
    EXPECT_NEAR(b.Position().z, 2.0f, 1e-5f);
    // In world space b is 2 along +z from a. With a turned 90 degrees about y, its local +x points
    // along world -z, so the same offset reads as -2 on local x.
    EXPECT_NEAR(b.LocalPosition().x, -2.0f, 1e-5f);
    // A parent cannot go under its own child.
    ScopedLogCapture log;
    // Accepting this would close a loop between a and b and cut both off from the root, so the
    // call is refused and a keeps its place.
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(log.Sink().Count("\"a\" cannot become a child of its own descendant \"b\"",
                               LogLevel::Error),
              1);
}

}  // namespace
}  // namespace aisle

namespace aisle {
namespace {

// A service that counts the fixed steps it was given.
class StepCounter : public SceneSystem {
public:
    static std::shared_ptr<StepCounter> MakeDefault(Scene&) {
        return std::make_shared<StepCounter>();
    }
    // Counts a step only when its length is above zero, so an empty step would show up as a
    // missing count.
    void FixedStep(float seconds) override { steps += seconds > 0.0f ? 1 : 0; }
    int steps = 0;
};

TEST(SceneServices, AServiceIsMadeOnFirstUseAndASystemGetsEveryFixedStep) {
    Scene scene;
    // FindService just looks and makes nothing; Service, on the next line, creates the counter and
    // returns the same one from then on.
    EXPECT_EQ(scene.FindService<StepCounter>(), nullptr);
    StepCounter& counter = scene.Service<StepCounter>();
    EXPECT_EQ(&scene.Service<StepCounter>(), &counter);
    scene.RunFrame(0.05f);  // two steps of 0.02 s, 0.01 s carried over
    // The 0.01 s carried over and this 0.01 s make one more step of 0.02 s, the third.
    scene.RunFrame(0.01f);
    EXPECT_EQ(counter.steps, 3);

    // A replacement takes the old one's place in the frame.
    auto replacement = std::make_shared<StepCounter>();
    // The test held the old counter by reference without sharing its ownership, so from here on it
    // reads only the replacement.
    scene.SetService(replacement);
    scene.RunFrame(0.02f);
    EXPECT_EQ(replacement->steps, 1);
    EXPECT_EQ(&scene.Service<StepCounter>(), replacement.get());
}

}  // namespace
}  // namespace aisle

namespace aisle {
namespace {

// On its way out, tries to keep a neighbour busy.
class Meddler : public Component {
public:
    explicit Meddler(bool& started) : started(started) {}
    Handle<Component> neighbour;
    void OnDestroyed() override {
        // The neighbour must still resolve during the destroyed hooks, even when it is going in
        // the same pass; otherwise neither attempt would be made and the log checks in the test
        // would fail.
        if (Component* other = neighbour.Get()) {
            // The routine's body belongs to this Meddler while the neighbour is asked to run it.
            // If it were accepted, it would be left in the scene after both had gone.
            started = other->StartRoutine(Idle()).IsSet();
            other->Owner().AddComponent<Quiet>();
        }
    }
    Routine Idle() {
        for (;;)
            co_await WaitSeconds{0.0f};
    }
    bool& started;
};

TEST(SceneLifecycle, ADestroyPassGivesEachComponentOneGoodbyeAndNoNewWork) {
    Journal journal;
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent);
    child.AddComponent<Recorder>(journal, "child");
    auto& recorder = parent.AddComponent<Recorder>(journal, "parent");
    // Starts as true so that the final false proves two things: the hook ran, and the routine was
    // refused.
    bool started = true;
    auto& meddler = parent.AddComponent<Meddler>(started);
    meddler.neighbour = Handle<Component>(recorder);
    scene.RunFrame(kFrame);

    journal.clear();
    ScopedLogCapture log;
    scene.Destroy(child);
    scene.Destroy(recorder);
    // The child now has a request of its own and one through its parent, and the recorder
    // likewise. Each must still hear one goodbye.
    scene.Destroy(parent);  // child and component reached twice
    EXPECT_TRUE(child.IsDestroyRequested());
    EXPECT_TRUE(child.GetComponent<Recorder>()->IsDestroyRequested());
    scene.RunFrame(kFrame);
    const auto goodbyes = std::count_if(journal.begin(), journal.end(), [](const std::string& l) {
        return l.ends_with("destroyed");
    });
    // One line from each of the two recorders; Meddler writes none. A repeated goodbye would raise
    // the count.
    EXPECT_EQ(goodbyes, 2);
    EXPECT_FALSE(started);
    EXPECT_EQ(scene.RootCount(), 0u);
    // The meddler's tries at new work on the dying parent are each refused with a line.
    EXPECT_EQ(log.Sink().Count("A component was added to \"parent\" while it was being destroyed",
                               LogLevel::Error),
              1);
    // A dying object already counts as inactive when its destroyed hooks run, so this is the same
    // refusal that a switched-off object gets.
    EXPECT_EQ(log.Sink().Count("A routine of \"parent\" was not started: the object is inactive",
                               LogLevel::Warning),
              1);
}

}  // namespace
}  // namespace aisle
