/*
 * Runs the tutorial's steps one after another. After a delay the panel is shown and the first step
 * started; each step's OnEndStep leads to NextStep, which moves the index on and starts the
 * following one, until none is left and the panel is hidden. OnUpdate covers a step that
 * disappears without raising its end.
 */
#include "tutorial/TutorialController.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "tutorial/TutorialPanel.h"
#include "tutorial/TutorialStep.h"
#include "ui/UIManager.h"

namespace aisle {
namespace {

TutorialPanel* PanelOf(Scene& scene) {
    UIManager* ui = UIManager::Instance(scene);
    return ui != nullptr ? ui->TutorialPanel() : nullptr;
}

}  // namespace

TutorialController::TutorialController(Settings settings)
    : startDelay(settings.startDelay),
      stepIndex(settings.stepIndex),
      steps(std::move(settings.steps)) {}

void TutorialController::StartTutorial() {
    if (started) {
        Log::Warning("The tutorial has already been started; it is not begun again");
        return;
    }
    started = true;
    StartRoutine(StartTutorialRoutine());
}

Routine TutorialController::StartTutorialRoutine() {
    co_await WaitSeconds{startDelay};
    if (TutorialPanel* panel = PanelOf(GetScene())) {
        panel->Show();
    }
    // Set only after the delay; until then the current step's handle is empty, and OnUpdate must
    // not take that for a lost step.
    running = true;
    if (stepIndex >= static_cast<int>(steps.size())) {
        Log::Warning("The tutorial starts at step {} but has only {}; it ends at once",
                     stepIndex + 1, steps.size());
    }
    StartStep(stepIndex);
}

void TutorialController::StartStep(int index) {
    const int count = static_cast<int>(steps.size());
    if (index < 0) {
        Log::Warning("The tutorial has no step {}; it starts at its first step", index);
        index = 0;
    }
    // With three steps and the second gone, index 1 moves on to 2; if the last is gone as well,
    // index reaches 3 and the tutorial finishes.
    while (index < count && steps[static_cast<std::size_t>(index)].IsGone()) {
        Log::Warning("Tutorial step {} of {} is missing and is skipped", index + 1, count);
        ++index;
    }
    stepIndex = index;
    if (index >= count) {
        FinishTutorial();
        return;
    }
    running = true;
    curretnStep = steps[static_cast<std::size_t>(index)];
    TutorialStep* step = curretnStep.Get();
    // The index, handle and callback must all be set before StartStep, since a step may end inside
    // that call and bring control back here through NextStep.
    step->OnEndStep.Attach(*this, &TutorialController::NextStep);
    step->StartStep();
}

void TutorialController::NextStep() {
    if (TutorialStep* step = curretnStep.Get()) {
        // A finished step may raise its end again, as the look and move steps do while their
        // totals stay past the mark; detached, it cannot advance the tutorial twice.
        step->OnEndStep.Detach(*this, &TutorialController::NextStep);
    }
    ++stepIndex;
    StartStep(stepIndex);
}

void TutorialController::OnUpdate() {
    if (running && !finished && curretnStep.IsGone()) {
        Log::Warning("Tutorial step {} went away before it ended; the tutorial goes on",
                     stepIndex + 1);
        ++stepIndex;
        StartStep(stepIndex);
    }
}

void TutorialController::FinishTutorial() {
    running = false;
    finished = true;
    Log::Info("Finish Tutotorial");
    if (TutorialPanel* panel = PanelOf(GetScene())) {
        panel->Hide();
    }
}

}  // namespace aisle
