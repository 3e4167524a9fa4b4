#pragma once
// Fixture of the include check: the checkout builds on the store and the HUD below it.
#include "store/Shelf.h"
#include "ui/Hud.h"
