// Fixture of the include check: render's own libraries, and an include up into ui, which builds
// on render. Never compiled.
#pragma once

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include "platform/ui/Panel.h"
