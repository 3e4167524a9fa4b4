/*
 * Looks up the label on its own object once, at creation, and writes through that handle
 * afterwards; without a label it logs one error and later writes do nothing.
 */
#include "ui/UIText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/TextLabel.h"

namespace aisle {

void UIText::OnCreated() {
    text = Handle<TextLabel>(Owner().GetComponent<TextLabel>());
    if (!text) {
        Log::Error("The text \"{}\" has no label to write to", Owner().Name());
    }
}

void UIText::UpdateText(const std::optional<std::string>& txt) {
    if (TextLabel* label = text.Get()) {
        label->text = txt.value_or("");
    }
}

}  // namespace aisle
