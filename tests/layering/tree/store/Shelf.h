// Fixture of the include check: a game header with the common vocabulary, an engine header, and
// the save store's library, which only the engine may include. Never compiled.
#pragma once

#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "platform/services/SaveFile.h"
