/*
 * Passes the URL to SDL and logs SDL's own reason when that fails.
 */
#include "engine/platform/SdlUrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

void OpenUrlWithSdl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Error("cannot open {} ({})", url, SDL_GetError());
}

}  // namespace engine
