#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace aisle {

class TextLabel;
class UIImage;

// A tab button of the market: its icon and caption take one colour while its tab is open and
// another while it is not.
class CategoryBtn : public Component {
public:
    struct Settings {
        Handle<UIImage> icon;
        Color activeColor;
        Color inactiveColor;
        Handle<TextLabel> labelText;
    };

    CategoryBtn();
    explicit CategoryBtn(const Settings& settings);

    const Color& ActiveColor() const { return activeColor; }
    const Color& InactiveColor() const { return inactiveColor; }

    void Active();
    void Deactive();

private:
    void Paint(const Color& color);

    Handle<UIImage> icon;
    Color activeColor;
    Color inactiveColor;
    Handle<TextLabel> labelText;
};

}  // namespace aisle
