#pragma once

#include <optional>
#include <string>

#include "platform/core/Handle.h"
#include "ui/UIElement.h"

namespace aisle {

class TextLabel;

// A label that game code writes: the pointed object's name, the checkout tips, the debug line.
class UIText : public UIElement {
public:
    void OnCreated() override;

    // Nothing leaves the label empty.
    void UpdateText(const std::optional<std::string>& txt);

private:
    Handle<TextLabel> text;
};

}  // namespace aisle
