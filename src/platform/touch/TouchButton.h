#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/touch/TouchControl.h"
#include "platform/ui/ImageTint.h"

namespace aisle {

// A virtual button of the touch layout: "Interact", "Throw", "Jump", the building buttons. It is
// pressed by a finger (or the free mouse) that begins on it, and stays held until that finger
// lifts, wherever the finger wanders meanwhile, so a thumb that drifts off the button does not
// drop what it holds. A finger that slides onto it from elsewhere does not press it. Several
// fingers on one button hold it until the last lifts.
//
// The button is also an axis of its name, 1 while held and 0 otherwise, as raw and as smoothed
// value alike: a button has no travel to smooth. That is how "Jump" reads as an axis.
//
// Its object needs a raycast target (its UIImage, usually round) to be touched; the image takes
// the pressed tint while the button is held.
class TouchButton : public TouchControl, public ImageTint {
public:
    std::string name;
    // Multiplies its image's colour while held.
    Color pressedTint{0.7f, 0.7f, 0.7f, 1.0f};

    TouchButton() = default;
    explicit TouchButton(std::string name) : name(std::move(name)) {}

    // Went down this frame, is held, went up this frame. A tap that began and ended between two
    // frames went down and up in the same frame, and is not held, as a key tapped as quickly is.
    bool WentDown() const { return wentDown; }
    bool IsHeld() const { return !fingers.empty(); }
    bool WentUp() const { return wentUp; }
    // The tint its image is drawn with now.
    Color CurrentTint() const override;

    float AxisRaw(std::string_view axis) const override;

protected:
    void BeginFrame() override;
    void Press(int fingerId, const Vector2& screenPoint) override;
    void Release(int fingerId) override;
    void ReleaseAll() override;

private:
    std::vector<int> fingers;
    bool wentDown = false;
    bool wentUp = false;
};

}  // namespace aisle
