/*
 * StartStep shows a trigger zone and attaches EndStep to its OnEnter; EndStep undoes both before
 * raising the end.
 */
#include "tutorial/ComeToComputerStep.h"

#include "services/AnalyticEvents.h"
#include "tutorial/Trigger.h"

namespace aisle {

ComeToComputerStep::ComeToComputerStep(Handle<aisle::Trigger> trigger)
    : trigger(std::move(trigger)) {}

void ComeToComputerStep::StartStep() {
    isActive = true;
    if (aisle::Trigger* zone = trigger.Get()) {
        zone->Show();
        // This is the step's only link to its end here: without a zone, nothing in this class
        // calls EndStep.
        zone->OnEnter.Attach(*this, &ComeToComputerStep::EndStep);
    }
    ShowHint(&TutorialPanel::ComeToComputer);
    Report(analytic_events::kTutorialComeToComputerStart);
}

void ComeToComputerStep::UpdateStep() {}

void ComeToComputerStep::EndStep() {
    HideHint(&TutorialPanel::ComeToComputer);
    if (aisle::Trigger* zone = trigger.Get()) {
        // Detached before the end is raised, so a later entry does not end the step again.
        zone->OnEnter.Detach(*this, &ComeToComputerStep::EndStep);
        zone->Hide();
    }
    RaiseEndStep();
    isActive = false;
}

}  // namespace aisle
