// The tutorial's controller: its start after the delay, where it begins, the order its steps
// run in, a step over inside its own start, a second start, and lists with holes in them.
#include <gtest/gtest.h>

#include "tutorial/TutorialFixture.h"

namespace aisle {
namespace {

using testing::EndsAtOnceStep;
using testing::NamedStep;

// Drives a TutorialController through lists of small steps and checks which step is current, what
// was reported and whether the panel shows. A test fills `steps`, then makes the controller from
// them, calls StartTutorial, runs frames to get past the delay and ends steps by hand. Ending a
// step moves the controller on within the same call, so several steps can be ended in a row with
// no frame between. Reported events give the order in which steps started.
class TutorialControllerTest : public testing::TutorialFixture {
protected:
    // This is the list the controller gets, holes and other kinds of step included, while `named`
    // holds just the NamedSteps. An index into one need not match the other.
    std::vector<Handle<TutorialStep>> steps;
    std::vector<NamedStep*> named;

    void AddNamed(int count) {
        for (int i = 0; i < count; ++i) {
            // Numbering follows `named`, not `steps`, so it carries on over repeated calls and
            // holes use up no number. NamedStep reports its object's name, which is why the tests
            // expect events such as "step_0".
            NamedStep& step = AddStep<NamedStep>("step_" + std::to_string(named.size()));
            (void)i;
            named.push_back(&step);
            steps.emplace_back(step);
        }
    }
    TutorialController& Controller(TutorialController::Settings settings) {
        // Replaces any list the caller put in the settings. Steps added after this call do not
        // reach the controller, so AddNamed has to come first.
        settings.steps = steps;
        return scene.CreateObject("Tutorial").AddComponent<TutorialController>(settings);
    }
    bool PanelShown() const { return panel->Owner().ActiveSelf(); }
};

TEST_F(TutorialControllerTest, ShowsThePanelAndStartsTheFirstStepHalfASecondAfterItIsStarted) {
    AddNamed(2);
    TutorialController& controller = Controller({});
    EXPECT_FLOAT_EQ(controller.StartDelay(), 0.5f);
    controller.StartTutorial();
    Frames(29);  // 0.483 s
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(named[0]->IsActive());
    // That makes 31 frames, about 0.517 s. Stopping at 30 would land right on the 0.5 s delay,
    // where float rounding could tip the result either way.
    Frames(2);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(named[0]->IsActive());
    EXPECT_EQ(controller.CurretnStep(), named[0]);
    EXPECT_EQ(Events(), std::vector<std::string>{"step_0"});
}

TEST_F(TutorialControllerTest, BeginsAtTheStepIndexContentGivesAndNeverRunsTheOnesBefore) {
    AddNamed(5);
    // The index counts from zero, so 3 picks the fourth of the five steps.
    TutorialController& controller = Controller({.startDelay = 0.0f, .stepIndex = 3});
    controller.StartTutorial();
    Frames(2);
    EXPECT_EQ(controller.CurretnStep(), named[3]);
    named[3]->EndStep();
    named[4]->EndStep();
    EXPECT_EQ(Events(), (std::vector<std::string>{"step_3", "step_4"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(named[static_cast<std::size_t>(i)]->IsActive());
    }
}

TEST_F(TutorialControllerTest, AfterTheLastStepLogsTheFinishHidesThePanelAndIgnoresLaterEnds) {
    AddNamed(2);
    TutorialController& controller = Controller({.startDelay = 0.0f});
    controller.StartTutorial();
    Frames(2);
    named[0]->EndStep();
    named[1]->EndStep();
    EXPECT_TRUE(log.Sink().Contains("Finish Tutotorial"));
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(controller.IsFinished());
    // Once finished, the index is one past the last step, yet the current step remains the last
    // one rather than becoming null.
    EXPECT_EQ(controller.StepIndex(), 2);
    EXPECT_EQ(controller.CurretnStep(), named[1]);
    EXPECT_FALSE(named[1]->OnEndStep.HasHandlers());
    // Any later end changes nothing.
    named[0]->StartStep();
    // The first step was started again just above, so this end comes from an active step; the next
    // one comes from a step that has already ended.
    named[0]->EndStep();
    named[1]->EndStep();
    EXPECT_EQ(controller.StepIndex(), 2);
    EXPECT_FALSE(PanelShown());
}

// EndsAtOnceStep ends itself before StartStep returns, so a listener attached only after that call
// would miss the end. It reports before ending, which puts its event ahead of step_0.
TEST_F(TutorialControllerTest, AStepOverInsideItsOwnStartStartsTheNextAtOnceReportingInOrder) {
    EndsAtOnceStep& atOnce = AddStep<EndsAtOnceStep>("at once");
    steps.emplace_back(atOnce);
    AddNamed(1);
    TutorialController& controller = Controller({.startDelay = 0.0f});
    controller.StartTutorial();
    Frames(2);
    EXPECT_EQ(controller.CurretnStep(), named[0]);
    EXPECT_TRUE(named[0]->IsActive());
    EXPECT_FALSE(atOnce.IsActive());
    EXPECT_EQ(Events(), (std::vector<std::string>{"ends_at_once_start", "step_0"}));
}

TEST_F(TutorialControllerTest, ASecondStartIsIgnored) {
    AddNamed(2);
    TutorialController& controller = Controller({.startDelay = 0.0f});
    controller.StartTutorial();
    Frames(2);
    named[0]->EndStep();
    controller.StartTutorial();
    Frames(3);
    EXPECT_EQ(controller.CurretnStep(), named[1]);
    // A restart from the beginning would report step_0 a second time.
    EXPECT_EQ(Events(), (std::vector<std::string>{"step_0", "step_1"}));
    EXPECT_TRUE(log.Sink().Contains("already been started"));
}

TEST_F(TutorialControllerTest, EmptyEntriesAreSkippedWithALogLine) {
    AddNamed(1);
    steps.emplace_back(nullptr);
    AddNamed(1);
    // The list is now hole, step_0, hole, step_1, which covers a hole met at the start and one met
    // when moving on from a step.
    steps.insert(steps.begin(), Handle<TutorialStep>{});
    TutorialController& controller = Controller({.startDelay = 0.0f});
    controller.StartTutorial();
    Frames(2);
    EXPECT_EQ(controller.CurretnStep(), named[0]);
    named[0]->EndStep();
    EXPECT_EQ(controller.CurretnStep(), named[1]);
    named[1]->EndStep();
    EXPECT_TRUE(controller.IsFinished());
    int missing = 0;
    for (const LogLine& line : log.Sink().Lines()) {
        missing += line.text.find("is missing and is skipped") != std::string::npos ? 1 : 0;
    }
    // Counts the lines, since a Contains check would pass with just one of the two holes logged.
    EXPECT_EQ(missing, 2);
    EXPECT_EQ(Events(), (std::vector<std::string>{"step_0", "step_1"}));
}

TEST_F(TutorialControllerTest, AStepIndexPastTheListEndsTheTutorialWithALogLine) {
    AddNamed(2);
    TutorialController& controller = Controller({.startDelay = 0.0f, .stepIndex = 5});
    controller.StartTutorial();
    Frames(2);
    EXPECT_TRUE(controller.IsFinished());
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(log.Sink().Contains("has only 2"));
}

TEST_F(TutorialControllerTest, ACurrentStepThatGoesAwayIsPassedOver) {
    AddNamed(2);
    TutorialController& controller = Controller({.startDelay = 0.0f});
    controller.StartTutorial();
    Frames(2);
    // The step is destroyed without EndStep being called on it, and the frames that follow give
    // the controller time to move on.
    scene.Destroy(named[0]->Owner());
    Frames(2);
    EXPECT_EQ(controller.CurretnStep(), named[1]);
    EXPECT_TRUE(named[1]->IsActive());
    EXPECT_TRUE(log.Sink().Contains("went away"));
}

TEST_F(TutorialControllerTest,
       NeverStartedItLeavesThePanelHiddenAndStepsEndingOutOfTurnChangeNothing) {
    AddNamed(2);
    TutorialController& controller = Controller({.startDelay = 0.0f});
    // With no delay set, ten frames would be ample for a controller that started by itself.
    Frames(10);
    named[0]->EndStep();  // as a polling step does out of its turn
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(controller.StepIndex(), 0);
    // An index of 0 does not mean the first step is running; before the start there is no current
    // step.
    EXPECT_EQ(controller.CurretnStep(), nullptr);
}

TEST_F(TutorialControllerTest, TheCounterReadsPlacedOverRequired) {
    // No controller is involved, and the fixture leaves the panel hidden, so the label's text has
    // to change even while it is not shown. Each call replaces the whole text, so the count may
    // also go down, as from 7 to 0.
    PlaceProductOnShelvesTutrorialStepUI& hint = *panel->PlaceProductsOnShelves.Get();
    EXPECT_EQ(counterLabel->text, "0/12");
    hint.UpdateCounterText(7, 12);
    EXPECT_EQ(counterLabel->text, "7/12");
    hint.UpdateCounterText(0, 12);
    EXPECT_EQ(counterLabel->text, "0/12");
    hint.UpdateCounterText(12, 12);
    EXPECT_EQ(counterLabel->text, "12/12");
}

}  // namespace
}  // namespace aisle
