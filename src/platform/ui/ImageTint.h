#pragma once

#include "platform/core/Math.h"

namespace aisle {

// A control that colours the image on its object by its state: a button dims while pressed, a
// touch button while held. The image is drawn in its colour times the tint of every enabled
// control on its object, so the drawing needs to know no control by name.
class ImageTint {
public:
    virtual ~ImageTint() = default;

    virtual Color CurrentTint() const = 0;
};

}  // namespace aisle
