#pragma once

#include "platform/core/Handle.h"
#include "tutorial/TutorialStep.h"

namespace aisle {

class CustomerSpawner;

// The closing words: shown for a few seconds, after which the store's regular stream of
// customers begins, its first one at once.
class TutorialCompleteStep : public TutorialStep {
public:
    struct Settings {
        float notificationDuration = 4.0f;
        Handle<aisle::CustomerSpawner> customerSpawner;
    };

    TutorialCompleteStep() = default;
    explicit TutorialCompleteStep(Settings settings);

    float NotificationDuration() const { return notificationDuration; }
    aisle::CustomerSpawner* CustomerSpawner() const { return customerSpawner.Get(); }

    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;

private:
    Routine EndRoutine();

    float notificationDuration = 4.0f;
    Handle<aisle::CustomerSpawner> customerSpawner;
};

}  // namespace aisle
