/*
 * Fills the function table by expanding the shared list into one lookup per entry; the first null
 * result is logged and ends the load, leaving later entries untouched.
 */
#include "engine/render/GlApi.h"

#include "engine/core/Log.h"

namespace engine {

bool GlApi::Load(void* (*lookup)(const char*), bool isEs) {
    es = isEs;
#define STACKRISE_GL_LOAD(type, member, name)                    \
    member = reinterpret_cast<type>(lookup(#name));              \
    if (!member) {                                               \
        Log::Error("renderer: the GL context has no {}", #name); \
        return false;                                            \
    }
    STACKRISE_GL_FUNCTIONS(STACKRISE_GL_LOAD)
#undef STACKRISE_GL_LOAD
    return true;
}

}  // namespace engine
