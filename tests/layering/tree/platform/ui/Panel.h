// Fixture of the include check: ui's own libraries and the render folder it builds on. Never
// compiled.
#pragma once

#include <epoxy/gl.h>
#include <fontconfig/fontconfig.h>
#include <fribidi.h>
#include <hb.h>
#include <imgui.h>

#include "platform/render/Mesh.h"
