#pragma once

#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace aisle {

// A filled rectangle of a UI object: a panel's background, a button's face, an icon. It is drawn
// in its colour, or with a picture from Assets/Sprites/ tinted by the colour, with optionally
// rounded corners. As a raycast target (the default) it takes touches and clicks, so nothing
// under it gets them.
class UIImage : public Component {
public:
    Color color;
    // A PNG file under Assets/Sprites/, ".png" optional; empty for a plain colour. A picture that
    // cannot be loaded draws as the plain colour, with one warning.
    std::string sprite;
    float cornerRadius = 0.0f;  // canvas units
    bool raycastTarget = true;

    UIImage() = default;
    explicit UIImage(const Color& color, float cornerRadius = 0.0f, std::string sprite = {})
        : color(color), sprite(std::move(sprite)), cornerRadius(cornerRadius) {}
};

}  // namespace aisle
