// Fixture of the include check: audio's own OpenAL, and the save store's SQLite it may not
// include. Never compiled.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <sqlite3.h>
