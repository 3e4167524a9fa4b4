/*
 * Both switch the whole owning object, not just this component.
 */
#include "ui/UIElement.h"

#include "platform/core/GameObject.h"

namespace aisle {

void UIElement::Show() {
    Owner().SetActive(true);
}

void UIElement::Hide() {
    Owner().SetActive(false);
}

}  // namespace aisle
