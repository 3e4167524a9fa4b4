/*
 * Writes the stocking progress into the hint's text label.
 */
#include "tutorial/PlaceProductOnShelvesTutrorialStepUI.h"

#include <string>

#include "platform/ui/TextLabel.h"

namespace aisle {

PlaceProductOnShelvesTutrorialStepUI::PlaceProductOnShelvesTutrorialStepUI(
    Handle<TextLabel> counterText)
    : counterText(std::move(counterText)) {}

void PlaceProductOnShelvesTutrorialStepUI::UpdateCounterText(int placedProducts,
                                                             int requiredProducts) {
    // The label is looked up through its handle at each update, so a hint without one simply shows
    // no count.
    if (TextLabel* label = counterText.Get()) {
        label->text = std::to_string(placedProducts) + "/" + std::to_string(requiredProducts);
    }
}

}  // namespace aisle
