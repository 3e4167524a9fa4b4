// Fixture of the include check: a core header reaching for the save store's, the sound's and the
// drawing's libraries, and up into render. Never compiled.
#pragma once

#include <AL/al.h>
#include <epoxy/gl.h>
#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <glm/glm.hpp>

#include "platform/core/Handle.h"
#include "platform/render/Mesh.h"
#include "sqlite3.h"
