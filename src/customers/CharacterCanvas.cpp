/*
 * Shows a line of text and fills a fixed row of icons from left to right as products are added.
 * One index marks the next icon to fill; adding moves it on and clearing takes it back to 0. The
 * row never grows: with 3 icons, a fourth product only logs a warning.
 */
#include "customers/CharacterCanvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/UIImage.h"
#include "store/ProductSO.h"

namespace aisle {

CharacterCanvas::CharacterCanvas(Settings settings)
    : txt(std::move(settings.txt)), productIcons(std::move(settings.productIcons)) {}

void CharacterCanvas::UpdateText(const std::string& text) {
    if (RichTextLabel* label = txt.Get()) {
        label->text = text;
    }
}

void CharacterCanvas::AddProductIcon(const ProductSO& product) {
    if (productIconIndex >= static_cast<int>(productIcons.size())) {
        Log::Warning("Customer canvas '{}' has no icon left for '{}'", Owner().Name(),
                     product.Id());
        return;
    }
    if (UIImage* icon = productIcons[static_cast<std::size_t>(productIconIndex)].Get()) {
        icon->sprite = product.Icon;
        icon->color = product.color;
    }
    // Moves on even when the icon's handle is dead, so the index counts products added, not
    // pictures shown.
    ++productIconIndex;
}

void CharacterCanvas::ClearProductIcons() {
    for (const Handle<UIImage>& handle : productIcons) {
        if (UIImage* icon = handle.Get()) {
            icon->sprite.clear();
            // Zero alpha hides the emptied icon; AddProductIcon overwrites the whole colour, alpha
            // included, when the icon is used again.
            icon->color.a = 0.0f;
        }
    }
    productIconIndex = 0;
}

}  // namespace aisle
