#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "tutorial/TutorialPanel.h"

namespace aisle {

class CashMachine;

// One step of the first run's tutorial: it shows its hint, waits for what it teaches to happen
// and then says so through OnEndStep, upon which the controller starts the next step. A step
// runs its per-frame check every frame, its turn or not; only the controller's handler on the
// current step moves the tutorial on.
class TutorialStep : public Component {
public:
    CallbackList<> OnEndStep;

    bool IsActive() const { return isActive; }

    virtual void StartStep();
    virtual void UpdateStep();
    virtual void EndStep();

    void OnUpdate() override;

protected:
    // One of the panel's hints; nothing when the scene has no tutorial panel or the hint is gone.
    template <typename Hint>
    Hint* HintOf(Handle<Hint> TutorialPanel::*hint) const {
        TutorialPanel* panel = Panel();
        return panel != nullptr ? (panel->*hint).Get() : nullptr;
    }
    template <typename Hint>
    void ShowHint(Handle<Hint> TutorialPanel::*hint) const {
        if (Hint* element = HintOf(hint)) {
            element->Show();
        }
    }
    template <typename Hint>
    void HideHint(Handle<Hint> TutorialPanel::*hint) const {
        if (Hint* element = HintOf(hint)) {
            element->Hide();
        }
    }
    TutorialPanel* Panel() const;
    // The store's checkout, which the sale's steps listen to; nothing without a store.
    CashMachine* Checkout() const;
    void Report(const char* eventName) const;
    // The base's end: tells the controller the step is over.
    void RaiseEndStep();

    bool isActive = false;
};

}  // namespace aisle
