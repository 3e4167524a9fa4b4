#pragma once
// Fixture of the include check: the HUD reaching up into the checkout, the wrong way round.
#include "checkout/CashMachine.h"
