#pragma once

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "ui/UIElement.h"

namespace aisle {

class ProductSO;
class RichTextLabel;
class UIImage;

// The customer's overhead debug canvas: the current state's name and the icons of what it has
// taken. Shown only when the scene's debug flag is on.
class CharacterCanvas : public UIElement {
public:
    struct Settings {
        Handle<RichTextLabel> txt;
        std::vector<Handle<UIImage>> productIcons;
    };

    CharacterCanvas() = default;
    explicit CharacterCanvas(Settings settings);

    int ProductIconIndex() const { return productIconIndex; }
    const std::vector<Handle<UIImage>>& ProductIcons() const { return productIcons; }

    void UpdateText(const std::string& text);
    // The next icon shows the product's picture, in its colour.
    void AddProductIcon(const ProductSO& product);
    void ClearProductIcons();

private:
    Handle<RichTextLabel> txt;
    std::vector<Handle<UIImage>> productIcons;
    int productIconIndex = 0;
};

}  // namespace aisle
