#pragma once

#include "ui/UIElement.h"

namespace aisle {

// The hint of one tutorial step on the tutorial panel: its texts and pictures are content, and
// showing and hiding it is all the step does with it.
class TutorialStepUI : public UIElement {};

}  // namespace aisle
