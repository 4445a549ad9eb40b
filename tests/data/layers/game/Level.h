#pragma once
#include <SDL_opengl.h>  // breaks the include rule

#include "engine/core/Widget.h"
