/*
 * Fills the shared table of OpenGL entry points through SDL, stopping at the first name that
 * cannot be resolved.
 */
#include "engine/render/internal/GlApi.h"

#include <SDL.h>

namespace engine {

GlApi gl;

// `missing` is written only on failure; entries loaded before the failing one stay set.
bool GlApi::Load(const char** missing) {
#define ROOMRUN_GL_LOAD(name)                                                   \
    name = reinterpret_cast<decltype(name)>(SDL_GL_GetProcAddress("gl" #name)); \
    if (!name) {                                                                \
        *missing = "gl" #name;                                                  \
        return false;                                                           \
    }
    ROOMRUN_GL_FUNCTIONS(ROOMRUN_GL_LOAD)
#undef ROOMRUN_GL_LOAD
    return true;
}

}  // namespace engine
