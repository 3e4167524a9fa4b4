#pragma once

#include "tutorial/TutorialStep.h"

namespace aisle {

// Scan the products: the step ends when the last product on the belt is scanned.
class TapOnProductsStep : public TutorialStep {
public:
    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;
};

}  // namespace aisle
