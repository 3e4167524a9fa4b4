#pragma once

#include "ui/Panel.h"

namespace aisle {

// The settings panel: the language choice and the link button. Content opens and closes it.
class SettingsPanel : public Panel {};

}  // namespace aisle
