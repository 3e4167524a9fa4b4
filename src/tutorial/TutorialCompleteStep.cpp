/*
 * Shows the closing hint for a set time, then starts the customers and ends the step. A timed
 * routine, not UpdateStep, brings on the end.
 */
#include "tutorial/TutorialCompleteStep.h"

#include "customers/CustomerSpawner.h"
#include "platform/core/Log.h"
#include "services/AnalyticEvents.h"

namespace aisle {

TutorialCompleteStep::TutorialCompleteStep(Settings settings)
    : notificationDuration(settings.notificationDuration),
      customerSpawner(std::move(settings.customerSpawner)) {}

void TutorialCompleteStep::StartStep() {
    isActive = true;
    ShowHint(&TutorialPanel::TutorialComplete);
    // The routine suspends at its wait, so StartStep goes on to its report and EndStep runs once
    // notificationDuration has passed.
    StartRoutine(EndRoutine());
    Report(analytic_events::kTutorialCompleteStart);
}

void TutorialCompleteStep::UpdateStep() {}

Routine TutorialCompleteStep::EndRoutine() {
    co_await WaitSeconds{notificationDuration};
    EndStep();
}

void TutorialCompleteStep::EndStep() {
    HideHint(&TutorialPanel::TutorialComplete);
    if (aisle::CustomerSpawner* spawner = customerSpawner.Get()) {
        spawner->Activate();
        spawner->Spawn();
    } else {
        Log::Warning("The tutorial ends with no customer spawner: no customers will come");
    }
    // Raised even without a spawner, so the tutorial can still finish.
    RaiseEndStep();
    isActive = false;
}

}  // namespace aisle
