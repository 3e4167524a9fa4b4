#include "computer/Computer.h"

#include "computer/ComputerPanel.h"
#include "services/AnalyticEvents.h"
#include "services/AnalyticManager.h"
#include "ui/UIManager.h"

namespace aisle {
namespace {

InteractableObject::Settings Usable(InteractableObject::Settings settings) {
    settings.interactable = true;
    return settings;
}

}  // namespace

Computer::Computer() : Computer(Settings{}) {}

Computer::Computer(const Settings& settings) : InteractableObject(Usable(settings)) {}

void Computer::Interact() {
    InteractableObject::Interact();
    // The panel opens whether or not the computer is usable: only the pointer's part above
    // depends on that.
    if (UIManager* ui = UIManager::Instance(GetScene())) {
        if (aisle::ComputerPanel* panel = ui->ComputerPanel()) {
            panel->Show();
        }
    }
    if (AnalyticManager* analytics = AnalyticManager::Instance(GetScene())) {
        analytics->ReportEvent(analytic_events::kComputerInteraction);
    }
}

}  // namespace aisle
