/*
 * Starts coroutine routines on a real scene and checks when each step happens, by comparing a
 * journal whose Stepper lines begin with the frame number. Stepper writes from its routines and
 * from its per-frame hooks, so the order of lines shows where in a frame a routine resumed. The
 * tests start routines between frames and then run frames of chosen length, so waits can be worked
 * out by hand; the first RunFrame is frame 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace aisle {
namespace {

using Journal = std::vector<std::string>;

// A component whose routines note each step they reach, with the frame they reached it in.
class Stepper : public Component {
public:
    explicit Stepper(Journal& journal) : journal(journal) {}

    // The name is taken by value because the coroutine outlives the call: a reference to the
    // caller's temporary would dangle once the wait is over.
    Routine Wait(std::string name, float seconds) {
        Note(name + " begins");
        co_await WaitSeconds{seconds};
        Note(name + " resumes");
    }

    Routine EndOfFrame(std::string name) {
        co_await WaitForEndOfFrame{};
        Note(name + " at end of frame");
        co_await WaitForEndOfFrame{};
        Note(name + " at next end of frame");
    }

    Routine Loop(std::string name) {
        for (;;) {
            // Without this wait the loop would never hand control back; zero seconds gives one
            // tick a frame.
            co_await WaitSeconds{0.0f};
            Note(name + " ticks");
        }
    }

    Routine StopsItself() {
        Note("stopper begins");
        // Stops the very routine that is running. The body still goes on to the next co_await, but
        // is not resumed from there.
        StopAllRoutines();
        co_await WaitSeconds{0.0f};
        Note("stopper was not stopped");
    }

    Routine Throws() {
        co_await WaitSeconds{0.0f};
        throw std::runtime_error("shelf on fire");
    }

    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }

private:
    void Note(const std::string& what) {
        journal.push_back(std::to_string(GetScene().GetClock().FrameCount()) + " " + what);
    }

    Journal& journal;
};

class RoutineTest : public ::testing::Test {
protected:
    // Declaration order matters: object is made from scene and stepper from object, and the
    // journal, declared first, outlives the scene whose components write to it.
    Journal journal;
    Scene scene;
    GameObject& object = scene.CreateObject("stepper");
    Stepper& stepper = object.AddComponent<Stepper>(journal);

    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i)
            scene.RunFrame(seconds);
    }
    // The journal without the per-frame hooks.
    Journal Steps() const {
        Journal steps;
        for (const auto& line : journal) {
            // Matches anywhere in the line, so a routine named "later" would be dropped too.
            if (line.find("update") == std::string::npos && line.find("late") == std::string::npos)
                steps.push_back(line);
        }
        return steps;
    }
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartingCall) {
    Frames(1);
    stepper.StartRoutine(stepper.Wait("w", 1.0f));
    EXPECT_EQ(Steps(), (Journal{"1 w begins"}));
}

TEST_F(RoutineTest, ZeroWaitResumesNextFrameAfterUpdateBeforeLate) {
    Frames(1);
    stepper.StartRoutine(stepper.Wait("w", 0.0f));
    journal.clear();
    Frames(1);
    EXPECT_EQ(journal, (Journal{"2 update", "2 w resumes", "2 late"}));
}

TEST_F(RoutineTest, TimedWaitResumesAtTheFirstFrameByWhichItHasPassed) {
    Frames(1);
    stepper.StartRoutine(stepper.Wait("w", 1.0f));
    Frames(49, 0.02f);
    EXPECT_EQ(Steps(), (Journal{"1 w begins"}));
    Frames(1, 0.02f);  // 50 frames of 0.02 s: exactly one second
    EXPECT_EQ(Steps(), (Journal{"1 w begins", "51 w resumes"}));
}

TEST_F(RoutineTest, RoutinesDueTogetherResumeInTheOrderTheyBeganWaiting) {
    Frames(1);
    stepper.StartRoutine(stepper.Wait("long", 0.3f));
    Frames(1, 0.1f);
    stepper.StartRoutine(stepper.Wait("short", 0.1f));
    // The clock gains 0.35 s after "long" began. "short" began at 0.1 and was due at 0.2, before
    // "long" at 0.3, yet resumes second: the start of the wait decides, not the due time.
    Frames(1, 0.25f);  // both due in this frame
    EXPECT_EQ(Steps(),
              (Journal{"1 long begins", "2 short begins", "3 long resumes", "3 short resumes"}));
}

TEST_F(RoutineTest, TimeScaleStretchesWaits) {
    Frames(1);
    scene.GetClock().SetTimeScale(0.5f);
    stepper.StartRoutine(stepper.Wait("w", 0.2f));
    // At half speed a frame adds 0.05 s: 0.15 s after three, 0.2 s after the fourth, which is
    // frame 5.
    Frames(3, 0.1f);
    EXPECT_EQ(Steps().size(), 1u);
    Frames(1, 0.1f);
    EXPECT_EQ(Steps().back(), "5 w resumes");
}

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterDrawingInTheSameFrame) {
    Frames(1);
    stepper.StartRoutine(stepper.EndOfFrame("e"));
    journal.clear();
    scene.RunFrame(1.0f / 60.0f, [this] { journal.push_back("draw"); });
    EXPECT_EQ(journal, (Journal{"2 update", "2 late", "draw", "2 e at end of frame"}));
    Frames(1);
    EXPECT_EQ(Steps().back(), "3 e at next end of frame");
}

TEST_F(RoutineTest, StoppingByHandleEndsItAndStaleHandlesAreHarmless) {
    Frames(1);
    RoutineHandle loop = stepper.StartRoutine(stepper.Loop("loop"));
    RoutineHandle copy = loop;
    Frames(2);
    // Clears the handle passed in; the copy keeps its old value and must be recognised as
    // finished.
    stepper.StopRoutine(loop);
    EXPECT_FALSE(loop.IsSet());
    EXPECT_FALSE(stepper.IsRoutineRunning(copy));
    Frames(2);
    EXPECT_EQ(Steps(), (Journal{"2 loop ticks", "3 loop ticks"}));

    // The stale copy names a finished routine; a new routine may reuse its slot.
    RoutineHandle other = stepper.StartRoutine(stepper.Loop("other"));
    stepper.StopRoutine(copy);
    EXPECT_TRUE(stepper.IsRoutineRunning(other));
}

TEST_F(RoutineTest, RoutinesEndWhenTheirObjectIsDeactivatedOrDestroyed) {
    Frames(1);
    stepper.StartRoutine(stepper.Loop("loop"));
    object.SetActive(false);
    object.SetActive(true);
    Frames(2);
    EXPECT_TRUE(Steps().empty());

    stepper.StartRoutine(stepper.Loop("again"));
    scene.Destroy(object);
    Frames(3);
    EXPECT_EQ(Steps(), (Journal{"4 again ticks"}));  // its last frame, then it goes
}

TEST_F(RoutineTest, InactiveObjectCannotStartOne) {
    ScopedLogCapture log;
    object.SetActive(false);
    RoutineHandle handle = stepper.StartRoutine(stepper.Wait("w", 0.0f));
    EXPECT_FALSE(handle.IsSet());
    // Calling Wait only makes the routine; its first step is run by StartRoutine, which refused
    // here.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 1);
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndAThrowingOneEndsWithAnError) {
    Frames(1);
    stepper.StartRoutine(stepper.StopsItself());
    ScopedLogCapture log;
    stepper.StartRoutine(stepper.Throws());
    // The throw comes in frame 2, inside RunFrame, which logs it and carries on.
    Frames(3);
    EXPECT_EQ(Steps(), (Journal{"1 stopper begins"}));
    EXPECT_TRUE(log.Sink().Contains("shelf on fire"));
    EXPECT_EQ(scene.Routines().CountOf(stepper), 0);
}

}  // namespace
}  // namespace aisle
