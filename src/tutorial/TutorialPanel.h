#pragma once

#include "platform/core/Handle.h"
#include "tutorial/PlaceProductOnShelvesTutrorialStepUI.h"
#include "tutorial/TutorialStepUI.h"
#include "ui/Panel.h"

namespace aisle {

// The first run's hint panel: one hint for each tutorial step, shown by that step while it runs.
// The panel itself is shown while the tutorial runs.
class TutorialPanel : public Panel {
public:
    Handle<TutorialStepUI> LookAround;
    Handle<TutorialStepUI> MoveAround;
    Handle<TutorialStepUI> ComeToComputer;
    Handle<TutorialStepUI> AimToComputer;
    Handle<TutorialStepUI> InteractComputer;
    Handle<TutorialStepUI> TapMarketButton;
    Handle<TutorialStepUI> TapProductButton;
    Handle<TutorialStepUI> TapBackButton;
    Handle<TutorialStepUI> TapCloseButton;
    Handle<TutorialStepUI> GoInsideAndTakeBox;
    Handle<PlaceProductOnShelvesTutrorialStepUI> PlaceProductsOnShelves;
    Handle<TutorialStepUI> WaitCustomer;
    Handle<TutorialStepUI> StandBehindCashRegister;
    Handle<TutorialStepUI> TapOnProducts;
    Handle<TutorialStepUI> TapOnMoney;
    Handle<TutorialStepUI> GiveChange;
    Handle<TutorialStepUI> LeaveCashregister;
    Handle<TutorialStepUI> TutorialComplete;
};

}  // namespace aisle
