#pragma once
#include <SDL.h>  // breaks the include rule

#include "engine/core/RecordJson.h"            // breaks the include rule
#include "engine/core/internal/WidgetState.h"  // breaks the include rule
// #include <btBulletDynamicsCommon.h> in a comment is no include
