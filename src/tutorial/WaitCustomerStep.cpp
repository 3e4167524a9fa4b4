/*
 * Brings a test customer, then ends when the checkout raises OnCustomerWaiting. While the step is
 * active, UpdateStep times how long the scene has no active Customer and asks for another after
 * the wait. Both the early exit in StartStep and the checkout's event go through EndStep, which
 * takes back the hint and the listener.
 */
#include "tutorial/WaitCustomerStep.h"

#include "checkout/CashMachine.h"
#include "customers/Customer.h"
#include "customers/CustomerSpawner.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "services/AnalyticEvents.h"

namespace aisle {
WaitCustomerStep::WaitCustomerStep(Handle<aisle::CustomerSpawner> customerSpawner)
    : customerSpawner(std::move(customerSpawner)) {}

void WaitCustomerStep::StartStep() {
    isActive = true;
    emptySince = -1.0;
    ShowHint(&TutorialPanel::WaitCustomer);
    CashMachine* checkout = Checkout();
    // A customer's products already on the belt: what this step waits for has happened.
    if (checkout != nullptr && checkout->Customer() != nullptr) {
        Report(analytic_events::kTutorialWaitCustomerStart);
        EndStep();
        return;
    }
    if (aisle::CustomerSpawner* spawner = customerSpawner.Get()) {
        spawner->SpawnTestCustomer();
    }
    if (checkout != nullptr) {
        checkout->OnCustomerWaiting.Attach(*this, &WaitCustomerStep::EndStep);
    }
    Report(analytic_events::kTutorialWaitCustomerStart);
}

void WaitCustomerStep::UpdateStep() {
    if (!isActive) {
        return;
    }
    Scene& scene = GetScene();
    if (scene.FindFirstActive<Customer>() != nullptr) {
        emptySince = -1.0;
        return;
    }
    const double now = scene.GetClock().Time();
    // A negative emptySince means no wait is being timed; the first empty frame only records the
    // time. Empty from 10.0, a customer is asked for at the first update at or after 12.0.
    if (emptySince < 0.0) {
        emptySince = now;
        return;
    }
    if (now - emptySince >= kRetrySeconds) {
        // Resetting restarts the full wait, so a request that yields nobody is not repeated every
        // frame.
        emptySince = -1.0;
        Log::Info("The tutorial's customer left without reaching the register; another one comes");
        if (aisle::CustomerSpawner* spawner = customerSpawner.Get()) {
            spawner->SpawnTestCustomer();
        }
    }
}

void WaitCustomerStep::EndStep() {
    HideHint(&TutorialPanel::WaitCustomer);
    if (CashMachine* checkout = Checkout()) {
        checkout->OnCustomerWaiting.Detach(*this, &WaitCustomerStep::EndStep);
    }
    RaiseEndStep();
    isActive = false;
}

}  // namespace aisle
