#pragma once

#include "platform/core/Handle.h"
#include "tutorial/TutorialStepUI.h"

namespace aisle {

class TextLabel;

// The stocking step's hint, with a counter of the products put on the shelves so far ("7/12").
class PlaceProductOnShelvesTutrorialStepUI : public TutorialStepUI {
public:
    explicit PlaceProductOnShelvesTutrorialStepUI(Handle<TextLabel> counterText = {});

    TextLabel* CounterText() const { return counterText.Get(); }

    void UpdateCounterText(int placedProducts, int requiredProducts);

private:
    Handle<TextLabel> counterText;
};

}  // namespace aisle
