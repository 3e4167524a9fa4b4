/*
 * Hands an address to SDL, takes zero as success, and otherwise logs SDL's reason and returns
 * false.
 */
#include "platform/services/SdlUrlOpener.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace aisle {

bool SdlUrlOpener::Launch(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace aisle
