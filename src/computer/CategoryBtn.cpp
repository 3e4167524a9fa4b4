/*
 * Paints a tab's icon and caption in one of two colours; Active and Deactive differ only in the
 * colour they pass to Paint.
 */
#include "computer/CategoryBtn.h"

#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"

namespace aisle {

CategoryBtn::CategoryBtn() : CategoryBtn(Settings{}) {}

CategoryBtn::CategoryBtn(const Settings& settings)
    : icon(settings.icon),
      activeColor(settings.activeColor),
      inactiveColor(settings.inactiveColor),
      labelText(settings.labelText) {}

void CategoryBtn::Active() {
    Paint(activeColor);
}

void CategoryBtn::Deactive() {
    Paint(inactiveColor);
}

// Icon and caption are each optional, so a tab with only one of them is still coloured.
void CategoryBtn::Paint(const Color& color) {
    if (UIImage* image = icon.Get()) {
        image->color = color;
    }
    if (TextLabel* label = labelText.Get()) {
        label->color = color;
    }
}

}  // namespace aisle
