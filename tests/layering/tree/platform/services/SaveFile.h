// Fixture of the include check: the services' own libraries, the common vocabulary and core.
// Never compiled.
#pragma once

#include <SDL.h>
#include <curl/curl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unicode/locid.h>

#include <nlohmann/json.hpp>

#include "platform/core/Handle.h"
