#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class TutorialStep;

// Leads a new player through the first run: after a short wait it shows the tutorial panel and
// runs the steps content gives it, one after the other, each starting when the one before ends.
// Nothing of its progress is kept; the store starts it at the first start only.
class TutorialController : public Component {
public:
    struct Settings {
        float startDelay = 0.5f;
        int stepIndex = 0;  // the step run first
        std::vector<Handle<TutorialStep>> steps;
    };

    TutorialController() = default;
    explicit TutorialController(Settings settings);

    float StartDelay() const { return startDelay; }
    int StepIndex() const { return stepIndex; }
    const std::vector<Handle<TutorialStep>>& Steps() const { return steps; }
    TutorialStep* CurretnStep() const { return curretnStep.Get(); }
    bool IsStarted() const { return started; }
    bool IsFinished() const { return finished; }

    // Only the first call starts it; a tutorial under way or over is not begun again.
    void StartTutorial();
    // Runs the step at the index; an empty or gone entry is logged and the next one runs.
    void StartStep(int index);
    void NextStep();

    // A current step whose object went away mid-step would hold the tutorial for ever.
    void OnUpdate() override;

private:
    Routine StartTutorialRoutine();
    void FinishTutorial();

    float startDelay;
    int stepIndex;
    std::vector<Handle<TutorialStep>> steps;
    Handle<TutorialStep> curretnStep;
    bool started = false;
    bool running = false;
    bool finished = false;
};

}  // namespace aisle
