#pragma once

#include "platform/core/Handle.h"
#include "tutorial/TutorialStep.h"

namespace aisle {

class CustomerSpawner;

// Wait for the first customer: one test customer is brought, and the step ends when its
// products are on the belt. A customer that leaves without reaching the belt (its shelf emptied,
// its unit taken away) is followed by another, so the tutorial never waits for no one.
class WaitCustomerStep : public TutorialStep {
public:
    // How long the store stands empty before the next test customer is brought.
    static constexpr float kRetrySeconds = 2.0f;

    explicit WaitCustomerStep(Handle<aisle::CustomerSpawner> customerSpawner = {});

    aisle::CustomerSpawner* CustomerSpawner() const { return customerSpawner.Get(); }

    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;

private:
    Handle<aisle::CustomerSpawner> customerSpawner;
    double emptySince = -1.0;  // scaled time the store was first seen with no customer
};

}  // namespace aisle
