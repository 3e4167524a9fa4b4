// Fixture of the include check: a core header that includes only what core may. Never compiled.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>
